#!/usr/bin/env python3
"""Unit tests of the level-file generator on small hand-made dictionaries.

usage: test_make_level_files.py SOURCE_DIR
"""

import gzip
import io
import os
import sys
import tempfile
import unittest

gen = None


def kanji(literal, on, kun, taught="", grade=1, strokes=1, freq=None):
    """A kanji with KANJIDIC's readings (on, kun) and the reference's
    taught readings, written as in the reference file ("ショウ ちい.さい")."""
    k = gen.Kanji(literal, grade, strokes, freq, gen.make_readings(on, kun))
    k.taught = [gen.parse_taught(t) for t in taught.split()]
    return k


def readings():
    """literal -> readings, for spelling words."""
    table = [
        ("学", ["ガク"], ["まな.ぶ"]),
        ("校", ["コウ"], []),
        ("生", ["セイ", "ショウ"], ["い.きる", "い.かす", "い.ける", "う.まれる", "なま"]),
        ("花", ["カ"], ["はな"]),
        ("見", ["ケン"], ["み.る", "み.える", "み.せる"]),
        ("受", ["ジュ"], ["う.ける"]),
        ("付", ["フ"], ["つ.ける", "つ.く"]),
        ("人", ["ジン", "ニン"], ["ひと", "-り"]),
        ("病", ["ビョウ"], ["や.む", "やまい"]),
        ("院", ["イン"], []),
        ("一", ["イチ", "イツ"], ["ひと-", "ひと.つ"]),
        ("光", ["コウ"], ["ひか.る", "ひかり"]),
        ("物", ["ブツ"], ["もの"]),
        ("板", ["ハン", "バン"], ["いた"]),
        ("黒", ["コク"], ["くろ"]),
        ("鉄", ["テツ"], []),
    ]
    return {c: gen.make_readings(on, kun) for c, on, kun in table}


def used(word, kana, table):
    """Each alignment as text: 学=がく/ガク."""
    return sorted(" ".join("%s=%s" % (word[i], form) for i, _, form in a)
                  for a in gen.readings_in_word(word, kana, table))


def write(folder, name, text, encoding="utf-8"):
    path = os.path.join(folder, name)
    with open(path, "w", encoding=encoding) as f:
        f.write(text)
    return path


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
        table = readings()
        for word, kana, expected in cases:
            with self.subTest(word=word, kana=kana):
                self.assertEqual(used(word, kana, table), expected)

    def test_okurigana_picks_the_reading(self):
        table = readings()
        found = {r.whole for a in gen.readings_in_word("生きる", "いきる", table) for _, r, _ in a}
        self.assertEqual(found, {"いきる"})
        # 見つける drops the okurigana of 見る: any reading of the stem fits.
        found = {r.whole for a in gen.readings_in_word("見つける", "みつける", table) for _, r, _ in a}
        self.assertEqual(found, {"みる", "みえる", "みせる"})


class Votes(unittest.TestCase):

    def test_votes(self):
        table = readings()
        words = [("生きる", "いきる"), ("生き物", "いきもの"), ("学生", "がくせい"),
                 ("生", "なま"), ("一生", "いっしょう"), ("今日", "きょう"),
                 ("一つ", "ひとつ"), ("光", "ひかり"), ("光る", "ひかる"),
                 ("黒板", "こくばん"), ("鉄板", "てっぱん")]
        votes = gen.count_readings(words, table, {"生", "一", "光", "板"})
        cases = [
            # kanji, reading, votes
            ("生", ("kun", "い", "きる"), 2.0),
            ("生", ("on", "せい", ""), 1.0),
            ("生", ("on", "しょう", ""), 1.0),
            ("生", ("kun", "なま", ""), 1.0),
            ("生", ("kun", "い", "かす"), 0.0),
            # 一つ writes out the okurigana of ひと.つ: the prefix ひと gets nothing
            ("一", ("kun", "ひと", "つ"), 1.0),
            ("一", ("kun", "ひと", ""), 0.0),
            # 光 spells ひかり whole, not ひか.る without its okurigana
            ("光", ("kun", "ひかり", ""), 1.0),
            ("光", ("kun", "ひか", "る"), 1.0),
            # 黒板 spells バン as it is, ハン only voiced; 鉄板 fits ハン alone
            ("板", ("on", "ばん", ""), 1.0),
            ("板", ("on", "はん", ""), 1.0),
        ]
        for literal, key, expected in cases:
            with self.subTest(kanji=literal, reading=key):
                self.assertEqual(votes[literal].get(key, 0.0), expected)


