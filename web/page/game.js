// The game compiled to WebAssembly (web/Bridge.cpp), called as plain
// functions: the page's one way into the session. Times are microseconds on
// the page's clock.
import loadZardavi from "./zardavi.mjs";

// `compiled`: the WebAssembly compiled already (early.js), instantiated
// here rather than fetched and compiled again.
export async function loadGame({ compiled, ...options } = {}) {
    let failed;
    const failure = new Promise((resolve, reject) => (failed = reject));
    const instantiateWasm = (imports, receive) => {
        compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
            .catch(failed);
        return {};
    };
    const m = await Promise.race([loadZardavi(compiled ? { ...options, instantiateWasm } : options), failure]);
    const text = (pointer) => m.UTF8ToString(pointer);
    const call = (name, ...args) => m.ccall(name, "string", args.map((a) => typeof a), args);
    return {
        files: m.FS,
        idbfs: m.IDBFS,
        start: (now, counterStart) => m._zardavi_start(now, counterStart),
        setNow: (now) => m._zardavi_set_now(now),
        nextWake: () => {
            const at = m._zardavi_next_wake();
            return at < 0 ? null : at;
        },
        wake: () => m._zardavi_wake(),
        key: (name, bareName, autoRepeat, typed) => m.ccall("zardavi_key", null,
            ["string", "string", "number", "string"], [name, bareName, autoRepeat ? 1 : 0, typed]),
        keyReleased: (name) => m.ccall("zardavi_key_released", null, ["string"], [name]),
        releaseAll: () => m._zardavi_release_all(),
        closeInfo: () => m._zardavi_close_info(),
        // The pads now: a bit a button (south, east, west, north, back,
        // start, up, down, left, right) and the left stick in SDL's range.
        pad: (buttons, x, y) => m._zardavi_pad(buttons, x, y),
        // The information window's lines, in the player's language: [box, text].
        info: () => text(m._zardavi_info()).split("\n").filter(Boolean).map((line) => line.split("\t")),
        // The settings window's rows, in the player's language (web/Bridge.cpp).
        settingsWindow: () => text(m._zardavi_settings_window()).split("\n").filter(Boolean)
            .map((line) => line.split("\t")),
        // Its keys as chosen there: [index, action, keys].
        settingsKeys: () => text(m._zardavi_settings_keys()).split("\n").filter(Boolean).map((line) => line.split("\t")),
        awaitKey: (index) => text(m._zardavi_await_key(index)),
        // A key pressed while one is awaited: [state, what the window says].
        settingsKey: (name) => call("zardavi_settings_key", name).split("\t"),
        defaultKeys: () => m._zardavi_default_keys(),
        // The pad's buttons as chosen there, [index, row, buttons], and one
        // pad action's awaited; the window open or not (the pad's then).
        settingsButtons: () => text(m._zardavi_settings_buttons()).split("\n").filter(Boolean)
            .map((line) => line.split("\t")),
        awaitButton: (index) => text(m._zardavi_await_button(index)),
        settingsShown: (shown) => m._zardavi_settings_shown(shown ? 1 : 0),
        saveSettings: ({ language, steering, speed, pauseWhenAway, muted }) => m.ccall("zardavi_save_settings", null,
            ["string", "string", "number", "number", "number"],
            [language, steering, Number(speed), pauseWhenAway ? 1 : 0, muted ? 1 : 0]),
        pauseTexts: () => {
            const [title, hint] = text(m._zardavi_pause_texts()).split("\n");
            return { title, hint };
        },
        settings: () => Object.fromEntries(text(m._zardavi_settings()).split("\n").filter(Boolean)
            .map((line) => line.split(" "))),
        keepMuted: (muted) => m._zardavi_keep_muted(muted ? 1 : 0),
        setPaused: (paused) => m._zardavi_set_paused(paused ? 1 : 0),
        paused: () => m._zardavi_paused() !== 0,
        infoShown: () => m._zardavi_info_shown() !== 0,
        outbox: () => text(m._zardavi_outbox()),
        scene: () => text(m._zardavi_scene()),
        state: () => text(m._zardavi_state()),
        lastReplay: () => text(m._zardavi_last_replay()),
        // "" once the replay plays, else why not.
        watch: (replayText, now) => call("zardavi_watch", replayText, now),
        watchFastest: (now) => call("zardavi_watch_fastest", now),
        pageTexts: () => new Map(text(m._zardavi_page_texts()).split("\n").filter(Boolean)
            .map((line) => line.split("\t"))),
        // { entry: { text, keys } } of each action (web/PlayerKeys.h).
        playerKeys: () => Object.fromEntries(text(m._zardavi_player_keys()).split("\n").filter(Boolean)
            .map((line) => line.split("\t")).map(([entry, actionText, ...keys]) => [entry, { text: actionText, keys }])),
        watching: () => m._zardavi_watching() !== 0,
        endWatch: () => m._zardavi_end_watch(),
    };
}
