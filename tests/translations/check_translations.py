#!/usr/bin/env python3
"""The translations are whole and current: every text the sources mark is in
every .ts, translated in full (each plural form), with the placeholders,
shortcut marks and line breaks of its English, and --help within 80
columns in every language."""

import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET
from pathlib import Path

# Plural forms per language, as Qt counts them (a fact of Qt's, not our
# list of languages, which the build gives).
FORMS = {"de": 2, "fr": 2, "es": 2, "pt_BR": 2, "it": 2, "tr": 1, "ru": 3, "pl": 3,
         "zh_CN": 1, "ja": 1, "ko": 1, "ar": 6}
HELP_START = "Extracts archives, or opens the window"


def messages(path):
    """(context, source, comment) -> (numerus, [translations], type) of a .ts."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment"))
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            found[key] = (message.get("numerus") == "yes", forms, translation.get("type"))
    return found


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


def marks(text):
    return sorted(set(re.findall(r"%[1-9n]", text)))


def problems_of(language, found):
    problems = []
    for (context, source, _), (numerus, forms, kind) in found.items():
        where = f"{language} {context} {source[:50]!r}"
        if kind in ("unfinished", "vanished", "obsolete"):
            problems.append(f"{where}: {kind}")
            continue
        if numerus and len(forms) != FORMS[language]:
            problems.append(f"{where}: {len(forms)} plural forms, not {FORMS[language]}")
        for form in forms:
            if not form.strip():
                problems.append(f"{where}: empty")
                continue
            want, got = marks(source), marks(form)
            # (Arabic writes one and two in words, without the number.)
            if numerus and language == "ar":
                want, got = [m for m in want if m != "%n"], [m for m in got if m != "%n"]
            if want != got:
                problems.append(f"{where}: placeholders {got}, not {want}")
            if ("&" in source.replace("&&", "")) != ("&" in form.replace("&&", "")):
                problems.append(f"{where}: shortcut mark")
            if source.startswith(HELP_START):
                for line in form.split("\n"):
                    if columns(line) > 80:
                        problems.append(f"{where}: help line of {columns(line)} columns: {line}")
            elif source.count("\n") != form.count("\n"):
                problems.append(f"{where}: line breaks")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--aliases", required=True)
    parser.add_argument("--ts-dir", required=True, type=Path)
    parser.add_argument("--languages", required=True, help="the build's, blank-separated")
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args()
    problems = []
    with tempfile.TemporaryDirectory() as work:
        for language in args.languages.split():
            if language not in FORMS:
                problems.append(f"{language}: its plural forms are not in FORMS")
                continue
            committed = args.ts_dir / f"ombrelkastavel_{language}.ts"
            current = Path(work) / committed.name
            shutil.copy(committed, current)
            subprocess.run([args.lupdate, "-silent", "-no-obsolete", "-tr-function-alias",
                            args.aliases, *args.sources, "-ts", str(current)], check=True)
            before, after = messages(committed), messages(current)
            for key in after.keys() - before.keys():
                problems.append(f"{language}: not in the .ts yet (build update_translations): {key[1]!r}")
            for key in before.keys() - after.keys():
                problems.append(f"{language}: no longer in the sources: {key[1]!r}")
            problems += problems_of(language, before)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
