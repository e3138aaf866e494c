// Touch controls, for phones and tablets: a steering pad, the launch, the
// pause, a new game and the information and settings windows, in bands
// beside the scene (or above and below it, whichever leaves the scene
// larger), so that no finger and no control ever covers the scene or its
// labels. A desktop without a touch screen shows none and gives the scene
// the whole page.
//
// A control is a key: it presses the first key the player gave its action,
// as a keyboard would, into the page's own key handling. So the player's
// keys, the steering's repeat or steady beat, the rules and the record are
// the same C++ a key goes through; nothing of the game is decided here.
import { SCENE_HEIGHT, SCENE_WIDTH } from "./drawing.js";
import { NAMED } from "./keys.js";

// A band's least size, in CSS pixels: beside the scene the pad's and its
// margins; above it, the small buttons'.
const SIDE_BAND = 128;
const END_BAND = 176;
// A held steering control repeats its key as a keyboard does: X's usual
// delay and rate. The steady setting takes no notice of the repeats, as it
// takes none of a keyboard's.
const REPEAT_DELAY_MS = 660;
const REPEAT_EVERY_MS = 40;
// The pad's middle, where a finger steers nowhere.
const DEAD_ZONE = 14;

// The pad's eight directions, from the right clockwise, as steering actions.
const DIRECTIONS = [["right"], ["right", "back"], ["back"], ["left", "back"], ["left"], ["left", "forward"],
    ["forward"], ["right", "forward"]];
const STEERING = ["forward", "left", "back", "right"];
const ARROWS = { forward: "▲", left: "◀", back: "▼", right: "▶" };
// The small buttons, by the entries of their actions.
const MENU = ["pause", "newGame", "info", "settings"];

const BROWSER_KEY = Object.fromEntries(Object.entries(NAMED).map(([browser, desktop]) => [desktop, browser]));

// What a key named as the desktop names it ("A", "Left", "F2") is as a
// browser's key; null for a chord, which the page leaves to the browser.
function browserKey(name) {
    if (BROWSER_KEY[name])
        return BROWSER_KEY[name];
    if (/^F\d+$/.test(name))
        return name;
    return [...name].length === 1 ? name.toLowerCase() : null;
}

export function touchScreen() {
    return matchMedia("(any-pointer: coarse)").matches || navigator.maxTouchPoints > 0;
}

export class TouchControls {
    // `refit()` fits the scene again when the controls come or go.
    constructor(refit) {
        this.refit = refit;
        this.on = touchScreen();
        this.held = new Map();
        this.root = document.createElement("div");
        this.root.id = "touch";
        this.root.hidden = true;
        document.body.append(this.root);
        matchMedia("(any-pointer: coarse)").addEventListener("change", () => this.turn(touchScreen()));
        // A touch screen that did not say so is one from its first touch.
        addEventListener("pointerdown", (event) => {
            if (event.pointerType === "touch" && !this.on)
                this.turn(true);
        }, { capture: true });
        // Let go of everything when the page goes out of sight.
        addEventListener("blur", () => this.releaseAll());
        document.addEventListener("visibilitychange", () => this.releaseAll());
        // Full screen on a phone is on its side, as the scene is wide, and
        // as the installed page starts (manifest.webmanifest).
        document.addEventListener("fullscreenchange", () => {
            if (this.on && document.fullscreenElement)
                screen.orientation?.lock?.("landscape").catch(() => {});
        });
        // No long press menu, no dragging of the pictures.
        document.addEventListener("contextmenu", (event) => this.on && event.preventDefault());
    }

    // The room the scene is fitted into: the whole page on a desktop; on a
    // touch screen, what the bands for the controls leave.
    room(width, height) {
        const sides = Math.min((width - 2 * SIDE_BAND) / SCENE_WIDTH, height / SCENE_HEIGHT);
        const ends = Math.min(width / SCENE_WIDTH, (height - 2 * END_BAND) / SCENE_HEIGHT);
        const arrangement = !this.on ? "none" : sides >= ends ? "sides" : "ends";
        document.body.classList.toggle("touch", this.on);
        document.body.dataset.bands = arrangement;
        document.body.style.setProperty("--band", `${arrangement === "sides" ? SIDE_BAND : END_BAND}px`);
        if (arrangement === "sides")
            return [width - 2 * SIDE_BAND, height];
        if (arrangement === "ends")
            return [width, height - 2 * END_BAND];
        return [width, height];
    }

    // The controls, labelled in the player's language, pressing the keys of
    // `game`'s player.
    bind(game) {
        this.game = game;
        this.relabel();
    }

