// The pads through the Gamepad API, which tells of a pad plugged in but not
// of its buttons: they are read at the browser's frames only while a pad is
// there and the page is shown, and handed on only when something changed.
// What a pad does is the game's (pad/PadControls).
const BUTTONS = [0, 1, 2, 3, 8, 9, 12, 13, 14, 15]; // the standard mapping's, in the bridge's order
const STICK = 32767;

export class Pads {
    // `hand(buttons, x, y)`: the pads merged, as web/Bridge.cpp's zardavi_pad takes them.
    constructor(hand) {
        this.hand = hand;
        this.frame = null;
        this.last = "0 0 0";
        const watch = () => this.watch();
        addEventListener("gamepadconnected", watch);
        addEventListener("gamepaddisconnected", watch);
        document.addEventListener("visibilitychange", watch);
    }

    pads() {
        return [...(navigator.getGamepads?.() ?? [])].filter((pad) => pad && pad.mapping === "standard");
    }

    watch() {
        if (this.frame === null && !document.hidden && this.pads().length)
            this.frame = requestAnimationFrame(() => this.read());
        else if (this.frame === null && this.last !== "0 0 0")
            this.handOn(0, 0, 0); // the pad went, or the page: nothing is held any more
    }

    read() {
        this.frame = null;
        let buttons = 0, x = 0, y = 0;
        for (const pad of this.pads()) {
            BUTTONS.forEach((index, bit) => {
                if (pad.buttons[index]?.pressed)
                    buttons |= 1 << bit;
            });
            const [px = 0, py = 0] = pad.axes;
            if (Math.hypot(px, py) > Math.hypot(x, y))
                [x, y] = [px, py];
        }
        this.handOn(buttons, Math.round(x * STICK), Math.round(y * STICK));
        this.watch();
    }

    handOn(buttons, x, y) {
        const now = `${buttons} ${x} ${y}`;
        if (now === this.last)
            return;
        this.last = now;
        this.hand(buttons, x, y);
    }
}
