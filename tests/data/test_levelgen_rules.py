"""The generator's rules on small hand-made kanji, words and files: which
readings a word uses, which readings may be shown, the answers each rule
makes and the reason it gives, and how a file settles its answers."""

from collections import defaultdict

import pytest

from levelgen import rules, sources, words
from levelgen.levels import Entry
from levelgen.rules import candidates, choose, holders, settle


def kanji(literal, on, kun, taught="", grade=1):
    """A kanji with KANJIDIC's readings (on, kun) and the reference's taught
    readings, written as in the reference file ("ショウ ちい.さい")."""
    k = sources.Kanji(literal, grade, 1, None, sources.make_readings(on, kun))
    k.taught = [sources.parse_taught(t) for t in taught.split()]
    return k


class Usage:
    """Votes by reading as shown (セイ, いきる), the same for all words and
    for a child's year unless year_votes says otherwise."""

    def __init__(self, k, votes, year_votes=None, misread=()):
        def table(counts):
            return {k.literal: {t.key: float(counts.get(t.shown(), 0)) for t in k.taught}}
        self.votes = table(votes)
        self.year_votes = table(votes if year_votes is None else year_votes)
        self.examples = self.year_examples = defaultdict(dict)
        self.misread = {k.literal: {t.key: words.Misread(t, "間", 27.0, 0.0, False)
                                    for t in k.taught if t.whole in misread}}


def answers(on, kun, taught, votes, year=3, literal="字", year_votes=None, misread=()):
    k = kanji(literal, on, kun, taught)
    return [a for a, _ in candidates(choose(k, year, Usage(k, votes, year_votes, misread)))]


