#!/usr/bin/env python3
"""Rebuild the level files data/1gkanji.dat ... data/6gkanji.dat.

Sources:
  primary_school_readings.txt (next to this script): the readings taught in
      primary school for each of the 1026 kanji; no other reading is ever
      shown.
  kanjidic-xml  /usr/share/edict/kanjidic2.xml.gz  kanji, school year,
      stroke count, frequency, and which readings are bound prefixes or
      suffixes (EDRDG licence, CC BY-SA 3.0)
  edict         /usr/share/edict/edict             common words, marked "(P)"
      (EDRDG licence, CC BY-SA 3.0)
  answer_overrides.txt (next to this script): the reviewed answers the rules
      below cannot find, each with its reason.

Each entry is "kanji,answer", the answer being what a child of that year
learns first: the main on reading in katakana and the kun word children use
in hiragana with its okurigana, joined by "・" (セイ・いきる), or one of them
alone where no pair fits the choice box.  The common EDICT words decide
which of the taught readings comes first: a word votes for the reading it
spells the kanji with.  Then:
  - the main on reading is shown wherever it is free, that is, unless
    another entry needs it as its whole answer (快 カイ, 九 キュウ・ク; 考
    stays かんがえる beside 公 コウ);
  - a kun reading a child reads as another word is never shown (真 ま reads
    as 間);
  - a kun-only answer never lies inside another answer of its file (収
    おさめる inside 納 ノウ・おさめる), unless the kanji has nothing else;
  - a reviewed word (病院 for 院) should not hold a kanji asked in the same
    file; where it must, the review says why, and the report lists it.
The output depends on nothing but the four files, so running the script
again must reproduce the committed data.

  python3 tools/make_level_files.py --out data
  python3 tools/make_level_files.py --report   # every answer that is not
                                               # simply first on・first kun,
                                               # and what still needs an eye
"""

import argparse
import gzip
import os
import re
import sys
import xml.etree.ElementTree as ET
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
KANJIDIC = "/usr/share/edict/kanjidic2.xml.gz"
EDICT = "/usr/share/edict/edict"
REFERENCE = os.path.join(HERE, "primary_school_readings.txt")
OVERRIDES = os.path.join(HERE, "answer_overrides.txt")

# The quiz bank holds 201 entries a level; year 4 teaches 202 kanji.  阜 is
# met almost only in 岐阜, so it moves to year 5 rather than being dropped.
MOVED = {"阜": 5}
EXPECTED_COUNTS = {1: 80, 2: 160, 3: 200, 4: 201, 5: 194, 6: 191}
MAX_ENTRIES = 201
# The choice box shows seven characters on one line.
MAX_ANSWER = 7
SEP = "・"


# --- kana -------------------------------------------------------------------

def to_hiragana(text):
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c for c in text)


def to_katakana(text):
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


def is_kana(c):
    return "ぁ" <= c <= "ゖ" or "ァ" <= c <= "ヺ" or c == "ー"


def is_katakana(text):
    return all("ァ" <= c <= "ヺ" or c == "ー" for c in text)


_VOICED = dict(zip("かきくけこさしすせそたちつてとはひふへほ",
                   "がぎぐげござじずぜぞだぢづでどばびぶべぼ"))
_SEMI = dict(zip("はひふへほ", "ぱぴぷぺぽ"))
_DEVOICED = {v: k for table in (_VOICED, _SEMI) for k, v in table.items()}
_I_ROW = dict(zip("うくぐすつぬぶむる", "いきぎしちにびみり"))


def plain(text):
    """A reading without rendaku or a doubled consonant at its end, so that
    がわ and かわ, みっ and み count as one word."""
    if text and text[0] in _DEVOICED:
        text = _DEVOICED[text[0]] + text[1:]
    return text[:-1] if len(text) > 1 and text.endswith("っ") else text


