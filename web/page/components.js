// The scene's components as the game describes them, a line each (see
// web/SceneLines.cpp's componentLine), read into objects; apart from the
// game's module, so that the first frame needs none of it.

// One line of the outbox that describes a component, as an object; null
// for any other line.
export function parseComponent(line) {
    const tab = line.indexOf("\t");
    const head = (tab < 0 ? line : line.slice(0, tab)).split(" ");
    if (!/^\d+$/.test(head[0]))
        return null;
    const [order, name, visible, left, top, width, height, kind] = head;
    const component = {
        order: Number(order), name, visible: visible === "1", left: Number(left), top: Number(top),
        width: Number(width), height: Number(height), kind,
    };
    if (kind === "picture")
        component.picture = head[8];
    else if (kind === "gauge")
        component.position = Number(head[8]);
    else {
        component.points = Number(head[8]);
        component.colour = `rgb(${head[9]}, ${head[10]}, ${head[11]})`;
        component.font = head.slice(12).join(" ");
        component.text = line.slice(tab + 1);
    }
    return component;
}

// A whole scene's lines.
export const parseScene = (lines) => lines.split("\n").filter(Boolean).map(parseComponent);
