"""The review report: the pairs the quiz leaves out of each other's
choices, and one reason per answer in both languages, on a tiny year of
five kanji built from hand-made sources."""

import gzip
import io
import re

import pytest

from levelgen import report, sources
from levelgen.levels import Entry, build


def entry(literal, answer, taught):
    k = sources.Kanji(literal, 1, 1, None, [])
    k.taught = [sources.parse_taught(t) for t in taught.split()]
    e = Entry(k, 1, [])
    e.answer = answer
    return e


LEFT_OUT = {
    # asked (kanji, answer, taught), other answer: left out of the choices?
    "a word answer's katakana part is a reading": (("院", "にゅうイン", "イン"), "イン", True),
    "the other way round": (("員", "イン", "イン"), "にゅうイン", True),
    "a taught reading the answer does not show": (("教", "おしえる", "キョウ おし.える"), "キョウ", True),
    "katakana against hiragana": (("以", "イ", "イ"), "い", True),
    "every part must be a reading": (("教", "おしえる", "キョウ おし.える"), "キョウ・つよい", False),
    "a reading of another kanji": (("教", "おしえる", "キョウ おし.える"), "ケイ", False),
    "a prompt with no reading of its own": (("阪", "おおさか", ""), "おお", False),
    "a reading of the prompt's answer": (("阪", "おおさか", ""), "おおさか", True),
}


@pytest.mark.parametrize("asked, other, left", LEFT_OUT.values(), ids=LEFT_OUT)
def test_left_out_pairs(asked, other, left):
    a = entry(*asked)
    o = entry("他", other, "")
    assert ((a, o) in report.left_out_pairs([a, o])) == left


@pytest.mark.parametrize("asked, other, trap", [
    # 異's table gives こと, as in 異なる: ことなる is heard as right
    (("異", "イ", "イ こと"), "ことなる", True),
    (("異", "イ・ことなる", "イ こと"), "ことなる", False),     # the quiz leaves it out
    (("異", "イ", "イ こと"), "こと", False),                   # the quiz leaves it out
])
def test_traps(asked, other, trap):
    a = entry(*asked)
    a.kanji.readings = [sources.Reading("kun", "こと", "なる")]
    o = entry("他", other, "")
    assert report.traps([a, o]) == ([(a, o)] if trap else [])


def kanjidic_xml(characters):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<kanjidic2>"]
    for literal, on, kun in characters:
        out.append("<character><literal>%s</literal><misc><grade>1</grade>"
                   "<stroke_count>10</stroke_count></misc><reading_meaning><rmgroup>" % literal)
        out += ['<reading r_type="ja_on">%s</reading>' % r for r in on]
        out += ['<reading r_type="ja_kun">%s</reading>' % r for r in kun]
        out.append("</rmgroup></reading_meaning></character>")
    return "\n".join(out + ["</kanjidic2>"]).encode("utf-8")


@pytest.fixture
def year(tmp_path):
    """Builds a year 1 of five kanji: 員 and 院 share their only reading,
    矢 has no reading but one that 夜's answer holds."""
    def run(overrides):
        kanjidic = tmp_path / "kanjidic2.xml.gz"
        with gzip.open(kanjidic, "wb") as f:
            f.write(kanjidic_xml([("員", ["イン"], []), ("院", ["イン"], []),
                                  ("病", ["ビョウ", "ヘイ"], ["や.む", "やまい"]),
                                  ("夜", ["ヤ"], ["よる"]), ("矢", [], ["や"])]))
        edict = tmp_path / "edict"
        edict.write_text("病院 [びょういん] /(n) hospital/(P)/\n病気 [びょうき] /(n) illness/(P)/\n"
                         "夜 [よる] /(n) night/(P)/\n", encoding="euc_jp")
        reference = tmp_path / "ref.txt"
        reference.write_text("員 イン\n院 イン\n病 ビョウ やまい\n夜 ヤ よる\n矢 や\n", encoding="utf-8")
        path = tmp_path / "o.txt"
        path.write_text(overrides, encoding="utf-8")
        return build(str(kanjidic), str(edict), str(reference), str(path))
    return run