class Sources(unittest.TestCase):

    def test_common_words(self):
        edict = "\n".join([
            "学校 [がっこう] /(n) school/(P)/",
            "学会 [がっかい] /(n) academic society/",                         # not common
            "千切る [ちぎる] /(v5r,vt) (1) (uk) to tear to pieces/(P)/",       # compound in kana
            "易しい [やさしい] /(adj-i) (uk) easy/(P)/",                        # the reading's own word
            "千代 [ちよ] /(n) (arch) thousand years/(P)/",                     # archaic
            "千葉 [ちば] /(n) Chiba (city, prefecture)/(P)/",                  # a place
            "月曜日 [げつようび] /(n) Monday/(P)/",                            # a name, not a place
            "ノート /(n) notebook/(P)/",                                        # no kanji
            "",
        ])
        with tempfile.TemporaryDirectory() as folder:
            path = write(folder, "edict", edict, encoding="euc_jp")
            words = gen.read_common_words(path)
        self.assertEqual(words, [("学校", "がっこう"), ("易しい", "やさしい"),
                                 ("月曜日", "げつようび")])

    def test_reference(self):
        text = "\n".join([
            "# a comment",
            "小 ショウ ちい.さい こ お",
            "雨 ウ あめ あま*",
            "阪",
            "",
            "大阪 おおさか",
        ])
        with tempfile.TemporaryDirectory() as folder:
            taught, words = gen.read_reference(write(folder, "ref.txt", text))
        self.assertEqual({c: [(r.kind, r.stem, r.okurigana, r.special) for r in rs]
                          for c, rs in taught.items()}, {
            "小": [("on", "しょう", "", False), ("kun", "ちい", "さい", False),
                  ("kun", "こ", "", False), ("kun", "お", "", False)],
            "雨": [("on", "う", "", False), ("kun", "あめ", "", False), ("kun", "あま", "", True)],
            "阪": [],
        })
        self.assertEqual(words, {"大阪": "おおさか"})

    def test_overrides(self):
        good = ("# reviewed\n入 ニュウ・はいる  # the verb children read\n院 入院  # shared\n"
                "研 研究  # shared; same year: 研 is met only in 研究\n")
        with tempfile.TemporaryDirectory() as folder:
            found = gen.read_overrides(write(folder, "good.txt", good))
            self.assertEqual({c: (o.answer, o.reason, o.is_word, o.stays) for c, o in found.items()},
                             {"入": ("ニュウ・はいる", "the verb children read", False, ""),
                              "院": ("入院", "shared", True, ""),
                              "研": ("研究", "shared; same year: 研 is met only in 研究", True,
                                     "研 is met only in 研究")})
            bad = [
                ("no reason", "入 ニュウ・はいる\n"),
                ("empty reason", "入 ニュウ・はいる  #\n"),
                ("a word for the prompt", "入る はいる  # why\n"),
                ("two answers", "入 ニュウ はいる  # why\n"),
                ("twice", "入 ニュウ  # a\n入 はいる  # b\n"),
            ]
            for name, text in bad:
                with self.subTest(name):
                    with self.assertRaises(SystemExit):
                        gen.read_overrides(write(folder, "bad.txt", text))


class Meanings(unittest.TestCase):

    def test_meanings(self):
        edict = "\n".join([
            "町 [まち] /(n) (1) town/block/(n) (2) street/road/(P)/",
            "街 [まち] /(n) (1) town/block/(n) (2) downtown/",
            "間 [ま] /(n) (1) time/pause/(n) (2) space/(P)/",
            "真 [ま] /(pref) (1) just/right/(pref) (2) pure/genuine/",
            "仕える [つかえる] /(v1,vi) to serve/to work for/(P)/",
            "使える [つかえる] /(v1) to be usable/",
            "学校 [がっこう] /(n) school/(P)/",
            "マッチ /(n) match/(P)/",
        ])
        with tempfile.TemporaryDirectory() as folder:
            _, meanings = gen.read_edict(write(folder, "edict", edict + "\n", "euc_jp"))
        self.assertNotIn(("学校", "がっこう"), meanings)     # two kanji: not looked up
        cases = [
            # word, kana, other word, other kana, one word?
            ("町", "まち", "街", "まち", True),
            ("間", "ま", "真", "ま", False),
            ("仕える", "つかえる", "使える", "つかえる", False),
            ("間", "ま", "悪", "ま", False),                     # no entry at all
        ]
        for word, kana, other, other_kana, same in cases:
            with self.subTest(word=word, other=other):
                self.assertEqual(gen.same_meaning(meanings.get((word, kana), []),
                                                  meanings.get((other, other_kana), [])), same)


