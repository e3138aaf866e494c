// The yardstick for the page's first frame: one picture on a canvas, the
// game's background at the density the screen needs, and nothing else.
const canvas = document.getElementById("scene");
const ratio = devicePixelRatio || 1;
canvas.style.width = "1024px";
canvas.style.height = "768px";
canvas.width = 1024 * ratio;
canvas.height = 768 * ratio;
const file = ratio >= 1.5 ? "pictures/background@2x.jpg" : "pictures/background.jpg";
const picture = await createImageBitmap(await (await fetch(file)).blob());
// The frame is made in the browser's task that drew it: its end is when.
requestAnimationFrame(() => {
    canvas.getContext("2d").drawImage(picture, 0, 0, canvas.width, canvas.height);
    setTimeout(() => {
        window.firstFrame = performance.now();
    }, 0);
});
