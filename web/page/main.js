// The page's front end: what QtShell is on the desktop. It draws, sounds,
// wakes the session at its next wake-up, hands it the keys and keeps what
// it keeps; the game itself, its rules, its record and its results are the
// WebAssembly's.
import { loadGame } from "./game.js";
import { parseComponent, parseScene } from "./components.js";
import { Driver } from "./driver.js";
import { bareKeyName, keyName, keyText, leftToTheBrowser } from "./keys.js";
import { Pads } from "./pads.js";
import { moveInSettings } from "./settings_pad.js";
import { Sounds } from "./sound.js";
import { Storage } from "./storage.js";
import { keepForOffline } from "./offline.js";
import { texts } from "./texts.js";
import { keepLanguageHint, language, translate } from "./language.js";
import { database, firstComponents, firstFrameAt, firstPicturesLoaded, fontsLoaded, touch, view, wasmCompiled, whenRefitting } from "./early.js";

const notice = document.getElementById("notice");
const info = document.getElementById("info");
const clock = () => performance.now() * 1000;

// One line at the foot of the page, for what went wrong.
function say(line) {
    notice.textContent = line;
    notice.hidden = false;
}

whenRefitting(() => fitToPage());

// The first frame is early.js', drawn while the game comes.
const game = await loadGame({ translate, compiled: wasmCompiled });
// The page's own texts (web/PageTexts.h), by name.
const pageTexts = game.pageTexts();
const pageText = (name) => translate("Page", pageTexts.get(name));
const sounds = new Sounds(false);
const storage = new Storage(game, () =>
    say(pageText("storage-refused")));
const driver = new Driver(game, clock, heard);

function randomCounterStart() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    // Within 2^53, where a double still counts in whole numbers.
    return (words[0] & 0x1fffff) * 2 ** 32 + words[1];
}

function showWholeScene() {
    view.apply(parseScene(game.scene()));
}

function start() {
    driver.stop();
    info.close?.();
    game.start(clock(), randomCounterStart());
    const settings = game.settings();
    sounds.setMuted(settings.muted === "1");
    keepLanguageHint(settings.language);
    if (language.chosen === null) {
        language.chosen = texts[settings.language] ? settings.language : "hu";
        document.documentElement.lang = language.chosen;
        labelTheButtons();
    }
    view.setBanner(null);
    view.setPause(null);
    showWholeScene();
    driver.afterwards();
}

// What the session said since the last call: the components that changed,
// the cues, and what it asks of the windows.
function heard(outbox) {
    const changed = [];
    let ended = false;
    for (const line of outbox.split("\n")) {
        if (line === "")
            continue;
        const component = parseComponent(line);
        if (component) {
            changed.push(component);
            continue;
        }
        const [what, ...rest] = line.split(" ");
        const argument = rest.join(" ");
        if (what === "cue")
            sounds.play(argument);
        else if (what === "paused")
            view.setPause(argument === "1" ? pauseTexts() : null);
        else if (what === "fullscreen")
            toggleFullScreen();
        else if (what === "leave-fullscreen" && document.fullscreenElement)
            document.exitFullscreen().catch(() => {});
        else if (what === "mute")
            setMuted(!sounds.muted);
        else if (what === "info")
            showInfo();
        else if (what === "settings")
            showSettings();
        else if (what === "settings-button")
            buttonSaid(argument.split("\t"));
        else if (what === "settings-key")
            keySaid(argument.split("\t"));
        else if (what === "settings-move")
            padMoved(argument);
        else if (what === "close-info")
            info.close();
        else if (what === "recorded")
            storage.keep();
        else if (what === "victory")
            setTimeout(() => watch(() => game.watchFastest(clock())), 0);
        else if (what === "banner")
            view.setBanner(() => translate("WatchWindow", argument));
        else if (what === "ended")
            ended = true;
        else if (what === "close")
            setTimeout(start, 0); // q: the program would end; the page begins afresh
        else if (what === "failure" || what === "departure")
            say(argument);
    }
    view.apply(changed);
    if (ended)
        setTimeout(endWatch, 0);
}

function showInfo() {
    const boxes = { memo: [], more: [], best: [], button: [] };
    for (const [box, text] of game.info())
        boxes[box].push(text);
    document.getElementById("info-memo").textContent = boxes.memo.join("\n");
    document.getElementById("info-more").textContent = boxes.more.join("\n");
    document.getElementById("info-best").textContent = boxes.best.join("\n");
    document.getElementById("info-close").textContent = boxes.button[0];
    info.style.setProperty("--fit", String(Math.min(innerWidth / 1024, innerHeight / 768)));
    info.showModal();
}

const settingsWindow = document.getElementById("settings");