def sound_changes(text, initial, final):
    """Spellings a reading takes inside a word: rendaku (山 やま in 火山
    かざん), handakuten (発 はつ in 出発 しゅっぱつ) and the small っ of a
    doubled consonant (学 がく in 学校 がっこう)."""
    forms = {text}
    if not initial:
        for table in (_VOICED, _SEMI):
            if text[0] in table:
                forms.add(table[text[0]] + text[1:])
    if not final and len(text) > 1 and text[-1] in "つちくき":
        forms |= {f[:-1] + "っ" for f in list(forms)}
    # Sorted, so that the output never depends on Python's string hashing.
    return sorted(forms)


# --- sources ----------------------------------------------------------------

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
    def __init__(self, answer, reason):
        self.answer = answer      # kana, or a word written with kanji
        self.reason = reason

    @property
    def is_word(self):
        return not all(is_kana(c) or c == SEP for c in self.answer)

    @property
    def stays(self):
        """Why a word stays although another of its kanji is asked in the
        same file: the reason's clause after "same year:"."""
        return self.reason.partition("same year:")[2].strip()


def read_overrides(path):
    """{kanji: Override}: "kanji answer  # reason" a line."""
    found = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            body, _, reason = line.partition("#")
            fields = body.split()
            if not fields:
                continue
            if len(fields) != 2 or len(fields[0]) != 1 or not reason.strip():
                raise SystemExit("%s:%d: want \"kanji answer  # reason\"" % (path, number))
            if fields[0] in found:
                raise SystemExit("%s:%d: a second answer for %s" % (path, number, fields[0]))
            found[fields[0]] = Override(fields[1], reason.strip())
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


def read_common_words(path):
    return read_edict(path)[0]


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


# --- which reading does a word use ------------------------------------------

def compound_tails(okurigana):
    """What a kun reading keeps of its okurigana in a compound that leaves
    it unwritten: 受付 うけつけ (う.ける), 取引 とりひき (と.る), 高値
    たかね (たか.い)."""
    last = okurigana[-1]
    tails = set()
    if last == "い":                      # adjective: 高い -> たか
        tails.add(okurigana[:-1])
    if last == "る":                      # ichidan verb: 見る -> み
        tails.add(okurigana[:-1])
    if last in _I_ROW:                    # godan verb: 取る -> とり
        tails.add(okurigana[:-1] + _I_ROW[last])
    return sorted(tails)


def spellings(reading, initial, final, next_char):
    """(kana, bare) pairs the kanji may stand for in a word when it is read
    `reading`; bare is true when only the stem of a kun reading is spelt and
    the okurigana must follow in the word."""
    if reading.kind == "on":
        return [(f, False) for f in sound_changes(reading.stem, initial, final)]
    stems = sound_changes(reading.stem, initial, True)
    if not reading.okurigana:
        return [(f, False) for f in stems]
    if next_char is not None and is_kana(next_char):
        return [(f, True) for f in stems]
    return [(f + t, False) for f in stems for t in compound_tails(reading.okurigana)]


def okurigana_fits(readings, reading, next_char):
    """Whether the kana written after a bare stem can be the okurigana of
    `reading`: 生きる is い.きる, not い.かす.  When no reading with that stem
    fits (見つける, 見かけ: the okurigana of 見る is dropped before another
    verb), any reading of the stem may be meant."""
    def fits(r):
        return r.okurigana.startswith(to_hiragana(next_char))
    if fits(reading):
        return True
    return not any(fits(r) for r in readings if r.kind == "kun" and r.stem == reading.stem)


def readings_in_word(word, kana, readings_of, limit=64):
    """Every way of spelling `kana` out of the readings of the characters of
    `word`, as lists of (position, Reading, kana spelt); at most `limit`.
    readings_of maps a kanji to the readings it may take."""
    results = []

    def walk(i, k, used):
        if len(results) >= limit:
            return
        if i == len(word):
            if k == len(kana):
                results.append(list(used))
            return
        c = word[i - 1] if word[i] == "々" and i > 0 else word[i]
        if is_kana(c):
            if k < len(kana) and to_hiragana(c) == kana[k]:
                walk(i + 1, k + 1, used)
            return
        if c not in readings_of:
            return
        nxt = word[i + 1] if i + 1 < len(word) else None
        for reading in readings_of[c]:
            for form, bare in spellings(reading, i == 0, nxt is None, nxt):
                if not kana.startswith(form, k):
                    continue
                if bare and not okurigana_fits(readings_of[c], reading, nxt):
                    continue
                used.append((i, reading, form))
                walk(i + 1, k + len(form), used)
                used.pop()

    walk(0, 0, [])
    return results


