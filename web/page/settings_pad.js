// The pad's moves in the settings window, as web/PageGame says them
// (pad/PadControls decides which): made on the form as the keyboard makes
// them there. Up and down step through its controls as Shift+Tab and Tab
// do, round; left and right change a choice as the arrows do, and step
// elsewhere as the desktop's arrows step from a button; south presses the
// control with the focus, east leaves without a change.

// The window's controls in the order Tab walks them.
function controlsOf(form) {
    return [...form.querySelectorAll("button, select, input")].filter((c) => !c.disabled && c.getClientRects().length);
}

// The buttons of keys and pad actions are made afresh when one is pressed
// or a button given: the focus is then put back where it was.
let lastAt = 0;

function focusAt(controls, at) {
    lastAt = (at + controls.length) % controls.length;
    controls[lastAt].focus({ focusVisible: true });
}

function stepChoice(select, by) {
    const at = Math.min(Math.max(select.selectedIndex + by, 0), select.options.length - 1);
    if (at === select.selectedIndex)
        return;
    select.selectedIndex = at;
    select.dispatchEvent(new Event("input", { bubbles: true }));
    select.dispatchEvent(new Event("change", { bubbles: true }));
}

// `move`: previous, next, left, right, press or leave; `cancel` the button
// that leaves.
export function moveInSettings(form, move, cancel) {
    const controls = controlsOf(form);
    if (!controls.length)
        return;
    let at = controls.indexOf(document.activeElement);
    if (at < 0)
        at = Math.min(lastAt, controls.length - 1);
    lastAt = at;
    const control = controls[at];
    const choice = control instanceof HTMLSelectElement;
    if (move === "previous" || (move === "left" && !choice))
        focusAt(controls, at - 1);
    else if (move === "next" || (move === "right" && !choice))
        focusAt(controls, at + 1);
    else if (move === "left" || move === "right")
        stepChoice(control, move === "left" ? -1 : 1);
    else if (move === "press" && choice)
        // A list a pad cannot open: each press is the next choice, round.
        stepChoice(control, control.selectedIndex + 1 < control.options.length ? 1 : -control.selectedIndex);
    else if (move === "press") {
        control.click();
        if (!control.isConnected)
            focusAt(controlsOf(form), at);
    } else if (move === "leave")
        cancel.click();
}
