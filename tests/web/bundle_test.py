#!/usr/bin/python3
"""web/bundle.py: the joined files behave as the modules did (run in the
order the browser runs them, each once, its state shared with the later
file), and every form it does not take is refused in one line.

    bundle_test.py BUNDLE.PY
"""

import pathlib
import subprocess
import sys
import tempfile

BUNDLE = sys.argv[1]

# A module beside the joined files, not joined (the game's, by emscripten).
OUTSIDE = 'export default function outside() { return "outside"; }\n'

# Modules as the page's are written: `log` records the order they run in;
# `counter` is state the later file must share, not copy.
MODULES = {
    "log.js": 'export const log = [];\n',
    "counter.js": 'import { log } from "./log.js";\nlog.push("counter");\n'
                  'export const counter = { count: 0 };\nexport function bump() { return ++counter.count; }\n',
    "text.js": 'import { log } from "./log.js";\nlog.push("text");\nexport const text = "a";\n',
    "first.js": 'import { counter, bump } from "./counter.js";\nimport { text } from "./text.js";\n'
                'import { log } from "./log.js";\nlog.push("first");\nbump();\n'
                'export const firstSaw = counter.count + text;\n',
    "second.js": 'import outside from "./outside.mjs";\nimport { bump, counter } from "./counter.js";\n'
                 'import { log } from "./log.js";\nimport { firstSaw } from "./first.js";\n'
                 'log.push("second");\nbump();\n'
                 'export const result = [log.join(" "), firstSaw, counter.count, outside()].join(",");\n',
}

# What is refused: each case's modules over the ones above, and the words
# its one line must have.
REFUSED = [
    ("a name declared in two joined modules", {"text.js": 'export const text = "a";\nconst log = 1;\n'},
     "log: declared in both"),
    ("an import that renames", {"text.js": 'import { log as l } from "./log.js";\nexport const text = "a";\n'},
     "text.js:1: an import that renames"),
    ("a name its module does not export", {"text.js": 'import { nothing } from "./log.js";\nexport const text = "a";\n'},
     "text.js:1: nothing not exported by log.js"),
    ("modules importing each other", {"log.js": 'import { text } from "./text.js";\nexport const log = [];\n'},
     "modules that import each other"),
    ("export default", {"text.js": 'export default "a";\n'}, "text.js:1: a form of import or export"),
    ("export of a list", {"text.js": 'const text = "a";\nexport { text };\n'}, "text.js:2: a form of import or export"),
    ("an import of everything", {"text.js": 'import * as all from "./log.js";\nexport const text = "a";\n'},
     "text.js:1: a form of import or export"),
]


def bundle(folder, modules):
    source, output = folder / "source", folder / "output"
    source.mkdir()
    output.mkdir()
    for name, text in modules.items():
        (source / name).write_text(text)
    (output / "outside.mjs").write_text(OUTSIDE)
    run = subprocess.run([sys.executable, "-B", BUNDLE, str(source), str(output), "first.js", "second.js"],
                         capture_output=True, text=True)
    return run, output


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        run, output = bundle(pathlib.Path(work), MODULES)
        if run.returncode != 0:
            failures.append(f"refused the page's forms: {run.stderr}")
        else:
            joined = ["log.js", "counter.js", "text.js", "first.js"]
            if sorted(p.name for p in output.iterdir()) != ["first.js", "outside.mjs", "second.js"]:
                failures.append(f"wrote {sorted(p.name for p in output.iterdir())}")
            evaluated = subprocess.run(["node", "--input-type=module", "-e",
                                        f'import {{ result }} from "{output}/second.js"; console.log(result);'],
                                       capture_output=True, text=True)
            expected = "counter text first second,1a,2,outside"
            if evaluated.stdout.strip() != expected:
                failures.append(f"the joined files ran as {evaluated.stdout.strip() or evaluated.stderr}, not {expected}")
            first = (output / "first.js").read_text()
            if [line for line in first.splitlines() if line[3:] in joined] != [f"// {m}" for m in joined]:
                failures.append("first.js does not hold its modules in the order they run")
    for what, changed, words in REFUSED:
        with tempfile.TemporaryDirectory() as work:
            run, output = bundle(pathlib.Path(work), {**MODULES, **changed})
            lines = run.stderr.strip().splitlines()
            written = [p.name for p in output.iterdir() if p.name != "outside.mjs"]
            if run.returncode == 0 or len(lines) != 1 or words not in lines[0] or written:
                failures.append(f"{what}: exit {run.returncode}, said {run.stderr!r}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
