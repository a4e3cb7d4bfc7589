#!/usr/bin/env python3
"""Unit tests of the level-file generator on small hand-made dictionaries.

usage: test_make_level_files.py SOURCE_DIR
"""

import sys
import unittest

gen = None


def kanji(literal, on, kun, grade=1, strokes=1, freq=None):
    return gen.Kanji(literal, grade, strokes, freq, gen.make_readings(on, kun))


def dictionary():
    table = [
        ("学", ["ガク"], ["まな.ぶ"]),
        ("校", ["コウ"], []),
        ("生", ["セイ", "ショウ"], ["い.きる", "い.かす", "い.ける", "う.まれる", "なま"]),
        ("花", ["カ"], ["はな"]),
        ("見", ["ケン"], ["み.る", "み.える", "み.せる"]),
        ("受", ["ジュ"], ["う.ける"]),
        ("付", ["フ"], ["つ.ける", "つ.く"]),
        ("人", ["ジン", "ニン"], ["ひと", "-り"]),
        ("病", ["ビョウ"], ["や.む"]),
        ("院", ["イン"], []),
        ("一", ["イチ", "イツ"], ["ひと-", "ひと.つ"]),
    ]
    return {c: kanji(c, on, kun) for c, on, kun in table}


def used(word, kana, kanji_table):
    """Each alignment as text: 学=がく/ガク."""
    return sorted(" ".join("%s=%s" % (word[i], form) for i, _, form in a)
                  for a in gen.readings_in_word(word, kana, kanji_table))


class ReadingsInWord(unittest.TestCase):

    def test_alignments(self):
        cases = [
            # word, kana, expected alignments
            ("学校", "がっこう", ["学=がっ 校=こう"]),                 # doubled consonant
            ("生きる", "いきる", ["生=い"]),                           # okurigana follows
            ("生け花", "いけばな", ["生=い 花=ばな"]),                 # rendaku
            ("受付", "うけつけ", ["受=うけ 付=つけ"]),                 # okurigana left out
            ("人々", "ひとびと", ["人=ひと 々=びと"]),                 # repeat mark
            ("学", "がっ", []),                                        # no doubling at the end
            ("学校", "がっこ", []),                                    # kana too short
            ("今日", "きょう", []),                                    # unknown kanji
            ("学生", "がくせい", ["学=がく 生=せい"]),
        ]
        table = dictionary()
        for word, kana, expected in cases:
            with self.subTest(word=word, kana=kana):
                self.assertEqual(used(word, kana, table), expected)

    def test_okurigana_picks_the_reading(self):
        table = dictionary()
        found = {r.whole for a in gen.readings_in_word("生きる", "いきる", table) for _, r, _ in a}
        self.assertEqual(found, {"いきる"})
        # 見つける drops the okurigana of 見る: any reading of the stem fits.
        found = {r.whole for a in gen.readings_in_word("見つける", "みつける", table) for _, r, _ in a}
        self.assertEqual(found, {"みる", "みえる", "みせる"})


class Votes(unittest.TestCase):

    def test_votes_are_shared_and_counted(self):
        table = dictionary()
        words = [("生きる", "いきる"), ("生き物", "いきもの"), ("学生", "がくせい"),
                 ("生", "なま"), ("一生", "いっしょう"), ("今日", "きょう")]
        table["物"] = kanji("物", ["ブツ"], ["もの"])
        votes = gen.count_readings(words, table, {"生"})["生"]
        self.assertEqual(votes[("kun", "い", "きる")], 2.0)
        self.assertEqual(votes[("on", "せい", "")], 1.0)
        self.assertEqual(votes[("on", "しょう", "")], 1.0)
        self.assertEqual(votes[("kun", "なま", "")], 1.0)
        self.assertNotIn(("kun", "い", "かす"), votes)


