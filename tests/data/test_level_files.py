#!/usr/bin/env python3
"""Checks on the shipped level files data/1gkanji.dat ... 6gkanji.dat: their
format and limits, that every answer is made of readings taught in primary
school (tools/primary_school_readings.txt), and that the answers keep the
generator's rules: the main on reading wherever it is free, no kun reading a
child reads as another word, no kun-only answer inside another, and no word
whose other kanji is asked in the same file unless the review says why.
Needs the Debian packages kanjidic-xml, which tells which readings are bare
prefixes or suffixes, and edict.

usage: test_level_files.py SOURCE_DIR
"""

import io
import os
import re
import sys
import unittest
import unicodedata

SOURCE_DIR = None
kana = levels = report = rules = sources = None

# Year 4 teaches 202 kanji but a file holds 201: 阜 moved to year 5.
EXPECTED = {1: 80, 2: 160, 3: 200, 4: 201, 5: 194, 6: 191}
MAX_ANSWER = 7
SEP = "・"
GODAN = dict(zip("うくぐすつぬぶむる", "いきぎしちにびみり"))


def read_level(level):
    with open(os.path.join(SOURCE_DIR, "data", "%dgkanji.dat" % level), "rb") as f:
        return f.read()


def entries(raw):
    """[(prompt, answer)] of a file in the layout the generator writes."""
    text = raw.decode("cp932")
    assert text.endswith("\r\n"), "the last line ends in CRLF"
    return [tuple(line.split(",")) for line in text[:-2].split("\r\n")]


_sources = []


def shipped_sources():
    """The generator's reading of the dictionaries, read once."""
    if not _sources:
        _sources.append(sources.Sources())
    return _sources[0]


def all_entries():
    return [(level, p, a) for level in EXPECTED for p, a in entries(read_level(level))]


def is_katakana(text):
    return bool(text) and all("ァ" <= c <= "ヺ" or c == "ー" for c in text)


def is_hiragana(text):
    return bool(text) and all("ぁ" <= c <= "ゖ" for c in text)


def common_word_kana(path, words):
    """{word: [kana]} of the given words among EDICT's common entries."""
    found = {}
    with open(path, encoding="euc_jp") as f:
        for line in f:
            word, _, rest = line.partition(" [")
            if word in words and "/(P)/" in line:
                found.setdefault(word, []).append(rest.split("]", 1)[0])
    return found


class Readings:
    """What the answer check knows of one kanji: its taught readings and
    KANJIDIC's readings."""

    def __init__(self, taught, kanjidic):
        self.on = {kana.to_katakana(t.whole) for t in taught if t.kind == "on"}
        self.kun = set()
        for t in taught:
            if t.kind != "kun":
                continue
            self.kun.add(t.whole)
            # The noun a godan verb makes of its stem is the same reading:
            # す.く in 好き.
            if t.okurigana and t.okurigana[-1] in GODAN:
                self.kun.add(t.stem + t.okurigana[:-1] + GODAN[t.okurigana[-1]])
            # The table writes some readings without their okurigana (異
            # こと, as in 異なる); KANJIDIC gives it.
            if not t.okurigana:
                self.kun |= {r.whole for r in kanjidic if r.kind == "kun" and r.stem == t.whole}
        wholes = {}
        for r in kanjidic:
            text = kana.to_katakana(r.whole) if r.kind == "on" else r.whole
            wholes.setdefault(text, []).append(r)
        self.affixes = {text for text, rs in wholes.items() if all(r.affix for r in rs)}