def unchanged(reading, form):
    """Whether `form` spells the reading as it is, without rendaku,
    handakuten or a doubled consonant."""
    if reading.kind == "on":
        return form == reading.stem
    return form[0] == reading.stem[0]


def count_readings(words, readings_of, wanted):
    """votes[kanji][reading key]: the common words that use the reading.  A
    word whose kana fit several readings of the kanji shares its one vote.
    A reading whose okurigana the word writes out (一つ: ひと.つ) outvotes one
    spelt whole (ひと), which outvotes one whose okurigana a compound leaves
    out (光 ひかり: ひかり, not ひか.る).  A reading the word spells as it is
    outvotes one it spells only by a sound change: 黒板 こくばん is 板 バン,
    not ハン voiced."""
    votes = defaultdict(lambda: defaultdict(float))
    for word, kana in words:
        targets = [i for i, c in enumerate(word) if c in wanted]
        if not targets:
            continue
        alignments = readings_in_word(word, kana, readings_of)
        for i in targets:
            used = {}
            for a in alignments:
                for j, r, form in a:
                    if j == i:
                        written = bool(r.okurigana) and j + 1 < len(word) and is_kana(word[j + 1])
                        whole = r.kind == "on" or plain(form) == plain(r.whole)
                        rank = (2 if written else 1 if whole else 0, unchanged(r, form))
                        used[r.key] = max(used.get(r.key, rank), rank)
            best = max(used.values(), default=None)
            seen = sorted(key for key, rank in used.items() if rank == best)
            for key in seen:
                votes[word[i]][key] += 1.0 / len(seen)
    return votes


def misread_readings(school, common, meanings, votes):
    """{kanji: {reading key: note}}: the kun readings a child would read as
    another word.  A kun reading is misread when, written in kana alone,
    it is not a common word with this kanji (真 ま lives only inside 真っ赤,
    真ん中) but is one with another kanji the child already knows, of
    another meaning, and that kanji's reading is met in more common words:
    ま reads as 間, さか (逆) as 坂.  One word written with either kanji (町
    and 街 まち) is no misreading."""
    by_kana = defaultdict(list)
    for word, kanas in common.items():
        if word[0] in school and all(is_kana(c) for c in word[1:]):
            for kana in kanas:
                by_kana[kana].append(word)
    taught = {c: k.taught for c, k in school.items()}
    found = defaultdict(dict)
    for literal, k in school.items():
        year = level_of(k)
        for t in k.taught:
            own = literal + t.okurigana
            if t.kind != "kun" or t.whole in common.get(own, []):
                continue
            mine = reading_votes(votes.get(literal, {}), t)
            others = [w for w in by_kana.get(t.whole, [])
                      if w[0] != literal and school[w[0]].grade <= year]
            if any(same_meaning(meanings.get((w, t.whole), []), meanings.get((own, t.whole), []))
                   for w in others):
                continue
            for word in others:
                other = word[0]
                theirs = max((reading_votes(votes.get(other, {}), a[0][1])
                              for a in readings_in_word(word, t.whole, taught)), default=0.0)
                if theirs > mine:
                    found[literal][t.key] = "%s reads as %s" % (t.shown(), word)
                    break
    return found


