// The page's benchmark rows, each beside a yardstick measured in the same
// run, in Debian's headless Chromium (see docs/performance.md):
//   node bench.mjs SITE-DIR BENCH-DIR RUNS SECONDS [EARLIER-SITE-DIR]
// With EARLIER-SITE-DIR (the page's folder of another build, say before a
// change), its first frame is measured too, in turn with the others.
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { Browser, serve } from "../../tests/web/chromium.mjs";
import { emulatePhone } from "../../tests/web/phone.mjs";

const [site, benchDir, runsText, secondsText, earlierSite] = process.argv.slice(2);
const runs = Number(runsText), seconds = Number(secondsText);

// The site and the yardstick pages in one folder, served as the page is.
const root = mkdtempSync(join(tmpdir(), "zardavi-web-bench-"));
for (const entry of readdirSync(site))
    symlinkSync(join(site, entry), join(root, entry));
for (const entry of ["minimal.html", "minimal.js", "floor.html", "floor.js"])
    symlinkSync(join(benchDir, entry), join(root, entry));
// The earlier build beside it, under earlier/.
if (earlierSite)
    symlinkSync(earlierSite, join(root, "earlier"));


const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What a first visit fetches, as a compressing server would send it
// (gzip -9 of each file); the server here sends them as they are.
async function firstVisitBytes(url, page, scale) {
    const browser = await Browser.launch({ scale });
    const fetched = new Set();
    browser.listeners.push((m) => {
        if (m.method === "Network.responseReceived")
            fetched.add(new URL(m.params.response.url).pathname);
    });
    await browser.send("Network.enable");
    await browser.send("Page.navigate", { url: url + page });
    await browser.until("window.firstFrame !== undefined || (window.zardavi && window.zardavi.firstFrame() !== null)");
    await sleep(500);
    await browser.close();
    let bytes = 0;
    for (const path of fetched) {
        // The browser asks for a favicon.ico the minimal page does not have.
        const file = join(root, path === "/" ? "index.html" : path.slice(1));
        if (existsSync(file))
            bytes += gzipSync(readFileSync(file), { level: 9 }).length;
    }
    return bytes;
}

// From the navigation to the first complete frame, in ms, a first visit each.
// On a phone when `phone` says which. The game's page draws its first frame
// before the game has begun: `begun` is when it had, as a row of its own.
async function firstFrame(url, page, phone = null, begun = null) {
    const browser = await Browser.launch(phone ?? {});
    if (phone)
        await emulatePhone(browser, phone);
    await browser.send("Page.navigate", { url: url + page });
    const expression = page.endsWith(".html") ? "window.firstFrame" : "window.zardavi && window.zardavi.firstFrame()";
    await browser.until(`(${expression}) != null`);
    const ms = await browser.evaluate(expression);
    if (begun)
        begun.push(await browser.evaluate("window.zardavi.begun"));
    await browser.close();
    return ms;
}

// The browser's processes' CPU time, in seconds: user and system of the
// browser and everything it started.
function cpuOf(rootPid) {
    const parents = new Map(), times = new Map();
    for (const entry of readdirSync("/proc")) {
        if (!/^\d+$/.test(entry))
            continue;
        try {
            const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
            const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
            parents.set(Number(entry), Number(fields[1]));
            times.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / 100);
        } catch {
            // gone meanwhile
        }
    }
    const inTree = (pid) => {
        for (let p = pid; p > 1; p = parents.get(p) ?? 0)
            if (p === rootPid)
                return true;
        return false;
    };
    let total = 0;
    for (const [pid, time] of times)
        if (inTree(pid))
            total += time;
    return total;
}

// CPU over `seconds` with only the enemy moving (nothing pressed), as a
// share of one core; with the enemy's pace measured at each wake-up.
async function cpuShare(url, page, scale, pace = false, phone = null) {
    const browser = await Browser.launch(phone ?? { scale });
    if (phone)
        await emulatePhone(browser, phone);
    await browser.send("Page.navigate", { url: url + page });
    await browser.until(page === "" ? "window.zardavi && window.zardavi.firstFrame() !== null" : "window.firstFrame");
    // The page's files kept for offline before the measuring starts.
    if (page === "")
        await browser.until("navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null)");
    if (pace)
        await browser.evaluate(`(() => {
            const z = window.zardavi, samples = [];
            window.paceSamples = samples;
            z.driver.afterWake = () => {
                const s = z.game.state();
                samples.push([performance.now(), Number(s.match(/^Image3 -?\\d+ (-?\\d+)/m)[1]),
                              Number(s.match(/^Timer3 \\d+ (\\d+)/m)[1])]);
            };
        })()`);
    await sleep(1000);
    const before = cpuOf(browser.child.pid), started = Date.now();
    await sleep(seconds * 1000);
    const share = (cpuOf(browser.child.pid) - before) / ((Date.now() - started) / 1000);
    let ratio = null;
    if (pace) {
        const samples = await browser.evaluate("window.paceSamples");
        let ticks = 0, ideal = 0;
        for (let i = 1; i < samples.length; ++i) {
            const moved = samples[i][1] - samples[i - 1][1];
            if (moved <= 0)
                continue; // a new enemy at the top, or none moved
            ticks += moved;
            ideal += moved * Math.max(10, samples[i - 1][2]);
        }
        const real = samples.at(-1)[0] - samples[0][0];
        ratio = { ticks, real, ideal, ratio: real / ideal };
    }
    await browser.close();
    return { share, pace: ratio };
}

