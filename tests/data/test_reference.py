#!/usr/bin/env python3
"""Checks on tools/primary_school_readings.txt, the readings taught in
primary school that every answer of the level files is made of.  Needs the
Debian package kanjidic-xml.

usage: test_reference.py SOURCE_DIR
"""

import os
import sys
import unittest

sources = None

# The kanji each year teaches (学年別漢字配当表, 2020).
PER_YEAR = {1: 80, 2: 160, 3: 200, 4: 202, 5: 193, 6: 191}
# Readings of the table that KANJIDIC2 does not list.
NOT_IN_KANJIDIC = {("速", "はやまる"), ("務", "つとまる"), ("中", "じゅう")}


class Reference(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.kanjidic = sources.read_kanjidic(sources.KANJIDIC)
        cls.taught, cls.words = sources.read_reference(sources.REFERENCE)

    def test_names_every_kanji_taught(self):
        school = {c: k.grade for c, k in self.kanjidic.items() if k.grade in PER_YEAR}
        self.assertEqual(len(self.taught), 1026)
        self.assertEqual(set(self.taught), set(school))
        for year, count in PER_YEAR.items():
            with self.subTest(year=year):
                self.assertEqual(sum(1 for c in self.taught if school[c] == year), count)

    def test_readings(self):
        for literal, readings in self.taught.items():
            listed = {(r.kind, r.stem, r.okurigana) for r in self.kanjidic[literal].readings}
            wholes = {(r.kind, r.whole) for r in self.kanjidic[literal].readings}
            shown = [r.shown() for r in readings]
            with self.subTest(kanji=literal, readings=" ".join(shown)):
                self.assertEqual(len(set(shown)), len(shown), "a reading twice")
                for r in readings:
                    if (literal, r.whole) in NOT_IN_KANJIDIC:
                        self.assertNotIn((r.kind, r.whole), wholes)
                        continue
                    # Okurigana where KANJIDIC puts them: ちい.さい, not ち.いさい.
                    self.assertIn(r.key, listed, r.shown())

    def test_kanji_without_a_reading_of_their_own(self):
        # Children read them only in the prefecture names.
        self.assertEqual(sorted(c for c, rs in self.taught.items() if not rs),
                         sorted("阪岐滋媛"))

    def test_words_read_as_a_whole(self):
        self.assertEqual(len(self.words), 12)
        for word, kana in self.words.items():
            with self.subTest(word=word):
                self.assertTrue(all(c in self.taught for c in word), "kanji taught at school")
                self.assertTrue(all("ぁ" <= c <= "ゖ" for c in kana), kana)
        for literal in "阪岐滋媛":
            self.assertTrue(any(literal in w for w in self.words), literal)


if __name__ == "__main__":
    sys.path.insert(0, os.path.join(sys.argv.pop(1), "tools"))
    from levelgen import sources
    unittest.main()
