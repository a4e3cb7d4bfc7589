#!/usr/bin/env python3
"""Checks on the shipped level files data/1gkanji.dat ... 6gkanji.dat.

usage: test_level_files.py DATA_DIR
"""

import os
import sys
import unittest
import unicodedata

DATA_DIR = None

# Year 4 teaches 202 kanji but a file holds 201: 阜 moved to year 5.
EXPECTED = {1: 80, 2: 160, 3: 200, 4: 201, 5: 194, 6: 191}
MAX_ANSWER = 7


def read_level(level):
    with open(os.path.join(DATA_DIR, "%dgkanji.dat" % level), "rb") as f:
        return f.read()


def entries(raw):
    """[(prompt, answer)] of a file in the layout the generator writes."""
    text = raw.decode("cp932")
    assert text.endswith("\r\n"), "the last line ends in CRLF"
    return [tuple(line.split(",")) for line in text[:-2].split("\r\n")]


class ShippedLevelFiles(unittest.TestCase):

    def test_each_file(self):
        for level, count in EXPECTED.items():
            with self.subTest(level=level):
                raw = read_level(level)
                text = raw.decode("cp932")   # strict: undecodable bytes fail
                self.assertNotIn("\n", text.replace("\r\n", ""), "only CRLF line ends")
                rows = entries(raw)
                self.assertEqual(len(rows), count)
                for row in rows:
                    self.assertEqual(len(row), 2, row)
                    prompt, answer = row
                    self.assertEqual(len(prompt), 1, row)
                    self.assertTrue(unicodedata.name(prompt).startswith("CJK UNIFIED IDEOGRAPH"), row)
                    self.assertTrue(0 < len(answer) <= MAX_ANSWER, row)
                    for c in answer:
                        name = unicodedata.name(c)
                        self.assertTrue(name.startswith(("HIRAGANA", "KATAKANA")), row)
                answers = [a for _, a in rows]
                repeated = sorted({a for a in answers if answers.count(a) > 1})
                self.assertEqual(repeated, [], "answers repeated within the file")

    def test_all_kanji_once(self):
        prompts = [p for level in EXPECTED for p, _ in entries(read_level(level))]
        self.assertEqual(len(prompts), 1026)
        self.assertEqual(len(set(prompts)), 1026)

    def test_placement(self):
        year4 = [p for p, _ in entries(read_level(4))]
        year5 = [p for p, _ in entries(read_level(5))]
        self.assertNotIn("阜", year4)
        self.assertIn("阜", year5)
        # The first entry is the first question a child sees.
        self.assertEqual(entries(read_level(1))[0], ("一", "イチ・ひとつ"))


if __name__ == "__main__":
    DATA_DIR = sys.argv.pop(1)
    unittest.main()