const { server, url } = await serve(root);
try {
    const rows = [];
    for (const scale of [1, 2]) {
        const game = await firstVisitBytes(url, "", scale);
        const minimal = await firstVisitBytes(url, "minimal.html", scale);
        rows.push(`| First visit, compressed, at ${scale}x | ${(game / 1e6).toFixed(3)} MB | ${(minimal / 1e6).toFixed(3)} MB minimal page | ${(game / minimal).toFixed(2)} | at most 1 MB at 1x |`);
    }
    const gameFrames = [], gamesBegun = [], minimalFrames = [], earlierFrames = [];
    for (let i = 0; i < runs; ++i) {
        gameFrames.push(await firstFrame(url, "", null, gamesBegun));
        minimalFrames.push(await firstFrame(url, "minimal.html"));
        if (earlierSite)
            earlierFrames.push(await firstFrame(url, "earlier/"));
    }
    const frameRow = (what, frames) => `| First complete frame${what}, median of ${runs} | ${median(frames).toFixed(0)} ms | ${median(minimalFrames).toFixed(0)} ms minimal page | ${(median(frames) / median(minimalFrames)).toFixed(2)} | at most 1.5 |`;
    rows.push(frameRow("", gameFrames));
    rows.push(`| The game begun (after its first frame), median of ${runs} | ${median(gamesBegun).toFixed(0)} ms | ${median(minimalFrames).toFixed(0)} ms minimal page's frame | ${(median(gamesBegun) / median(minimalFrames)).toFixed(2)} | none |`);
    if (earlierSite)
        rows.push(frameRow(", the earlier build", earlierFrames));
    for (const scale of [1, 2]) {
        const games = [], floors = [];
        let pace = null;
        for (let i = 0; i < runs; ++i) {
            games.push((await cpuShare(url, "", scale)).share);
            floors.push((await cpuShare(url, "floor.html", scale)).share);
        }
        if (scale === 1)
            pace = (await cpuShare(url, "", 1, true)).pace;
        rows.push(`| CPU, only the enemy moving, ${scale}x, median of ${runs} × ${seconds} s | ${(100 * median(games)).toFixed(1)} % | ${(100 * median(floors)).toFixed(1)} % floor page | ${(median(games) / median(floors)).toFixed(2)} | at most 1.5 |`);
        if (pace)
            rows.push(`| Enemy's pace: real / ideal (${pace.ticks} ticks) | ${(pace.real / pace.ticks).toFixed(3)} ms | ${(pace.ideal / pace.ticks).toFixed(3)} ms ideal | ${pace.ratio.toFixed(4)} | within 2 % |`);
    }
    // A phone on its side at 3x, its touch controls shown, against the
    // same yardsticks (which draw 1024 × 768 CSS pixels whatever the
    // screen: more pixels than the game's fitted scene).
    const PHONE = { width: 844, height: 390, scale: 3 };
    const phoneFrames = [], phoneMinimalFrames = [], phoneGames = [], phoneFloors = [];
    for (let i = 0; i < runs; ++i) {
        phoneFrames.push(await firstFrame(url, "", PHONE));
        phoneMinimalFrames.push(await firstFrame(url, "minimal.html", PHONE));
        phoneGames.push((await cpuShare(url, "", 3, false, PHONE)).share);
        phoneFloors.push((await cpuShare(url, "floor.html", 3, false, PHONE)).share);
    }
    rows.push(`| Phone 844 × 390 at 3x: first complete frame, median of ${runs} | ${median(phoneFrames).toFixed(0)} ms | ${median(phoneMinimalFrames).toFixed(0)} ms minimal page | ${(median(phoneFrames) / median(phoneMinimalFrames)).toFixed(2)} | at most 1.5 |`);
    rows.push(`| Phone 844 × 390 at 3x: CPU, only the enemy moving, median of ${runs} × ${seconds} s | ${(100 * median(phoneGames)).toFixed(1)} % | ${(100 * median(phoneFloors)).toFixed(1)} % floor page | ${(median(phoneGames) / median(phoneFloors)).toFixed(2)} | at most 1.5 |`);
    console.log("| Row | The page | Reference | Ratio | Goal |\n|---|---|---|---|---|\n" + rows.join("\n"));
} finally {
    server.kill();
    rmSync(root, { recursive: true, force: true });
}
