#!/usr/bin/env python3
"""Rebuild the level files data/1gkanji.dat ... data/6gkanji.dat and their
review report, data/review.ja.md and data/review.en.md.

The answer of each kanji is what a child of that year learns first, made
only of readings taught in primary school: the main on reading in katakana
and the kun word in hiragana, joined by "・" (セイ・いきる), or one of them
alone where no pair fits.  The rules live in levelgen/rules.py, each with
the reason the report gives; levelgen/__init__.py says where the rest is.
The output depends on nothing but the four sources (levelgen/sources.py),
so running the script again must reproduce the committed data.

  python3 tools/make_level_files.py --out data       # the six files and the review
  python3 tools/make_level_files.py --report ja      # the review on the terminal
"""

import argparse
import io
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen import files, report, sources  # noqa: E402
from levelgen.levels import build  # noqa: E402

REVIEW = "review.%s.md"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--kanjidic", default=sources.KANJIDIC, help="KANJIDIC2 XML, gzipped")
    parser.add_argument("--edict", default=sources.EDICT, help="EDICT, EUC-JP")
    parser.add_argument("--out", help="folder to write the level files and the review into")
    parser.add_argument("--report", nargs="?", const="en", choices=report.LANGUAGES,
                        help="print the review: why each answer, and the pairs the quiz keeps "
                             "apart (en, or ja)")
    args = parser.parse_args(argv)
    levels, problems = build(args.kanjidic, args.edict)
    if args.report:
        report.report(levels, sys.stdout, args.report)
    for problem in problems:
        print("error: " + problem, file=sys.stderr)
    if problems:
        return 1
    files.check(levels)
    if args.out:
        files.write(levels, args.out)
        for lang in report.LANGUAGES:
            text = io.StringIO()
            report.report(levels, text, lang)
            with open(os.path.join(args.out, REVIEW % lang), "w", encoding="utf-8",
                      newline="\n") as f:
                f.write(text.getvalue())
    return 0


if __name__ == "__main__":
    sys.exit(main())
