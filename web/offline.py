#!/usr/bin/python3
"""The page's service worker, made when the page is built: the template
(web/offline/sw.js) with the list of every file of the page's folder and a
hash of them all, so that each build whose files differ is a new worker
that keeps the new files.

    offline.py TEMPLATE SITE-DIR
"""

import hashlib
import json
import pathlib
import sys

WORKER = "sw.js"


def page_files(site):
    return sorted(path.relative_to(site).as_posix() for path in site.rglob("*")
                  if path.is_file() and path.relative_to(site).as_posix() != WORKER)


def version_of(site, files):
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode("utf-8") + b"\0")
        digest.update((site / name).read_bytes())
        digest.update(b"\0")
    return digest.hexdigest()[:16]


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    template, site = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    files = page_files(site)
    if "index.html" not in files:
        print(f"{site}: no index.html: not the page's folder", file=sys.stderr)
        return 1
    # The page is asked for by its folder's address as well as by name.
    listed = ["./"] + files
    worker = (template.read_text(encoding="utf-8")
              .replace("@VERSION@", version_of(site, files))
              .replace("@FILES@", json.dumps(listed, ensure_ascii=False)))
    (site / WORKER).write_text(worker, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