def word_answer(literal, word, taught, common):
    """The answer for `literal` shown inside the common word `word`: the
    word's kana with the kanji's own part in katakana (病院 -> びょうイン).
    Every kanji of the word must be spelt with a reading taught in primary
    school, and `literal` with one of its on readings, unchanged."""
    for kana in common.get(word, []):
        for alignment in readings_in_word(word, kana, taught):
            spelt = {i: (r, form) for i, r, form in alignment}
            parts = []
            fits = False
            for i, c in enumerate(word):
                if i not in spelt:
                    parts.append(to_hiragana(c))
                    continue
                reading, form = spelt[i]
                if c == literal and reading.kind == "on" and form == reading.stem:
                    parts.append(to_katakana(form))
                    fits = True
                else:
                    parts.append(form)
            if fits:
                return "".join(parts)
    return None


def whole_word_answer(literal, word, kana, taught):
    """The answer for `literal` shown inside a word whose reading is taught
    as a whole (岐阜 ぎふ): its kana, with the kanji's own part in katakana
    where it is one of the kanji's taught on readings (阜 フ: ぎフ)."""
    for t in taught:
        if t.kind != "on":
            continue
        if word.endswith(literal) and kana.endswith(t.stem):
            return kana[:-len(t.stem)] + to_katakana(t.stem)
        if word.startswith(literal) and kana.startswith(t.stem):
            return to_katakana(t.stem) + kana[len(t.stem):]
    return kana


# --- choosing the answer ----------------------------------------------------

# A reading is worth showing when common words give it at least one vote.
COMMON = 1.0
# The table lists the readings in the order schools teach them (小: ちいさい
# before こ), so the first one stays the choice unless another has this many
# times its votes (木 is モク in 木曜日 and most other words, not ボク).
PREFER_FIRST = {"on": 1.25, "kun": 8.0}
# The numbers are read in their counting form: 三つ みっつ, 八つ やっつ.
NUMBERS = "一二三四五六七八九"


def pick_first(items, votes, factor):
    """The first item unless a later one has `factor` times its votes."""
    top = max(votes(x) for x in items)
    return next(x for x in items if votes(x) * factor >= top)


class Option:
    """An on reading, or a kun word with the forms it may be shown in (the
    preferred one first), and its votes."""

    def __init__(self, forms, votes):
        self.forms = forms
        self.votes = votes

    @property
    def text(self):
        return self.forms[0]


class Choice:
    """The readings that may make up an answer for one kanji, best first,
    and the notes on how they were chosen.  Kun words no common word uses
    come last: they serve only to tell two kanji apart (宮 キュウ・みや)."""

    def __init__(self):
        self.ons = []
        self.kuns = []
        self.rare_kuns = []
        self.notes = []


def usable(kanji):
    """The taught readings a child may be shown: never a bare prefix or
    suffix (小 こ-, 一 ひと-), and a reading of narrow use (雨 あま) only
    where the kanji has no other."""
    kanjidic = defaultdict(list)
    for r in kanji.readings:
        kanjidic[(r.kind, r.whole)].append(r)
    found, notes = [], []
    for t in kanji.taught:
        forms = kanjidic.get((t.kind, t.whole), [])
        if forms and all(r.affix for r in forms):
            notes.append("%s is a bare %s" % (t.shown(), forms[0].affix))
        else:
            found.append(t)
    plain_ones = [t for t in found if not t.special]
    if plain_ones:
        notes += ["%s is of narrow use" % t.shown() for t in found if t.special]
        found = plain_ones
    return found, notes


def reading_votes(votes, taught):
    return votes.get(taught.key, 0.0)


def kun_families(readings):
    """Kun readings grouped by the word they spell, in the table's order:
    あ.げる and あ.がる are one word, as are み.つ and みっ.つ, and a verb
    and the noun of its stem (まつ.る, まつり)."""
    groups = {}
    for t in readings:
        if t.kind == "kun" and t.okurigana:
            groups.setdefault(plain(t.stem), []).append(t)
    nouns = {}
    for members in groups.values():
        for t in members:
            for tail in compound_tails(t.okurigana):
                nouns.setdefault(t.stem + tail, plain(t.stem))
    for t in readings:
        if t.kind == "kun" and not t.okurigana:
            groups.setdefault(nouns.get(t.whole, plain(t.stem)), []).append(t)
    order = {id(t): n for n, t in enumerate(readings)}
    families = [sorted(m, key=lambda t: order[id(t)]) for m in groups.values()]
    return sorted(families, key=lambda m: order[id(m[0])])


