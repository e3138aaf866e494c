/*
 * Plays the window system's part for the game on virtual time. An input is dropped once the game
 * is closed; otherwise ticks held back are delivered first, and then the game's handler runs
 * through runGuarded, with the bed as the failure sink. The game's calls back through Shell are
 * recorded here, and closing also shuts the timers down.
 */
#include "tests/bed/ReplayBed.h"

namespace zardavi {

ReplayBed::ReplayBed(std::uint64_t counterStart)
    : counter_(clock_, counterStart)
    , timers_(clock_, *this)
    , game_(timers_, counter_, *this, *this)
    , activation_([this] { runGuarded(*this, [this] { game_.FormActivate(); }); })
{
    // Runs FormActivate through the callback, so the game must be built by now.
    activation_.firstShown(false);
}

void ReplayBed::advance(int ms)
{
    if (closed_)
        return;
    clock_.advance(timers_, ms);
}

void ReplayBed::type(char32_t character)
{
    if (closed_)
        return;
    // As the shell does wherever an event enters: held-back ticks first.
    timers_.deliverHeldBack();
    // Read after the delivery above, since a tick may have opened the information window.
    if (infoShown_) {
        if (character == U' ')
            closeInfo();
        return;
    }
    runGuarded(*this, [&] { game_.FormKeyPress(character); });
}

void ReplayBed::type(std::string_view utf8)
{
    for (char32_t c : decodeUtf8(utf8))
        type(c);
}

void ReplayBed::closeInfo()
{
    if (closed_ || !infoShown_)
        return;
    timers_.deliverHeldBack();
    // Cleared before the activation, because FormActivate may show the window again and clearing
    // it afterwards would undo that.
    infoShown_ = false;
    activation_.infoWindowClosed();
}

void ReplayBed::pressF2()
{
    if (closed_ || infoShown_)
        return;
    timers_.deliverHeldBack();
    runGuarded(*this, [this] { game_.NewGame(); });
}

void ReplayBed::stall(int ms)
{
    if (!closed_)
        clock_.stall(ms);
}

void ReplayBed::closeGameWindow()
{
    closed_ = true;
    timers_.shutDown();
}

void ReplayBed::showInfoWindow()
{
    infoShown_ = true;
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
        // The lead byte's high bits give the length; a stray continuation byte such as 0x80 fits
        // no pattern and gives 0.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Each further byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Skips one byte only, so C3 41 still yields the 'A' after U+FFFD.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

} // namespace zardavi
