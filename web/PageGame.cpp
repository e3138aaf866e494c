#include "web/PageGame.h"

#include "game/CueNames.h"
#include "game/Unit1.h"
#include "shell/CommandLine.h"
#include "shell/ReplayFile.h"
#include "shell/SettingsFile.h"

#include <algorithm>
#include <cctype>

namespace zardavi {

namespace {

std::u32string decoded(std::string_view utf8)
{
    // What a key types, from the browser's own strings: always well formed.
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

PageGame::PageGame(Micros now, std::uint64_t counterStart, const std::string& folder)
    : settings_(loadSettingsFile(folder + "/zardavi.conf").settings)
    , kept_(folder, settings_.speed, [this](const std::string& line) { say("failure " + line); })
    , clock_(now)
    , gameClock_(clock_, settings_.speed)
    , counter_(gameClock_, counterStart)
    , keyMap_(settings_)
    , session_(GameSession::make({.wallClock = gameClock_,
                                  .counter = counter_,
                                  .frontEnd = *this,
                                  .failures = *this,
                                  .cues = *this,
                                  .keyMap = &keyMap_}))
    , changed_(session_->game())
{
    session_->windowShown(false);
}

std::optional<Micros> PageGame::nextWake() const
{
    const auto wake = session_->nextWake();
    if (!wake)
        return wake;
    return gameClock_.baseTimeOf(*wake);
}

void PageGame::keyPressed(std::string_view key, bool autoRepeat, std::string_view textUtf8)
{
    if (session_->infoShown()) {
        // Its focused button, as on the desktop: pressed by Space or Enter,
        // not by their repeats.
        const std::string name = lowered(key);
        if ((name == "space" || name == "return" || name == "enter") && !autoRepeat)
            closeInfo();
        return;
    }
    session_->keyPressed(key, autoRepeat, decoded(textUtf8));
}

void PageGame::closeInfo()
{
    if (session_->infoShown())
        session_->infoWindowClosed();
}

void PageGame::gameRecorded(const GameRecord& record)
{
    const Replay replay{{gameVersion(), KeptGames::utcNow()}, record};
    lastReplay_ = writeReplay(replay);
    kept_.keep(replay);
    say("recorded");
}

void PageGame::cue(Cue cue)
{
    say("cue " + std::string(cueName(cue)));
}

std::string PageGame::wholeScene() const
{
    return sceneLines(session_->game());
}

std::string PageGame::outbox()
{
    std::string out = std::move(said_);
    said_.clear();
    return out + changed_.take();
}

} // namespace zardavi