def family_forms(kanji, members, votes, notes):
    """The forms a child may see a family in, the preferred first: for a
    number its counting form (みっつ); otherwise the first form the table
    gives unless another is far more used."""
    counting = [t for t in members if t.okurigana == "つ"]
    if kanji.literal in NUMBERS and counting:
        first = max(counting, key=lambda t: t.stem.endswith("っ"))
        if first is not members[0]:
            notes.append("%s is the counting form" % first.shown())
        return [first.shown()]
    first = pick_first(members, lambda t: reading_votes(votes, t), PREFER_FIRST["kun"])
    if first is not members[0]:
        notes.append("%s is met in more words than %s" % (first.shown(), members[0].shown()))
    return [first.shown()] + [t.shown() for t in members if t is not first]


def compound_form(members, readings):
    """The family is only the short form a longer word of the kanji takes in
    compounds: 羽 は (羽音) beside はね, 夜 よ (夜中) beside よる."""
    words = [t.whole for t in readings if t.kind == "kun" and not t.okurigana]
    return all(not t.okurigana and any(w != t.whole and w.startswith(t.whole) for w in words)
               for t in members)


def rank(options, kind, notes):
    """The options of one kind, best first: the table's first unless
    another is met in far more common words."""
    if not options:
        return []
    first = pick_first(options, lambda o: o.votes, PREFER_FIRST[kind])
    if first is not options[0]:
        notes.append("%s is met in more words than %s" % (first.text, options[0].text))
    return [first] + sorted((o for o in options if o is not first), key=lambda o: -o.votes)


def choose(kanji, votes, misread=None):
    """The on readings and kun words of a kanji, best first.  misread: the
    notes on the kun readings a child would read as another word (see
    misread_readings), which are left out unless nothing else is left."""
    choice = Choice()
    readings, choice.notes = usable(kanji)
    misread = misread or {}
    kept = [t for t in readings if t.key not in misread]
    if kept != readings:
        if kept:
            choice.notes += [misread[t.key] for t in readings if t.key in misread]
            readings = kept
        else:
            choice.notes += ["%s, though nothing else is taught" % misread[t.key]
                             for t in readings]
    ons = [Option([t.shown()], reading_votes(votes, t)) for t in readings if t.kind == "on"]
    families = kun_families(readings)
    short = [m for m in families if compound_form(m, readings)]
    for m in short:
        longer = next(t.shown() for t in readings if t.kind == "kun"
                      and t.whole != m[0].whole and t.whole.startswith(m[0].whole))
        choice.notes.append("%s is the form %s takes in compounds" % (m[0].shown(), longer))
    kuns = [Option(family_forms(kanji, m, votes, choice.notes),
                   sum(reading_votes(votes, t) for t in m))
            for m in families if m not in short]
    choice.ons = rank(ons, "on", choice.notes)
    # A kun word no common word uses is kept back, unless the kanji has no
    # on reading to show instead (川 かわ).
    common = [o for o in kuns if o.votes >= COMMON]
    rare = [o for o in kuns if o.votes < COMMON]
    if not common and not ons:
        common, rare = rare, []
    if rare:
        choice.notes.append("%s: no common word" % "、".join(o.text for o in rare))
    choice.kuns = rank(common, "kun", choice.notes)
    choice.rare_kuns = rare
    # The short forms go last of all: they may still tell two kanji apart.
    choice.rare_kuns += [Option([t.shown() for t in m], 0.0) for m in short]
    return choice


def join(on, kun):
    return SEP.join(t for t in (on, kun) if t)