TABLE = {
    "main on reading and kun word, then the main on reading alone":
        (["セイ", "ショウ"], ["い.きる", "う.まれる"], "セイ ショウ い.きる う.まれる",
         {"セイ": 90, "ショウ": 13, "いきる": 12, "うまれる": 2}, {},
         ["セイ・いきる", "セイ・うまれる", "セイ", "ショウ・いきる", "いきる", "うまれる", "ショウ"]),
    "the table's first on reading stays unless another is far more used":
        (["ボク", "モク"], ["き"], "ボク モク き", {"ボク": 2, "モク": 11, "き": 12}, {},
         ["モク・き", "モク", "ボク・き", "き", "ボク"]),
    "the table's first kun word stays against eight times its votes":
        (["ジョウ"], ["うえ", "あ.げる"], "ジョウ うえ あ.げる", {"うえ": 10, "あげる": 49}, {},
         ["ジョウ・うえ", "ジョウ・あげる", "ジョウ", "うえ", "あげる"]),
    "from year 3, a pair too long: the main on reading alone":
        (["ショウ"], ["ちい.さい", "こ-"], "ショウ ちい.さい こ",
         {"ショウ": 26, "ちいさい": 2, "こ": 33}, {}, ["ショウ", "ちいさい"]),
    "in year 1, a pair too long: the kun word alone first":
        (["ショウ"], ["ちい.さい", "こ-"], "ショウ ちい.さい こ",
         {"ショウ": 26, "ちいさい": 2, "こ": 33}, {"year": 1}, ["ちいさい", "ショウ"]),
    "in year 2, the first kun word too long beside the main on reading goes alone":
        (["シン"], ["あたら.しい", "あら.た"], "シン あたら.しい あら.た",
         {"シン": 68, "あたらしい": 2, "あらた": 1}, {"year": 2},
         ["あたらしい", "シン・あらた", "シン", "あらた"]),
    "in year 2, a number is counted in its on readings":
        (["キュウ", "ク"], ["ここの", "ここの.つ"], "キュウ ク ここの ここの.つ",
         {"キュウ": 5, "ク": 6, "ここのつ": 3}, {"year": 2, "literal": "九"},
         ["キュウ・ク", "キュウ", "ク・ここのつ", "ここのつ", "ク"]),
    "every pair of the main on reading that fits comes before one side alone":
        (["ショウ"], ["すく.ない", "すこ.し"], "ショウ すく.ない すこ.し",
         {"ショウ": 18, "すくない": 4, "すこし": 4}, {},
         ["ショウ・すこし", "ショウ", "すくない", "すこし"]),
    "another form of the word where the first is too long":
        (["リュウ"], ["なが.れる", "なが.す"], "リュウ なが.れる なが.す",
         {"リュウ": 37, "ながれる": 3, "ながす": 1}, {}, ["リュウ・ながす", "リュウ", "ながれる"]),
    "no kun word fits: the main on reading alone, before the kun word":
        (["カイ"], ["こころよ.い"], "カイ こころよ.い", {"カイ": 13, "こころよい": 1}, {},
         ["カイ", "こころよい"]),
    "no kun word fits: a second on reading no common word uses stays out":
        (["カイ", "ケ"], ["こころよ.い"], "カイ ケ こころよ.い", {"カイ": 13, "こころよい": 1}, {},
         ["カイ", "ケ・こころよい", "こころよい", "ケ"]),
    "the number's counting form":
        (["サン"], ["み", "み.つ", "みっ.つ"], "サン み み.つ みっ.つ",
         {"サン": 40, "み": 2, "みっつ": 1}, {"literal": "三"}, ["サン・みっつ", "サン", "みっつ"]),
    "a compound's short form goes last":
        ([], ["は", "はね"], "は はね", {"は": 4, "はね": 1}, {}, ["はね", "は"]),
    "no kun word: both on readings where words use the second":
        (["ヘイ", "ヒョウ"], [], "ヘイ ヒョウ", {"ヘイ": 14, "ヒョウ": 1}, {},
         ["ヘイ・ヒョウ", "ヘイ", "ヒョウ"]),
    "no kun word: the main on reading alone where no word uses the second":
        (["コウ", "ク"], [], "コウ ク", {"コウ": 35}, {}, ["コウ", "コウ・ク", "ク"]),
    "from year 3, the words of the child's year rank the on readings":
        (["エキ", "イ"], ["やさ.しい"], "エキ イ やさ.しい", {"エキ": 2, "イ": 5, "やさしい": 1},
         {"year": 5, "year_votes": {"エキ": 2, "イ": 2, "やさしい": 1}},
         ["エキ・やさしい", "エキ", "イ・やさしい", "やさしい", "イ"]),
    "in years 1 and 2, all common words rank them":
        (["ボク", "モク"], ["き"], "ボク モク き", {"ボク": 2, "モク": 11, "き": 12},
         {"year": 1, "year_votes": {"ボク": 2, "モク": 1, "き": 3}},
         ["モク・き", "モク", "ボク・き", "き", "ボク"]),
    "a kun word no common word uses only tells kanji apart":
        (["キュウ"], ["みや"], "キュウ みや", {"キュウ": 3}, {}, ["キュウ", "キュウ・みや", "みや"]),
    "a kun word without common words where the kanji has nothing else":
        ([], ["かわ"], "かわ", {}, {}, ["かわ"]),
    "only the taught readings":
        (["ガン", "ゲン"], ["まなこ", "め"], "ガン", {"ガン": 7}, {}, ["ガン"]),
    "a kun word read as another word is left out":
        (["シン"], ["ま"], "シン ま", {"シン": 5, "ま": 5}, {"misread": ("ま",)}, ["シン"]),
    "a kun word read as another word stays where nothing else is taught":
        ([], ["かた"], "かた", {"かた": 5}, {"misread": ("かた",)}, ["かた"]),
}


@pytest.mark.parametrize("on, kun, taught, votes, options, expected", TABLE.values(), ids=TABLE)
def test_candidates(on, kun, taught, votes, options, expected):
    assert answers(on, kun, taught, votes, **options) == expected


REASONS = {
    # taught, votes, options: the first answer and the code of its reason
    "pair": ("セイ い.きる", {"セイ": 9, "いきる": 3}, {}, "セイ・いきる", "pair"),
    "young": ("ショウ ちい.さい", {"ショウ": 9, "ちいさい": 2}, {"year": 1}, "ちいさい", "young_kun"),
    "older": ("ショウ ちい.さい", {"ショウ": 9, "ちいさい": 2}, {"year": 3}, "ショウ", "long_on_alone"),
    "two ons, kun too long": ("キュウ ク ここの.つ", {"キュウ": 5, "ク": 6, "ここのつ": 3},
                              {"literal": "九"}, "キュウ・ク", "long_two_ons"),
    "two ons, no kun": ("ヘイ ヒョウ", {"ヘイ": 9, "ヒョウ": 1}, {}, "ヘイ・ヒョウ", "two_ons"),
    "one on": ("カイ", {"カイ": 9}, {}, "カイ", "on_alone"),
    "kun only": ("かわ", {"かわ": 9}, {}, "かわ", "kun_alone"),
}


@pytest.mark.parametrize("taught, votes, options, answer, code", REASONS.values(), ids=REASONS)
def test_each_answer_names_its_rule(taught, votes, options, answer, code):
    literal = options.get("literal", "字")
    k = kanji(literal, [], [], taught)
    k.readings = list(k.taught)
    found = candidates(choose(k, options.get("year", 3), Usage(k, votes)))
    assert (found[0][0], found[0][1].code) == (answer, code)


