/*
 * Stands between the browser page and a game session: keys and pad samples are sorted here by
 * which window is open, and what the page must act on is gathered as lines until outbox hands them
 * over. Two clocks are at work: the session and steady steering run on gameClock_, which follows
 * the chosen speed, while the page and the pad keep to clock_. Times given to the page are
 * therefore turned back with baseTimeOf. The page asks nextWake when to call, then calls wake,
 * which runs whatever is due.
 */
#include "web/PageGame.h"

#include "game/CueNames.h"
#include "game/Unit1.h"
#include "pad/PlayersPadButtons.h"
#include "settings/CommandLine.h"
#include "files/KeptFile.h"
#include "records/ReplayFile.h"
#include "settings/SettingsFile.h"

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
        // The shift leaves just the lead byte's own bits of the code. For "é", bytes C3 A9, C3 &
        // 1F gives 3, and 3 << 6 | 29 makes E9.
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

// Members are initialised in the order the class declares them, so settings_, the clocks, counter_
// and keyMap_ must be declared before the members built from them. The callbacks hold `this` and
// the session is handed references to this object, so it must stay where it was made.
PageGame::PageGame(Micros now, std::uint64_t counterStart, const std::string& folder)
    : settingsFile_(folder + "/zardavi.conf")
    , settings_(loadSettingsFile(settingsFile_).settings)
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
    , pad_(PadControls::Actions{
               // The pad's buttons are the keyboard's, as on the desktop.
               .type = [this](char32_t c) { session_->keyPressed({}, false, std::u32string_view(&c, 1)); },
               .pause = [this] { session_->keyPressed("P", false, U"p"); },
               // South or east there are its button pressed: the session
               // hears the window closed at once, and the page closes it.
               .closeInfo =
                   [this] {
                       if (!session_->infoShown())
                           return;
                       closeInfo();
                       say("close-info");
                   },
               .openSettings = [this] { say("settings"); },
               .moveInSettings = [this](PadControls::Move move) { moveInSettings(move); },
               .buttonInSettings = [this](const char* name) {
                   // Nothing comes back when no window is open or it awaits no button; the false
                   // returned then tells the pad controls that the button was not taken.
                   const auto said = settingsWindow_ && settingsWindow_->chooseButton
                       ? settingsWindow_->chooseButton(name)
                       : std::nullopt;
                   if (said)
                       say("settings-button " + *said);
                   return said.has_value();
               },
           },
           KeyRepeat{})
    , steady_([this](char32_t c) { session_->typed(std::u32string_view(&c, 1)); })
{
    pad_.setButtons(padButtonsFor(settings_));
    session_->windowShown(false);
}

std::optional<Micros> PageGame::nextWake() const
{
    auto wake = session_->nextWake();
    if (wake)
        wake = gameClock_.baseTimeOf(*wake);
    const auto sooner = [&wake](Micros at) { wake = wake ? std::min(*wake, at) : at; };
    // The pad counts in milliseconds, the page in microseconds: a repeat due at 250 wakes at
    // 250000.
    if (const auto repeat = pad_.nextDue())
        sooner(static_cast<Micros>(*repeat) * 1000);
    if (const auto step = steady_.nextDue())
        sooner(gameClock_.baseTimeOf(*step));
    return wake;
}

// One wake-up serves three timers, so each is checked on its own and left alone if its time has
// not come.
void PageGame::wake()
{
    if (const auto repeat = pad_.nextDue(); repeat && *repeat <= padNow())
        pad_.tick(padNow());
    if (const auto step = steady_.nextDue(); step && *step <= gameClock_.now())
        steady_.tick(gameClock_.now());
    // Asked for after the steering has stepped, since a step typed into the session may change
    // when it next wakes.
    const auto due = session_->nextWake();
    // Compared in the page's time, the value nextWake gave out, so the wake-up asked for counts as
    // due once that time is reached.
    if (due && gameClock_.baseTimeOf(*due) <= clock_.now())
        session_->wake();
}

void PageGame::padSample(const PadSample& sample)
{
    // The order decides who gets the pad: a settings window open over the information window comes
    // first.
    const auto focus = session_->closed()     ? PadControls::Focus::Elsewhere
        : settingsWindow_                     ? PadControls::Focus::SettingsWindow
        : session_->infoShown()               ? PadControls::Focus::InfoWindow
                                              : PadControls::Focus::GameWindow;
    pad_.take(sample, focus, padNow());
}

