// The floor for the page's CPU: the least a page can do and still show what
// the game shows with only the enemy moving: the background, and the enemy
// coming down it a pixel at a time at the enemy's mean pace, each step
// drawing only the rows it changed, woken by one timer.
const STEP_MS = 26.6;
const canvas = document.getElementById("scene");
const ratio = devicePixelRatio || 1;
const scale = ratio;
canvas.style.width = "1024px";
canvas.style.height = "768px";
canvas.width = 1024 * ratio;
canvas.height = 768 * ratio;
const suffix = ratio >= 1.5 ? "@2x" : "";
const load = async (name, type) =>
    createImageBitmap(await (await fetch(`pictures/${name}${suffix}.${type}`)).blob());
const [background, enemy] = await Promise.all([load("background", "jpg"), load("enemy", "png")]);
const ctx = canvas.getContext("2d", { alpha: false });
ctx.setTransform(scale, 0, 0, scale, 0, 0);
ctx.drawImage(background, 0, 0, 1024, 768);
let top = -72;
const left = 400;
let due = performance.now();
function step() {
    ++top;
    if (top > 600)
        top = -72;
    requestAnimationFrame(() => {
        ctx.save();
        ctx.beginPath();
        ctx.rect(left, top - 1, 73, 74);
        ctx.clip();
        ctx.drawImage(background, 0, 0, 1024, 768);
        ctx.drawImage(enemy, left, top, 73, 73);
        ctx.restore();
    });
    due += STEP_MS;
    setTimeout(step, Math.max(0, due - performance.now()));
}
step();
window.firstFrame = performance.now();
