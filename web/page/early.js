// What the first frame waits for, asked for as soon as the page is read,
// while the page's other modules and the game's JavaScript still come: the
// WebAssembly compiled as it streams in, the pictures of the density the
// screen needs fetched and decoded, the three fonts, and the database the
// kept files live in opened. main.js takes each from here.
import { loadPictureSet, pageDensity } from "./drawing.js";
import { openDatabase } from "./storage.js";

export const wasmCompiled = WebAssembly.compileStreaming(fetch("zardavi.wasm", { credentials: "same-origin" }));
// The same set main.js' view asks for, its first layout being this one.
const picturesLoaded = Promise.all(loadPictureSet(pageDensity(innerWidth, innerHeight, devicePixelRatio || 1)).values());
export const fontsLoaded = Promise.all(["Zardavi Label", "Zardavi Text", "Zardavi Display"].map((family) =>
    document.fonts.load(`8px "${family}"`))).catch(() => {});
export const database = openDatabase();
// Neither waits here: main.js says what went wrong.
wasmCompiled.catch(() => {});
picturesLoaded.catch(() => {});
