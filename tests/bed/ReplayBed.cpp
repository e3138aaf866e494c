/*
 * Drives a game session on virtual time, standing in for its windows and keyboard. Time moves in
 * advance() and stall(), and at clock reads too when a starvation function is given; that function
 * learns from doing_ what the bed is at. Input goes to the information window while it is shown,
 * otherwise to the session, which calls back into the bed with its records and window sizes.
 */
#include "tests/bed/ReplayBed.h"

#include "game/StateText.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace zardavi {

namespace {

// The bed's clock, starved as the choices say.
VirtualClock starved(const std::function<Micros(BedDoing)>& starvation, const BedDoing& doing)
{
    // The jump holds its own copy of the function but only a reference to `doing`: it sees each
    // later change, and `doing` must outlive the clock.
    VirtualClock clock;
    if (starvation)
        clock.setJumps([starvation, &doing] { return starvation(doing); });
    return clock;
}

} // namespace

ReplayBed::ReplayBed(std::uint64_t counterStart)
    : ReplayBed(BedChoices{.counterStart = counterStart})
{
}

ReplayBed::ReplayBed(const BedChoices& choices)
    : clock_(starved(choices.starvation, doing_))
    , gameClock_(clock_, choices.settings.speed)
    , counter_(gameClock_, choices.counterStart)
    , keyMap_(choices.settings)
    , session_(GameSession::make({.wallClock = gameClock_,
                                  .counter = counter_,
                                  .frontEnd = *this,
                                  .failures = *this,
                                  .cues = *this,
                                  .keyMap = &keyMap_}))
{
    // Clock reads while the session was being made counted as Making; those from here on do not.
    doing_ = BedDoing::Other;
    session_->windowShown(false);
}

bool ReplayBed::SleptOn::wake()
{
    doing = BedDoing::Waking;
    const bool delivered = session.wake();
    doing = BedDoing::Other;
    return delivered;
}

std::optional<Micros> ReplayBed::SleptOn::nextWake() const
{
    const auto wake = session.nextWake();
    if (!wake)
        return wake;
    // The session answers in game time, while VirtualClock::advance() compares with a target in
    // virtual time.
    return gameClock.baseTimeOf(*wake);
}

void ReplayBed::advance(int ms)
{
    if (!closed()) {
        SleptOn timers{*session_, gameClock_, doing_};
        clock_.advance(timers, ms);
    }
}

void ReplayBed::type(char32_t character)
{
    // The information window has the keyboard while it is shown: its
    // focused button takes a space as a press, and nothing else reaches the
    // game.
    if (infoShown()) {
        if (character == U' ')
            closeInfo();
        return;
    }
    session_->typed(std::u32string_view(&character, 1));
}

void ReplayBed::type(std::string_view utf8)
{
    // The window is asked about afresh for each character: in " a" the space closes the
    // information window and the "a" reaches the game.
    for (char32_t c : decodeUtf8(utf8))
        type(c);
}

void ReplayBed::closeInfo()
{
    if (infoShown())
        session_->infoWindowClosed();
}

bool ReplayBed::pressKey(std::string_view key, bool autoRepeat)
{
    if (!session_->binds(key))
        return false;
    std::string name(key);
    // Lowered only for the comparisons here; the session gets the key as given. The lambda takes
    // unsigned char because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (infoShown()) {
        // Its focused button: pressed by Space, not by the key's repeats.
        if (name == "space" && !autoRepeat)
            closeInfo();
        return true;
    }
    if (name == "f2")
        doing_ = BedDoing::NewGame;
    session_->keyPressed(key, autoRepeat, U"");
    doing_ = BedDoing::Other;
    return true;
}

void ReplayBed::pressOnWindow(std::string_view key, std::u32string_view text, bool autoRepeat)
{
    if (!infoShown())
        session_->keyPressed(key, autoRepeat, text);
}

void ReplayBed::stall(int ms)
{
    if (!closed())
        clock_.stall(ms);
}

void ReplayBed::gameRecorded(const GameRecord& record)
{
    records_.push_back({record, stateText(game())});
}

void ReplayBed::resizeGameWindow(int width, int height)
{
    windowWidth_ = width;
    windowHeight_ = height;
}

std::u32string decodeUtf8(std::string_view utf8)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead's top bits give the length, 0 for a byte that cannot lead. C3 A9 has length 2:
        // 0x03 shifted by six, with 0x29 added, is U+00E9.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Only one byte is skipped, so whatever follows a broken lead is read again as a lead: C3
        // 41 gives U+FFFD and then "A".
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

} // namespace zardavi