// The settings window, made afresh from the game's rows each time it opens.
function showSettings() {
    const rows = document.getElementById("settings-rows");
    rows.replaceChildren();
    let select = null;
    for (const [kind, ...fields] of game.settingsWindow()) {
        if (["title", "save", "cancel", "keys-how", "pad-how"].includes(kind)) {
            document.getElementById(`settings-${kind}`).textContent = fields[0];
            continue;
        }
        if (kind === "default-keys") {
            const button = document.getElementById("settings-default-keys");
            button.textContent = fields[0];
            button.title = fields[1];
            continue;
        }
        if (kind === "option") {
            select.append(new Option(fields[1], fields[0], false, fields[0] === select.dataset.now));
            continue;
        }
        const [name, label, means, now] = fields;
        const row = document.createElement("label");
        const control = kind === "choice" ? document.createElement("select") : document.createElement("input");
        control.name = name;
        if (kind === "choice") {
            control.dataset.now = now;
            select = control;
            row.append(`${label} `, control);
        } else {
            control.type = "checkbox";
            control.checked = now === "1";
            row.append(control, ` ${label}`);
        }
        const explained = document.createElement("p");
        explained.className = "means";
        explained.textContent = means;
        rows.append(row, explained);
    }
    showSettingsKeys();
    document.getElementById("settings-said").textContent = "";
    keyAwaited = false;
    buttonAwaited = false;
    settingsWindow.returnValue = "";
    settingsWindow.showModal();
    game.settingsShown(true);
}

// Each action a button with its keys, and each pad action one with its
// buttons; pressed, the next key (or two), or the pad's next button, are its.
let keyAwaited = false;
function showSettingsKeys() {
    const list = (id, rows, awaited) => {
        const where = document.getElementById(id);
        // Made afresh, the button that had the focus has it again.
        const focused = [...where.children].indexOf(document.activeElement);
        where.replaceChildren();
        for (const [index, action, chosen] of rows) {
            const button = document.createElement("button");
            button.type = "button";
            button.textContent = `${action} : ${chosen}`;
            button.addEventListener("click", () => awaited(Number(index)));
            where.append(button);
        }
        where.children[focused]?.focus();
    };
    list("settings-keys", game.settingsKeys(), (index) => {
        document.getElementById("settings-said").textContent = game.awaitKey(index);
        keyAwaited = true;
        buttonAwaited = false;
    });
    list("settings-pad", game.settingsButtons(), (index) => {
        document.getElementById("settings-said").textContent = game.awaitButton(index);
        keyAwaited = false;
        buttonAwaited = true;
        showSettingsKeys();
    });
}
// A pad's button taken while one was awaited: [state, what the window says].
let buttonAwaited = false;
function buttonSaid([state, said]) {
    buttonAwaited = state === "waiting";
    document.getElementById("settings-said").textContent = said;
    showSettingsKeys();
}
document.getElementById("settings-default-keys").addEventListener("click", () => {
    game.defaultKeys();
    keyAwaited = false;
    buttonAwaited = false;
    document.getElementById("settings-said").textContent = "";
    showSettingsKeys();
});
// While a key is awaited, every key pressed is the window's, Escape too;
// while a pad's button is, Escape. An Escape taken so is no request to
// close the window, which the browser makes of it in the same task,
// whatever its keydown says.
let escapeTaken = false;
// The page's, not the window's: the focus may be on neither.
addEventListener("keydown", (event) => {
    const name = settingsWindow.open && (keyAwaited || buttonAwaited) ? keyName(event) : null;
    if (name === null || (!keyAwaited && name !== "Esc"))
        return;
    event.preventDefault();
    event.stopPropagation();
    if (name === "Esc") {
        escapeTaken = true;
        setTimeout(() => { escapeTaken = false; }, 0);
    }
    if (event.repeat)
        return;
    keySaid(game.settingsKey(name));
}, true);
settingsWindow.addEventListener("cancel", (event) => {
    if (escapeTaken)
        event.preventDefault();
});
// A key taken while one was awaited, or the await stopped by the pad:
// [state, what the window says].
function keySaid([state, said]) {
    keyAwaited = keyAwaited && state === "waiting";
    buttonAwaited = false;
    document.getElementById("settings-said").textContent = said;
    showSettingsKeys();
}
// The pad's moves there, as pad/PadControls makes them.
function padMoved(move) {
    moveInSettings(document.getElementById("settings-form"), move, document.getElementById("settings-cancel"));
}

settingsWindow.addEventListener("close", () => {
    game.settingsShown(false);
    if (settingsWindow.returnValue !== "save")
        return;
    const form = document.getElementById("settings-form").elements;
    const chosen = {
        language: form.language.value, steering: form.steering.value, speed: form.speed.value,
        pauseWhenAway: form["pause-when-away"].checked, muted: form.muted.checked,
    };
    driver.call((g) => g.saveSettings(chosen));
    sounds.setMuted(chosen.muted);
    language.chosen = chosen.language;
    keepLanguageHint(language.chosen);
    document.documentElement.lang = language.chosen;
    labelTheButtons();
    view.relabel();
    storage.keep();
});

function pauseTexts() {
    return game.pauseTexts();
}

function setMuted(muted) {
    sounds.setMuted(muted);
    game.keepMuted(muted);
    storage.keep();
}

function toggleFullScreen() {
    if (document.fullscreenElement)
        document.exitFullscreen().catch(() => {});
    else
        document.documentElement.requestFullscreen?.().catch(() => {});
}