class Candidates(unittest.TestCase):

    def votes(self, k, counts):
        return {r.key: counts.get(r.stem + r.okurigana, 0.0) for r in k.readings}

    def test_answers(self):
        cases = [
            # on, kun, votes by reading, expected candidates
            (["セイ", "ショウ"], ["い.きる", "う.まれる"],
             {"せい": 90, "しょう": 13, "いきる": 12, "うまれる": 2},
             ["セイ・いきる", "セイ・うまれる", "ショウ・いきる"]),
            # the first listed reading stays unless another is far more used
            (["ボク", "モク"], ["き"], {"ぼく": 2, "もく": 13, "き": 20},
             ["モク・き", "ボク・き"]),
            (["ダイ", "タイ"], ["おお.きい"], {"だい": 68, "たい": 71, "おおきい": 3},
             ["ダイ・おおきい", "タイ・おおきい"]),
            # a prefix-only reading is shown by its whole word
            (["イチ"], ["ひと-", "ひと.つ"], {"いち": 155, "ひと": 29, "ひとつ": 2},
             ["イチ・ひとつ"]),
            # rare readings are left out
            (["コウ"], ["くら"], {"こう": 32}, ["コウ"]),
            (["ト"], ["はたけ"], {"はたけ": 3}, ["はたけ"]),
            # too long for the choice box: the kun word alone
            (["コウ"], ["かんが.える"], {"こう": 11, "かんがえる": 3}, ["かんがえる"]),
            # no kun reading: the second on reading joins the first
            (["チョウ", "テイ"], [], {"ちょう": 5, "てい": 3}, ["チョウ", "チョウ・テイ"]),
            # nothing common at all
            (["シ"], ["いばら"], {}, []),
        ]
        for on, kun, counts, expected in cases:
            with self.subTest(on=on, kun=kun):
                k = kanji("字", on, kun)
                self.assertEqual(gen.candidates(k, self.votes(k, counts)), expected)

    def test_numbers_take_their_counting_form(self):
        k = kanji("三", ["サン"], ["み", "み.つ", "みっ.つ"])
        self.assertEqual(gen.candidates(k, self.votes(k, {"さん": 47, "み": 3, "みっつ": 1})),
                         ["サン・みっつ"])
        # Outside the numbers つ is an ordinary okurigana: 建 is たてる.
        k = kanji("建", ["ケン"], ["た.てる", "た.つ"])
        self.assertEqual(gen.candidates(k, self.votes(k, {"けん": 17, "たてる": 4, "たつ": 1})),
                         ["ケン・たてる"])


class Settle(unittest.TestCase):

    def test_settle(self):
        cases = [
            ("no clash", [("一", ["イチ"]), ("二", ["ニ"])], {"一": "イチ", "二": "ニ"}, []),
            ("the kanji without other choices keeps the answer",
             [("丁", ["チョウ", "チョウ・テイ"]), ("帳", ["チョウ"])],
             {"丁": "チョウ・テイ", "帳": "チョウ"}, []),
            ("a move that clashes again moves on",
             [("甲", ["ア", "イ", "ウ"]), ("乙", ["ア"]), ("丙", ["イ"])],
             {"甲": "ウ", "乙": "ア", "丙": "イ"}, []),
            ("no way out is reported",
             [("感", ["カン"]), ("漢", ["カン"]), ("館", ["カン"])],
             {"感": "カン", "漢": "カン", "館": "カン"}, [["感", "漢", "館"]]),
        ]
        for name, entries, answers, clashes in cases:
            with self.subTest(name):
                got, stuck = gen.settle(entries)
                self.assertEqual(got, answers)
                self.assertEqual(stuck, clashes)


class WordAnswer(unittest.TestCase):

    def test_word_answer(self):
        table = dictionary()
        common = {"病院": ["びょういん"], "学校": ["がっこう"], "学生": ["がくせい"]}
        cases = [
            ("院", "病院", "びょうイン"),
            ("学", "学生", "ガクせい"),
            ("学", "学校", None),     # 学 is がっ there, not its reading
            ("院", "学生", None),     # the kanji is not in the word
            ("院", "院長", None),     # not a common word
        ]
        for literal, word, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(gen.word_answer(literal, word, table, common), expected)


class Encode(unittest.TestCase):

    def test_encode(self):
        raw = gen.encode([("一", "イチ・ひとつ"), ("畑", "はたけ")])
        self.assertEqual(raw, "一,イチ・ひとつ\r\n畑,はたけ\r\n".encode("cp932"))
        self.assertEqual(raw[:2], b"\x88\xea")   # 一 in code page 932


if __name__ == "__main__":
    sys.path.insert(0, sys.argv.pop(1) + "/tools")
    import make_level_files as gen
    unittest.main()
