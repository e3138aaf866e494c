// The page's front end: what QtShell is on the desktop. It draws, sounds,
// wakes the session at its next wake-up and hands it the keys; the game
// itself, its rules and its record are the WebAssembly's.
import { loadGame, parseComponent } from "./game.js";
import { Driver } from "./driver.js";
import { SceneCanvas } from "./drawing.js";
import { keyName, keyText, leftToTheBrowser } from "./keys.js";
import { Sounds } from "./sound.js";
import texts from "./texts.js";

const params = new URLSearchParams(location.search);
const language = params.get("lang") === "en" ? "en" : "hu";
document.documentElement.lang = language;
const translate = (context, text) => texts[language]?.[context]?.[text] ?? text;

const canvas = document.getElementById("scene");
const notice = document.getElementById("notice");
const view = new SceneCanvas(canvas, translate);
const clock = () => performance.now() * 1000;

function say(line) {
    notice.textContent = line;
    notice.hidden = false;
}

const game = await loadGame();
const sounds = new Sounds(false);
const driver = new Driver(game, clock, heard);

function randomCounterStart() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    // Within 2^53, where a double still counts in whole numbers.
    return (words[0] & 0x1fffff) * 2 ** 32 + words[1];
}

function start() {
    driver.stop();
    game.start(clock(), randomCounterStart());
    view.apply(game.scene().split("\n").filter(Boolean).map(parseComponent));
    driver.afterwards();
}

// What the session said since the last call: the components that changed,
// the cues, and what it asks of the windows.
function heard(outbox) {
    const changed = [];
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
            sounds.setMuted(!sounds.muted);
        else if (what === "close")
            setTimeout(start, 0); // q: the program would end; the page begins afresh
        else if (what === "failure")
            say(argument);
    }
    view.apply(changed);
}

function pauseTexts() {
    return { title: translate("PauseOverlay", "SZÜNET"), hint: translate("PauseOverlay", "P: folytatás") };
}

function toggleFullScreen() {
    if (document.fullscreenElement)
        document.exitFullscreen().catch(() => {});
    else
        document.documentElement.requestFullscreen?.().catch(() => {});
}

addEventListener("keydown", (event) => {
    sounds.start();
    if (leftToTheBrowser(event))
        return;
    const name = keyName(event);
    if (name === null)
        return;
    event.preventDefault();
    driver.call((g) => g.key(name, event.repeat, keyText(event)));
});
addEventListener("pointerdown", () => sounds.start());

function fitToPage() {
    view.layout(innerWidth, innerHeight, devicePixelRatio || 1);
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

await document.fonts.load('8px "Zardavi Label"').catch(() => {});
await Promise.all([document.fonts.load('8px "Zardavi Text"'), document.fonts.load('8px "Zardavi Display"')])
    .catch(() => {});
fitToPage();
start();
canvas.focus();
window.zardavi = { game, view, driver, start };
