// The scene on a canvas, as the desktop's view draws it: the 31 components
// in their drawing order, the pictures of the density the screen needs, the
// labels in the program's fonts, the gauge as its style draws it, fitted to
// the page and letterboxed in black. Only what changed is drawn again, once
// per frame of the browser's, and only when something did change.
export const SCENE_WIDTH = 1024;
export const SCENE_HEIGHT = 768;

const FAMILIES = { "Tahoma": "Zardavi Label", "MS Sans Serif": "Zardavi Text", "Algerian": "Zardavi Display" };
const PICTURES = ["background", "player", "enemy", "projectile", "blast1", "blast2", "blast3", "blast4", "blast5"];
// Boxes near each other are drawn as one, as the desktop's view does.
const MERGE_SLACK = 1024;
// The pause's dimming and its two lines, in the scene's pixels.
const DIMMING = "rgba(0, 0, 0, 0.588)";
const TITLE_PIXELS = 72;
const HINT_PIXELS = 22;
const LINE_GAP = 12;
// The watch's banner: where it stands, under the city's skyline.
const BANNER_FROM_TOP = 730;
const BANNER_PIXELS = 16;
const BANNER_PADDING = 8;

const pixelsForPoints = (points) => Math.floor((points * 96 + 36) / 72);
export const densityFor = (scale) => (scale >= 1.5 ? 2 : 1);

// The scene fitted to a page of this size: in CSS pixels, in the screen's
// own, and the pictures' density that needs.
function fitted(width, height, ratio) {
    const fit = Math.min(width / SCENE_WIDTH, height / SCENE_HEIGHT);
    // Whole pixels of the screen's, at whatever ratio (a phone's 2.625
    // too), so that each pixel of the canvas is one of the screen's.
    const pixelWidth = Math.floor(SCENE_WIDTH * fit * ratio), pixelHeight = Math.floor(SCENE_HEIGHT * fit * ratio);
    const cssWidth = pixelWidth / ratio, cssHeight = pixelHeight / ratio;
    return { fit, cssWidth, cssHeight, pixelWidth, pixelHeight, density: densityFor(pixelWidth / SCENE_WIDTH) };
}

// The pictures of a density, each fetched and decoded once, however often
// and however early they are asked for: name -> a promise of the picture,
// decoded. `names`: those asked for now, all unless told. An image element
// is decoded off the page's thread, where an ImageBitmap made from fetched
// bytes waits for the thread; the bitmap made of the decoded element then
// draws without decoding it again when the frame is made.
const pictureSets = new Map();
function loadPictureSet(density, names = PICTURES) {
    if (!pictureSets.has(density))
        pictureSets.set(density, new Map());
    const set = pictureSets.get(density), suffix = density === 2 ? "@2x" : "";
    for (const name of names.filter((n) => !set.has(n))) {
        const picture = new Image();
        picture.src = `pictures/${name}${suffix}.${name === "background" ? "jpg" : "png"}`;
        set.set(name, picture.decode().then(() => createImageBitmap(picture), () => {
            throw new Error(`${picture.src}: cannot be read`);
        }));
    }
    return new Map(names.map((name) => [name, set.get(name)]));
}

const WHOLE = { x: 0, y: 0, w: SCENE_WIDTH, h: SCENE_HEIGHT };
const pictureBox = (c) => ({ x: c.left, y: c.top, w: c.width, h: c.height });
const onScene = (c, box) => c.visible && box != null && intersection(box, WHOLE) !== null;
// The pictures a scene shows, not those parked off it.
export const picturesOnScene = (components) =>
    [...new Set(components.filter((c) => c.kind === "picture" && onScene(c, pictureBox(c))).map((c) => c.picture))];
// The fonts its labels are drawn in.
export const fontsOf = (components) =>
    [...new Set(components.filter((c) => c.kind === "label" && c.visible).map(fontFor))];

function fontFor(component) {
    return `${pixelsForPoints(component.points)}px "${FAMILIES[component.font] || component.font}"`;
}

const area = (r) => r.w * r.h;
function union(a, b) {
    const x = Math.min(a.x, b.x), y = Math.min(a.y, b.y);
    return { x, y, w: Math.max(a.x + a.w, b.x + b.w) - x, h: Math.max(a.y + a.h, b.y + b.h) - y };
}
function intersection(a, b) {
    const x = Math.max(a.x, b.x), y = Math.max(a.y, b.y);
    const w = Math.min(a.x + a.w, b.x + b.w) - x, h = Math.min(a.y + a.h, b.y + b.h) - y;
    return w > 0 && h > 0 ? { x, y, w, h } : null;
}
export class SceneCanvas {
    // `translate(context, text)` gives a text in the player's language.
    constructor(canvas, translate) {
        this.canvas = canvas;
        this.context = canvas.getContext("2d", { alpha: false });
        this.measurer = document.createElement("canvas").getContext("2d");
        this.translate = translate;
        this.components = [];
        this.rects = [];
        this.pending = [];
        this.frame = null;
        this.pictures = new Map();
        this.density = 1;
        this.pause = null;
        this.banner = null;
        this.painted = 0;
        this.onPainted = null;
    }

