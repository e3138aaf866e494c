// The game window's whole state as text: one line per component in drawing
// order, then the timers and the state values. The replay bed's dumps print
// it, and a kept replay's checks hash it.
#include "game/StateText.h"

#include <cstdio>
#include <string>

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

std::string stateText(const TForm1& game)
{
    // Put together by hand, not through a string stream: a kept game's
    // checks hash this every second, and the stream (with the C++ locale it
    // sets up) kept about a quarter of a megabyte more resident, for numbers
    // written as a plain to_string writes them.
    std::string out;
    const auto field = [&out](int value) {
        out += ' ';
        out += std::to_string(value);
    };
    for (const Component* c : game.components()) {
        out += c->name();
        field(c->left());
        field(c->top());
        field(int{c->visible()});
        if (c->kind() == ComponentKind::Label) {
            const auto& label = static_cast<const Label&>(*c);
            field(label.fontSize());
            out += ' ' + hex(label.fontColour()) + ' ' + quoted(label.text());
        } else if (c->kind() == ComponentKind::Gauge) {
            field(static_cast<const Gauge&>(*c).position());
        }
        out += '\n';
    }
    const Timer* timers[] = {&game.Timer1, &game.Timer2, &game.Timer3, &game.Timer4, &game.Timer5};
    for (int n = 1; n <= TimerService::kCount; ++n) {
        const Timer& timer = *timers[n - 1];
        out += "Timer" + std::to_string(n);
        field(int{timer.enabled()});
        field(timer.interval());
        out += '\n';
    }
    const GameState& s = game.state;
    const std::pair<const char*, int> values[] = {
        {"MissilesLeft", s.MissilesLeft}, {"Hits", s.Hits}, {"Lives", s.Lives}, {"LoadLevel", s.LoadLevel},
        {"MissilesAway", s.MissilesAway}, {"EnemyHit", s.EnemyHit}, {"PlayerHit", s.PlayerHit},
        {"Rammed", s.Rammed}, {"EnemyFiring", s.EnemyFiring}, {"FireTicks", s.FireTicks},
        {"EnemyBlastFrame", s.EnemyBlastFrame}, {"PlayerBlastFrame", s.PlayerBlastFrame},
    };
    for (const auto& [name, value] : values) {
        out += name;
        field(value);
        out += '\n';
    }
    return out;
}

} // namespace zardavi
