"""The four sources of the level files, and what each one is trusted for.

  primary_school_readings.txt (in tools/): the readings taught in primary
      school for each of the 1026 kanji, after the national table of
      readings by school stage (2017); the file says how it was made.  No
      other reading is ever shown.
  answer_overrides.txt (in tools/): the reviewed answers the rules cannot
      find, each with its reason.
  kanjidic-xml  /usr/share/edict/kanjidic2.xml.gz (KANJIDIC2): the kanji,
      their school year, stroke count and frequency, and which readings are
      bare prefixes or suffixes.
  edict  /usr/share/edict/edict (EDICT): the common words, marked "(P)", and
      the glosses that tell two words of one sound apart.
KANJIDIC2 and EDICT are the EDRDG's, used under its licence (CC BY-SA 3.0);
data/README.md and data/LICENSE say so for the files made from them.
"""

import gzip
import os
import re
import xml.etree.ElementTree as ET
from collections import defaultdict

from .kana import SEP, is_kana, is_katakana, to_hiragana, to_katakana

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KANJIDIC = "/usr/share/edict/kanjidic2.xml.gz"
EDICT = "/usr/share/edict/edict"
REFERENCE = os.path.join(TOOLS, "primary_school_readings.txt")
OVERRIDES = os.path.join(TOOLS, "answer_overrides.txt")

# The quiz bank holds 201 entries a level; year 4 teaches 202 kanji.  阜 is
# met almost only in 岐阜, so it moves to year 5 rather than being dropped.
MOVED = {"阜": 5}


class Reading:
    """One reading of a kanji: kind "on" or "kun", its kana in hiragana split
    into stem and okurigana (い.きる).  For a KANJIDIC reading, affix is
    "prefix" or "suffix" where KANJIDIC gives it only as one (ひと- in 一人);
    for a taught one, special marks a reading of narrow use (雨 あま in
    雨雲)."""

    def __init__(self, kind, stem, okurigana, affix="", special=False):
        self.kind = kind
        self.stem = stem
        self.okurigana = okurigana
        self.affix = affix
        self.special = special

    @property
    def key(self):
        return (self.kind, self.stem, self.okurigana)

    @property
    def whole(self):
        return self.stem + self.okurigana

    def shown(self):
        return to_katakana(self.whole) if self.kind == "on" else self.whole

    def __repr__(self):
        return self.shown()


class Kanji:
    def __init__(self, literal, grade, strokes, freq, readings):
        self.literal = literal
        self.grade = grade
        self.strokes = strokes
        self.freq = freq
        self.readings = readings  # KANJIDIC's, in its order
        self.taught = []          # the reference's, in the table's order


def level_of(kanji):
    return MOVED.get(kanji.literal, kanji.grade)


def make_readings(on, kun):
    found = {}
    for kind, texts in (("on", on), ("kun", kun)):
        for text in texts:
            stem, _, okurigana = to_hiragana(text.strip("-")).partition(".")
            affix = "prefix" if text.endswith("-") else "suffix" if text.startswith("-") else ""
            key = (kind, stem, okurigana)
            if key in found:
                found[key].affix = found[key].affix and affix
            else:
                found[key] = Reading(kind, stem, okurigana, affix)
    # KANJIDIC gives 気 the kun reading き beside its on reading キ: one sound.
    on_sounds = {r.stem for r in found.values() if r.kind == "on"}
    return [r for r in found.values() if r.kind == "on" or r.whole not in on_sounds]


def read_kanjidic(path):
    kanji = {}
    with gzip.open(path) as f:
        for _, el in ET.iterparse(f):
            if el.tag != "character":
                continue
            grade = el.findtext("misc/grade")
            freq = el.findtext("misc/freq")
            on = [r.text for r in el.iter("reading") if r.get("r_type") == "ja_on"]
            kun = [r.text for r in el.iter("reading") if r.get("r_type") == "ja_kun"]
            literal = el.findtext("literal")
            kanji[literal] = Kanji(literal, int(grade) if grade else None,
                                   int(el.findtext("misc/stroke_count")),
                                   int(freq) if freq else None, make_readings(on, kun))
            el.clear()
    return kanji


def parse_taught(text):
    """A reading as the reference writes it: ショウ, ちい.さい, あま*."""
    special = text.endswith("*")
    text = text.rstrip("*")
    kind = "on" if is_katakana(text) else "kun"
    stem, _, okurigana = to_hiragana(text).partition(".")
    return Reading(kind, stem, okurigana, special=special)


