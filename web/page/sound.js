// The game's effects through Web Audio, the same sounds as the desktop's.
// Browsers let a page sound only after the player has pressed something, so
// the audio starts at the first key or touch; before that a cue is silent.
const FILES = {
    MissilesLaunched: "missiles_launched", MissilesReady: "missiles_ready", EnemyFired: "enemy_fired",
    EnemyDestroyed: "enemy_destroyed", PlayerHit: "player_hit", CitySaved: "city_saved",
    CityFallen: "city_fallen", LaunchRefused: "launch_refused",
};

export class Sounds {
    constructor(muted) {
        this.muted = muted;
        this.context = null;
        this.buffers = new Map();
    }

    // At the first key or touch: the audio starts, the sounds are fetched.
    start() {
        if (this.context)
            return;
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context)
            return;
        this.context = new Context();
        for (const [cue, file] of Object.entries(FILES)) {
            fetch(`sounds/${file}.wav`)
                .then((response) => response.arrayBuffer())
                .then((bytes) => this.context.decodeAudioData(bytes))
                .then((buffer) => this.buffers.set(cue, buffer))
                .catch(() => {}); // a sound that cannot be had stays silent; the game goes on
        }
    }

    play(cue) {
        const buffer = this.buffers.get(cue);
        if (this.muted || !this.context || !buffer)
            return;
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.connect(this.context.destination);
        source.start();
    }

    // Silence at once, as the desktop's mute: what sounds stops.
    setMuted(muted) {
        this.muted = muted;
        if (this.context)
            muted ? this.context.suspend() : this.context.resume();
    }
}
