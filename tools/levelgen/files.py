"""The level files as the quiz reads them: code page 932, "kanji,answer" a
line, CRLF line ends, and the limits the quiz and its checker hold them to."""

import os

from .kana import SEP, is_kana
from .rules import MAX_ANSWER

EXPECTED_COUNTS = {1: 80, 2: 160, 3: 200, 4: 201, 5: 194, 6: 191}
MAX_ENTRIES = 201


def check(levels):
    """Refuses levels the quiz would not take as they are."""
    for level, entries in levels.items():
        if len(entries) != EXPECTED_COUNTS[level] or len(entries) > MAX_ENTRIES:
            raise SystemExit("level %d has %d entries" % (level, len(entries)))
        answers = [e.answer for e in entries]
        if len(set(answers)) != len(answers):
            raise SystemExit("level %d repeats an answer" % level)
        for e in entries:
            # Kana only: no comma or quote to upset the reader, and never
            # the kanji itself to give the answer away.
            if len(e.answer) > MAX_ANSWER or not all(is_kana(c) or c == SEP for c in e.answer):
                raise SystemExit("unfit answer %s for %s" % (e.answer, e.literal))


def encode(entries):
    """Code page 932 text, "kanji,answer" a line, CRLF line ends so that
    Notepad and every other editor a teacher may use shows the lines."""
    return "".join("%s,%s\r\n" % entry for entry in entries).encode("cp932")


def file_name(level):
    return "%dgkanji.dat" % level


def write(levels, folder):
    os.makedirs(folder, exist_ok=True)
    for level, entries in levels.items():
        with open(os.path.join(folder, file_name(level)), "wb") as f:
            f.write(encode([(e.literal, e.answer) for e in entries]))
