// The replay tool's dump: one line per component in drawing order, then the
// timers, the state values and the two windows.
#include "tests/bed/ReplayBed.h"

#include <cstdio>
#include <sstream>

namespace zardavi {

namespace {

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

std::string hex(Colour c)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", c.red, c.green, c.blue);
    return buffer;
}

} // namespace

std::string ReplayBed::dump() const
{
    std::ostringstream out;
    out << "@ " << clock_.now() / 1000 << '\n';
    for (const Component* c : game().components()) {
        out << c->name() << ' ' << c->left() << ' ' << c->top() << ' ' << int{c->visible()};
        if (c->kind() == ComponentKind::Label) {
            const auto& label = static_cast<const Label&>(*c);
            out << ' ' << label.fontSize() << ' ' << hex(label.fontColour()) << ' ' << quoted(label.text());
        } else if (c->kind() == ComponentKind::Gauge) {
            out << ' ' << static_cast<const Gauge&>(*c).position();
        }
        out << '\n';
    }
    for (int n = 1; n <= TimerService::kCount; ++n)
        out << "Timer" << n << ' ' << int{timers().timer(n).enabled()} << ' ' << timers().timer(n).interval() << '\n';
    const GameState& s = game().state;
    const std::pair<const char*, int> values[] = {
        {"MissilesLeft", s.MissilesLeft}, {"Hits", s.Hits}, {"Lives", s.Lives}, {"LoadLevel", s.LoadLevel},
        {"MissilesAway", s.MissilesAway}, {"EnemyHit", s.EnemyHit}, {"PlayerHit", s.PlayerHit},
        {"Rammed", s.Rammed}, {"EnemyFiring", s.EnemyFiring}, {"FireTicks", s.FireTicks},
        {"EnemyBlastFrame", s.EnemyBlastFrame}, {"PlayerBlastFrame", s.PlayerBlastFrame},
    };
    for (const auto& [name, value] : values)
        out << name << ' ' << value << '\n';
    out << "Form3 " << int{infoShown()} << '\n';
    out << "Closed " << int{closed()} << '\n';
    out << "end\n";
    return out.str();
}

} // namespace zardavi