    // Made again in the language the player chose.
    relabel() {
        if (!this.game)
            return;
        this.releaseAll();
        this.root.replaceChildren(this.pad(), this.button("launch", "touch-launch"), this.menu());
        this.root.hidden = !this.on;
    }

    turn(on) {
        if (on === this.on)
            return;
        this.on = on;
        this.releaseAll();
        this.root.hidden = !on || !this.game;
        this.refit();
    }

    label(entry) {
        return this.game.playerKeys()[entry]?.text ?? entry;
    }

    // The action's key as the browser names it, read at each press: the
    // player may have chosen other keys since.
    keyOf(entry) {
        const action = this.game.playerKeys()[entry];
        for (const name of action?.keys ?? []) {
            const key = browserKey(name);
            if (key !== null)
                return key;
        }
        return null;
    }

    // Keys are sent as the keyboard sends them, to where the page hears keys.
    static send(type, key, repeat) {
        dispatchEvent(new KeyboardEvent(type, { key, repeat, bubbles: true, cancelable: true }));
    }

    hold(entry, repeats) {
        if (this.held.has(entry))
            return;
        const key = this.keyOf(entry);
        if (key === null)
            return;
        const held = { key, timer: null };
        this.held.set(entry, held);
        TouchControls.send("keydown", key, false);
        if (repeats) {
            const again = () => {
                TouchControls.send("keydown", key, true);
                held.timer = setTimeout(again, REPEAT_EVERY_MS);
            };
            held.timer = setTimeout(again, REPEAT_DELAY_MS);
        }
    }

    let(entry) {
        const held = this.held.get(entry);
        if (!held)
            return;
        clearTimeout(held.timer);
        this.held.delete(entry);
        TouchControls.send("keyup", held.key, false);
    }

    releaseAll() {
        for (const entry of [...this.held.keys()])
            this.let(entry);
    }

    // A button that holds its action's key while a finger is on it.
    button(entry, id) {
        const button = document.createElement("button");
        button.type = "button";
        button.id = id;
        button.textContent = this.label(entry);
        button.addEventListener("pointerdown", (event) => {
            event.preventDefault();
            button.setPointerCapture?.(event.pointerId);
            this.hold(entry, false);
        });
        for (const type of ["pointerup", "pointercancel", "lostpointercapture"])
            button.addEventListener(type, () => this.let(entry));
        return button;
    }

    menu() {
        const menu = document.createElement("div");
        menu.id = "touch-menu";
        menu.append(...MENU.map((entry) => this.button(entry, `touch-${entry}`)));
        return menu;
    }

    // The steering pad: one finger on it steers towards where it is from
    // the pad's middle, in eight directions, and may slide between them.
    pad() {
        const pad = document.createElement("div");
        pad.id = "touch-pad";
        pad.setAttribute("role", "group");
        for (const entry of STEERING) {
            const arrow = document.createElement("span");
            arrow.className = `arrow ${entry}`;
            arrow.textContent = ARROWS[entry];
            arrow.setAttribute("aria-label", this.label(entry));
            pad.append(arrow);
        }
        let finger = null;
        const steer = (event) => {
            const box = pad.getBoundingClientRect();
            const dx = event.clientX - (box.left + box.width / 2), dy = event.clientY - (box.top + box.height / 2);
            const wanted = Math.hypot(dx, dy) < DEAD_ZONE ? []
                : DIRECTIONS[(Math.round(Math.atan2(dy, dx) / (Math.PI / 4)) + 8) % 8];
            for (const entry of STEERING) {
                if (!wanted.includes(entry))
                    this.let(entry);
            }
            for (const entry of wanted)
                this.hold(entry, true);
            for (const arrow of pad.children)
                arrow.classList.toggle("held", this.held.has(arrow.classList[1]));
        };
        const lift = (event) => {
            if (event.pointerId !== finger)
                return;
            finger = null;
            for (const entry of STEERING)
                this.let(entry);
            for (const arrow of pad.children)
                arrow.classList.remove("held");
        };
        pad.addEventListener("pointerdown", (event) => {
            event.preventDefault();
            if (finger !== null)
                return;
            finger = event.pointerId;
            pad.setPointerCapture?.(event.pointerId);
            steer(event);
        });
        pad.addEventListener("pointermove", (event) => {
            if (event.pointerId === finger)
                steer(event);
        });
        for (const type of ["pointerup", "pointercancel", "lostpointercapture"])
            pad.addEventListener(type, lift);
        return pad;
    }
}
