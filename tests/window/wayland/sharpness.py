#!/usr/bin/python3
"""How fine a greyscale picture (binary PGM) is drawn:

    sharpness.py FILE    prints STEP COPIES

STEP is the 99.5th percentile of the steps in brightness between
neighbouring pixels (left and right, above and below): high where edges are
drawn in one pixel, lower in a picture blown up smoothly, whose edges are
spread over two. COPIES is the share, in percent, of neighbouring columns
and rows that are exact copies of each other: a picture blown up by copying
pixels has half of them copied at twice its size, next to none of a picture
drawn at its own size.
"""

import sys


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, i = [], 0
    while len(fields) < 4:
        while data[i:i + 1].isspace():
            i += 1
        if data[i:i + 1] == b"#":
            i = data.index(b"\n", i)
            continue
        j = i
        while not data[j:j + 1].isspace():
            j += 1
        fields.append(data[i:j])
        i = j
    if fields[0] != b"P5" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[i + 1:i + 1 + width * height]
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def step_percentile(rows, share):
    counts = [0] * 256
    for row in rows:
        for a, b in zip(row, row[1:]):
            counts[abs(a - b)] += 1
    for above, below in zip(rows, rows[1:]):
        for a, b in zip(above, below):
            counts[abs(a - b)] += 1
    wanted, seen = share * sum(counts), 0
    for step, count in enumerate(counts):
        seen += count
        if seen >= wanted:
            return step
    return 255


def copied_percent(rows):
    columns = list(zip(*rows))
    copies = sum(a == b for a, b in zip(rows, rows[1:])) + sum(a == b for a, b in zip(columns, columns[1:]))
    return 100 * copies / (len(rows) - 1 + len(columns) - 1)


def main(argv):
    rows = read_pgm(argv[1])
    print(step_percentile(rows, 0.995), f"{copied_percent(rows):.1f}")


if __name__ == "__main__":
    main(sys.argv)
