"""The generator's reading of its sources: EDICT's common words and
glosses, the reference of taught readings, the reviewed overrides, and how
the words read the kanji (alignments, votes, misread kun readings)."""

from collections import defaultdict

import pytest

from levelgen import sources, words


def readings():
    """literal -> readings, for spelling words."""
    table = [
        ("学", ["ガク"], ["まな.ぶ"]), ("校", ["コウ"], []),
        ("生", ["セイ", "ショウ"], ["い.きる", "い.かす", "い.ける", "う.まれる", "なま"]),
        ("花", ["カ"], ["はな"]), ("見", ["ケン"], ["み.る", "み.える", "み.せる"]),
        ("受", ["ジュ"], ["う.ける"]), ("付", ["フ"], ["つ.ける", "つ.く"]),
        ("人", ["ジン", "ニン"], ["ひと", "-り"]), ("病", ["ビョウ"], ["や.む", "やまい"]),
        ("院", ["イン"], []), ("一", ["イチ", "イツ"], ["ひと-", "ひと.つ"]),
        ("光", ["コウ"], ["ひか.る", "ひかり"]), ("物", ["ブツ"], ["もの"]),
        ("板", ["ハン", "バン"], ["いた"]), ("黒", ["コク"], ["くろ"]), ("鉄", ["テツ"], []),
    ]
    return {c: sources.make_readings(on, kun) for c, on, kun in table}


