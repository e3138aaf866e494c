// What the game keeps (web/PageGame.h: the settings, the results, the last
// game and the five fastest victories) lives in a folder of emscripten's
// file system, written by the same C++ as on the desktop; here that folder
// is kept in the browser's IndexedDB. Storage the browser refuses (a
// private window) or that is full leaves the game playing on what it has,
// and the player is told once.
export const FOLDER = "/kept";
// How emscripten's IDBFS (Debian's 3.1.6) names and lays out the folder's
// database: the folder's path, at its version, one store with a timestamp
// index.
const DATABASE_VERSION = 21;
const STORE = "FILE_DATA";

// The folder's database opened as IDBFS opens it, so that this can begin
// while the WebAssembly still compiles; null where the browser refuses it,
// and IDBFS then meets the refusal itself.
export function openDatabase() {
    return new Promise((resolve) => {
        try {
            const request = indexedDB.open(FOLDER, DATABASE_VERSION);
            request.onupgradeneeded = () => {
                const db = request.result;
                const store = db.objectStoreNames.contains(STORE) ? request.transaction.objectStore(STORE)
                    : db.createObjectStore(STORE);
                if (!store.indexNames.contains("timestamp"))
                    store.createIndex("timestamp", "timestamp", { unique: false });
            };
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => resolve(null);
        } catch {
            resolve(null);
        }
    });
}

export class Storage {
    constructor(game, tell) {
        this.files = game.files;
        this.idbfs = game.idbfs;
        this.tell = tell;
        this.told = false;
        this.writing = Promise.resolve();
    }

    // Mounts the folder and reads back what was kept, before the game
    // starts; `database`, the folder's database opened already (openDatabase).
    async open(database = null) {
        this.files.mkdir(FOLDER);
        try {
            if (typeof indexedDB === "undefined")
                throw new Error("no IndexedDB");
            const db = await database;
            // Only to an IDBFS that would have opened it so.
            if (db && this.idbfs.DB_VERSION === DATABASE_VERSION && this.idbfs.DB_STORE_NAME === STORE)
                this.idbfs.dbs[FOLDER] = db;
            else
                db?.close();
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
