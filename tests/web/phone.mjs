// An emulated phone or tablet in Chromium: its viewport and pixel ratio, a
// mobile browser's, upright or on its side as its shape says, and a touch
// screen of five fingers. Set before the page is opened, as a phone's
// browser is before a page comes.
export async function emulatePhone(browser, { width, height, scale }) {
    await browser.send("Emulation.setDeviceMetricsOverride", {
        width, height, deviceScaleFactor: scale, mobile: true,
        screenOrientation: width > height ? { type: "landscapePrimary", angle: 90 } : { type: "portraitPrimary", angle: 0 },
    });
    await browser.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
}