ALIGNMENTS = [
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


@pytest.mark.parametrize("word, kana, expected", ALIGNMENTS)
def test_alignments(word, kana, expected):
    found = words.readings_in_word(word, kana, readings())
    assert sorted(" ".join("%s=%s" % (word[i], form) for i, _, form in a) for a in found) == expected


@pytest.mark.parametrize("word, kana, expected", [
    ("生きる", "いきる", {"いきる"}),
    ("見つける", "みつける", {"みる", "みえる", "みせる"}),   # 見る drops its okurigana
])
def test_okurigana_picks_the_reading(word, kana, expected):
    found = words.readings_in_word(word, kana, readings())
    assert {r.whole for a in found for _, r, _ in a} == expected


VOTES = [
    ("生", ("kun", "い", "きる"), 2.0),
    ("生", ("on", "せい", ""), 1.0),
    ("生", ("on", "しょう", ""), 1.0),
    ("生", ("kun", "なま", ""), 1.0),
    ("生", ("kun", "い", "かす"), 0.0),
    ("一", ("kun", "ひと", "つ"), 1.0),      # 一つ writes out the okurigana of ひと.つ
    ("一", ("kun", "ひと", ""), 0.0),
    ("光", ("kun", "ひかり", ""), 1.0),      # 光 spells ひかり whole
    ("光", ("kun", "ひか", "る"), 1.0),
    ("板", ("on", "ばん", ""), 1.0),         # 黒板 spells バン as it is
    ("板", ("on", "はん", ""), 1.0),         # 鉄板 fits ハン alone
]


@pytest.mark.parametrize("literal, key, expected", VOTES)
def test_votes(literal, key, expected):
    found = [("生きる", "いきる"), ("生き物", "いきもの"), ("学生", "がくせい"), ("生", "なま"),
             ("一生", "いっしょう"), ("今日", "きょう"), ("一つ", "ひとつ"), ("光", "ひかり"),
             ("光る", "ひかる"), ("黒板", "こくばん"), ("鉄板", "てっぱん")]
    examples = defaultdict(lambda: defaultdict(list))
    votes = words.count_readings(found, readings(), {"生", "一", "光", "板"}, examples)
    assert votes[literal].get(key, 0.0) == expected
    assert len(examples[literal][key]) >= expected


def write(tmp_path, name, text, encoding="utf-8"):
    path = tmp_path / name
    path.write_text(text, encoding=encoding)
    return str(path)


def test_common_words(tmp_path):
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
    found, _ = sources.read_edict(write(tmp_path, "edict", edict, "euc_jp"))
    assert found == [("学校", "がっこう"), ("易しい", "やさしい"), ("月曜日", "げつようび")]


def test_reference(tmp_path):
    text = "# a comment\n小 ショウ ちい.さい こ お\n雨 ウ あめ あま*\n阪\n\n大阪 おおさか\n"
    taught, whole = sources.read_reference(write(tmp_path, "ref.txt", text))
    assert {c: [(r.kind, r.stem, r.okurigana, r.special) for r in rs] for c, rs in taught.items()} == {
        "小": [("on", "しょう", "", False), ("kun", "ちい", "さい", False),
              ("kun", "こ", "", False), ("kun", "お", "", False)],
        "雨": [("on", "う", "", False), ("kun", "あめ", "", False), ("kun", "あま", "", True)],
        "阪": [],
    }
    assert whole == {"大阪": "おおさか"}


def test_overrides(tmp_path):
    good = ("# reviewed\n入 ニュウ・はいる  # the verb children read  #ja 子どもが読む動詞\n"
            "院 入院  # shared\n研 研究  # shared; same year: 研 is met only in 研究"
            "  #ja 同じ年: 研 は 研究 の中でしか出てきません\n")
    found = sources.read_overrides(write(tmp_path, "good.txt", good))
    assert {c: (o.answer, o.reason, o.reason_ja, o.is_word, o.stays, o.stays_ja)
            for c, o in found.items()} == {
        "入": ("ニュウ・はいる", "the verb children read", "子どもが読む動詞", False, "", ""),
        "院": ("入院", "shared", "", True, "", ""),
        "研": ("研究", "shared; same year: 研 is met only in 研究", "", True, "研 is met only in 研究",
              "研 は 研究 の中でしか出てきません"),
    }


@pytest.mark.parametrize("text", [
    "入 ニュウ・はいる\n",                       # no reason
    "入 ニュウ・はいる  #\n",                    # empty reason
    "入 ニュウ・はいる  #ja 理由だけ\n",         # a Japanese reason alone
    "入る はいる  # why\n",                      # a word for the prompt
    "入 ニュウ はいる  # why\n",                 # two answers
    "入 ニュウ  # a\n入 はいる  # b\n",          # twice
])
def test_overrides_refused(tmp_path, text):
    with pytest.raises(SystemExit):
        sources.read_overrides(write(tmp_path, "bad.txt", text))


MEANINGS = [
    ("町", "まち", "街", "まち", True),
    ("間", "ま", "真", "ま", False),
    ("仕える", "つかえる", "使える", "つかえる", False),
    ("間", "ま", "悪", "ま", False),                     # no entry at all
]


@pytest.mark.parametrize("word, kana, other, other_kana, same", MEANINGS)
def test_meanings(tmp_path, word, kana, other, other_kana, same):
    edict = "\n".join([
        "町 [まち] /(n) (1) town/block/(n) (2) street/road/(P)/",
        "街 [まち] /(n) (1) town/block/(n) (2) downtown/",
        "間 [ま] /(n) (1) time/pause/(n) (2) space/(P)/",
        "真 [ま] /(pref) (1) just/right/(pref) (2) pure/genuine/",
        "仕える [つかえる] /(v1,vi) to serve/to work for/(P)/",
        "使える [つかえる] /(v1) to be usable/",
        "学校 [がっこう] /(n) school/(P)/",
    ]) + "\n"
    _, meanings = sources.read_edict(write(tmp_path, "edict", edict, "euc_jp"))
    assert ("学校", "がっこう") not in meanings
    assert sources.same_meaning(meanings.get((word, kana), []),
                                meanings.get((other, other_kana), [])) == same


def kanji(literal, taught, grade):
    k = sources.Kanji(literal, grade, 1, None, [])
    k.taught = [sources.parse_taught(t) for t in taught.split()]
    return k


MISREAD = {
    # what changes in the world of 真 ま (year 3) and 間 ま (year 2); misread?
    "not a word alone, another kanji's word the child knows": ({}, True),
    "the kanji's own common word, met in more words": (
        {"common": {"間": ["ま"], "真": ["ま"]}, "mine": 2.0}, False),
    "its own word is its only word, the other met in more": (
        {"common": {"間": ["ま"], "真": ["ま"]}, "mine": 1.0}, True),
    "one word in two spellings": (
        {"glosses": {("間", "ま"): ["(n) time"], ("真", "ま"): ["(n) time"]}}, False),
    "the other kanji comes in a later year": ({"grade": 4}, False),
    "the other kanji's reading is met in fewer words": ({"mine": 18.0, "theirs": 10.0}, False),
    "the other word is not a common one": ({"common": {}}, False),
}


@pytest.mark.parametrize("change, misread", MISREAD.values(), ids=MISREAD)
def test_misread(change, misread):
    world = {"grade": 2, "common": {"間": ["ま"]}, "mine": 0.0, "theirs": 27.0,
             "glosses": {("間", "ま"): ["(n) time/pause/(P)"], ("真", "ま"): ["(pref) just/right"]}}
    world.update(change)
    school = {"真": kanji("真", "シン ま", 3), "間": kanji("間", "カン ま", world["grade"])}
    votes = {"間": {("kun", "ま", ""): world["theirs"]}, "真": {("kun", "ま", ""): world["mine"]}}
    found = words.misread_readings(school, world["common"], world["glosses"], votes)
    assert bool(found.get("真")) == misread
    if misread:
        assert found["真"][("kun", "ま", "")].word == "間"


WORD_ANSWERS = [
    ("院", "病院", "びょうイン"),
    ("学", "学生", "ガクせい"),
    ("学", "学校", None),     # 学 is がっ there, not its reading
    ("院", "学生", None),     # the kanji is not in the word
    ("院", "院長", None),     # not a common word
    ("病", "病む", None),     # a reading not taught, and not an on reading
]


@pytest.mark.parametrize("literal, word, expected", WORD_ANSWERS)
def test_word_answer(literal, word, expected):
    taught = readings()
    taught["病"] = sources.make_readings(["ビョウ"], ["やまい"])
    common = {"病院": ["びょういん"], "学校": ["がっこう"], "学生": ["がくせい"],
              "病む": ["やむ"], "生物": ["せいぶつ"]}
    assert words.word_answer(literal, word, taught, common) == expected


@pytest.mark.parametrize("literal, word, kana, taught, expected", [
    ("阜", "岐阜", "ぎふ", "フ*", "ぎフ"),
    ("阪", "大阪", "おおさか", "", "おおさか"),     # no reading of its own
    ("奈", "奈良", "なら", "ナ", "ナら"),
])
def test_whole_word_answer(literal, word, kana, taught, expected):
    found = [sources.parse_taught(t) for t in taught.split()]
    assert words.whole_word_answer(literal, word, kana, found) == expected