class Misread(unittest.TestCase):
    """ま shown for 真 reads as 間, a word the child knows better."""

    def world(self, **change):
        world = {
            "grade": 2,                                  # of 間
            "common": {"間": ["ま"]},
            "glosses": {("間", "ま"): ["(n) time/pause/(P)"], ("真", "ま"): ["(pref) just/right"]},
            "votes": {"間": 27.0, "真": 18.0},
        }
        world.update(change)
        school = {"真": kanji("真", ["シン"], ["ま"], "シン ま", grade=3),
                  "間": kanji("間", ["カン"], ["ま"], "カン ま", grade=world["grade"])}
        votes = {c: {("kun", "ま", ""): v} for c, v in world["votes"].items()}
        return gen.misread_readings(school, world["common"], world["glosses"], votes)

    def test_misread(self):
        cases = [
            ("another word of a kanji the child knows", {}, {"真": {("kun", "ま", ""): "ま reads as 間"}}),
            ("the kanji's own common word", {"common": {"間": ["ま"], "真": ["ま"]}}, {}),
            ("one word in two spellings",
             {"glosses": {("間", "ま"): ["(n) time"], ("真", "ま"): ["(n) time"]}}, {}),
            ("the other kanji comes in a later year", {"grade": 4}, {}),
            ("the other kanji's reading is met in fewer words", {"votes": {"間": 10.0, "真": 18.0}}, {}),
            ("the other word is not a common one", {"common": {}}, {}),
        ]
        for name, change, expected in cases:
            with self.subTest(name):
                self.assertEqual({c: dict(found) for c, found in self.world(**change).items()},
                                 expected)


