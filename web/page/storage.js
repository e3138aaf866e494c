// What the game keeps (web/PageGame.h: the settings, the results, the last
// game and the five fastest victories) lives in a folder of emscripten's
// file system, written by the same C++ as on the desktop; here that folder
// is kept in the browser's IndexedDB. Storage the browser refuses (a
// private window) or that is full leaves the game playing on what it has,
// and the player is told once.
export const FOLDER = "/kept";

export class Storage {
    constructor(game, tell) {
        this.files = game.files;
        this.idbfs = game.idbfs;
        this.tell = tell;
        this.told = false;
        this.writing = Promise.resolve();
    }

    // Mounts the folder and reads back what was kept, before the game starts.
    async open() {
        this.files.mkdir(FOLDER);
        try {
            if (typeof indexedDB === "undefined")
                throw new Error("no IndexedDB");
            this.files.mount(this.idbfs, {}, FOLDER);
            await this.sync(true);
        } catch (error) {
            this.refused(error);
        }
    }

    // After the game kept something: written out, one write after another.
    keep() {
        this.writing = this.writing.then(() => this.sync(false)).catch((error) => this.refused(error));
        return this.writing;
    }

    sync(populate) {
        return new Promise((resolve, reject) =>
            this.files.syncfs(populate, (error) => (error ? reject(error) : resolve())));
    }

    refused(error) {
        if (this.told)
            return;
        this.told = true;
        this.tell(error);
    }
}