def candidates(choice):
    """Answers for one kanji, best first.  The main on reading comes first
    wherever it is free: with the kun word, in the first of its forms that
    fits (リュウ・ながす where リュウ・ながれる is too long); where no kun
    word fits beside it, with the second on reading when common words use
    that one too (九 キュウ・ク), else alone (快 カイ, not こころよい: 快晴,
    快速 are what children meet).  Whether it is free, settle() decides: an
    entry with no other choice keeps it (公 コウ, so 考 is かんがえる).
    Then every other pair that fits, then one side alone, the kun word
    first; for a kanji without a kun word, its main on reading alone and
    then with each other one (工 コウ・ク), which tells it apart from a
    kanji that shares the first.  The readings no common word uses follow
    in the same way."""
    result = []

    def add(answer):
        if answer and len(answer) <= MAX_ANSWER and answer not in result:
            result.append(answer)

    def pair(on, kun):
        return next((join(on.text, f) for f in kun.forms if len(join(on.text, f)) <= MAX_ANSWER), "")

    def answers(ons, kuns):
        if ons:
            main = ons[0]
            pairs = [pair(main, kun) for kun in kuns]
            for answer in pairs:
                add(answer)
            if kuns and not any(pairs):
                for on in ons[1:]:
                    if on.votes >= COMMON:
                        add(join(main.text, on.text))
            add(main.text)
            if not kuns:
                for on in ons[1:]:
                    add(join(main.text, on.text))
        for on in ons[1:]:
            for kun in kuns:
                add(pair(on, kun))
        for option in kuns + ons:
            add(option.text)

    if choice.ons and choice.kuns:
        main = choice.ons[0]
        best = join(main.text, choice.kuns[0].text)
        if not any(pair(main, kun) for kun in choice.kuns):
            choice.notes.append("%s is too long: %s goes first without a kun word"
                                % (best, main.text))
        elif len(best) > MAX_ANSWER:
            choice.notes.append("%s is too long" % best)
    answers(choice.ons, choice.kuns)
    answers(choice.ons, choice.kuns + choice.rare_kuns)
    return result


def parts(answer):
    """The readings an answer is made of, katakana folded to hiragana, as
    a child hears them."""
    return {to_hiragana(p) for p in answer.split(SEP)}


def holders(answer, answers):
    """The entries whose answer holds a kun-only `answer` and more besides:
    おさめる (収) inside ノウ・おさめる (納).  Asked the kanji of the short
    one, a child sees the longer one holding it and takes it for right too.
    answers: {kanji: answer}."""
    if not all(is_kana(c) and not is_katakana(c) for c in answer):
        return []
    mine = parts(answer)
    return [k for k, a in answers.items() if mine < parts(a)]


def settle(entries):
    """Pick one answer per entry so that no two in a file are the same and
    no kun-only answer lies inside another (holders).  entries: [(kanji,
    candidates)] in file order.  Where answers collide, the kanji with the
    fewest other choices keeps the answer and the rest move on to their
    next candidate; a kun-only answer inside another moves on itself.
    Returns the answers and the groups of kanji left sharing one, which
    need a reviewed answer."""
    position = {kanji: 0 for kanji, _ in entries}
    options = dict(entries)
    order = {kanji: n for n, (kanji, _) in enumerate(entries)}
    while True:
        current = {kanji: options[kanji][position[kanji]] for kanji, _ in entries}
        by_answer = defaultdict(list)
        for kanji, _ in entries:
            by_answer[current[kanji]].append(kanji)
        clashes = [group for group in by_answer.values() if len(group) > 1]
        for group in clashes:
            group.sort(key=lambda k: (len(options[k]) - position[k], order[k]))
        losers = [k for group in clashes for k in group[1:]]
        held = [k for k, _ in entries if holders(current[k], current)]
        movable = {k: None for k in losers + held if position[k] + 1 < len(options[k])}
        if not movable:
            return current, clashes
        for kanji in movable:
            position[kanji] += 1


# --- the level files --------------------------------------------------------

def level_of(kanji):
    return MOVED.get(kanji.literal, kanji.grade)


def file_order(kanji):
    """Stroke count, then frequency: the order of a kanji dictionary for
    children, so that 一 is the first question of year 1."""
    return (kanji.strokes, kanji.freq or 10000, kanji.literal)