class Choosing(unittest.TestCase):

    def test_usable(self):
        cases = [
            # KANJIDIC on, kun; taught; usable readings; notes
            (["ショウ"], ["ちい.さい", "こ-", "お-"], "ショウ ちい.さい こ お",
             ["ショウ", "ちいさい"], ["こ is a bare prefix", "お is a bare prefix"]),
            (["ウ"], ["あめ", "あま-"], "ウ あめ あま*", ["ウ", "あめ"], ["あま is a bare prefix"]),
            (["チュウ", "ジュウ"], ["なか"], "チュウ ジュウ* なか",
             ["チュウ", "なか"], ["ジュウ is of narrow use"]),
            (["フ"], [], "フ*", ["フ"], []),   # a reading of narrow use, but the only one
        ]
        for on, kun, taught, expected, notes in cases:
            with self.subTest(taught=taught):
                found, why = gen.usable(kanji("字", on, kun, taught))
                self.assertEqual([r.shown() for r in found], expected)
                self.assertEqual(why, notes)

    def test_kun_families(self):
        cases = [
            ("うえ かみ あ.げる あ.がる のぼ.る", [["うえ"], ["かみ"], ["あげる", "あがる"], ["のぼる"]]),
            ("み み.つ みっ.つ", [["み", "みつ", "みっつ"]]),
            ("まつ.る まつ.り", [["まつる", "まつり"]]),                 # verb and its noun
            ("まつり まつ.る", [["まつり", "まつる"]]),
            ("そく がわ", [["そく"], ["がわ"]]),
        ]
        for taught, expected in cases:
            with self.subTest(taught=taught):
                families = gen.kun_families([gen.parse_taught(t) for t in taught.split()])
                self.assertEqual([[t.shown() for t in m] for m in families], expected)

    def candidates(self, on, kun, taught, votes):
        # 三 for the numbers' counting form; the others are plain kanji.
        k = kanji("三" if ".つ" in taught else "字", on, kun, taught)
        counts = {t.key: votes.get(t.shown(), 0.0) for t in k.taught}
        return gen.candidates(gen.choose(k, counts))

    def test_candidates(self):
        cases = [
            # KANJIDIC on, kun; taught; votes; expected candidates
            ("main on reading and kun word, then the main on reading alone",
             ["セイ", "ショウ"], ["い.きる", "う.まれる"], "セイ ショウ い.きる う.まれる",
             {"セイ": 90, "ショウ": 13, "いきる": 12, "うまれる": 2},
             ["セイ・いきる", "セイ・うまれる", "セイ", "ショウ・いきる", "いきる", "うまれる",
              "ショウ"]),
            ("the table's first on reading stays unless another is far more used",
             ["ボク", "モク"], ["き"], "ボク モク き", {"ボク": 2, "モク": 11, "き": 12},
             ["モク・き", "モク", "ボク・き", "き", "ボク"]),
            ("the table's first kun word stays against eight times its votes",
             ["ジョウ"], ["うえ", "あ.げる"], "ジョウ うえ あ.げる", {"うえ": 10, "あげる": 49},
             ["ジョウ・うえ", "ジョウ・あげる", "ジョウ", "うえ", "あげる"]),
            ("a bare prefix is never shown",
             ["ショウ"], ["ちい.さい", "こ-"], "ショウ ちい.さい こ",
             {"ショウ": 26, "ちいさい": 2, "こ": 33}, ["ショウ", "ちいさい"]),
            ("every pair of the main on reading that fits comes before one side alone",
             ["ショウ"], ["すく.ない", "すこ.し"], "ショウ すく.ない すこ.し",
             {"ショウ": 18, "すくない": 4, "すこし": 4},
             ["ショウ・すこし", "ショウ", "すくない", "すこし"]),
            ("another form of the word where the first is too long",
             ["リュウ"], ["なが.れる", "なが.す"], "リュウ なが.れる なが.す",
             {"リュウ": 37, "ながれる": 3, "ながす": 1}, ["リュウ・ながす", "リュウ", "ながれる"]),
            ("no kun word fits: the main on reading alone, before the kun word",
             ["カイ"], ["こころよ.い"], "カイ こころよ.い", {"カイ": 13, "こころよい": 1},
             ["カイ", "こころよい"]),
            ("no kun word fits: the second on reading joins the main one",
             ["キュウ", "ク"], ["ここの", "ここの.つ"], "キュウ ク ここの ここの.つ",
             {"キュウ": 5, "ク": 6, "ここのつ": 3},
             ["キュウ・ク", "キュウ", "ク・ここのつ", "ここのつ", "ク"]),
            ("no kun word fits: a second on reading no common word uses stays out",
             ["カイ", "ケ"], ["こころよ.い"], "カイ ケ こころよ.い", {"カイ": 13, "こころよい": 1},
             ["カイ", "ケ・こころよい", "こころよい", "ケ"]),
            ("the number's counting form",
             ["サン"], ["み", "み.つ", "みっ.つ"], "サン み み.つ みっ.つ",
             {"サン": 40, "み": 2, "みっつ": 1}, ["サン・みっつ", "サン", "みっつ"]),
            ("a compound's short form goes last",
             [], ["は", "はね"], "は はね", {"は": 4, "はね": 1}, ["はね", "は"]),
            ("no kun word: the two on readings next",
             ["コウ", "ク"], [], "コウ ク", {"コウ": 35, "ク": 2}, ["コウ", "コウ・ク", "ク"]),
            ("a kun word no common word uses only tells kanji apart",
             ["キュウ"], ["みや"], "キュウ みや", {"キュウ": 3},
             ["キュウ", "キュウ・みや", "みや"]),
            ("a kun word without common words where the kanji has nothing else",
             [], ["かわ"], "かわ", {}, ["かわ"]),
            ("only the taught readings",
             ["ガン", "ゲン"], ["まなこ", "め"], "ガン", {"ガン": 7}, ["ガン"]),
        ]
        for name, on, kun, taught, votes, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.candidates(on, kun, taught, votes), expected)

    def test_misread_readings_left_out(self):
        cases = [
            # taught; misread readings; candidates; the notes on them
            ("シン ま", {"ま"}, ["シン"], ["ま reads as 間"]),
            ("ギャク さか さか.らう", {"さか"}, ["ギャク", "さからう"],
             ["ま reads as 間", "ギャク・さからう is too long: ギャク goes first without a kun word"]),
            ("かた", {"かた"}, ["かた"], ["ま reads as 間, though nothing else is taught"]),
            ("シン ま", set(), ["シン・ま", "シン", "ま"], []),
        ]
        for taught, misread, expected, notes in cases:
            with self.subTest(taught=taught, misread=misread):
                k = kanji("字", [], [], taught)
                k.readings = [gen.parse_taught(t) for t in taught.split()]
                votes = {t.key: 5.0 for t in k.taught}
                choice = gen.choose(k, votes, {t.key: "ま reads as 間" for t in k.taught
                                               if t.whole in misread})
                self.assertEqual(gen.candidates(choice), expected)
                self.assertEqual(choice.notes, notes)