    // Fits the scene to the page: the canvas is as large as the fitted
    // scene in the screen's own pixels.
    layout(width, height, ratio) {
        const { fit, cssWidth, cssHeight, pixelWidth, pixelHeight, density } = fitted(width, height, ratio);
        this.fit = fit;
        this.ratio = ratio;
        this.canvas.style.width = `${cssWidth}px`;
        this.canvas.style.height = `${cssHeight}px`;
        // A canvas given its size again is cleared: only when it changes.
        if (this.canvas.width !== pixelWidth || this.canvas.height !== pixelHeight) {
            this.canvas.width = pixelWidth;
            this.canvas.height = pixelHeight;
        }
        this.scale = this.canvas.width / SCENE_WIDTH;
        this.density = density;
        this.whole();
    }

    // The pictures of a density (those named, or all), each taken as it is
    // decoded: the scene is drawn once those it shows are in, the others
    // coming meanwhile. Settles when all asked for are in.
    loadPictures(density, names = PICTURES) {
        const taken = this.pictures.get(density) ?? new Map();
        this.pictures.set(density, taken);
        return Promise.all([...loadPictureSet(density, names)].map(([name, loading]) => loading.then((bitmap) => {
            if (taken.has(name))
                return;
            taken.set(name, bitmap);
            if (density === this.density && this.pending.length)
                this.request();
        })));
    }

    // Components as the game describes them (game.js' parseComponent).
    apply(components) {
        for (const component of components) {
            const old = this.rects[component.order];
            if (old)
                this.mark(old);
            this.components[component.order] = component;
            this.rects[component.order] = this.measure(component);
            this.mark(this.rects[component.order]);
        }
    }

    // The labels again, in another language.
    relabel() {
        this.apply(this.components.filter((c) => c && c.kind === "label"));
    }

    // The pause's dimming over the scene, or none: { title, hint } texts.
    setPause(pause) {
        this.pause = pause;
        this.whole();
    }

    // The watch's banner under the skyline, or none: a function giving its
    // text in the player's language.
    setBanner(banner) {
        this.banner = banner;
        this.whole();
    }

    whole() {
        this.pending = [{ ...WHOLE }];
        this.request();
    }

    shownText(component) {
        return this.translate("Form1", component.text);
    }

    measure(component) {
        if (!component.visible)
            return null;
        if (component.kind !== "label")
            return { x: component.left, y: component.top, w: component.width, h: component.height };
        this.measurer.font = fontFor(component);
        const text = this.shownText(component);
        // An empty label is as wide as one blank.
        const metrics = this.measurer.measureText(text === "" ? " " : text);
        const height = Math.ceil(metrics.fontBoundingBoxAscent) + Math.ceil(metrics.fontBoundingBoxDescent);
        return { x: component.left, y: component.top, w: Math.ceil(metrics.width), h: height };
    }

    mark(rect) {
        let changed = rect && intersection(rect, WHOLE);
        if (!changed)
            return;
        for (let i = 0; i < this.pending.length;) {
            const both = union(this.pending[i], changed);
            if (area(both) <= area(this.pending[i]) + area(changed) + MERGE_SLACK) {
                changed = both;
                this.pending.splice(i, 1);
                i = 0;
            } else {
                ++i;
            }
        }
        this.pending.push(changed);
        this.request();
    }

    request() {
        if (this.frame === null && this.fit)
            this.frame = requestAnimationFrame(() => this.paint());
    }

    paint() {
        this.frame = null;
        const pictures = this.pictures.get(this.density);
        // Not before every picture on the scene is in: loadPictures asks again.
        if (!pictures || this.components.some((c) => c?.kind === "picture" && onScene(c, this.rects[c.order]) && !pictures.has(c.picture)))
            return;
        const ctx = this.context;
        for (const rect of this.pending) {
            // Whole device pixels, so that neighbouring areas meet exactly.
            const x0 = Math.floor(rect.x * this.scale), y0 = Math.floor(rect.y * this.scale);
            const x1 = Math.ceil((rect.x + rect.w) * this.scale), y1 = Math.ceil((rect.y + rect.h) * this.scale);
            ctx.save();
            ctx.beginPath();
            ctx.rect(x0, y0, x1 - x0, y1 - y0);
            ctx.clip();
            ctx.setTransform(this.scale, 0, 0, this.scale, 0, 0);
            ctx.imageSmoothingEnabled = this.scale !== this.density;
            ctx.fillStyle = "black";
            ctx.fillRect(rect.x, rect.y, rect.w, rect.h);
            for (const component of this.components) {
                const box = component && this.rects[component.order];
                if (box && intersection(box, rect))
                    this.draw(component, box, pictures);
            }
            if (this.pause)
                this.drawPause();
            if (this.banner)
                this.drawBanner();
            ctx.restore();
        }
        this.pending = [];
        ++this.painted;
        if (this.onPainted)
            this.onPainted();
    }