// A replay watched over the paused game, or the one line why not.
function watch(begin) {
    const why = driver.call(() => begin());
    if (why) {
        say(why);
        return;
    }
    if (game.watching()) {
        view.setPause(null);
        showWholeScene();
        driver.afterwards();
    }
}

function endWatch() {
    game.endWatch();
    view.setBanner(null);
    view.setPause(game.paused() ? pauseTexts() : null);
    showWholeScene();
    driver.afterwards();
}

// The largest replay file the game reads (records/ReplayFile.h).
const MOST_REPLAY_BYTES = 64 * 1024 * 1024;

async function watchFile(file) {
    if (file.size > MOST_REPLAY_BYTES) {
        say(`${file.name}: ${pageText("replay-too-large")}`);
        return;
    }
    const text = await file.text();
    if (game.watching())
        game.endWatch();
    watch(() => {
        const why = game.watch(text, clock());
        return why && `${file.name}: ${why}`;
    });
}

function saveLastGame() {
    const replay = game.lastReplay();
    if (!replay) {
        say(pageText("nothing-to-save"));
        return;
    }
    const stamp = new Date().toISOString().replace(/[-:]/g, "").replace(/\..*/, "");
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([replay], { type: "application/x-zardavi-replay" }));
    link.download = `zardavi-${stamp}.zardavi-replay`;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

addEventListener("keydown", (event) => {
    sounds.start();
    if (leftToTheBrowser(event) || settingsWindow.open)
        return;
    const name = keyName(event);
    if (name === null)
        return;
    if (info.open) {
        // The information window's keys are its own (Space and Enter press
        // its button, Escape closes it), but for the settings key, which
        // opens the settings window over it, as on the desktop.
        if (game.playerKeys().settings?.keys.includes(name)) {
            event.preventDefault();
            if (!event.repeat)
                showSettings();
        }
        return;
    }
    event.preventDefault();
    driver.call((g) => g.key(name, bareKeyName(event), event.repeat, keyText(event)));
});
addEventListener("keyup", (event) => {
    const name = keyName(event);
    if (name !== null && !leftToTheBrowser(event))
        driver.call((g) => g.keyReleased(name));
});
addEventListener("blur", () => driver.call((g) => g.releaseAll()));
addEventListener("pointerdown", () => sounds.start());
info.addEventListener("close", () => driver.call((g) => g.closeInfo()));
// Escape closes the dialog as the browser does; the game hears it closed.
info.addEventListener("cancel", () => {});

const picker = document.getElementById("open-replay");
picker.addEventListener("change", () => {
    if (picker.files.length)
        watchFile(picker.files[0]);
    picker.value = "";
});
document.getElementById("open").addEventListener("click", () => picker.click());
document.getElementById("save").addEventListener("click", saveLastGame);
document.getElementById("full-screen").addEventListener("click", toggleFullScreen);
addEventListener("dragover", (event) => event.preventDefault());
addEventListener("drop", (event) => {
    event.preventDefault();
    const file = event.dataTransfer?.files?.[0];
    if (file)
        watchFile(file);
});

function labelTheButtons() {
    document.getElementById("open").textContent = pageText("open-replay");
    document.getElementById("save").textContent = pageText("save-last-game");
    document.getElementById("full-screen").textContent = pageText("full-screen");
    touch.relabel();
}
if (language.chosen !== null) {
    document.documentElement.lang = language.chosen;
    labelTheButtons();
}

function fitToPage() {
    view.layout(...touch.room(innerWidth, innerHeight), devicePixelRatio || 1);
    view.loadPictures(view.density).then(() => view.whole(), (error) => say(String(error)));
}
addEventListener("resize", fitToPage);
// A zoom or a move to another screen changes the ratio without a resize.
function watchRatio() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", () => {
        fitToPage();
        watchRatio();
    }, { once: true });
}
watchRatio();

// The pictures are the view's to wait for, each as it comes.
firstPicturesLoaded.catch((error) => say(String(error)));
await Promise.all([fontsLoaded, storage.open(database)]);
// Away from the page (another tab, the window minimised), the game pauses
// if the player asked for it, as the desktop's does.
document.addEventListener("visibilitychange", () => {
    if (document.hidden && game.settings()["pause-when-away"] === "1" && !game.watching())
        driver.call((g) => g.setPaused(true));
});
fitToPage();
start();
// When the game began, for the benchmark: its first frame came before.
const begun = performance.now();
// After the first frame is asked for: making the pads' service costs a
// few milliseconds, and no pad is read before it is on the screen.
new Pads((buttons, x, y) => driver.call((g) => g.pad(buttons, x, y)));
// Labelled once the game's texts are in the player's language.
touch.bind(game);
keepForOffline();
// For the page's tests and benchmark, and for a curious player's console.
window.zardavi = { game, view, driver, storage, touch, start, pauseTexts, parseScene, language, firstComponents, firstFrame: firstFrameAt, begun };
// The page's two windows, opened as their keys open them.
Object.assign(window.zardavi, { showInfo, showSettings });
