// The page kept for playing offline: its service worker (sw.js, made when
// the page is built) holds exactly the page's own files. It is registered
// after the game's first frame, so that keeping the files never delays
// it; a new build's worker takes the new files the next time the page is
// opened.
export function keepForOffline() {
    if (!("serviceWorker" in navigator))
        return;
    // The frame the game asked for is painted first, in this same frame.
    requestAnimationFrame(() => setTimeout(() => {
        navigator.serviceWorker.register("sw.js", { scope: "./", updateViaCache: "none" }).catch(() => {
            // Not kept for offline (a private window, a file:// page): the game plays on.
        });
    }, 0));
}