def simple_answer(kanji):
    """The answer a reader expects without review: the table's first on
    reading and first kun reading."""
    on = next((t.shown() for t in kanji.taught if t.kind == "on"), "")
    kun = next((t.shown() for t in kanji.taught if t.kind == "kun"), "")
    return join(on, kun)


class Entry:
    def __init__(self, kanji, options, notes, override=None):
        self.kanji = kanji
        self.options = options
        self.notes = notes
        self.override = override
        self.answer = None
        self.same_file = ""   # the word's other kanji asked in the same file
        self.inside = []      # the kanji whose answers hold this one


class Sources:
    """What the rules work from: the school kanji with their taught
    readings, the words read as a whole, the common words, the votes and
    the misread kun readings, and the problems found in reading them."""

    def __init__(self, kanjidic_path, edict_path, reference_path=REFERENCE):
        kanji = read_kanjidic(kanjidic_path)
        taught, self.whole_words = read_reference(reference_path)
        self.school = {c: k for c, k in kanji.items() if k.grade in range(1, 7)}
        self.problems = []
        if set(taught) != set(self.school):
            self.problems.append("the reference and KANJIDIC disagree on the kanji taught at "
                                 "school: " + "".join(sorted(set(taught) ^ set(self.school))))
        for c, k in self.school.items():
            k.taught = taught.get(c, [])
        words, meanings = read_edict(edict_path)
        self.common = defaultdict(list)
        for word, kana in words:
            self.common[word].append(kana)
        # Only words a child can read vote: written with the kanji taught at
        # school and spelt with the readings taught there.
        self.taught = {c: k.taught for c, k in self.school.items()}
        self.votes = count_readings(
            ((w, a) for w, ks in self.common.items() for a in ks
             if all(is_kana(c) or c == "々" or c in self.school for c in w)),
            self.taught, set(self.school))
        self.misread = misread_readings(self.school, self.common, meanings, self.votes)


def build(kanjidic_path, edict_path, reference_path=REFERENCE, overrides_path=OVERRIDES):
    """The six levels as {level: [Entry]}, with the problems that need a
    reviewed override."""
    return make_levels(Sources(kanjidic_path, edict_path, reference_path),
                       read_overrides(overrides_path))


def make_levels(sources, overrides):
    """build() on sources already read, with {kanji: Override}."""
    school, common, votes = sources.school, sources.common, sources.votes
    whole_words, taught_readings, misread = sources.whole_words, sources.taught, sources.misread
    problems = list(sources.problems)
    stray = "".join(sorted(set(overrides) - set(school)))
    if stray:
        problems.append("overrides for kanji not taught at school: " + stray)

    levels = {}
    for level in range(1, 7):
        members = sorted((k for k in school.values() if level_of(k) == level), key=file_order)
        entries = []
        for k in members:
            override = overrides.get(k.literal)
            if override:
                entry = Entry(k, [override.answer], ["override: " + override.reason], override)
                if override.is_word:
                    word = override.answer
                    answer = None
                    if k.literal in word and word in whole_words:
                        answer = whole_word_answer(k.literal, word, whole_words[word], k.taught)
                    elif k.literal in word:
                        answer = word_answer(k.literal, word, taught_readings, common)
                    if answer is None:
                        problems.append("%s: %s is not a common word that reads %s by a taught "
                                        "on reading" % (k.literal, word, k.literal))
                        answer = "?" + k.literal
                    else:
                        entry.same_file = "".join(c for c in word if c != k.literal and c in school
                                                  and level_of(school[c]) == level)
                    if entry.same_file and not override.stays:
                        problems.append("%s: %s is asked in the same file as %s; pick a word "
                                        "of kanji of earlier years, or say why it stays "
                                        "(\"same year: ...\")" % (k.literal, entry.same_file, word))
                    entry.options = [answer]
                entries.append(entry)
                continue
            choice = choose(k, votes.get(k.literal, {}), misread.get(k.literal))
            options = candidates(choice)
            if not options:
                problems.append("%s has no reading to show" % k.literal)
                options = ["?" + k.literal]
            entries.append(Entry(k, options, choice.notes))
        answers, clashes = settle([(e.kanji.literal, e.options) for e in entries])
        for group in clashes:
            problems.append("year %d: %s all read %s" % (level, "".join(group), answers[group[0]]))
        for e in entries:
            e.answer = answers[e.kanji.literal]
        for e in entries:
            e.inside = holders(e.answer, answers)
        levels[level] = entries
    return levels, problems


