// The page kept for playing offline: its service worker (sw.js, made when
// the page is built) holds exactly the page's own files. It is registered
// once the game is on the screen, so that keeping the files never delays
// the first frame; a new build's worker takes the new files the next time
// the page is opened.
if ("serviceWorker" in navigator) {
    addEventListener("load", () => {
        navigator.serviceWorker.register("sw.js", { scope: "./", updateViaCache: "none" }).catch(() => {
            // Not kept for offline (a private window, a file:// page): the game plays on.
        });
    });
}
