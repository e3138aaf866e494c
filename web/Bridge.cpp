// What the page's JavaScript calls: plain C functions over numbers and
// UTF-8 strings (no binding library: the page stays small). One game at a
// time, and over it, while a kept game is watched, the watch: the calls
// that wake, take keys and read the scene go to the watch then. Times are
// the page's clock in microseconds, as doubles: exact far beyond any
// session's length. A string returned stays valid until the next call.
#include "game/StateText.h"
#include "scene/InfoTexts.h"
#include "scene/PauseTexts.h"
#include "settings/KeysText.h"
#include "records/ReplayFile.h"
#include "settings/KeyChoice.h"
#include "settings/Languages.h"
#include "records/ResultsText.h"
#include "settings/SettingsWords.h"
#include "text/Translation.h"
#include "web/PageGame.h"
#include "web/PageTexts.h"
#include "web/PageWatch.h"
#include "web/PlayerKeys.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

using zardavi::Micros;
using zardavi::PageGame;
using zardavi::PageWatch;

namespace {

// Where the page's storage is mounted (web/page/storage.js).
constexpr const char* kFolder = "/kept";

std::unique_ptr<PageGame> game;
std::unique_ptr<PageWatch> watch;
std::string returned;

// The settings window while it is open: what it shows chosen, and the
// action whose keys it awaits, with how many it was given so far.
std::optional<zardavi::Settings> draft;
std::optional<zardavi::KeyAction> awaiting;
int keysTaken = 0;
// Or the pad action whose buttons it awaits, as the desktop's does.
std::optional<zardavi::PadAction> awaitingButton;
int buttonsTaken = 0;

const char* handBack(std::string text)
{
    returned = std::move(text);
    return returned.c_str();
}

// The C++'s texts in the player's language, from the page's translations
// (web/page/main.js hands the module its `translate`).
EM_JS(char*, pageTranslation, (const char* context, const char* source), {
    const text = Module["translate"] ? Module["translate"](UTF8ToString(context), UTF8ToString(source)) : "";
    return allocateUTF8(text);
});

std::string translatedInPage(const char* context, const char* source)
{
    char* text = pageTranslation(context, source);
    std::string out(text ? text : "");
    std::free(text);
    return out == source ? std::string() : out;
}

// A pad's button pressed in the settings window, given to the pad action
// awaited as the desktop's window gives it: what the window says then.
std::optional<std::string> chosenButton(const std::string& button)
{
    using namespace zardavi;
    using W = SettingsWords;
    if (!awaitingButton || !draft)
        return std::nullopt;
    const auto said = [](const char* text) { return translated("SettingsWindow", text); };
    const PadAction action = *awaitingButton;
    const KeyChosen chosen = chooseButton(*draft, action, buttonsTaken, button);
    switch (chosen.is) {
    case KeyChosen::Is::NoKey:
    case KeyChosen::Is::Taken:
        return "waiting\t" + withArguments(said(W::kButtonTaken), {button, padActionText(chosen.takenByPad)});
    case KeyChosen::Is::OneMore:
        return "waiting\t" + withArguments(said(W::kSecondButton), {padActionText(action)});
    case KeyChosen::Is::Done:
        break;
    }
    awaitingButton.reset();
    return "done\t";
}

// A key pressed while the window awaits one, by the name the game window
// hands keys on: "waiting<tab>WHAT IT SAYS" while it awaits more, else
// "done<tab>WHAT IT SAYS". Escape: one key will do, or none changes.
std::string keyAnswer(std::string_view name)
{
    using namespace zardavi;
    using W = SettingsWords;
    const auto said = [](const char* text) { return translated("SettingsWindow", text); };
    if (awaitingButton && name == "Esc") {
        awaitingButton.reset();
        return "done\t" + (buttonsTaken ? std::string() : said(W::kButtonKept));
    }
    if (!awaiting)
        return "done\t";
    const KeyAction action = *awaiting;
    if (name == "Esc") {
        awaiting.reset();
        return "done\t" + (keysTaken ? std::string() : said(W::kKeyKept));
    }
    const KeyChosen chosen = chooseKey(*draft, action, keysTaken, name);
    switch (chosen.is) {
    case KeyChosen::Is::NoKey:
        return "waiting\t" + said(W::kNotAKey);
    case KeyChosen::Is::Taken:
        return "waiting\t" + withArguments(said(W::kKeyTaken), {keyForPlayer(chosen.key), actionText(chosen.takenBy)});
    case KeyChosen::Is::OneMore:
        return "waiting\t" + withArguments(said(W::kSecondKey), {actionText(action)});
    case KeyChosen::Is::Done:
        break;
    }
    awaiting.reset();
    return "done\t";
}

double wakeOrNone(std::optional<Micros> at)
{
    return at ? static_cast<double>(*at) : -1;
}

} // namespace

