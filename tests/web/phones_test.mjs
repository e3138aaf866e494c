// The page on emulated phones and tablets in Debian's headless Chromium: a
// touch screen, its viewport and ratio, upright or on its side. The scene
// fits and is crisp, the touch controls stand clear of it and steer, launch
// and pause; a desktop shows none; the page plays on once the network is
// cut and after a reload (its service worker), takes a new build when one
// is served, and its manifest is valid and names icons that exist.
//   node phones_test.mjs SITE-DIR OFFLINE-PY SW-TEMPLATE WORK-DIR
import { spawnSync } from "node:child_process";
import { appendFileSync, cpSync, mkdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { Browser, serve } from "./chromium.mjs";
import { emulatePhone } from "./phone.mjs";

const [site, offlinePy, template, work] = process.argv.slice(2);
// A folder of the test's own, so that a new build can be served from it.
const served = join(work, "site");
rmSync(served, { recursive: true, force: true });
mkdirSync(work, { recursive: true });
cpSync(site, served, { recursive: true });

const DEVICES = [
    // name, width, height, ratio
    ["a phone upright at 3x", 390, 844, 3],
    ["a phone upright at 2.625x", 412, 915, 2.625],
    ["a phone on its side at 3x", 844, 390, 3],
    ["a small phone on its side at 2x", 667, 375, 2],
    ["a tablet upright at 2x", 768, 1024, 2],
    ["a 4:3 tablet on its side at 2x", 1024, 768, 2],
];

// Each case in a browser of its own, a first visit: a phone's, or a
// desktop's where `phone` is null.
async function inBrowser(phone, run) {
    const b = await Browser.launch(phone ?? { width: 1280, height: 720, scale: 1 });
    try {
        if (phone)
            await emulatePhone(b, phone);
        await run(b);
    } finally {
        await b.close();
    }
}
const ON_ITS_SIDE = { width: 844, height: 390, scale: 3 };
const UPRIGHT = { width: 390, height: 844, scale: 2 };

const player = `Number(window.zardavi.game.state().match(/^Image2 (-?\\d+)/m)[1])`;
const missiles = `Number(window.zardavi.game.state().match(/^MissilesLeft (\\d+)/m)[1])`;
const rect = (selector) => `(() => { const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height }; })()`;
// A control further down a window that scrolls (the settings on an upright
// phone) is brought into it first, as a player's finger would.
const centre = async (b, selector) => {
    await b.evaluate(`document.querySelector(${JSON.stringify(selector)}).scrollIntoView({ block: "nearest" })`);
    const r = await b.evaluate(rect(selector));
    return { x: r.x + r.w / 2, y: r.y + r.h / 2 };
};
// The middle of the pad's arrow towards `side`.
const arrow = (side) => `#touch-pad .${side}`;

// Fingers down and up, as a touch screen gives them: each event lists the
// fingers still touching.
async function touch(b, type, points) {
    await b.send("Input.dispatchTouchEvent", { type, touchPoints: points.map((p, id) => ({ id, ...p })) });
}
async function tap(b, selector) {
    const at = await centre(b, selector);
    await touch(b, "touchStart", [at]);
    await touch(b, "touchEnd", []);
}

// How many presses of `key` the page heard since: a step is 5 px whatever
// the repeats a slow machine let through.
const countKeys = (key) => `(() => {
    if (window.counted === undefined)
        addEventListener("keydown", (e) => { if (e.key === window.counted) ++window.pressed; }, { capture: true });
    window.counted = ${JSON.stringify(key)};
    window.pressed = 0;
})()`;

const disjoint = (a, b) => a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;

// The scene fits with its shape kept, the canvas has a pixel for each of
// the screen's, and the screen shows exactly the canvas's pixels; the
// controls are on the screen and off the scene; nothing scrolls.
async function fitsAndCrisp(b, width, height, scale) {
    await b.evaluate("window.zardavi.driver.stop()");
    await b.until("window.zardavi.view.frame === null && window.zardavi.view.pending.length === 0");
    const scene = await b.evaluate(rect("#scene"));
    const sizes = await b.evaluate("({ w: document.getElementById('scene').width, h: document.getElementById('scene').height })");
    const problems = [];
    // Its shape kept, and most of the largest scene the screen could show:
    // the bands for the controls take the rest.
    const largest = 1024 * Math.min(width / 1024, height / 768);
    if (Math.abs(scene.w / scene.h - 4 / 3) > 0.01 || scene.w < 0.7 * largest)
        problems.push(`the scene is ${scene.w} × ${scene.h} in ${width} × ${height}`);
    // Within what the browser's layout units (1/64 px) round away.
    if (Math.abs(sizes.w - scene.w * scale) > 0.05 || Math.abs(sizes.h - scene.h * scale) > 0.05)
        problems.push(`the canvas is ${sizes.w} × ${sizes.h} pixels for ${scene.w} × ${scene.h} at ${scale}x`);
    if (scene.x < 0 || scene.y < 0 || scene.x + scene.w > width + 0.01 || scene.y + scene.h > height + 0.01)
        problems.push(`the scene ${JSON.stringify(scene)} leaves the screen`);
    const controls = await b.evaluate(`[...document.querySelectorAll("#touch button, #touch-pad, #tools button")]
        .map((e) => { const r = e.getBoundingClientRect(); return { id: e.id, x: r.x, y: r.y, w: r.width, h: r.height }; })`);
    for (const control of controls) {
        if (!disjoint(control, scene))
            problems.push(`${control.id} is over the scene`);
        if (control.x < 0 || control.y < 0 || control.x + control.w > width || control.y + control.h > height)
            problems.push(`${control.id} is off the screen`);
    }
    if (await b.evaluate("document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth"))
        problems.push("the page scrolls");
    // The screen's pixels where the scene is, against the canvas's own.
    const { data } = await b.send("Page.captureScreenshot", { format: "png" });
    const differing = await b.evaluate(`(async () => {
        const png = Uint8Array.from(atob(${JSON.stringify(data)}), (c) => c.charCodeAt(0));
        const shot = await createImageBitmap(new Blob([png], { type: "image/png" }));
        const canvas = document.getElementById("scene"), r = canvas.getBoundingClientRect();
        const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext("2d");
        copy.drawImage(shot, -Math.round(r.x * ${scale}), -Math.round(r.y * ${scale}));
        const screen = copy.getImageData(0, 0, canvas.width, canvas.height).data;
        copy.drawImage(canvas, 0, 0);
        const own = copy.getImageData(0, 0, canvas.width, canvas.height).data;
        let differing = 0;
        for (let i = 0; i < own.length; i += 4)
            if (Math.abs(own[i] - screen[i]) + Math.abs(own[i + 1] - screen[i + 1]) + Math.abs(own[i + 2] - screen[i + 2]) > 6)
                ++differing;
        return differing / (own.length / 4);
    })()`);
    if (differing > 0.001)
        problems.push(`${(100 * differing).toFixed(2)} % of the scene's pixels on the screen are not the canvas's`);
    if (problems.length)
        throw new Error(problems.join("; "));
}

const cases = [];
for (const [name, width, height, scale] of DEVICES) {
    cases.push([`${name}: the scene fits and is crisp, the controls beside it`, { width, height, scale }, async (b, url) => {
        await b.open(url);
        if (await b.evaluate("document.getElementById('touch').hidden"))
            throw new Error("no touch controls");
        await fitsAndCrisp(b, width, height, scale);
    }]);
}

cases.push(["a desktop shows no touch controls, and the scene has the whole page", null, async (b, url) => {
    await b.open(url);
    if (!await b.evaluate("document.getElementById('touch').hidden && !document.body.classList.contains('touch')"))
        throw new Error("touch controls on a desktop");
    const scene = await b.evaluate(rect("#scene"));
    if (scene.w !== 960 || scene.h !== 720)
        throw new Error(`the scene is ${scene.w} × ${scene.h}`);
}]);

cases.push(["on a phone, a tap on the pad steers 5 px by the player's keys (left given to j), and a finger held on it steers on while another launches", ON_ITS_SIDE, async (b, url) => {
    await b.open(url);
    await b.evaluate("window.zardavi.game.files.writeFile('/kept/zardavi.conf', '[controls]\\nleft=J\\n')");
    await b.evaluate("window.zardavi.start()");
    await b.evaluate(countKeys("d"));
    const start = await b.evaluate(player);
    await tap(b, arrow("right"));
    await b.until(`window.pressed >= 1 && ${player} === ${start} + 5 * window.pressed`);
    await b.evaluate(countKeys("j"));
    const back = await b.evaluate(player);
    await tap(b, arrow("left"));
    await b.until(`window.pressed >= 1 && ${player} === ${back} - 5 * window.pressed`);
    // Held: the key repeats, the plane goes on, and the launch is
    // pressed by a second finger meanwhile.
    await b.until(`${missiles} === 10`);
    await b.evaluate(countKeys("d"));
    const from = await b.evaluate(player);
    const pad = await centre(b, arrow("right")), launch = await centre(b, "#touch-launch");
    await touch(b, "touchStart", [{ ...pad, id: 1 }]);
    await b.until("window.pressed >= 3");
    await touch(b, "touchStart", [{ ...pad, id: 1 }, { ...launch, id: 2 }]);
    await b.until(`${missiles} === 9`);
    const during = await b.evaluate("window.pressed");
    await b.until(`window.pressed > ${during}`);
    await touch(b, "touchEnd", []);
    await b.until("window.zardavi.touch.held.size === 0");
    // As far as the presses took it, or to the band's edge on a slow machine.
    await b.until(`${player} === Math.min(930, ${from} + 5 * window.pressed)`);
}]);

cases.push(["on a phone with steady steering chosen, a finger held on the pad steps on at the game's beat, not the repeats; the controls in English", ON_ITS_SIDE, async (b, url) => {
    await b.open(url + "?lang=en");
    await b.evaluate("window.zardavi.game.files.writeFile('/kept/zardavi.conf', '[controls]\\nsteering=steady\\n')");
    await b.evaluate("window.zardavi.start()");
    if (await b.evaluate("document.getElementById('touch-launch').textContent") !== "Missile")
        throw new Error(`the launch is labelled ${await b.evaluate("document.getElementById('touch-launch').textContent")}`);
    await b.evaluate(countKeys("d"));
    const start = await b.evaluate(player);
    await touch(b, "touchStart", [await centre(b, arrow("right"))]);
    // More steps than presses, repeats and all: the beat steps, the
    // presses do not.
    await b.until(`${player} - ${start} >= 5 * window.pressed + 15`);
    await touch(b, "touchEnd", []);
    await b.until("window.zardavi.touch.held.size === 0");
}]);

cases.push(["on a phone, the pause button pauses and goes on, the information and settings windows open and close, and a pinch zooms nothing", UPRIGHT, async (b, url) => {
    await b.open(url);
    // What each tap, one after another, brings.
    const taps = [
        ["#touch-pause", "window.zardavi.game.paused() && window.zardavi.view.pause !== null"],
        ["#touch-pause", "!window.zardavi.game.paused() && window.zardavi.view.pause === null"],
        ["#touch-info", "document.getElementById('info').open && window.zardavi.game.infoShown()"],
        ["#info-close", "!document.getElementById('info').open && !window.zardavi.game.infoShown()"],
        ["#touch-settings", "document.getElementById('settings').open"],
        ["#settings-cancel", "!document.getElementById('settings').open"],
    ];
    for (const [control, brought] of taps) {
        await tap(b, control);
        await b.until(brought);
    }
    // A pinch zooms nothing.
    const at = await centre(b, "#scene");
    await b.send("Input.synthesizePinchGesture", { ...at, scaleFactor: 2, gestureSourceType: "default" });
    // The zoom, if there were one, is the page's by its next frames.
    await b.evaluate("new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))");
    if (await b.evaluate("visualViewport.scale") !== 1)
        throw new Error(`a pinch zoomed the page to ${await b.evaluate("visualViewport.scale")}`);
}]);

const cached = "(async () => { const names = await caches.keys(); return names.length === 1 && names[0].startsWith('zardavi-') ? names[0] : null; })()";

cases.push(["installed: the manifest is valid and its icons exist, the page plays again with the network cut and after a reload, and a new build replaces the kept files", ON_ITS_SIDE, async (b, url, server) => {
    await b.open(url);
    await b.until("navigator.serviceWorker.controller !== null");
    const version = await b.evaluate(cached);
    if (version === null)
        throw new Error(`the files are not kept: ${await b.evaluate("caches.keys()")}`);
    const { errors, data } = await b.send("Page.getAppManifest");
    if (errors.length || !data)
        throw new Error(`the manifest: ${JSON.stringify(errors)}`);
    const manifest = JSON.parse(data);
    if (manifest.name !== "Zardavi" || manifest.display !== "fullscreen" || manifest.orientation !== "landscape")
        throw new Error(`the manifest says ${data}`);
    for (const icon of manifest.icons) {
        const size = await b.evaluate(`(async () => { const r = await fetch(${JSON.stringify(icon.src)});
            if (!r.ok) return r.status; const i = await createImageBitmap(await r.blob()); return i.width + "x" + i.height; })()`);
        if (size !== icon.sizes)
            throw new Error(`${icon.src}: ${size}, not ${icon.sizes}`);
    }
    const { installabilityErrors } = await b.send("Page.getInstallabilityErrors");
    if (installabilityErrors.length)
        throw new Error(`not installable: ${JSON.stringify(installabilityErrors)}`);

    // The network cut: no server at all.
    const port = new URL(url).port;
    server.current.kill();
    await server.current.exited;
    await b.open(url);
    await b.evaluate(countKeys("d"));
    const start = await b.evaluate(player);
    await tap(b, arrow("right"));
    await b.until(`window.pressed >= 1 && ${player} === ${start} + 5 * window.pressed`);
    if (!await b.evaluate("document.getElementById('notice').hidden"))
        throw new Error(await b.evaluate("document.getElementById('notice').textContent"));

    // A new build served: its worker keeps its files and drops the old.
    appendFileSync(join(served, "zardavi.css"), "/* a new build */\n");
    const made = spawnSync("python3", ["-B", offlinePy, template, served], { encoding: "utf8" });
    if (made.status !== 0)
        throw new Error(`offline.py: ${made.stderr}`);
    server.current = await serve(served, port).then(({ server: s }) => s);
    server.current.exited = new Promise((resolve) => server.current.on("exit", resolve));
    await b.open(url);
    await b.until(`(${cached}).then((name) => name !== null && name !== ${JSON.stringify(version)})`);
    await b.open(url);
    if (!(await b.evaluate("fetch('zardavi.css').then((r) => r.text())")).includes("a new build"))
        throw new Error("the new build's files are not the ones served");
}]);

const first = await serve(served);
const server = { current: first.server };
server.current.exited = new Promise((resolve) => server.current.on("exit", resolve));
let failed = 0;
try {
    for (const [name, phone, run] of cases) {
        try {
            await inBrowser(phone, (b) => run(b, first.url, server));
            console.log(`ok: ${name}`);
        } catch (error) {
            ++failed;
            console.log(`FAIL: ${name}: ${error.message}`);
        }
    }
} finally {
    server.current.kill();
    rmSync(served, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
