// A key of the browser by the name the desktop gives it (Qt's portable key
// names: "A", "Left", "Space", "F2", "Ctrl+A"), with the text it types: the
// session, the player's keys and the record read only those.
export const NAMED = {
    ArrowLeft: "Left", ArrowRight: "Right", ArrowUp: "Up", ArrowDown: "Down", " ": "Space",
    Escape: "Esc", Enter: "Return", Backspace: "Backspace", Tab: "Tab", Delete: "Del", Insert: "Ins",
    Home: "Home", End: "End", PageUp: "PgUp", PageDown: "PgDown",
};

export function keyName(event) {
    const name = bareKeyName(event);
    if (name === null)
        return null;
    const chord = (event.ctrlKey ? "Ctrl+" : "") + (event.altKey ? "Alt+" : "") + (event.metaKey ? "Meta+" : "");
    return chord + name;
}

// The key's name alone, whatever is held with it.
export function bareKeyName(event) {
    let name = NAMED[event.key];
    if (name === undefined) {
        if (/^F([1-9]|1[0-9]|2[0-4])$/.test(event.key))
            name = event.key;
        else if ([...event.key].length === 1)
            name = event.key.toUpperCase();
        else
            return null; // a modifier alone, a dead key
    }
    return name;
}

// What the key types: a character (a space for Space), nothing for the
// others or with Ctrl, Alt or Meta held.
export function keyText(event) {
    if (event.ctrlKey || event.altKey || event.metaKey)
        return "";
    return [...event.key].length === 1 ? event.key : "";
}

// Keys the page leaves to the browser: reloading, its developer tools.
export function leftToTheBrowser(event) {
    return event.key === "F5" || event.key === "F12" || event.ctrlKey || event.metaKey;
}
