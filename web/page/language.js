// The player's language: ?lang= first, then the kept settings' once they
// are read. Until then, the language the settings said last time, kept in
// the browser's localStorage as a hint only, since the first frame is drawn
// before the kept settings are read. The settings stay the truth: a hint
// refused, lost or wrong only makes the labels change when the game starts.
import { texts } from "./texts.js";

const HINT = "zardavi-language";

function hinted() {
    try {
        const code = localStorage.getItem(HINT);
        return Object.hasOwn(texts, code) ? code : null;
    } catch {
        return null; // storage refused: a private window, say
    }
}

const asked = new URLSearchParams(location.search).get("lang");
// `chosen`: null until ?lang= or the settings say.
export const language = { chosen: Object.hasOwn(texts, asked) ? asked : null, hinted: hinted() };
export const translate = (context, text) => texts[language.chosen ?? language.hinted ?? "hu"]?.[context]?.[text] ?? text;

// The language the settings now say, for the next first frame.
export function keepLanguageHint(code) {
    try {
        if (localStorage.getItem(HINT) !== code)
            localStorage.setItem(HINT, code);
    } catch {
        // refused or full: the next first frame is in Hungarian at worst
    }
}
