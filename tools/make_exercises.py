#!/usr/bin/env python3
"""Writes the bundled exercise files (.eal) and their notes (.txt) under
data/Exercises/<name>/ from the data modules in tools/exercises/. The files
are the product; the modules are their source, so a file is never edited by
hand.

  make_exercises.py [module ...]   write all topics, or those of the modules
  make_exercises.py --check        write them all to a scratch folder and
                                   fail unless data/Exercises matches
"""
import filecmp
import importlib
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from exercises import MODULES, build  # noqa: E402


def run(modules):
    for m in modules:
        importlib.import_module("exercises." + m).build()
    if modules == MODULES:
        build.check_shared_questions()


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


def main(argv):
    try:
        if argv == ["--check"]:
            return check()
        run(argv or MODULES)
    except build.ExerciseError as e:
        print("error:", e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
