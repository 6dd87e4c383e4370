#!/usr/bin/env python3
"""Writes the bundled exercise files (.eal) and their notes (.txt) under
data/Exercises/<name>/ from the data modules in tools/exercises/. The files
are the product; the modules are their source, so a file is never edited by
hand.

  make_exercises.py [module ...]   write all topics, or those of the modules
  make_exercises.py --check        write them all to a scratch folder and
                                   fail unless data/Exercises matches
  make_exercises.py --spell [module ...]
                                   check the spelling of what a learner
                                   reads as right (hunspell, en_GB; en_US
                                   too in the US English topics)
"""
import filecmp
import importlib
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from exercises import MODULES, build  # noqa: E402


def run(modules):
    """Writes the topics of the modules; a module with a fault is reported
    and the others still written."""
    faults = []
    for m in modules:
        try:
            importlib.import_module("exercises." + m).build()
        except build.ExerciseError as e:
            faults.append("%s: %s" % (m, e))
    if modules == MODULES:
        try:
            build.check_shared_questions()
        except build.ExerciseError as e:
            faults.append(str(e))
    if faults:
        raise build.ExerciseError("\n".join(faults))


def check():
    with tempfile.TemporaryDirectory() as tmp:
        build.out_root = Path(tmp)
        run(MODULES)
        stale = []
        for f in sorted(Path(tmp).rglob("*")):
            if f.is_file():
                rel = f.relative_to(tmp)
                there = build.ROOT / rel
                if not there.is_file() or not filecmp.cmp(f, there, shallow=False):
                    stale.append(str(rel))
        for f in sorted(build.ROOT.rglob("*")):
            if f.suffix.lower() in (".eal", ".txt") and not (Path(tmp) / f.relative_to(build.ROOT)).is_file():
                stale.append(str(f.relative_to(build.ROOT)) + " (no source)")
    if stale:
        print("data/Exercises differs from its source; run tools/make_exercises.py:")
        for s in stale:
            print("  " + s)
        return 1
    return 0


ALLOWED = Path(__file__).resolve().parent / "exercises" / "allowed_words.txt"


def unknown_words(words, dictionary):
    """The words hunspell does not know in that dictionary."""
    out = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(words),
                         capture_output=True, text=True, encoding="cp1252", check=True).stdout
    return set(out.split())


def spell(modules):
    with tempfile.TemporaryDirectory() as tmp:
        build.out_root = Path(tmp)
        run(modules)
    allowed = set()
    if ALLOWED.is_file():
        allowed = {w.strip() for w in ALLOWED.read_text(encoding="utf-8").split("\n")
                   if w.strip() and not w.startswith("#")}
    bad = []
    for name, texts in build.spelling.items():
        words = set()
        for t in texts:
            words |= {w.strip("'") for w in re.findall(r"[A-Za-z\xc0-\xff'-]+", t)}
        # An affix as a note writes it ("-ed", "un-") is no word to look up.
        words = {w for w in words if w and not w.startswith("-") and not w.endswith("-") and w not in allowed}
        for part in {p for w in words for p in w.split("-") if p}:
            words.add(part)
        words = {w for w in words if "-" not in w}
        unknown = unknown_words(sorted(words), "en_GB")
        if name.startswith("US English"):
            unknown &= unknown_words(sorted(unknown), "en_US")
        if unknown:
            bad.append("%s: %s" % (name, ", ".join(sorted(unknown))))
    if bad:
        print("words no dictionary knows (mend them, or add a proper name to "
              "tools/exercises/allowed_words.txt):")
        for b in bad:
            print("  " + b)
        return 1
    return 0


def main(argv):
    try:
        if argv == ["--check"]:
            return check()
        if argv[:1] == ["--spell"]:
            return spell(argv[1:] or MODULES)
        run(argv or MODULES)
    except build.ExerciseError as e:
        print("error:", e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