    draw(component, box, pictures) {
        const ctx = this.context;
        if (component.kind === "picture") {
            ctx.drawImage(pictures.get(component.picture), box.x, box.y, component.width, component.height);
        } else if (component.kind === "label") {
            const text = this.shownText(component);
            if (text === "")
                return;
            ctx.font = fontFor(component);
            ctx.fillStyle = component.colour;
            // From the box's top by the font's whole ascent, as Qt places it.
            ctx.textBaseline = "alphabetic";
            ctx.fillText(text, box.x, box.y + Math.ceil(ctx.measureText(text).fontBoundingBoxAscent));
        } else {
            this.drawGauge(component, box);
        }
    }

    // As the desktop's gauge style draws it: a light groove with a dark
    // frame, and green segments for the load.
    drawGauge(gauge, r) {
        const ctx = this.context;
        ctx.fillStyle = "rgb(250, 250, 250)";
        ctx.fillRect(r.x, r.y, r.w, r.h);
        ctx.strokeStyle = "rgb(104, 104, 104)";
        ctx.lineWidth = 1;
        ctx.strokeRect(r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1);
        ctx.strokeStyle = "rgb(190, 190, 190)";
        ctx.beginPath();
        ctx.moveTo(r.x + 1, r.y + 1.5);
        ctx.lineTo(r.x + r.w - 1, r.y + 1.5);
        ctx.stroke();
        const border = 2, width = 8, gap = 2;
        const inner = { x: r.x + border, y: r.y + border, w: r.w - 2 * border, h: r.h - 2 * border };
        const filled = Math.trunc(inner.w * gauge.position / 100);
        for (let x = 0; x < filled; x += width + gap) {
            const w = Math.min(width, filled - x);
            ctx.fillStyle = "rgb(36, 156, 30)";
            ctx.fillRect(inner.x + x, inner.y, w, inner.h);
            ctx.fillStyle = "rgb(120, 220, 100)";
            ctx.fillRect(inner.x + x, inner.y + 2, w, inner.h - 2 - Math.trunc(inner.h / 2));
        }
    }

    drawBanner() {
        const ctx = this.context;
        ctx.font = `bold ${BANNER_PIXELS}px "Zardavi Label"`;
        const text = this.banner();
        const m = ctx.measureText(text);
        const height = m.fontBoundingBoxAscent + m.fontBoundingBoxDescent;
        const width = m.width + 2 * BANNER_PADDING;
        ctx.fillStyle = DIMMING;
        ctx.fillRect((SCENE_WIDTH - width) / 2, BANNER_FROM_TOP - BANNER_PADDING / 2, width, height + BANNER_PADDING);
        ctx.fillStyle = "white";
        ctx.textAlign = "center";
        ctx.textBaseline = "top";
        ctx.fillText(text, SCENE_WIDTH / 2, BANNER_FROM_TOP);
        ctx.textAlign = "start";
    }

    drawPause() {
        const ctx = this.context;
        ctx.fillStyle = DIMMING;
        ctx.fillRect(0, 0, SCENE_WIDTH, SCENE_HEIGHT);
        ctx.fillStyle = "white";
        ctx.textAlign = "center";
        ctx.textBaseline = "alphabetic";
        const lines = [[this.pause.title, TITLE_PIXELS], [this.pause.hint, HINT_PIXELS]].map(([text, pixels]) => {
            ctx.font = `bold ${pixels}px "Zardavi Label"`;
            const m = ctx.measureText(text);
            return { text, font: ctx.font, ascent: m.fontBoundingBoxAscent, height: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent };
        });
        let y = (SCENE_HEIGHT - (lines[0].height + LINE_GAP + lines[1].height)) / 2;
        for (const line of lines) {
            ctx.font = line.font;
            ctx.fillText(line.text, SCENE_WIDTH / 2, y + line.ascent);
            y += line.height + LINE_GAP;
        }
        ctx.textAlign = "start";
    }
}