class Settle(unittest.TestCase):

    def test_settle(self):
        cases = [
            ("no clash", [("一", ["イチ"]), ("二", ["ニ"])], {"一": "イチ", "二": "ニ"}, []),
            ("the kanji without other choices keeps the answer",
             [("工", ["コウ", "コウ・ク"]), ("公", ["コウ"])],
             {"工": "コウ・ク", "公": "コウ"}, []),
            ("a move that clashes again moves on",
             [("甲", ["ア", "イ", "ウ"]), ("乙", ["ア"]), ("丙", ["イ"])],
             {"甲": "ウ", "乙": "ア", "丙": "イ"}, []),
            ("no way out is reported",
             [("感", ["カン"]), ("漢", ["カン"]), ("館", ["カン"])],
             {"感": "カン", "漢": "カン", "館": "カン"}, [["感", "漢", "館"]]),
            ("the main on reading is free where nobody needs it alone",
             [("考", ["コウ", "かんがえる"]), ("光", ["コウ・ひかる"])],
             {"考": "コウ", "光": "コウ・ひかる"}, []),
            ("a kun-only answer inside another moves on",
             [("収", ["おさめる", "おさまる"]), ("納", ["ノウ・おさめる"])],
             {"収": "おさまる", "納": "ノウ・おさめる"}, []),
            ("inside, the katakana read as hiragana",
             [("灰", ["はい", "カイ"]), ("背", ["ハイ・せ"])], {"灰": "カイ", "背": "ハイ・せ"}, []),
            ("the same answer once folded is not inside",
             [("焼", ["やく", "やける"]), ("約", ["ヤク"])], {"焼": "やく", "約": "ヤク"}, []),
            ("an on reading inside a pair stays",
             [("京", ["キョウ", "キョウ・ケイ"]), ("強", ["キョウ・つよい"])],
             {"京": "キョウ", "強": "キョウ・つよい"}, []),
            ("a kun-only answer with nowhere to go stays inside",
             [("矢", ["や"]), ("夜", ["ヤ・よる"])], {"矢": "や", "夜": "ヤ・よる"}, []),
        ]
        for name, entries, answers, clashes in cases:
            with self.subTest(name):
                got, stuck = gen.settle(entries)
                self.assertEqual(got, answers)
                self.assertEqual(stuck, clashes)

    def test_holders(self):
        answers = {"納": "ノウ・おさめる", "背": "ハイ・せ", "約": "ヤク", "強": "キョウ・つよい",
                   "病": "びょうイン"}
        cases = [
            ("おさめる", ["納"]),
            ("はい", ["背"]),       # folded
            ("やく", []),           # the same once folded: not more besides
            ("せ", ["背"]),
            ("キョウ", []),         # not kun-only
            ("いん", []),           # inside a word, not one of its readings
        ]
        for answer, expected in cases:
            with self.subTest(answer=answer):
                self.assertEqual(gen.holders(answer, answers), expected)


class WordAnswer(unittest.TestCase):

    def test_word_answer(self):
        table = readings()
        taught = dict(table)
        taught["病"] = gen.make_readings(["ビョウ"], ["やまい"])   # や.む is not taught
        common = {"病院": ["びょういん"], "学校": ["がっこう"], "学生": ["がくせい"],
                  "病む": ["やむ"], "生物": ["せいぶつ"]}
        cases = [
            ("院", "病院", "びょうイン"),
            ("学", "学生", "ガクせい"),
            ("学", "学校", None),     # 学 is がっ there, not its reading
            ("院", "学生", None),     # the kanji is not in the word
            ("院", "院長", None),     # not a common word
            ("病", "病む", None),     # a reading not taught, and not an on reading
        ]
        for literal, word, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(gen.word_answer(literal, word, taught, common), expected)

    def test_whole_word_answer(self):
        cases = [
            ("阜", "岐阜", "ぎふ", "フ*", "ぎフ"),
            ("阪", "大阪", "おおさか", "", "おおさか"),     # no reading of its own
            ("奈", "奈良", "なら", "ナ", "ナら"),
        ]
        for literal, word, kana, taught, expected in cases:
            with self.subTest(word=word):
                readings_ = [gen.parse_taught(t) for t in taught.split()]
                self.assertEqual(gen.whole_word_answer(literal, word, kana, readings_), expected)