USABLE = {
    "bare prefixes": (["ショウ"], ["ちい.さい", "こ-", "お-"], "ショウ ちい.さい こ お",
                      ["ショウ", "ちいさい"], ["affix", "affix"]),
    "a bare prefix among other forms": (["ウ"], ["あめ", "あま-"], "ウ あめ あま*", ["ウ", "あめ"],
                                        ["affix"]),
    "narrow use": (["キョウ"], ["あに"], "キョウ* あに", ["あに"], ["narrow"]),
    "narrow use, but the only one": (["フ"], [], "フ*", ["フ"], []),
}


@pytest.mark.parametrize("on, kun, taught, expected, codes", USABLE.values(), ids=USABLE)
def test_usable(on, kun, taught, expected, codes):
    found, left = rules.usable(kanji("字", on, kun, taught))
    assert [r.shown() for r in found] == expected
    assert [reason.code for _, reason in left] == codes


FAMILIES = [
    ("うえ かみ あ.げる あ.がる のぼ.る", [["うえ"], ["かみ"], ["あげる", "あがる"], ["のぼる"]]),
    ("み み.つ みっ.つ", [["み", "みつ", "みっつ"]]),
    ("まつ.る まつ.り", [["まつる", "まつり"]]),                 # verb and its noun
    ("まつり まつ.る", [["まつり", "まつる"]]),
    ("そく がわ", [["そく"], ["がわ"]]),
]


@pytest.mark.parametrize("taught, expected", FAMILIES)
def test_kun_families(taught, expected):
    families = rules.kun_families([sources.parse_taught(t) for t in taught.split()])
    assert [[t.shown() for t in m] for m in families] == expected


SETTLE = {
    "no clash": ([("一", ["イチ"]), ("二", ["ニ"])], {"一": "イチ", "二": "ニ"}, []),
    "the kanji without other choices keeps the answer":
        ([("工", ["コウ", "コウ・ク"]), ("公", ["コウ"])], {"工": "コウ・ク", "公": "コウ"}, []),
    "a move that clashes again moves on":
        ([("甲", ["ア", "イ", "ウ"]), ("乙", ["ア"]), ("丙", ["イ"])],
         {"甲": "ウ", "乙": "ア", "丙": "イ"}, []),
    "no way out is reported":
        ([("感", ["カン"]), ("漢", ["カン"]), ("館", ["カン"])],
         {"感": "カン", "漢": "カン", "館": "カン"}, [["感", "漢", "館"]]),
    "a kun-only answer inside another moves on":
        ([("収", ["おさめる", "おさまる"]), ("納", ["ノウ・おさめる"])],
         {"収": "おさまる", "納": "ノウ・おさめる"}, []),
    "inside, the katakana read as hiragana":
        ([("灰", ["はい", "カイ"]), ("背", ["ハイ・せ"])], {"灰": "カイ", "背": "ハイ・せ"}, []),
    "the same answer once folded is not inside":
        ([("焼", ["やく", "やける"]), ("約", ["ヤク"])], {"焼": "やく", "約": "ヤク"}, []),
    "an on reading inside a pair stays":
        ([("京", ["キョウ", "キョウ・ケイ"]), ("強", ["キョウ・つよい"])],
         {"京": "キョウ", "強": "キョウ・つよい"}, []),
    "a kun-only answer with nowhere to go stays inside":
        ([("矢", ["や"]), ("夜", ["ヤ・よる"])], {"矢": "や", "夜": "ヤ・よる"}, []),
}


@pytest.mark.parametrize("entries, expected, stuck", SETTLE.values(), ids=SETTLE)
def test_settle(entries, expected, stuck):
    assert settle(entries) == (expected, stuck)


HOLDERS = [
    ("おさめる", ["納"]),
    ("はい", ["背"]),       # folded
    ("やく", []),           # the same once folded: not more besides
    ("せ", ["背"]),
    ("キョウ", []),         # not kun-only
    ("いん", []),           # inside a word, not one of its readings
]


@pytest.mark.parametrize("answer, expected", HOLDERS)
def test_holders(answer, expected):
    answers = {"納": "ノウ・おさめる", "背": "ハイ・せ", "約": "ヤク", "強": "キョウ・つよい",
               "病": "びょうイン"}
    assert holders(answer, answers) == expected


def entry(literal, answer, taught):
    e = Entry(kanji(literal, [], [], taught), 1, [])
    e.answer = answer
    return e
