"""The shipped level files against the rules that choose their answers: the
readings a teacher corrected, the debatable ones as the written rules decide
them, and no right reading left among the wrong choices.  Needs the Debian
packages kanjidic-xml and edict."""

import os

import pytest

from levelgen import files, report
from levelgen.levels import build

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")


def shipped():
    found = {}
    for level in files.EXPECTED_COUNTS:
        with open(os.path.join(DATA, files.file_name(level)), "rb") as f:
            for line in f.read().decode("cp932").split("\r\n")[:-1]:
                prompt, answer = line.split(",")
                found[prompt] = answer
    return found


@pytest.fixture(scope="module")
def made():
    levels, problems = build()
    assert problems == []
    return {e.literal: e for entries in levels.values() for e in entries}, levels


CORRECTED = [
    ("易", "エキ・やさしい"),     # year 5 meets 貿易
    ("兵", "ヘイ・ヒョウ"),       # 兵庫, learnt with the prefectures
    ("漁", "ギョ・リョウ"),       # 漁師
    ("雑", "ザツ・ゾウ"),         # 雑巾, 雑木林
]


@pytest.mark.parametrize("prompt, answer", CORRECTED)
def test_corrected_readings(prompt, answer):
    assert shipped()[prompt] == answer


RULED = [
    # the rule that decides each debatable answer, by the code of its reason
    ("小", "ちいさい", "young_kun"),       # ショウ・ちいさい is too long; year 1 meets 小さい
    ("新", "あたらしい", "young_kun"),
    ("考", "かんがえる", "young_kun"),
    ("九", "キュウ・ク", "long_two_ons"),  # numbers are counted in their on readings
    ("兄", "あに", "kun_alone"),           # キョウ is of narrow use (兄弟)
    ("弟", "おとうと", "kun_alone"),
    ("然", "ゼン・ネン", "two_ons"),       # no kun word: both on readings (天然)
    ("経", "ケイ", "on_alone"),            # へる reads as 減る
    ("乳", "ニュウ", "on_alone"),          # ちち reads as 父
    ("城", "ジョウ", "on_alone"),          # しろ reads as 白
    ("供", "キョウ・とも", "pair"),        # そなえる reads as 備える
    ("組", "ソ・くむ", "pair"),
    ("自", "ジ・みずから", "pair"),
    ("放", "ホウ・はなす", "pair"),
    ("治", "チ・おさめる", "pair"),
    ("要", "ヨウ・かなめ", "pair"),
    ("勇", "ユウ・いさむ", "pair"),
    ("寄", "キ・よる", "pair"),
    ("増", "ゾウ・ます", "pair"),
    ("射", "シャ・いる", "pair"),
    ("暮", "くれる", "kun_alone"),         # no on reading is taught in primary school
]


@pytest.mark.parametrize("prompt, answer, code", RULED)
def test_debatable_answers_follow_the_rules(made, prompt, answer, code):
    entries, _ = made
    assert (shipped()[prompt], entries[prompt].reason.code) == (answer, code)


LEFT_OUT = [
    ("misread", "乳", "ちち"), ("misread", "経", "へる"), ("misread", "供", "そなえる"),
    ("narrow", "兄", "キョウ"), ("narrow", "弟", "ダイ"), ("affix", "小", "こ"),
]


@pytest.mark.parametrize("code, prompt, reading", LEFT_OUT)
def test_readings_left_out_by_a_rule(made, code, prompt, reading):
    entries, _ = made
    assert (reading, code) in [(r, why.code) for r, why in entries[prompt].choice.left_out]
    assert reading not in shipped()[prompt].split("・")


def test_the_generator_makes_the_shipped_answers(made):
    entries, _ = made
    assert {k: e.answer for k, e in entries.items()} == shipped()


def test_no_trap_remains(made):
    _, levels = made
    for entries in levels.values():
        assert report.traps(entries) == []


@pytest.mark.parametrize("prompt, other", [
    ("院", "員"), ("教", "京"), ("兄", "京"), ("考", "公"), ("館", "漢"),
])
def test_pairs_the_quiz_keeps_apart(made, prompt, other):
    _, levels = made
    pairs = {(a.literal, o.literal) for entries in levels.values()
             for a, o in report.left_out_pairs(entries)}
    assert (prompt, other) in pairs
