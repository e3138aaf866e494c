#include "web/PageGame.h"

#include "game/CueNames.h"
#include "game/Unit1.h"
#include "shell/CommandLine.h"
#include "shell/KeptGames.h"
#include "shell/ReplayFile.h"
#include "text/Translatable.h"

#include <algorithm>
#include <cctype>

namespace zardavi {

namespace {

std::u32string decoded(std::string_view utf8)
{
    // The page hands over what a key types, one character at most, from
    // the browser's own strings: always well formed.
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

} // namespace

PageGame::PageGame(Micros now, std::uint64_t counterStart, const Settings& settings)
    : clock_(now)
    , gameClock_(clock_, settings.speed)
    , counter_(gameClock_, counterStart)
    , keyMap_(settings)
    , session_(GameSession::make({.wallClock = gameClock_,
                                  .counter = counter_,
                                  .frontEnd = *this,
                                  .failures = *this,
                                  .cues = *this,
                                  .keyMap = &keyMap_}))
{
    session_->game().setObserver(this);
    session_->windowShown(false);
}

PageGame::~PageGame()
{
    session_->game().setObserver(nullptr);
}

std::optional<Micros> PageGame::nextWake() const
{
    const auto wake = session_->nextWake();
    if (!wake)
        return wake;
    return gameClock_.baseTimeOf(*wake);
}

bool PageGame::keyPressed(std::string_view key, bool autoRepeat, std::string_view textUtf8)
{
    if (session_->infoShown()) {
        // Its focused button, as on the desktop: pressed by Space or Enter,
        // not by their repeats.
        const std::string name = lowered(key);
        if ((name == "space" || name == "return" || name == "enter") && !autoRepeat)
            closeInfo();
        return true;
    }
    session_->keyPressed(key, autoRepeat, decoded(textUtf8));
    return true;
}

void PageGame::closeInfo()
{
    if (session_->infoShown())
        session_->infoWindowClosed();
}

void PageGame::gameRecorded(const GameRecord& record)
{
    lastReplay_ = writeReplay({{gameVersion(), KeptGames::utcNow()}, record});
    say("recorded");
}

void PageGame::cue(Cue cue)
{
    say("cue " + std::string(cueName(cue)));
}

std::string PageGame::outbox()
{
    std::string out = std::move(said_);
    said_.clear();
    const auto& components = session_->game().components();
    for (const int order : changed_)
        out += componentLine(*components[static_cast<std::size_t>(order)]);
    changed_.clear();
    return out;
}

std::string PageGame::wholeScene() const
{
    std::string out;
    for (const Component* component : session_->game().components())
        out += componentLine(*component);
    return out;
}

std::string componentLine(const Component& component)
{
    // order kind visible left top width height, then the kind's own: a
    // picture's name; a gauge's position; a label's size in points, colour
    // and font, and its text last, to the end of the line (the game's texts
    // hold no newline).
    std::string line = std::to_string(component.order()) + ' ' + component.name() + ' '
        + (component.visible() ? '1' : '0') + ' ' + std::to_string(component.left()) + ' '
        + std::to_string(component.top()) + ' ' + std::to_string(component.designBox().width) + ' '
        + std::to_string(component.designBox().height);
    switch (component.kind()) {
    case ComponentKind::Picture: {
        static constexpr const char* kNames[] = {"background", "player", "enemy", "projectile", "blast1",
                                                 "blast2",     "blast3", "blast4", "blast5"};
        line += std::string(" picture ") + kNames[static_cast<int>(static_cast<const Picture&>(component).picture())];
        break;
    }
    case ComponentKind::Gauge:
        line += " gauge " + std::to_string(static_cast<const Gauge&>(component).position());
        break;
    case ComponentKind::Label: {
        const auto& label = static_cast<const Label&>(component);
        const Colour c = label.fontColour();
        line += " label " + std::to_string(label.fontSize()) + ' ' + std::to_string(c.red) + ' '
            + std::to_string(c.green) + ' ' + std::to_string(c.blue) + ' ' + label.fontName() + '\t' + label.text();
        break;
    }
    }
    return line + '\n';
}

} // namespace zardavi