def kanjidic_xml(characters):
    """A KANJIDIC2 file with the given (literal, grade, strokes, on, kun)."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<kanjidic2>"]
    for literal, grade, strokes, on, kun in characters:
        out.append("<character><literal>%s</literal><misc><grade>%d</grade>"
                   "<stroke_count>%d</stroke_count></misc><reading_meaning><rmgroup>"
                   % (literal, grade, strokes))
        out += ['<reading r_type="ja_on">%s</reading>' % r for r in on]
        out += ['<reading r_type="ja_kun">%s</reading>' % r for r in kun]
        out.append("</rmgroup></reading_meaning></character>")
    out.append("</kanjidic2>")
    return "\n".join(out).encode("utf-8")


class Build(unittest.TestCase):
    """The whole run on a tiny year 1 of five kanji: two share their only
    reading, and 矢 has no reading but one that 夜's answer holds."""

    def run_build(self, overrides):
        with tempfile.TemporaryDirectory() as folder:
            kanjidic = os.path.join(folder, "kanjidic2.xml.gz")
            with gzip.open(kanjidic, "wb") as f:
                f.write(kanjidic_xml([("員", 1, 10, ["イン"], []),
                                      ("院", 1, 10, ["イン"], []),
                                      ("病", 1, 10, ["ビョウ", "ヘイ"], ["や.む", "やまい"]),
                                      ("夜", 1, 10, ["ヤ"], ["よる"]),
                                      ("矢", 1, 10, [], ["や"])]))
            edict = write(folder, "edict", "病院 [びょういん] /(n) hospital/(P)/\n"
                                           "病気 [びょうき] /(n) illness/(P)/\n", "euc_jp")
            reference = write(folder, "ref.txt", "員 イン\n院 イン\n病 ビョウ やまい\n"
                                                 "夜 ヤ よる\n矢 や\n")
            return gen.build(kanjidic, edict, reference, write(folder, "o.txt", overrides))

    def test_a_clash_needs_a_word(self):
        _, problems = self.run_build("")
        self.assertEqual(problems, ["year 1: 員院 all read イン"])

    def test_overrides_and_report(self):
        levels, problems = self.run_build("院 病院  # イン, shared with 員; same year: 病院 is the word\n"
                                          "病 ビョウ・やまい  # checked by eye\n"
                                          "夜 ヤ・よる  # checked by eye\n")
        self.assertEqual(problems, [])
        self.assertEqual([(e.kanji.literal, e.answer) for e in levels[1]],
                         [("員", "イン"), ("夜", "ヤ・よる"), ("病", "ビョウ・やまい"),
                          ("矢", "や"), ("院", "びょうイン")])
        out = io.StringIO()
        gen.report(levels, out)
        self.assertEqual(out.getvalue().splitlines(), [
            "== year 1: 5 entries",
            "院 びょうイン  (first on・kun: イン)  override: イン, shared with 員; "
            "same year: 病院 is the word",
            "same-file word: 院 びょうイン (病院), 病 asked in year 1 too; stays: 病院 is the word",
            "inside: 矢 や lies inside 夜's ヤ・よる; stays: no other answer to show",
        ] + ["== year %d: 0 entries" % level for level in range(2, 7)])

    def test_a_word_of_the_same_file_needs_a_reason(self):
        _, problems = self.run_build("院 病院  # イン, shared with 員\n")
        self.assertEqual(problems, [
            "院: 病 is asked in the same file as 病院; pick a word of kanji of earlier years, "
            "or say why it stays (\"same year: ...\")",
        ])

    def test_a_word_that_cannot_be_shown(self):
        _, problems = self.run_build("院 病気  # not a word with 院\n員 病院  # 員 is not in it\n")
        self.assertEqual(problems, [
            "員: 病院 is not a common word that reads 員 by a taught on reading",
            "院: 病気 is not a common word that reads 院 by a taught on reading",
        ])


class Encode(unittest.TestCase):

    def test_encode(self):
        raw = gen.encode([("一", "イチ・ひとつ"), ("畑", "はたけ")])
        self.assertEqual(raw, "一,イチ・ひとつ\r\n畑,はたけ\r\n".encode("cp932"))
        self.assertEqual(raw[:2], b"\x88\xea")   # 一 in code page 932


if __name__ == "__main__":
    sys.path.insert(0, sys.argv.pop(1) + "/tools")
    import make_level_files as gen
    unittest.main()