def read_reference(path):
    """({kanji: [taught readings]}, {word: kana}) from the reference: a
    line per kanji, then the words whose reading is taught as a whole."""
    taught, words = {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            if len(fields[0]) == 1:
                taught[fields[0]] = [parse_taught(t) for t in fields[1:]]
            else:
                words[fields[0]] = fields[1]
    return taught, words


class Override:
    """A reviewed answer: kana, or a word written with kanji, and why; the
    reason in Japanese where the review gives one ("#ja" after the English
    one), and why a word stays in Japanese (after "同じ年:" there)."""

    def __init__(self, answer, reason, reason_ja="", stays_ja=""):
        self.answer = answer
        self.reason = reason
        self.reason_ja = reason_ja
        self.stays_ja = stays_ja

    @property
    def is_word(self):
        return not all(is_kana(c) or c == SEP for c in self.answer)

    @property
    def stays(self):
        """Why a word stays although another of its kanji is asked in the
        same file: the reason's clause after "same year:"."""
        return self.reason.partition("same year:")[2].strip()


def read_overrides(path):
    """{kanji: Override}: "kanji answer  # reason  #ja 理由" a line, the
    Japanese part optional; a word kept although another of its kanji is
    asked in the same year says why in both, "same year: why" in the reason
    and "同じ年: 理由" in the Japanese."""
    found = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line, _, reason_ja = line.partition("#ja")
            body, _, reason = line.partition("#")
            fields = body.split()
            if not fields:
                continue
            if len(fields) != 2 or len(fields[0]) != 1 or not reason.strip():
                raise SystemExit("%s:%d: want \"kanji answer  # reason\"" % (path, number))
            if fields[0] in found:
                raise SystemExit("%s:%d: a second answer for %s" % (path, number, fields[0]))
            reason_ja, _, stays_ja = reason_ja.partition("同じ年:")
            found[fields[0]] = Override(fields[1], reason.strip(), reason_ja.strip(), stays_ja.strip())
    return found


_EDICT_LINE = re.compile(r"^(\S+) \[(\S+)\] /(.*)/$")
# Words that say nothing about how a kanji is read today: archaic, poetic or
# rare ones, and compounds usually written in kana (千切る ちぎる) or spelt
# with kanji for their meaning alone.  A kanji with its okurigana is the
# reading's own word, which school teaches even where adults write it in
# kana (易しい).
_SKIP_TAGS = {"arch", "obs", "obsc", "poet", "rare"}
_SKIP_COMPOUND_TAGS = {"uk", "ateji", "gikun"}
# Place names among the common words (千葉 ちば, 千島 ちしま): their kanji
# keep readings that live on only in names.
_PLACE = re.compile(r"^[A-Z].*(\(city|prefecture|province|Island|region)")
# An EDICT line for a word of one kanji and its okurigana: 仕える [つかえる].
_ONE_KANJI_LINE = re.compile(r"^([^\sぁ-ゖァ-ヺー][ぁ-ゖァ-ヺー]*) \[(\S+)\] /(.*)/$")


def common_word(line):
    """(word, kana) of an EDICT line marked common "(P)" that is fit to tell
    how its kanji are read, else None."""
    if "/(P)/" not in line:
        return None
    m = _EDICT_LINE.match(line)
    if not m:
        return None
    first = m.group(3).split("/")[0]
    lead = re.match(r"^(?:\([^)]*\) ?)*", first).group(0)
    tags = {t for group in re.findall(r"\(([^)]*)\)", lead) for t in group.split(",")}
    compound = sum(not is_kana(c) for c in m.group(1)) > 1
    if (tags & _SKIP_TAGS or compound and tags & _SKIP_COMPOUND_TAGS
            or _PLACE.match(first[len(lead):])):
        return None
    return m.group(1), to_hiragana(m.group(2))


def read_edict(path):
    """The common words [(word, kana)] (see common_word), and {(word,
    kana): [glosses]} of every entry, common or not, written with one kanji
    and okurigana (仕える, 間): what tells two words of one sound apart (see
    same_meaning)."""
    words, meanings = [], defaultdict(list)
    with open(path, encoding="euc_jp") as f:
        for line in f:
            line = line.rstrip("\n")
            word = "/(P)/" in line and common_word(line)
            if word:
                words.append(word)
            m = _ONE_KANJI_LINE.match(line)
            if m:
                meanings[(m.group(1), to_hiragana(m.group(2)))].append(m.group(3))
    return words, meanings


def glosses(lines):
    found = set()
    for line in lines:
        found |= {re.sub(r"^(?:\([^)]*\) ?)*", "", g).strip() for g in line.split("/")}
    return found - {""}


def same_meaning(a, b):
    """Whether two EDICT entries are one word: EDICT gives each spelling of
    a word its own line with the word's glosses, so 町 and 街 (まち) share
    some while 間 and 真 (ま) share none."""
    return bool(glosses(a) & glosses(b))


class Sources:
    """What the rules work from: the school kanji with their taught
    readings, the words read as a whole, the common words and how they read
    the kanji (words.Usage), and the problems found in reading them."""

    def __init__(self, kanjidic_path=KANJIDIC, edict_path=EDICT, reference_path=REFERENCE):
        from .words import Usage  # words reads the kanji's years from here

        kanji = read_kanjidic(kanjidic_path)
        taught, self.whole_words = read_reference(reference_path)
        self.school = {c: k for c, k in kanji.items() if k.grade in range(1, 7)}
        self.problems = []
        if set(taught) != set(self.school):
            self.problems.append("the reference and KANJIDIC disagree on the kanji taught at "
                                 "school: " + "".join(sorted(set(taught) ^ set(self.school))))
        for c, k in self.school.items():
            k.taught = taught.get(c, [])
        words, self.meanings = read_edict(edict_path)
        self.common = defaultdict(list)
        for word, kana in words:
            self.common[word].append(kana)
        self.taught = {c: k.taught for c, k in self.school.items()}
        self.usage = Usage(self.school, self.common, self.meanings)
