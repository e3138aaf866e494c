#!/usr/bin/python3
"""The page's modules joined, when the page is built, into one file for each
entry module: the browser then asks for two scripts, not twenty, and the
page's first frame waits for the one that draws it, not for the round trips
of each module it imports. The modules stay small files in web/page/.

    bundle.py SOURCE-DIR OUTPUT-DIR ENTRY [ENTRY ...]

Each ENTRY (early.js, main.js) becomes OUTPUT-DIR/ENTRY: the modules it
imports that no earlier ENTRY's file holds, in the order the browser would
run them, then ENTRY itself, then one export of every name they export. What
an earlier ENTRY's file holds is imported from that file, so that each
module runs once and its state is one.

Only the forms the page's modules use are taken, and anything else is
refused in one line, rather than joined into a file that behaves otherwise:
  import { a, b } from "./m.js";          m.js in SOURCE-DIR
  import name from "./other.mjs";         a file not in SOURCE-DIR, kept as is
  export function|async function|class|const|let NAME ...
A name declared at the top of two joined modules is refused, as is an
import of a name its module does not export, or modules importing each other.
"""

import pathlib
import re
import sys

NAMED_IMPORT = re.compile(r'^import \{([^}]*)\} from "\./([\w.]+)";$')
DEFAULT_IMPORT = re.compile(r'^import (\w+) from "\./([\w.]+)";$')
EXPORT = re.compile(r"^export (?=(?:async function|function|class|const|let) )")
DECLARED = re.compile(r"^(?:export )?(?:async function|function|class|const|let|var) (\w+)")


class Refused(Exception):
    pass


class Module:
    def __init__(self, folder, name):
        self.name = name
        self.imports = []  # (module name, [names]) of modules in the folder
        self.kept = []     # import lines of files outside it, as they are
        self.body = []
        self.exports = []
        self.declared = []
        path = folder / name
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{name}:{number}"
            named, default = NAMED_IMPORT.match(line), DEFAULT_IMPORT.match(line)
            if named and (folder / named.group(2)).is_file():
                names = [n.strip() for n in named.group(1).split(",") if n.strip()]
                if not all(re.fullmatch(r"\w+", n) for n in names):
                    raise Refused(f"{where}: an import that renames ({line})")
                self.imports.append((named.group(2), names, where))
                continue
            if (named or default) and not (folder / (named or default).group(2)).is_file():
                self.kept.append(line)
                continue
            if line.startswith(("import", "export")) and not EXPORT.match(line):
                raise Refused(f"{where}: a form of import or export the bundle does not take ({line})")
            declared = DECLARED.match(line)
            if declared:
                self.declared.append(declared.group(1))
                if EXPORT.match(line):
                    self.exports.append(declared.group(1))
            self.body.append(EXPORT.sub("", line))


def load(folder, entry, modules, path=()):
    """The modules `entry` needs, entry last, in the order they run."""
    if entry in path:
        raise Refused(f"{' -> '.join(path + (entry,))}: modules that import each other")
    if entry not in modules:
        modules[entry] = Module(folder, entry)
    order = []
    for imported, _, _ in modules[entry].imports:
        order += [m for m in load(folder, imported, modules, path + (entry,)) if m not in order]
    return order + [entry]


def bundle(folder, entries):
    """{entry: the text of its file}."""
    modules, placed, files = {}, {}, {}
    for entry in entries:
        joined = [m for m in load(folder, entry, modules) if m not in placed]
        for name in joined:
            placed[name] = entry
        declared = {}
        for name in joined:
            for thing in modules[name].declared:
                if thing in declared:
                    raise Refused(f"{thing}: declared in both {declared[thing]} and {name}")
                declared[thing] = name
        kept, from_earlier, text = [], {}, []
        for name in joined:
            module = modules[name]
            for imported, names, where in module.imports:
                missing = [n for n in names if n not in modules[imported].exports]
                if missing:
                    raise Refused(f"{where}: {', '.join(missing)} not exported by {imported}")
                if placed[imported] != entry:
                    from_earlier.setdefault(placed[imported], set()).update(names)
            kept += [line for line in module.kept if line not in kept]
            text.append(f"// {name}\n" + "\n".join(module.body).strip("\n") + "\n")
        head = kept + [f'import {{ {", ".join(sorted(names))} }} from "./{earlier}";'
                       for earlier, names in from_earlier.items()]
        exported = sorted(n for name in joined for n in modules[name].exports)
        files[entry] = ("// Joined by web/bundle.py from web/page/: do not edit.\n"
                        + "".join(line + "\n" for line in head) + "\n" + "\n".join(text)
                        + (f"\nexport {{ {', '.join(exported)} }};\n" if exported else ""))
    return files


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: bundle.py SOURCE-DIR OUTPUT-DIR ENTRY [ENTRY ...]")
    source, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    try:
        files = bundle(source, sys.argv[3:])
    except (Refused, OSError, UnicodeDecodeError) as problem:
        sys.exit(f"bundle.py: {problem}")
    for entry, text in files.items():
        (output / entry).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