class ShippedLevelFiles(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.sources = shipped_sources()
        cls.kanjidic = cls.sources.school
        cls.whole_words = cls.sources.whole_words
        cls.overrides = sources.read_overrides(sources.OVERRIDES)
        cls.readings = {c: Readings(k.taught, k.readings) for c, k in cls.kanjidic.items()}
        words = {o.answer for o in cls.overrides.values() if o.is_word}
        cls.word_kana = common_word_kana(sources.EDICT, words)
        for word, spelt in cls.whole_words.items():
            cls.word_kana.setdefault(word, []).append(spelt)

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
        prompts = [p for _, p, _ in all_entries()]
        self.assertEqual(len(prompts), 1026)
        self.assertEqual(set(prompts), set(self.readings))
        for level, prompt, _ in all_entries():
            with self.subTest(prompt=prompt):
                self.assertEqual(level, 5 if prompt == "阜" else self.kanjidic[prompt].grade)

    def test_placement(self):
        year4 = [p for p, _ in entries(read_level(4))]
        year5 = [p for p, _ in entries(read_level(5))]
        self.assertNotIn("阜", year4)
        self.assertIn("阜", year5)
        # The first entry is the first question a child sees.
        self.assertEqual(entries(read_level(1))[0], ("一", "イチ・ひとつ"))

    def test_every_part_is_a_taught_reading(self):
        for level, prompt, answer in all_entries():
            with self.subTest(prompt=prompt, answer=answer):
                override = self.overrides.get(prompt)
                if override and override.is_word:
                    self.check_word(level, prompt, answer, override.answer)
                else:
                    self.check_parts(prompt, answer)

    def check_parts(self, prompt, answer):
        """ショウ, ちいさい or セイ・いきる: an on reading, a kun word, or
        both, or two on readings; never a bare prefix or suffix."""
        known = self.readings[prompt]
        parts = answer.split(SEP)
        self.assertLessEqual(len(parts), 2)
        self.assertFalse(len(parts) == 2 and is_hiragana(parts[0]), "the on reading comes first")
        self.assertFalse(len(parts) == 2 and all(is_hiragana(p) for p in parts), "one kun word")
        for part in parts:
            if is_katakana(part):
                self.assertIn(part, known.on, "not an on reading taught in primary school")
            else:
                self.assertTrue(is_hiragana(part), "a word in kana and katakana needs an override")
                self.assertIn(part, known.kun, "not a kun reading taught in primary school")
            self.assertNotIn(part, known.affixes, "a bare prefix or suffix")

    def check_word(self, level, prompt, answer, word):
        """びょうイン for 院: the word's kana, the kanji's own part in
        katakana and one of its taught on readings; a word read as a whole
        (大阪 おおさか) where the kanji has no reading of its own."""
        self.assertIn(prompt, word)
        self.assertIn(kana.to_hiragana(answer), self.word_kana.get(word, []),
                      "not the reading of %s" % word)
        own = re.findall("[ァ-ヺー]+", answer)
        if self.readings[prompt].on or word not in self.whole_words:
            self.assertEqual(len(own), 1, "one part in katakana, the kanji's own")
            self.assertIn(own[0], self.readings[prompt].on)
        else:
            self.assertEqual(own, [])
        for c in word:
            if not is_hiragana(c):
                self.assertIn(c, self.readings, "%s is a kanji taught in primary school" % c)


def fold(answer):
    """The readings of an answer, katakana read as hiragana."""
    return {kana.to_hiragana(part) for part in answer.split(SEP)}


class ShippedRules(unittest.TestCase):
    """The generator's rules, checked on the shipped files themselves."""

    @classmethod
    def setUpClass(cls):
        cls.sources = shipped_sources()
        cls.overrides = sources.read_overrides(sources.OVERRIDES)
        cls.files = {level: entries(read_level(level)) for level in EXPECTED}
        made, problems = levels.make_levels(cls.sources, cls.overrides)
        assert not problems, problems
        out = io.StringIO()
        report.report(made, out, "en")
        cls.report = out.getvalue().splitlines()

    def usable(self, prompt):
        return rules.usable(self.sources.school[prompt])[0]

    def test_main_on_reading_where_free(self):
        # 快 カイ, not こころよい; 考 かんがえる, for 公 is コウ.
        for level, rows in self.files.items():
            answers = dict(rows)
            for prompt, answer in rows:
                if prompt in self.overrides:
                    continue
                k = self.sources.school[prompt]
                choice = rules.choose(k, level, self.sources.usage)
                if not choice.ons:
                    continue
                # Young children meet the kanji first in its word where the
                # two do not fit together (小 ちいさい).
                if rules.candidates(choice)[0][1].code == "young_kun":
                    continue
                main = choice.ons[0].text
                with self.subTest(prompt=prompt, answer=answer):
                    taken = [p for p, a in answers.items() if a == main and p != prompt]
                    self.assertTrue(main in answer.split(SEP) or taken,
                                    "%s is free and fits" % main)

    def test_no_misread_kun_reading(self):
        # 真 シン, not シン・ま: ま reads as 間.
        for level, rows in self.files.items():
            for prompt, answer in rows:
                misread = self.sources.usage.misread.get(prompt, {})
                shown = {t.shown() for t in self.usable(prompt) if t.key in misread}
                others = [t for t in self.usable(prompt) if t.key not in misread]
                with self.subTest(prompt=prompt, answer=answer):
                    if others:
                        self.assertFalse(shown & set(answer.split(SEP)), misread)

    def test_kun_only_answers_inside_another(self):
        # 収 is not おさめる beside 納 ノウ・おさめる; 矢 や stays beside 夜
        # ヤ・よる, having no other reading, and the report says so.
        listed = {line.split()[2] for line in self.report if line.startswith("- inside: ")}
        found = set()
        for level, rows in self.files.items():
            for prompt, answer in rows:
                if not kana.is_katakana(answer) and all(kana.is_kana(c) for c in answer):
                    if any(q != prompt and fold(answer) < fold(a) for q, a in rows):
                        found.add(prompt)
                        with self.subTest(prompt=prompt, answer=answer):
                            self.assertEqual(len(self.usable(prompt)), 1,
                                             "a kun-only answer inside another's")
        self.assertEqual(found, listed)

    def test_same_file_words_are_reviewed(self):
        # 研 ケンきゅう while 究 is asked in year 3 too: only with the reason
        # it stays, and listed in the report.
        found = {}
        for level, rows in self.files.items():
            for prompt, _ in rows:
                override = self.overrides.get(prompt)
                if override and override.is_word:
                    same = [c for c in override.answer if c != prompt and c in self.sources.school
                            and sources.level_of(self.sources.school[c]) == level]
                    if same:
                        found[prompt] = override.stays
        listed = {line.split()[3]: line.partition("; stays: ")[2]
                  for line in self.report if line.startswith("- same-year word: ")}
        self.assertEqual(listed, found)
        for prompt, reason in found.items():
            with self.subTest(prompt=prompt):
                self.assertTrue(reason, "no reason why the word stays")


if __name__ == "__main__":
    SOURCE_DIR = sys.argv.pop(1)
    sys.path.insert(0, os.path.join(SOURCE_DIR, "tools"))
    from levelgen import kana, levels, report, rules, sources
    unittest.main()
