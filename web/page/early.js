// The page's first frame, and what the game waits for, asked for as soon
// as the page is read. The first frame is the scene at a game's start (made
// when the page was built), drawn as soon as the pictures and the font it
// shows are in, at the density the screen needs. The game, once it starts,
// shows the same scene, and the enemy, left out here, waits above it.
//
// Meanwhile the game's WebAssembly compiles as it streams in, the other
// fonts come and the database the kept files live in opens. The game's
// JavaScript (main.js), fetched already, is run once the first frame is
// drawn: run earlier, it holds the page's one thread while the frame waits.
import { firstScene } from "./first_scene.js";
import { parseScene } from "./components.js";
import { SceneCanvas, fontsOf, picturesOnScene } from "./drawing.js";
import { translate } from "./language.js";
import { openDatabase } from "./storage.js";
import { TouchControls } from "./touch.js";

// Fitting the scene again, when the touch controls come or go, is main.js'.
let refit = () => {};
export const whenRefitting = (fit) => { refit = fit; };
export const touch = new TouchControls(() => refit());
const room = touch.room(innerWidth, innerHeight), ratio = devicePixelRatio || 1;
export const firstComponents = parseScene(firstScene);
const firstPictures = picturesOnScene(firstComponents);
export const view = new SceneCanvas(document.getElementById("scene"), translate);
view.layout(...room, ratio);
export const firstPicturesLoaded = view.loadPictures(view.density, firstPictures);
const firstFontsLoaded = Promise.all(fontsOf(firstComponents).map((font) => document.fonts.load(font)));
// When the first whole scene was on the screen, for the benchmark: once
// the browser's task that drew it, and made the frame of it, is done.
let firstFrame = null;
export const firstFrameAt = () => firstFrame;
const firstFrameDrawn = new Promise((drawn) => {
    view.onPainted = () => {
        view.onPainted = null;
        setTimeout(() => {
            firstFrame = performance.now();
            drawn();
        }, 0);
    };
});
// In its font, or in the browser's should that fail; not over a game begun
// meanwhile.
firstFontsLoaded.catch(() => {}).then(() => {
    if (!view.components.length)
        view.apply(firstComponents);
});

export const wasmCompiled = WebAssembly.compileStreaming(fetch("zardavi.wasm", { credentials: "same-origin" }));
export const fontsLoaded = Promise.all(["Zardavi Label", "Zardavi Text", "Zardavi Display"].map((family) =>
    document.fonts.load(`8px "${family}"`))).catch(() => {});
export const database = openDatabase();
// Nothing waits here: main.js says what went wrong.
wasmCompiled.catch(() => {});

// The game, once the first frame is on the screen, or cannot be.
Promise.all([firstPicturesLoaded, firstFontsLoaded]).then(() => firstFrameDrawn)
    .catch(() => {})
    .then(() => import("./main.js"))
    .catch((error) => {
        const notice = document.getElementById("notice");
        notice.textContent = String(error);
        notice.hidden = false;
    });
