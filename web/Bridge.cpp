// What the page's JavaScript calls: one game at a time, plain C functions
// over numbers and UTF-8 strings (no binding library: the page stays small).
// Times are the page's clock in microseconds, as doubles: exact far beyond
// any session's length. A string returned stays valid until the next call.
#include "game/StateText.h"
#include "web/PageGame.h"

#include <emscripten.h>

#include <memory>
#include <string>

using zardavi::Micros;
using zardavi::PageGame;

namespace {

std::unique_ptr<PageGame> game;
std::string returned;

const char* handBack(std::string text)
{
    returned = std::move(text);
    return returned.c_str();
}

} // namespace

extern "C" {

// A new game window shown at `now`, the draws restarting from a counter
// that starts at `counterStart` (the page draws it at random).
EMSCRIPTEN_KEEPALIVE void zardavi_start(double now, double counterStart)
{
    game.reset();
    game = std::make_unique<PageGame>(static_cast<Micros>(now), static_cast<std::uint64_t>(counterStart),
                                      zardavi::Settings{});
}

EMSCRIPTEN_KEEPALIVE void zardavi_set_now(double now) { game->setNow(static_cast<Micros>(now)); }

// The next wake-up on the page's clock, or -1 while nothing runs.
EMSCRIPTEN_KEEPALIVE double zardavi_next_wake()
{
    const auto wake = game->nextWake();
    return wake ? static_cast<double>(*wake) : -1;
}

EMSCRIPTEN_KEEPALIVE int zardavi_wake() { return game->wake(); }
EMSCRIPTEN_KEEPALIVE int zardavi_catch_up() { return game->session().catchUp(); }

EMSCRIPTEN_KEEPALIVE int zardavi_key(const char* key, int autoRepeat, const char* text)
{
    return game->keyPressed(key, autoRepeat != 0, text);
}

EMSCRIPTEN_KEEPALIVE void zardavi_close_info() { game->closeInfo(); }
EMSCRIPTEN_KEEPALIVE void zardavi_new_game() { game->newGame(); }
EMSCRIPTEN_KEEPALIVE void zardavi_set_paused(int paused) { game->setPaused(paused != 0); }
EMSCRIPTEN_KEEPALIVE void zardavi_close() { game->session().closeRequested(); }

EMSCRIPTEN_KEEPALIVE int zardavi_paused() { return game->session().paused(); }
EMSCRIPTEN_KEEPALIVE int zardavi_info_shown() { return game->session().infoShown(); }
EMSCRIPTEN_KEEPALIVE int zardavi_closed() { return game->session().closed(); }

EMSCRIPTEN_KEEPALIVE const char* zardavi_outbox() { return handBack(game->outbox()); }
EMSCRIPTEN_KEEPALIVE const char* zardavi_scene() { return handBack(game->wholeScene()); }
EMSCRIPTEN_KEEPALIVE const char* zardavi_state() { return handBack(zardavi::stateText(game->session().game())); }
EMSCRIPTEN_KEEPALIVE const char* zardavi_last_replay() { return handBack(game->lastReplay()); }

} // extern "C"
