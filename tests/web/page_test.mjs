// The page in Debian's headless Chromium, with real key events: what only a
// browser shows. The game's rules are proven on the bed and under node
// (tests/bed, web.replay.*); here, that the page hands them the keys, keeps
// what it keeps, and reads and writes the one replay format.
//   node page_test.mjs SITE-DIR ZARDAVI-REPLAY DESKTOP-FRAMES WORK-DIR
import { spawnSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { Browser, serve } from "./chromium.mjs";

const [site, replayTool, desktopTool, work] = process.argv.slice(2);
mkdirSync(work, { recursive: true });
// The desktop's tool is Qt's, which wants a runtime folder of its own: else
// it makes /tmp/runtime-USER and leaves it there.
const runtime = join(work, "runtime");
mkdirSync(runtime, { recursive: true, mode: 0o700 });
const desktopEnv = { ...process.env, XDG_RUNTIME_DIR: runtime };


const state = (name) => `window.zardavi.game.state().match(/^${name} (.*)$/m)[1]`;
const player = `Number(window.zardavi.game.state().match(/^Image2 (-?\\d+)/m)[1])`;
const results = "new TextDecoder().decode(window.zardavi.game.files.readFile('/kept/results'))";

// As the player's choice in the page's file dialog.
async function openReplay(b, file) {
    const { root } = await b.send("DOM.getDocument");
    const { nodeId } = await b.send("DOM.querySelector", { nodeId: root.nodeId, selector: "#open-replay" });
    await b.send("DOM.setFileInputFiles", { nodeId, files: [file] });
}

// Whether the settings file kept has a line: saved once the settings
// window's close has been heard.
const keptSettingsHave = (line) => `(() => {
    try {
        return new TextDecoder().decode(window.zardavi.game.files.readFile('/kept/zardavi.conf'))
            .split("\\n").includes(${JSON.stringify(line)});
    } catch {
        return false;
    }
})()`;

// Headless Chromium has no pads: the page is handed one as the API gives
// it, a standard mapping's buttons and axes, as window.testPad.
async function plugInPad(b) {
    await b.evaluate(`(() => {
        const pad = { id: "test pad", index: 0, connected: true, mapping: "standard", axes: [0, 0, 0, 0],
                      buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
        window.testPad = pad;
        navigator.getGamepads = () => [pad];
        dispatchEvent(new Event("gamepadconnected"));
    })()`);
}

// A pad button (the standard mapping's index) pressed until the page shows
// `until`, then let go where the page reads the pad, at the browser's
// frames, so that the next press is one.
const twoFrames = "new Promise((seen) => requestAnimationFrame(() => requestAnimationFrame(seen)))";
async function padClick(b, index, until) {
    // Read at least once before `until` is asked, as a press may show no change.
    await b.evaluate(`window.testPad.buttons[${index}].pressed = true; ${twoFrames}`);
    await b.until(until);
    await b.evaluate(`window.testPad.buttons[${index}].pressed = false; ${twoFrames}`);
}
const PAD = { south: 0, east: 1, west: 2, back: 8, start: 9, up: 12, down: 13, left: 14, right: 15 };

const settingsOpen = "document.getElementById('settings').open";
const focused = (selector, index = 0) => `document.activeElement === document.querySelectorAll(${JSON.stringify(selector)})[${index}]`;
const form = (name) => `document.getElementById('settings-form').elements[${JSON.stringify(name)}]`;
const said = "document.getElementById('settings-said').textContent";

// Each step: a pad button, and what the page shows once it has acted.
async function padSteps(b, steps) {
    for (const [button, until] of steps) {
        try {
            await padClick(b, PAD[button], until);
        } catch (error) {
            throw new Error(`${button}, awaiting ${until}: ${error.message}`);
        }
    }
}

const cases = [
    ["the first frame, drawn before the game has come, is the scene of each game's start, but for the enemy it leaves out", async (b) => {
        // The enemy and its bullets are placed by lot at each start, above
        // the scene: a row of pixels of them shows at most.
        const differences = await b.evaluate(`(() => {
            const z = window.zardavi, first = z.firstComponents, differences = [];
            if (z.firstFrame() === null)
                differences.push("no first frame");
            for (let start = 0; start < 5; ++start) {
                z.start();
                for (const shown of z.parseScene(z.game.scene())) {
                    const drawn = first[shown.order];
                    const byLot = !drawn.visible && shown.top + shown.height <= 1
                        && JSON.stringify({ ...drawn, visible: true, left: 0, top: 0 }) === JSON.stringify({ ...shown, left: 0, top: 0 });
                    if (!byLot && JSON.stringify(drawn) !== JSON.stringify(shown))
                        differences.push(JSON.stringify(drawn) + " drawn first, " + JSON.stringify(shown) + " at a start");
                }
            }
            return differences;
        })()`);
        if (differences.length)
            throw new Error(differences.join("\n"));
    }],
    ["d, d, d steer 15 px right and a 5 px back, a press each", async (b) => {
        const start = await b.evaluate(player);
        for (const key of ["d", "d", "d"])
            await b.press(key);
        await b.until(`${player} === ${start + 15}`);
        await b.press("a");
        await b.until(`${player} === ${start + 10}`);
    }],
    ["f launches a pair of missiles", async (b) => {
        await b.until(`${state("MissilesLeft")} === "10"`);
        await b.press("f");
        await b.until(`${state("MissilesLeft")} === "9"`);
    }],
    ["p pauses the game under its dimming, and p again goes on", async (b) => {
        await b.press("p");
        await b.until("window.zardavi.game.paused() && window.zardavi.view.pause !== null");
        await b.press("p");
        await b.until("!window.zardavi.game.paused() && window.zardavi.view.pause === null");
    }],
    ["i shows the information window with the key table and the results, and Space on its button closes it", async (b) => {
        await b.press("i");
        await b.until("document.getElementById('info').open && window.zardavi.game.infoShown()");
        const memo = await b.evaluate("document.getElementById('info-memo').textContent");
        const best = await b.evaluate("document.getElementById('info-best').textContent");
        if (!memo.includes("' f ' : Rakéta") || !best.startsWith("Legjobb eredmények:"))
            throw new Error(`the information window says:\n${memo}\n${best}`);
        await b.press(" ");
        await b.until("!document.getElementById('info').open && !window.zardavi.game.infoShown()");
    }],
    ["F3 in the information window opens the settings window over it, and Escape goes back to it", async (b) => {
        await b.press("i");
        await b.until("document.getElementById('info').open");
        await b.press("F3");
        await b.until("document.getElementById('settings').open && document.getElementById('info').open");
        await b.press("Escape");
        await b.until("!document.getElementById('settings').open && document.getElementById('info').open");
        await b.press(" ");
        await b.until("!document.getElementById('info').open && !window.zardavi.game.infoShown()");
    }],
    ["a pad's D-pad steers and its south button launches, read through the Gamepad API", async (b) => {
        await plugInPad(b);
        const start = await b.evaluate(player);
        await b.evaluate("window.testPad.buttons[15].pressed = true");
        await b.until(`${player} >= ${start + 5}`);
        await b.evaluate("window.testPad.buttons[15].pressed = false");
        await b.until(`${state("MissilesLeft")} === "10"`);
        await b.evaluate("window.testPad.buttons[0].pressed = true");
        await b.until(`${state("MissilesLeft")} === "9"`);
        await b.evaluate("window.testPad.buttons[0].pressed = false");
    }],
    ["m mutes, and the page remembers it after a reload", async (b, url) => {
        await b.press("m");
        await b.until("window.zardavi.game.settings().muted === '1'");
        await b.evaluate("window.zardavi.storage.writing");
        await b.open(url);
        await b.until("window.zardavi.game.settings().muted === '1'");
        await b.press("m");
        await b.until("window.zardavi.game.settings().muted === '0'");
        await b.evaluate("window.zardavi.storage.writing");
    }],
    ["a game ended by q is kept and survives a reload, and its replay plays in zardavi-replay", async (b, url) => {
        await b.press("q");
        await b.until("/^outcome quit$/m.test(window.zardavi.game.lastReplay())");
        const replay = await b.evaluate("window.zardavi.game.lastReplay()");
        await b.evaluate("window.zardavi.storage.writing");
        const kept = await b.evaluate(results);
        await b.open(url);
        const reloaded = await b.evaluate(results);
        if (!/^unfinished [1-9]/m.test(kept) || reloaded !== kept)
            throw new Error(`the results before a reload:\n${kept}\nand after:\n${reloaded}`);
        const file = join(work, "from-the-page.zardavi-replay");
        writeFileSync(file, replay);
        const played = spawnSync(replayTool, ["--play", file], { encoding: "utf8" });
        if (played.status !== 0 || !played.stdout.startsWith("@ "))
            throw new Error(`zardavi-replay --play: status ${played.status}\n${played.stderr}`);
    }],
    ["the game saved from the page is watched in the page to its end, and q ends the watch", async (b) => {
        await openReplay(b, join(work, "from-the-page.zardavi-replay"));
        await b.until("window.zardavi.game.watching()");
        await b.until("window.zardavi.view.banner && window.zardavi.view.banner() === 'A VISSZAJÁTSZÁS VÉGE  ·  Q: vége'");
        await b.press("q");
        await b.until("!window.zardavi.game.watching() && window.zardavi.view.banner === null");
        if (!await b.evaluate("document.getElementById('notice').hidden"))
            throw new Error(await b.evaluate("document.getElementById('notice').textContent"));
    }],
    ["a game recorded by the desktop's code plays in the page to its end", async (b) => {
        // Three seconds: steering, a launch in flight, then q.
        const file = join(work, "from-the-desktop.zardavi-replay");
        const made = spawnSync(desktopTool, ["--replay", file],
            { input: "start 134623\ntype dddd\nadvance 1000\ntype f\nadvance 2000\ntype q\n", encoding: "utf8", env: desktopEnv });
        if (made.status !== 0)
            throw new Error(`zardavi-desktop-frames --replay: ${made.stderr}`);
        await openReplay(b, file);
        await b.until("window.zardavi.game.watching()");
        await b.until("window.zardavi.view.banner && window.zardavi.view.banner() === 'A VISSZAJÁTSZÁS VÉGE  ·  Q: vége'");
        if (!await b.evaluate("document.getElementById('notice').hidden"))
            throw new Error(await b.evaluate("document.getElementById('notice').textContent"));
        await b.press("q");
        await b.until("!window.zardavi.game.watching()");
    }],
    ["with steady steering chosen, d held down steps on at the game's beat without the browser's repeats", async (b) => {
        await b.evaluate("window.zardavi.game.files.writeFile('/kept/zardavi.conf', '[controls]\\nsteering=steady\\n')");
        await b.evaluate("window.zardavi.start()");
        const start = await b.evaluate(player);
        await b.keyDown("d");
        await b.until(`${player} >= ${start + 15}`);
        await b.keyUp("d");
        await b.evaluate("window.zardavi.game.files.unlink('/kept/zardavi.conf')");
    }],
    ["a key chosen in the settings window steers: j for left, Escape when one will do", async (b) => {
        await b.press("F3");
        await b.until("document.getElementById('settings').open");
        await b.evaluate("document.querySelectorAll('#settings-keys button')[1].click()");
        await b.press("j");
        await b.until("document.querySelectorAll('#settings-keys button')[1].textContent.endsWith(': j')");
        await b.press("Escape");
        await b.evaluate("document.getElementById('settings-save').click()");
        // Saved once the window's close has been heard: the settings file has it.
        await b.until(keptSettingsHave("left=J"));
        const start = await b.evaluate(player);
        await b.press("j");
        await b.until(`${player} === ${start - 5}`);
        await b.evaluate("window.zardavi.game.files.unlink('/kept/zardavi.conf')");
    }],
    ["a pad button chosen in the settings window launches: X, pressed on the pad there, the same again for one", async (b) => {
        await plugInPad(b);
        const padButton = "document.querySelectorAll('#settings-pad button')[0]";
        const click = (index, until) => padClick(b, index, until);
        await b.press("F3");
        await b.until("document.getElementById('settings').open");
        await b.evaluate(`${padButton}.click()`);
        await b.until(`${padButton}.textContent.endsWith(': …')`);
        await click(2, `${padButton}.textContent.endsWith(': X, …')`);
        await click(2, `${padButton}.textContent.endsWith(': X')`);
        await b.evaluate("document.getElementById('settings-save').click()");
        await b.until(keptSettingsHave("launch=X"));
        await b.until(`${state("MissilesLeft")} === "10"`);
        await click(2, `${state("MissilesLeft")} === "9"`);
        await b.evaluate("window.zardavi.game.files.unlink('/kept/zardavi.conf')");
    }],
    ["the pad alone works the settings window opened from the information window, and leaves it with nothing saved", async (b) => {
        await plugInPad(b);
        const firstKey = "document.querySelectorAll('#settings-keys button')[0].textContent";
        await padSteps(b, [
            ["back", "document.getElementById('info').open"],
            // Start there opens the settings over it, the first key's button focused.
            ["start", `${settingsOpen} && ${focused("#settings-keys button")}`],
        ]);
        const keys = JSON.stringify(await b.evaluate(firstKey));
        await padSteps(b, [
            ["down", focused("#settings-keys button", 1)],
            ["up", focused("#settings-keys button")],
            // Across a button, as the desktop's arrows step.
            ["right", focused("#settings-keys button", 1)],
            ["left", focused("#settings-keys button")],
            // A key awaited is the keyboard's: the pad's south is no key and
            // its D-pad moves nothing; east stops the await, the window open.
            ["south", `${said}.includes("nyomd meg")`],
            ["south", `${said}.includes("nyomd meg") && ${firstKey} === ${keys}`],
            ["down", `${said}.includes("nyomd meg") && ${focused("#settings-keys button")}`],
            ["east", `${settingsOpen} && ${said} === "Maradt a régi billentyű."`],
            // Round, from the first to the last: Cancel, then Save and the check boxes.
            ["up", focused("#settings-cancel")],
            ["up", focused("#settings-save")],
            ["up", `document.activeElement === ${form("muted")}`],
            ["south", `${form("muted")}.checked`],
            ["up", `document.activeElement === ${form("pause-when-away")}`],
            ["up", `document.activeElement === ${form("speed")}`],
            // Across a choice: its next, no further than its last, and back.
            ["right", `${form("speed")}.value === "75"`],
            ["right", `${form("speed")}.value === "50"`],
            ["right", `${form("speed")}.value === "50"`],
            ["left", `${form("speed")}.value === "75" && document.activeElement === ${form("speed")}`],
            // South on a choice: the next, round.
            ["up", `document.activeElement === ${form("steering")}`],
            ["south", `${form("steering")}.value === "steady"`],
            ["south", `${form("steering")}.value === "desktop"`],
            ["south", `${form("steering")}.value === "steady"`],
            // East leaves as Cancel: nothing chosen is saved, and the
            // information window under it has the pad again.
            ["east", `!${settingsOpen} && document.getElementById('info').open`],
            ["south", "!document.getElementById('info').open && !window.zardavi.game.infoShown()"],
        ]);
        const settings = await b.evaluate("JSON.stringify(window.zardavi.game.settings())");
        if (!settings.includes('"muted":"0"') || await b.evaluate(keptSettingsHave("steering=steady")))
            throw new Error(`left without a change, yet: ${settings}`);
    }],
    ["the pad's south on Save keeps what the pad chose", async (b) => {
        await plugInPad(b);
        await b.press("F3");
        await b.until(settingsOpen);
        await padSteps(b, [
            ["up", focused("#settings-cancel")],
            ["up", focused("#settings-save")],
            ["up", `document.activeElement === ${form("muted")}`],
            ["south", `${form("muted")}.checked`],
            ["down", focused("#settings-save")],
            ["south", `!${settingsOpen}`],
        ]);
        await b.until(keptSettingsHave("muted=true"));
        await b.until("window.zardavi.game.settings().muted === '1'");
        await b.evaluate("window.zardavi.game.files.unlink('/kept/zardavi.conf')");
    }],
    ["the pad's south and east close the information window and launch nothing", async (b) => {
        await plugInPad(b);
        for (const button of ["south", "east"]) {
            await padSteps(b, [
                ["back", "document.getElementById('info').open && window.zardavi.game.infoShown()"],
                [button, "!document.getElementById('info').open && !window.zardavi.game.infoShown()"],
            ]);
            if (await b.evaluate(state("MissilesLeft")) !== "10")
                throw new Error(`${button} closing the information window launched`);
        }
    }],
    ["F3 opens the settings window; English saved there is in force at once and after a reload", async (b, url) => {
        await b.press("F3");
        await b.until("document.getElementById('settings').open");
        await b.evaluate(`(() => {
            document.getElementById("settings-form").elements.language.value = "en";
            document.getElementById("settings-save").click();
        })()`);
        await b.until("window.zardavi.game.settings().language === 'en' && document.getElementById('save').textContent === 'Save the last game'");
        await b.evaluate("window.zardavi.storage.writing");
        await b.open(url);
        await b.until("document.documentElement.lang === 'en' && window.zardavi.game.settings().language === 'en'");
        // The first frame, drawn before the settings are read, was English too.
        if (await b.evaluate("window.zardavi.language.hinted") !== "en")
            throw new Error(`the first frame's language: ${await b.evaluate("window.zardavi.language.hinted")}`);
        await b.evaluate("window.zardavi.game.files.unlink('/kept/zardavi.conf')");
        await b.evaluate("window.zardavi.storage.keep()");
    }],
    ["a bad replay file is refused in one line, and nothing kept changes", async (b) => {
        const before = await b.evaluate(results);
        const file = join(work, "bad.zardavi-replay");
        writeFileSync(file, "zardavi-replay 1\ngame 1.0.0\nnonsense\n");
        await openReplay(b, file);
        await b.until("!document.getElementById('notice').hidden");
        const line = await b.evaluate("document.getElementById('notice').textContent");
        const after = await b.evaluate(results);
        if (!line.startsWith("bad.zardavi-replay: ") || line.includes("\n") || after !== before
            || await b.evaluate("window.zardavi.game.watching()"))
            throw new Error(`refused as: ${line}`);
    }],
];

const { server, url } = await serve(site);
const browser = await Browser.launch();
let failed = 0;
try {
    await browser.open(url);
    for (const [name, run] of cases) {
        try {
            // Each case in a game of its own, begun now: the enemy is far
            // from the city.
            // No window a failed case left open holds the keys from the next.
            const started = Date.now();
            await browser.evaluate("document.querySelectorAll('dialog[open]').forEach((d) => d.close()); window.zardavi.start()");
            await run(browser, url);
            console.log(`ok: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
        } catch (error) {
            ++failed;
            console.log(`FAIL: ${name}: ${error.message}`);
        }
    }
} finally {
    await browser.close();
    server.kill();
}
process.exit(failed ? 1 : 0);