// Call only while settingsWindow_ is set, as it is when padSample gives the settings window the
// focus.
void PageGame::moveInSettings(PadControls::Move move)
{
    // As on the desktop: a key awaited is the keyboard's to give, and the
    // pad can only stop awaiting it, else its press would be taken for one.
    if (settingsWindow_->keyAwaited && settingsWindow_->keyAwaited()) {
        if (move == PadControls::Move::Leave && settingsWindow_->stopAwaitingKey)
            say("settings-key " + settingsWindow_->stopAwaitingKey());
        return;
    }
    // In the order of PadControls::Move.
    static constexpr const char* kMoves[] = {"previous", "next", "left", "right", "press", "leave"};
    // The move's value is the index, so a move added to the enum needs its word at the same place
    // here.
    say(std::string("settings-move ") + kMoves[static_cast<int>(move)]);
}

// Offers the key to the information window, the settings action, steady steering and the session,
// in that order; the first to claim it ends the matter.
void PageGame::keyPressed(std::string_view key, bool autoRepeat, std::string_view textUtf8)
{
    if (session_->infoShown()) {
        // Its focused button, as on the desktop: pressed by Space or Enter,
        // not by their repeats.
        const std::string name = lowered(key);
        if ((name == "space" || name == "return" || name == "enter") && !autoRepeat)
            closeInfo();
        // Other keys are swallowed too, so none reaches the game behind the window.
        return;
    }
    // The settings window is the page's to open, on the key the player gave it.
    if (keyMap_.actionOf(key) == KeyAction::OpenSettings) {
        if (!autoRepeat)
            say("settings");
        return;
    }
    if (const auto character = steadyCharacter(key)) {
        // The browser's repeats are no steps.
        if (!autoRepeat)
            steady_.press(*character, gameClock_.now());
        // Repeats stop here as well, else the session would take them as ordinary key presses and
        // step again.
        return;
    }
    session_->keyPressed(key, autoRepeat, decoded(textUtf8));
}

// Not held back by an open information window, so a steering key held down as it opens can still
// be let go.
void PageGame::keyReleased(std::string_view key)
{
    if (const auto character = steadyCharacter(key))
        steady_.release(*character);
}

std::optional<char32_t> PageGame::steadyCharacter(std::string_view key) const
{
    if (settings_.steering != Steering::Steady)
        return std::nullopt;
    // A key with no action is treated as Launch, which has no case here and so gives nothing. The
    // letters are fixed whatever keys the player chose for steering.
    switch (keyMap_.actionOf(key).value_or(KeyAction::Launch)) {
    case KeyAction::Forward: return U'w';
    case KeyAction::Left: return U'a';
    case KeyAction::Back: return U's';
    case KeyAction::Right: return U'd';
    default: return std::nullopt;
    }
}

void PageGame::keepMuted(bool muted)
{
    Settings settings = settings_;
    settings.muted = muted;
    applySettings(settings);
}

void PageGame::applySettings(const Settings& settings)
{
    settings_ = settings;
    keyMap_.choose(settings_);
    pad_.setButtons(padButtonsFor(settings_));
    if (settings_.speed != gameClock_.percent())
        gameClock_.setPercent(settings_.speed);
    // A held key may mean something else under the new keys or steering, and its release would
    // then never reach steady_.
    steady_.releaseAll();
    // A failed save is only reported: the new settings are already in force for this session.
    for (const std::string& line : saveSettingsFile(settingsFile_, settings_).lines)
        say("failure " + line);
}

void PageGame::closeInfo()
{
    if (session_->infoShown())
        session_->infoWindowClosed();
}

void PageGame::gameRecorded(const GameRecord& record)
{
    // Kept before it is announced, so the page can ask for lastReplay as soon as it reads the
    // line.
    kept_.keep({{gameVersion(), KeptGames::utcNow()}, record});
    say("recorded");
}

std::string PageGame::lastReplay() const
{
    const KeptContents kept = readKeptFile(kept_.replaysFolder() + "/" + KeptGames::kLastGame, kMostReplayBytes);
    // Whatever keeps the file from being read, the caller sees an empty string.
    return kept.found == KeptContents::Found::Contents ? kept.bytes : std::string();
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
    // A moved-from string may still hold something; clearing it keeps lines from being handed over
    // twice.
    said_.clear();
    return out + changed_.take();
}

} // namespace zardavi
