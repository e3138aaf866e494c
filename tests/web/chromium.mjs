// Debian's headless Chromium driven over the DevTools protocol on a pipe
// (--remote-debugging-pipe: JSON messages ended by a NUL on file
// descriptors 3 and 4), so that the page's tests need no driver library
// and nothing downloaded, and the folder it is served from. A test starts
// one browser and one server, and ends each by its own process; the
// browser's profile is removed.
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const CHROMIUM = "/usr/bin/chromium";

// The page's own server (web/serve.py), as scripts/play --web serves it, on
// `port` or one the system picks, on this machine alone: { server, url }.
const SERVER = new URL("../../web/serve.py", import.meta.url).pathname;
export function serve(folder, port = 0) {
    const server = spawn("python3", [SERVER, folder, String(port)], { stdio: ["ignore", "pipe", "ignore"] });
    return new Promise((resolve, reject) => {
        let said = "";
        server.stdout.on("data", (chunk) => {
            said += chunk;
            const port = /port (\d+)/.exec(said);
            if (port)
                resolve({ server, url: `http://127.0.0.1:${port[1]}/` });
        });
        server.on("exit", () => reject(new Error(`the server ended: ${said}`)));
    });
}

// The key's Windows key code, which the browser's own handling of a key
// (a dialog's Escape, say) goes by.
const NAMED_KEY_CODES = { " ": 32, Enter: 13, Escape: 27, Tab: 9, Backspace: 8, Delete: 46,
    ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40 };

function keyFields(key) {
    const code = key === " " ? "Space" : key.length === 1 ? `Key${key.toUpperCase()}` : key;
    const f = /^F(\d+)$/.exec(key);
    const windowsVirtualKeyCode = NAMED_KEY_CODES[key] ?? (f ? 111 + Number(f[1]) : key.toUpperCase().charCodeAt(0));
    return { key, code, windowsVirtualKeyCode };
}

export class Browser {
    static async launch({ width = 1024, height = 768, scale = 1 } = {}) {
        const profile = mkdtempSync(join(tmpdir(), "zardavi-chromium-"));
        const args = [
            "--headless=new", "--remote-debugging-pipe", `--user-data-dir=${profile}`, "--no-first-run",
            "--no-default-browser-check", "--disable-gpu", "--disable-extensions", "--mute-audio",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            `--window-size=${width},${height}`, `--force-device-scale-factor=${scale}`,
            // Timers of a page the browser thinks is hidden are slowed to once a second.
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
        ];
        // Chromium's sandbox cannot start as root (a container's test run).
        if (process.getuid && process.getuid() === 0)
            args.push("--no-sandbox");
        // Its home is the profile's folder too: the crash reporter, dconf and
        // the sound server's client write there, never in the tester's home.
        // And its runtime folder: without one, the sound server's client
        // makes a /tmp/pulse-* of its own and leaves it there.
        const runtime = join(profile, "runtime");
        mkdirSync(runtime, { mode: 0o700 });
        const home = { HOME: profile, XDG_CONFIG_HOME: join(profile, "config"), XDG_CACHE_HOME: join(profile, "cache"),
            XDG_RUNTIME_DIR: runtime };
        const child = spawn(CHROMIUM, [...args, "about:blank"],
            { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"], env: { ...process.env, ...home } });
        const browser = new Browser(child, profile);
        child.stderr.on("data", (chunk) => { browser.log += chunk; });
        const { targetInfos } = await browser.send("Target.getTargets");
        const page = targetInfos.find((t) => t.type === "page");
        const { sessionId } = await browser.send("Target.attachToTarget", { targetId: page.targetId, flatten: true });
        browser.session = sessionId;
        // The page's viewport exactly the size asked for, at the ratio asked
        // for: a headless window's own is smaller by what would be its frame.
        await browser.send("Emulation.setDeviceMetricsOverride",
            { width, height, deviceScaleFactor: scale, mobile: false }, sessionId);
        await browser.send("Page.enable", {}, sessionId);
        await browser.send("Runtime.enable", {}, sessionId);
        return browser;
    }

    constructor(child, profile) {
        this.child = child;
        this.profile = profile;
        this.log = "";
        this.next = 1;
        this.waiting = new Map();
        this.listeners = [];
        this.console = [];
        let buffered = "";
        child.stdio[4].on("data", (chunk) => {
            buffered += chunk.toString("utf8");
            let end;
            while ((end = buffered.indexOf("\0")) >= 0) {
                this.received(JSON.parse(buffered.slice(0, end)));
                buffered = buffered.slice(end + 1);
            }
        });
        this.exited = new Promise((resolve) => child.on("exit", resolve));
    }

    received(message) {
        if (message.id && this.waiting.has(message.id)) {
            const { resolve, reject } = this.waiting.get(message.id);
            this.waiting.delete(message.id);
            message.error ? reject(new Error(`${message.error.message} ${message.error.data || ""}`)) : resolve(message.result);
            return;
        }
        if (message.method === "Runtime.consoleAPICalled")
            this.console.push(message.params.args.map((a) => a.value ?? a.description).join(" "));
        if (message.method === "Runtime.exceptionThrown")
            this.console.push(`exception: ${message.params.exceptionDetails.exception?.description}`);
        for (const listener of this.listeners)
            listener(message);
    }

    send(method, params = {}, sessionId = this.session) {
        const id = this.next++;
        const message = { id, method, params };
        if (sessionId)
            message.sessionId = sessionId;
        return new Promise((resolve, reject) => {
            this.waiting.set(id, { resolve, reject });
            this.child.stdio[3].write(JSON.stringify(message) + "\0");
        });
    }

    // Loads the address and waits until the page says it is ready.
    async open(url) {
        await this.send("Page.navigate", { url });
        await this.until("window.zardavi !== undefined && window.zardavi.view.painted > 0");
    }

    async evaluate(expression) {
        const { result, exceptionDetails } = await this.send("Runtime.evaluate",
            { expression, awaitPromise: true, returnByValue: true });
        if (exceptionDetails)
            throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
        return result.value;
    }

    // Waits for what is checked, never for a fixed time: a busy machine
    // only makes it take longer.
    async until(expression, seconds = 60) {
        const deadline = Date.now() + seconds * 1000;
        for (;;) {
            if (await this.evaluate(`(async () => Boolean(await (${expression})))()`))
                return;
            if (Date.now() > deadline)
                throw new Error(`not so within ${seconds} s: ${expression}\n${this.console.join("\n")}`);
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    }

    // A real key press, as the keyboard gives it: down (with its character), up.
    async press(key) {
        await this.keyDown(key);
        await this.keyUp(key);
    }

    async keyDown(key) {
        const typed = key.length === 1 ? key : undefined;
        await this.send("Input.dispatchKeyEvent", { type: typed ? "keyDown" : "rawKeyDown", text: typed, ...keyFields(key) });
    }

    async keyUp(key) {
        await this.send("Input.dispatchKeyEvent", { type: "keyUp", ...keyFields(key) });
    }

    async screenshot() {
        const { data } = await this.send("Page.captureScreenshot", { format: "png" });
        return Buffer.from(data, "base64");
    }

    async close() {
        try {
            await Promise.race([this.send("Browser.close", {}, undefined), new Promise((r) => setTimeout(r, 5000))]);
        } catch {
            // it may be gone already
        }
        const timer = setTimeout(() => this.child.kill("SIGKILL"), 10000);
        await this.exited;
        clearTimeout(timer);
        rmSync(this.profile, { recursive: true, force: true });
    }
}