def test_a_clash_needs_a_word(year):
    _, problems = year("")
    assert problems == ["year 1: 員院 all read イン"]


@pytest.mark.parametrize("overrides, problem", [
    ("院 病院  # イン, shared with 員\n",
     "院: 病 is asked in the same file as 病院; pick a word of kanji of earlier years, "
     "or say why it stays (\"same year: ...\" and \"#ja 同じ年: ...\")"),
    ("院 病院  # イン, shared with 員; same year: 病院 is the word\n",
     "院: 病 is asked in the same file as 病院; pick a word of kanji of earlier years, "
     "or say why it stays (\"same year: ...\" and \"#ja 同じ年: ...\")"),
    ("院 病気  # not a word with 院\n",
     "院: 病気 is not a common word that reads 院 by a taught on reading"),
])
def test_a_word_the_review_must_mend(year, overrides, problem):
    assert year(overrides)[1] == [problem]


REPORT = {
    "en": [
        "- 員 イン — the main on reading イン (0 words) alone.",
        "- 夜 ヤ・よる — the main on reading ヤ (0 words) with the kun word よる (1 word: 夜).",
        "- 病 ビョウ — the main on reading ビョウ (1 word: 病院) alone. "
        "Not shown: やまい: no common word uses it.",
        "- 矢 や — the kun word や (0 words) alone.",
        "- 院 びょうイン — shown inside the word 病院, the kanji's own part in katakana: "
        "イン, shared with 員; same year: 病院 is the word.",
        "- same-year word: 院 びょうイン (病院), 病 is asked in year 1 too; stays: 病院 is the word",
        "- inside: 矢 や lies inside 夜's ヤ・よる; stays: no other answer to show",
        "- asking 員 イン, not びょうイン (院)",
        "- asking 院 びょうイン, not イン (員)",
        "traps remaining (a right reading the quiz would still offer as wrong): 0",
    ],
    "ja": [
        "- 員 イン — おもな音読み イン（0 語）だけ。",
        "- 院 びょうイン — ことば 病院 の中で、漢字の読みをカタカナで: イン は 員 の読みでもあるので、"
        "ことばの中で見せます（病 も同じ年に出ますが、それより前の学年の漢字で書く、子どもの知ることばがありません）。",
        "- 同じ年のことば: 院 びょうイン（病院）、病 も 1 年生で出ます。理由: それより前の学年の漢字で書く、"
        "子どもの知ることばがありません（病院 がそのことばです）",
        "- 員 イン を出すとき びょうイン（院）は出しません",
        "残るわな（正しい読みなのに選択肢に出るもの）: 0",
    ],
}


@pytest.mark.parametrize("lang", REPORT)
def test_report(year, lang):
    levels, problems = year("院 病院  # イン, shared with 員; same year: 病院 is the word"
                            "  #ja 同じ年: 病院 がそのことばです\n")
    assert problems == []
    assert [(e.literal, e.answer) for e in levels[1]] == [
        ("員", "イン"), ("夜", "ヤ・よる"), ("病", "ビョウ"), ("矢", "や"), ("院", "びょうイン")]
    out = io.StringIO()
    report.report(levels, out, lang)
    lines = out.getvalue().splitlines()
    missing = [line for line in REPORT[lang] if line not in lines]
    assert missing == []
    if lang == "ja":
        # Every word Japanese: the reviewed reasons too. Only the files and
        # the dictionaries the report names are spelt in Latin letters.
        names = re.compile(r"tools/[\w/.]+|EDICT|KANJIDIC2?")
        english = [line for line in lines if re.search(r"[A-Za-z]{2,}", names.sub("", line))]
        assert english == []

