// Wakes the session only when it asks to be woken: one timer set to its next
// wake-up, never a frame loop. Every call into the game goes through call(),
// which first tells the session the time, and afterwards hands what it said
// to the page and sets the timer again.
export class Driver {
    constructor(game, clock, heard) {
        this.game = game;
        this.clock = clock;
        this.heard = heard;
        this.timer = null;
        this.wakeUps = 0;
        // Called after each wake-up, where a benchmark listens.
        this.afterWake = null;
    }

    call(what) {
        this.game.setNow(this.clock());
        const result = what(this.game);
        this.afterwards();
        return result;
    }

    afterwards() {
        this.heard(this.game.outbox());
        this.arm();
    }

    arm() {
        if (this.timer !== null)
            clearTimeout(this.timer);
        this.timer = null;
        const at = this.game.nextWake();
        if (at === null)
            return;
        // Never early: a timer of the browser's fires at its time or later,
        // and a late wake-up delivers the ticks held back since.
        const delay = Math.max(0, Math.ceil((at - this.clock()) / 1000));
        this.timer = setTimeout(() => this.fire(), delay);
    }

    fire() {
        this.timer = null;
        ++this.wakeUps;
        this.game.setNow(this.clock());
        this.game.wake();
        this.afterwards();
        if (this.afterWake)
            this.afterWake();
    }

    stop() {
        if (this.timer !== null)
            clearTimeout(this.timer);
        this.timer = null;
    }
}
