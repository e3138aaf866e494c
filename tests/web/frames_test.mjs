// The page draws what the desktop's window draws: for a table of states,
// played on the replay bed, the desktop's view renders its frame
// (zardavi-desktop-frames), the page's canvas is drawn in headless Chromium
// from the same components, at device pixel ratios 1 and 2, and the two may
// differ only where text is anti-aliased otherwise: at most LIMIT of the
// pixels by more than a quarter of a channel (see LIMIT). The information
// window, which the page shows as the desktop does, at the scene's size
// over it, is compared whole, the page's screenshot against the desktop's
// window, within INFO_LIMIT; the settings window is a form of the browser's own on the page,
// and a window of Qt's on the desktop, so there what the page's canvas
// holds under it is compared against the game window's frame.
//   node frames_test.mjs SITE-DIR DESKTOP-FRAMES REPLAYS-DIR WORK-DIR
import { spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Browser, serve } from "./chromium.mjs";

const [site, tool, replays, work] = process.argv.slice(2);
mkdirSync(work, { recursive: true });
// Qt wants a runtime folder of its own, private.
const runtime = join(work, "runtime");
mkdirSync(runtime, { recursive: true, mode: 0o700 });
const env = { ...process.env, XDG_RUNTIME_DIR: runtime };
// Text is anti-aliased by Chromium's rasteriser on the one side and Qt's
// on the other; the edges of the letters may differ, and no more: the
// states measured between 0.07 % and 0.4 %.
const LIMIT = 0.006;
// The information window is text in every box, lines centred by blanks as
// the memo has them: at 2x, where Qt and Chromium place a blank's advance
// on half pixels differently, a centred line may stand a device pixel
// aside (measured 0.3 % at 1x, 0.7 % at 2x).
const INFO_LIMIT = 0.01;

const script = (name) => readFileSync(join(replays, `${name}.replay`), "utf8");
const STATES = [
    ["the start", "start 134623\nadvance 300\n"],
    ["a launch in flight", "start 134623\nadvance 1000\ntype f\nadvance 150\n"],
    ["an explosion", "start 134623\n" + "type dddd\nadvance 200\n".repeat(3) + "type ssss\nadvance 200\n".repeat(3)
        + "type f\nadvance 3150\n"],
    ["shot down", script("shot_down") + "advance 1000\n"],
    ["the city taken", script("city_taken")],
    ["victory", script("victory_by_missiles") + "advance 1000\n"],
    ["the pause", "start 134623\nadvance 1500\nkey p\n"],
    ["the information window", "start 134623\nadvance 1500\ntype i\nadvance 100\n", "info"],
    ["the settings window", "start 134623\nadvance 1500\n", "settings"],
];


// The state's scene drawn by the page alone: the game's own timers stopped,
// the components and the pause set as the desktop's were.
async function drawInPage(browser, scene) {
    const lines = scene.split("\n").filter((line) => line && !line.startsWith("paused "));
    const paused = /^paused 1$/m.test(scene);
    await browser.evaluate(`(async () => {
        const z = window.zardavi;
        z.driver.stop();
        z.view.apply(z.parseScene(${JSON.stringify(lines.join("\n"))}));
        z.view.setPause(${paused} ? z.pauseTexts() : null);
    })()`);
    await browser.until("window.zardavi.view.frame === null && window.zardavi.view.pending.length === 0");
}

// What the page shows of a state: the screen, or with a window open, the
// information window over it or the canvas under the settings window. The
// window is closed again, nothing chosen.
async function pageFrame(browser, window) {
    if (!window)
        return browser.screenshot();
    const dialog = `document.getElementById('${window}')`;
    await browser.evaluate(`window.zardavi.${window === "info" ? "showInfo" : "showSettings"}()`);
    await browser.until(`${dialog}.open && document.fonts.status === "loaded"`);
    const frame = window === "info" ? await browser.screenshot()
        : Buffer.from((await browser.evaluate("document.getElementById('scene').toDataURL('image/png')")).split(",")[1],
            "base64");
    await browser.evaluate(`${dialog}.close()`);
    return frame;
}

const { server, url } = await serve(site);
let failed = 0;
try {
    for (const scale of [1, 2]) {
        const browser = await Browser.launch({ scale });
        try {
            await browser.open(url);
            await browser.evaluate("document.getElementById('tools').hidden = true");
            for (const [index, [name, commands, window]] of STATES.entries()) {
                const prefix = join(work, `state${index}`);
                const made = spawnSync(tool, [prefix], { input: commands, encoding: "utf8", env });
                if (made.status !== 0)
                    throw new Error(`zardavi-desktop-frames: ${made.stderr}`);
                await drawInPage(browser, readFileSync(`${prefix}.scene`, "utf8"));
                const page = `${prefix}-page@${scale}.png`;
                writeFileSync(page, await pageFrame(browser, window));
                const desktop = `${prefix}${window === "info" ? "-info" : ""}@${scale}.png`;
                const limit = window === "info" ? INFO_LIMIT : LIMIT;
                const compared = spawnSync(tool, ["--compare", desktop, page, String(limit)],
                    { encoding: "utf8", env });
                const verdict = compared.status === 0 ? "ok" : "FAIL";
                if (compared.status !== 0)
                    ++failed;
                console.log(`${verdict}: ${name} at ${scale}x: ${compared.stdout.trim()}${compared.stderr}`);
            }
        } finally {
            await browser.close();
        }
    }
} finally {
    server.kill();
}
process.exit(failed ? 1 : 0);
