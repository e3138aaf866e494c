#!/usr/bin/python3
"""The page's texts, made from the game's translation files when the page is
built: one JavaScript module whose `texts` maps a language to
{context: {Hungarian source: text}}. Hungarian, the source language, maps
each text to itself, so a text missing from a translation shows as the game
writes it.

    texts.py OUTPUT.js I18N-DIR
"""

import json
import pathlib
import sys
import xml.etree.ElementTree as ElementTree


def texts_of(ts_file):
    table = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") not in ("unfinished", "obsolete", "vanished")
            text = translation.text if finished and translation.text else source
            table.setdefault(name, {})[source] = text
    return table


def main(argv):
    output, folder = pathlib.Path(argv[1]), pathlib.Path(argv[2])
    languages = {}
    for ts_file in sorted(folder.glob("zardavi_*.ts")):
        language = ts_file.stem.split("_", 1)[1]
        languages[language] = texts_of(ts_file)
    if "hu" not in languages:
        languages["hu"] = {context: {source: source for source in texts} for context, texts in
                           next(iter(languages.values())).items()}
    output.write_text("// Made by web/texts.py from i18n/*.ts: do not edit.\nexport const texts = "
                      + json.dumps(languages, ensure_ascii=False, sort_keys=True) + ";\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