def check(levels):
    """The limits the quiz and its checker hold every level file to."""
    for level, entries in levels.items():
        if len(entries) != EXPECTED_COUNTS[level] or len(entries) > MAX_ENTRIES:
            raise SystemExit("level %d has %d entries" % (level, len(entries)))
        answers = [e.answer for e in entries]
        if len(set(answers)) != len(answers):
            raise SystemExit("level %d repeats an answer" % level)
        for e in entries:
            # Kana only: no comma or quote to upset the reader, and never
            # the kanji itself to give the answer away.
            if len(e.answer) > MAX_ANSWER or not all(is_kana(c) or c == SEP for c in e.answer):
                raise SystemExit("unfit answer %s for %s" % (e.answer, e.kanji.literal))


def encode(entries):
    """Code page 932 text, "kanji,answer" a line, CRLF line ends so that
    Notepad and every other editor a teacher may use shows the lines."""
    return "".join("%s,%s\r\n" % entry for entry in entries).encode("cp932")


def report(levels, out):
    """Every entry whose answer is not simply the table's first on reading
    and first kun reading, with what decided it; then, for each year, the
    words whose other kanji is asked in the same file and the kun-only
    answers that lie inside another, with why they stay."""
    for level, entries in levels.items():
        answers = {e.kanji.literal: e.answer for e in entries}
        print("== year %d: %d entries" % (level, len(entries)), file=out)
        for e in entries:
            simple = simple_answer(e.kanji)
            if e.answer == simple:
                continue
            reasons = list(e.notes)
            for option in e.options[:e.options.index(e.answer)]:
                taken = [k for k, a in answers.items() if a == option]
                if taken:
                    reasons.append("%s goes to %s" % (option, taken[0]))
                for k in holders(option, answers):
                    reasons.append("%s lies inside %s's %s" % (option, k, answers[k]))
            print("%s %s  (first on・kun: %s)  %s"
                  % (e.kanji.literal, e.answer, simple or "none", "; ".join(reasons) or "rules"),
                  file=out)
        for e in entries:
            if e.same_file:
                print("same-file word: %s %s (%s), %s asked in year %d too; stays: %s"
                      % (e.kanji.literal, e.answer, e.override.answer, e.same_file, level,
                         e.override.stays), file=out)
        for e in entries:
            for k in e.inside:
                why = ("override: " + e.override.reason if e.override
                       else "no other answer to show")
                print("inside: %s %s lies inside %s's %s; stays: %s"
                      % (e.kanji.literal, e.answer, k, answers[k], why), file=out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--kanjidic", default=KANJIDIC, help="KANJIDIC2 XML, gzipped")
    parser.add_argument("--edict", default=EDICT, help="EDICT, EUC-JP")
    parser.add_argument("--out", help="folder to write 1gkanji.dat ... 6gkanji.dat into")
    parser.add_argument("--report", action="store_true",
                        help="list the answers that are not simply first on・first kun, and why")
    args = parser.parse_args(argv)
    levels, problems = build(args.kanjidic, args.edict)
    if args.report:
        report(levels, sys.stdout)
    for problem in problems:
        print("error: " + problem, file=sys.stderr)
    if problems:
        return 1
    check(levels)
    if args.out:
        os.makedirs(args.out, exist_ok=True)
        for level, entries in levels.items():
            with open(os.path.join(args.out, "%dgkanji.dat" % level), "wb") as f:
                f.write(encode([(e.kanji.literal, e.answer) for e in entries]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