extern "C" {

// A new game window shown at `now`, the draws restarting from a counter
// that starts at `counterStart` (the page draws it at random).
EMSCRIPTEN_KEEPALIVE void zardavi_start(double now, double counterStart)
{
    static const bool translating = (zardavi::setTranslator(translatedInPage), true);
    (void)translating;
    watch.reset();
    game.reset();
    game = std::make_unique<PageGame>(static_cast<Micros>(now), static_cast<std::uint64_t>(counterStart), kFolder);
}

EMSCRIPTEN_KEEPALIVE void zardavi_set_now(double now)
{
    game->setNow(static_cast<Micros>(now));
    if (watch)
        watch->setNow(static_cast<Micros>(now));
}

// The next wake-up on the page's clock, or -1 while nothing runs.
EMSCRIPTEN_KEEPALIVE double zardavi_next_wake()
{
    return watch ? wakeOrNone(watch->nextWake()) : wakeOrNone(game->nextWake());
}

EMSCRIPTEN_KEEPALIVE void zardavi_wake()
{
    if (watch)
        watch->wake();
    else
        game->wake();
}

// A key by its name ("Ctrl+P"), and by its name alone ("P"), with the text
// it types.
EMSCRIPTEN_KEEPALIVE void zardavi_key(const char* key, const char* bareKey, int autoRepeat, const char* text)
{
    if (watch)
        watch->keyPressed(bareKey, autoRepeat != 0);
    else
        game->keyPressed(key, autoRepeat != 0, text);
}

// The pads' buttons and left stick now, merged: `buttons` a bit each, in
// the standard mapping's order (south, east, west, north, back, start, up,
// down, left, right); the stick in SDL's range.
EMSCRIPTEN_KEEPALIVE void zardavi_pad(int buttons, int leftX, int leftY)
{
    const auto on = [buttons](int bit) { return (buttons >> bit & 1) != 0; };
    game->padSample({.dpadUp = on(6), .dpadDown = on(7), .dpadLeft = on(8), .dpadRight = on(9),
                     .leftX = leftX, .leftY = leftY,
                     .south = on(0), .east = on(1), .start = on(5), .back = on(4), .west = on(2), .north = on(3)});
}

// What the page itself does with the player's settings: "muted 0/1",
// "language CODE" and "pause-when-away 0/1" lines.
EMSCRIPTEN_KEEPALIVE const char* zardavi_settings()
{
    const zardavi::Settings& settings = game->settings();
    return handBack("muted " + std::to_string(int{settings.muted}) + "\nlanguage " + settings.language
                    + "\npause-when-away " + std::to_string(int{settings.pauseWhenInactive}) + '\n');
}

EMSCRIPTEN_KEEPALIVE void zardavi_keep_muted(int muted) { game->keepMuted(muted != 0); }

EMSCRIPTEN_KEEPALIVE void zardavi_key_released(const char* key)
{
    if (!watch)
        game->keyReleased(key);
}

EMSCRIPTEN_KEEPALIVE void zardavi_release_all() { game->releaseAll(); }

EMSCRIPTEN_KEEPALIVE void zardavi_close_info() { game->closeInfo(); }
EMSCRIPTEN_KEEPALIVE void zardavi_set_paused(int paused) { game->session().setPaused(paused != 0); }
EMSCRIPTEN_KEEPALIVE int zardavi_paused() { return game->session().paused(); }
EMSCRIPTEN_KEEPALIVE int zardavi_info_shown() { return game->session().infoShown(); }

// What to act on since the last call, and the scene, of the watch while
// one is on.
EMSCRIPTEN_KEEPALIVE const char* zardavi_outbox() { return handBack(watch ? watch->outbox() : game->outbox()); }
EMSCRIPTEN_KEEPALIVE const char* zardavi_scene() { return handBack(watch ? watch->wholeScene() : game->wholeScene()); }
EMSCRIPTEN_KEEPALIVE const char* zardavi_state() { return handBack(zardavi::stateText(game->session().game())); }
EMSCRIPTEN_KEEPALIVE const char* zardavi_last_replay() { return handBack(game->lastReplay()); }

// What the information window shows, in the player's language, a line each:
// "memo<tab>TEXT" (its indentation in blanks included), "more<tab>TEXT",
// "best<tab>TEXT", "button<tab>TEXT".
EMSCRIPTEN_KEEPALIVE const char* zardavi_info()
{
    using namespace zardavi;
    std::string out;
    const auto line = [&out](std::string_view box, std::string_view text) {
        out.append(box).append("\t").append(text).append("\n");
    };
    for (const MemoLine& memo : kMemoLines) {
        const bool name = std::find(std::begin(kMemoNames), std::end(kMemoNames), std::string_view(memo.text))
            != std::end(kMemoNames);
        line("memo", std::string(static_cast<std::size_t>(memo.blanks), ' ')
                 + (name ? std::string(memo.text) : translated("TForm3", memo.text)));
    }
    // Where a line wraps, a key stays on the line of its action, as on the desktop.
    const auto keptTogether = [](std::string text) {
        for (std::size_t at = 0; (at = text.find(" : ", at)) != std::string::npos;)
            text.replace(at, 3, "\u00A0:\u00A0");
        return text;
    };
    line("more", translated("MoreKeys", kMoreKeysTitle));
    for (const char* key : kMoreKeys)
        line("more", keptTogether(translated("MoreKeys", key)));
    if (const auto own = ownKeyLines(game->settings()); !own.empty()) {
        line("more", "");
        line("more", translated("MoreKeys", kOwnKeysTitle));
        for (const std::string& key : own)
            line("more", keptTogether(key));
    }
    line("best", translated("BestResults", kBestResultsTitle));
    for (const std::string& result : resultsLines(game->kept().results()))
        line("best", result);
    line("button", translated("TForm3", kInfoButton));
    return handBack(out);
}

// The pause's two lines, in the player's language: title, newline, hint.
EMSCRIPTEN_KEEPALIVE const char* zardavi_pause_texts()
{
    return handBack(zardavi::translated("PauseOverlay", zardavi::kPauseTitle) + '\n'
                    + zardavi::translated("PauseOverlay", zardavi::kPauseHint));
}

// The settings window's rows, in the player's language: "title", "save" and
// "cancel" with their texts; "choice<tab>NAME<tab>LABEL<tab>MEANS<tab>NOW"
// then "option<tab>VALUE<tab>TEXT" lines; "check<tab>NAME<tab>LABEL<tab>MEANS<tab>0/1".
EMSCRIPTEN_KEEPALIVE const char* zardavi_settings_window()
{
    using namespace zardavi;
    using W = SettingsWords;
    const Settings& now = game->settings();
    std::string out;
    const auto line = [&out](std::initializer_list<std::string_view> fields) {
        std::string_view tab;
        for (const std::string_view field : fields) {
            out.append(tab).append(field);
            tab = "\t";
        }
        out += '\n';
    };
    const auto said = [](const char* text) { return translated("SettingsWindow", text); };
    draft = now;
    awaiting.reset();
    awaitingButton.reset();
    line({"title", said(W::kTitle)});
    line({"keys-how", said(W::kKeysHow)});
    line({"pad-how", said(W::kPadHow)});
    line({"default-keys", said(W::kDefaultKeys), said(W::kKeysDefault)});
    line({"save", said(W::kSave)});
    line({"cancel", said(W::kCancel)});
    line({"choice", "language", said(W::kLanguage), said(W::kLanguageMeans), now.language});
    for (const GameLanguage& language : kLanguages)
        line({"option", language.code, language.name});
    line({"choice", "steering", said(W::kSteering), said(W::kSteeringMeans),
          now.steering == Steering::Steady ? "steady" : "desktop"});
    line({"option", "desktop", said(W::kSteeringDesktop)});
    line({"option", "steady", said(W::kSteeringSteady)});
    line({"choice", "speed", said(W::kSpeed), said(W::kSpeedMeans), std::to_string(now.speed)});
    for (const int speed : kSpeeds)
        line({"option", std::to_string(speed), speedText(speed)});
    line({"check", "pause-when-away", said(W::kPauseWhenAway), said(W::kPauseMeans),
          now.pauseWhenInactive ? "1" : "0"});
    line({"check", "muted", said(W::kMuted), said(W::kMutedMeans), now.muted ? "1" : "0"});
    return handBack(out);
}

// The settings window's keys as it shows them chosen: "INDEX<tab>ACTION<tab>KEYS"
// lines, in the player's words.
EMSCRIPTEN_KEEPALIVE const char* zardavi_settings_keys()
{
    using namespace zardavi;
    std::string out;
    for (const KeyAction action : allActions()) {
        std::string keys;
        for (const std::string& key : draft->keysOf(action))
            keys += (keys.empty() ? "" : ", ") + keyForPlayer(key);
        out += std::to_string(static_cast<int>(action)) + '\t' + actionText(action) + '\t' + keys + '\n';
    }
    return handBack(out);
}

// The pad's buttons as the window shows them chosen: "INDEX<tab>ROW<tab>BUTTONS"
// lines, what is awaited as "…" after what was taken first.
EMSCRIPTEN_KEEPALIVE const char* zardavi_settings_buttons()
{
    using namespace zardavi;
    std::string out;
    for (const PadAction action : allPadActions()) {
        std::string buttons;
        for (const std::string& button : draft->buttonsOf(action))
            buttons += (buttons.empty() ? "" : ", ") + button;
        if (awaitingButton == action)
            buttons = buttonsTaken ? buttons + ", …" : "…";
        out += std::to_string(static_cast<int>(action)) + '\t'
            + withArguments(translated("SettingsWindow", SettingsWords::kPadRow), {padActionText(action)}) + '\t'
            + buttons + '\n';
    }
    return handBack(out);
}

// A pad action's button pressed: its buttons are awaited from the pad. What
// the window says.
EMSCRIPTEN_KEEPALIVE const char* zardavi_await_button(int index)
{
    using namespace zardavi;
    awaiting.reset();
    awaitingButton = static_cast<PadAction>(index);
    buttonsTaken = 0;
    return handBack(withArguments(translated("SettingsWindow", SettingsWords::kButtonAwaited),
                                  {padActionText(*awaitingButton)}));
}

// The settings window opened (1) or closed (0): while it is open, the pad
// moves through it and its buttons are the window's to take.
EMSCRIPTEN_KEEPALIVE void zardavi_settings_shown(int shown)
{
    awaitingButton.reset();
    if (!shown) {
        game->settingsHidden();
        return;
    }
    game->settingsShown({.chooseButton = chosenButton,
                         .keyAwaited = [] { return awaiting.has_value(); },
                         .stopAwaitingKey = [] { return keyAnswer("Esc"); }});
}

// An action's button pressed: its keys are awaited. What the window says.
EMSCRIPTEN_KEEPALIVE const char* zardavi_await_key(int index)
{
    using namespace zardavi;
    awaiting = static_cast<KeyAction>(index);
    awaitingButton.reset();
    keysTaken = 0;
    return handBack(withArguments(translated("SettingsWindow", SettingsWords::kKeyAwaited), {actionText(*awaiting)}));
}

// A key pressed while the window awaits one (see keyAnswer).
EMSCRIPTEN_KEEPALIVE const char* zardavi_settings_key(const char* name) { return handBack(keyAnswer(name)); }

// The game's own keys again, in the window.
EMSCRIPTEN_KEEPALIVE void zardavi_default_keys()
{
    draft->keys = zardavi::Settings{}.keys;
    draft->padButtons = zardavi::Settings{}.padButtons;
    awaiting.reset();
    awaitingButton.reset();
}

// The settings window's Save, with what it shows chosen.
EMSCRIPTEN_KEEPALIVE void zardavi_save_settings(const char* language, const char* steering, int speed,
                                                int pauseWhenAway, int muted)
{
    zardavi::Settings settings = draft.value_or(game->settings());
    draft.reset();
    if (zardavi::isGameLanguage(language))
        settings.language = language;
    settings.steering = std::string_view(steering) == "steady" ? zardavi::Steering::Steady : zardavi::Steering::Desktop;
    if (std::find(zardavi::kSpeeds.begin(), zardavi::kSpeeds.end(), speed) != zardavi::kSpeeds.end())
        settings.speed = speed;
    settings.pauseWhenInactive = pauseWhenAway != 0;
    settings.muted = muted != 0;
    game->applySettings(settings);
}

// Watches a replay over the paused game: "" once it plays, or why it
// cannot, in a line, with nothing changed.
const char* watchOrWhy(std::variant<zardavi::Replay, std::string> read, double now)
{
    if (const auto* why = std::get_if<std::string>(&read))
        return handBack(*why);
    game->session().setPaused(true);
    watch = std::make_unique<PageWatch>(std::get<zardavi::Replay>(std::move(read)), static_cast<Micros>(now));
    return handBack("");
}

// A replay file the player opened or dropped on the page, as its text.
EMSCRIPTEN_KEEPALIVE const char* zardavi_watch(const char* text, double now)
{
    return watchOrWhy(zardavi::readReplay(text), now);
}

// v: the fastest victory kept.
EMSCRIPTEN_KEEPALIVE const char* zardavi_watch_fastest(double now)
{
    const auto path = game->kept().fastestReplay();
    if (!path)
        return handBack("");
    return watchOrWhy(zardavi::KeptGames::readReplayFile(*path), now);
}

// The page's own texts, in Hungarian: "name<tab>text" lines.
EMSCRIPTEN_KEEPALIVE const char* zardavi_page_texts()
{
    std::string out;
    for (const zardavi::PageText& text : zardavi::kPageTexts)
        out += std::string(text.name) + '\t' + text.text + '\n';
    return handBack(out);
}

// The player's keys of each action, for the touch controls.
EMSCRIPTEN_KEEPALIVE const char* zardavi_player_keys()
{
    return handBack(zardavi::playerKeysText(game->settings()));
}

EMSCRIPTEN_KEEPALIVE int zardavi_watching() { return watch != nullptr; }

// The watch ended (q or Escape): the game's scene is the one shown again.
EMSCRIPTEN_KEEPALIVE void zardavi_end_watch() { watch.reset(); }

} // extern "C"
