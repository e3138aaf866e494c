// What the page's JavaScript calls: plain C functions over numbers and
// UTF-8 strings (no binding library: the page stays small). One game at a
// time, and over it, while a kept game is watched, the watch: the calls
// that wake, take keys and read the scene go to the watch then. Times are
// the page's clock in microseconds, as doubles: exact far beyond any
// session's length. A string returned stays valid until the next call.
#include "game/StateText.h"
#include "shell/ReplayFile.h"
#include "web/PageGame.h"
#include "web/PageTexts.h"
#include "web/PageWatch.h"
#include "web/PlayerKeys.h"

#include <emscripten.h>

#include <memory>
#include <string>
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

const char* handBack(std::string text)
{
    returned = std::move(text);
    return returned.c_str();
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
    return handBack(zardavi::playerKeysText(game->keyMap().settings()));
}

EMSCRIPTEN_KEEPALIVE int zardavi_watching() { return watch != nullptr; }

// The watch ended (q or Escape): the game's scene is the one shown again.
EMSCRIPTEN_KEEPALIVE void zardavi_end_watch() { watch.reset(); }

} // extern "C"
