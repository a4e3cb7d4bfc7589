#!/usr/bin/env python3
"""Rebuild the level files data/1gkanji.dat ... data/6gkanji.dat.

Sources (Debian packages; EDRDG licence, CC BY-SA 3.0):
  kanjidic-xml  /usr/share/edict/kanjidic2.xml.gz  kanji, school year, readings
  edict         /usr/share/edict/edict             common words, marked "(P)"

Each entry is "kanji,answer", the answer being the reading a child meets:
the common on reading in katakana and the common kun reading in hiragana
with its okurigana, joined by "・", or only one of them when the other is
rare, absent or would not fit the choice box.  A reading is common when
common EDICT words use it; which reading of a kanji a word uses is found by
spelling the word's kana out of the readings of its kanji.  Two reviewed
tables below settle the rest: OVERRIDES, where the count picks a reading
children do not learn, and WORDS, for kanji of one year that share their
only reading.  The output depends on nothing but the two files and these
tables, so running the script again must reproduce the committed data.

  python3 tools/make_level_files.py --out data
  python3 tools/make_level_files.py --report   # the votes behind each answer
"""

import argparse
import gzip
import os
import re
import sys
import xml.etree.ElementTree as ET
from collections import defaultdict

KANJIDIC = "/usr/share/edict/kanjidic2.xml.gz"
EDICT = "/usr/share/edict/edict"

# The quiz bank holds 201 entries a level; year 4 teaches 202 kanji.  阜 is
# met almost only in 岐阜, so it moves to year 5 rather than being dropped.
MOVED = {"阜": 5}
EXPECTED_COUNTS = {1: 80, 2: 160, 3: 200, 4: 201, 5: 194, 6: 191}
MAX_ENTRIES = 201
# The choice box shows seven characters on one line.
MAX_ANSWER = 7
SEP = "・"

# Reviewed answers that the vote count cannot find by itself, each read by
# eye.  Most replace a reading that common words do use but that children do
# not meet at school, or pick the form a child learns first.
OVERRIDES = {
    # year 1
    "九": "キュウ",          # キュウ・ここのつ is too long; キュウ is how 九 is said
    "入": "ニュウ・はいる",  # い.る is listed first but lives on only in 気に入る
    "字": "ジ",              # あざ names a village district
    # year 2
    "午": "ゴ",              # うま is the zodiac horse
    "毎": "マイ",            # ごと (日毎) is not taught
    "羽": "ウ・はね",        # は is the counter of birds; the word is はね
    "肉": "ニク",            # しし is archaic
    "形": "ケイ・かたち",    # かた is the pattern; the word is かたち
    "図": "ズ・ト",          # はかる is rare; ト as in 図書
    "明": "メイ・あかるい",  # あかり ranks first, あかるい is taught first
    "門": "モン",            # かど (門出) is rare
    "夜": "ヤ・よる",        # よ is literary
    "後": "ゴ・うしろ",      # のち is listed first but bookish
    "点": "テン",            # つける, ともす are not taught
    "食": "ショク・たべる",  # くう is coarse
    "室": "シツ",            # むろ is archaic
    "魚": "ギョ・さかな",    # うお survives in compounds
    "間": "カン・あいだ",    # あいだ is the word children learn
    "算": "サン",            # そろ comes from そろばん only
    "何": "なに",            # カ is met only in 幾何
    # year 3
    "予": "ヨ",              # あらかじめ is not taught
    "反": "ハン",            # そる is not taught
    "由": "ユウ",            # よし is literary
    "次": "ジ・つぎ",        # つぎ is the word children learn
    "和": "ワ",              # やわらぐ is not taught
    "具": "グ",              # そなえる is written 備える
    "昔": "むかし",          # シャク is met only in 今昔
    "面": "メン",            # おも, おもて, つら are not taught
    "重": "ジュウ・おもい",  # え (八重) is listed first
    "係": "ケイ・かかり",    # かかり is the word children learn
    "畑": "はたけ",          # はた is the rarer form
    "祭": "サイ・まつり",    # まつり is the word children learn
    "商": "ショウ",          # ショウ・あきなう is too long
    # year 4
    "以": "イ",              # もって is not taught
    "未": "ミ",              # まだ is written in kana
    "司": "シ",              # つかさどる is not taught
    "労": "ロウ",            # いたわる is not taught
    "冷": "レイ・つめたい",  # つめたい is listed first and taught first
    "省": "ショウ・はぶく",  # かえりみる makes it too long
    "然": "ゼン・ネン",      # しか is literary; ネン as in 天然
    "戦": "セン・たたかう",  # いくさ is archaic
    "愛": "アイ",            # いとしい is not taught
    "漁": "ギョ・リョウ",    # あさる is not taught; リョウ as in 漁師
    "茨": "いばら",          # prefecture kanji (茨城) without a common word
    "栃": "とち",            # prefecture kanji (栃木) without a common word
    "媛": "エン・ひめ",      # prefecture kanji (愛媛) without a common word
    # year 5
    "可": "カ",              # べき is grammar, not a reading to learn
    "弁": "ベン",            # わきまえる is not taught
    "判": "ハン・バン",      # わかる is written 分かる; バン as in 裁判
    "序": "ジョ",            # ついで is not taught
    "粉": "フン・こな",      # こ and こな tie; こな is the word
    "略": "リャク",          # ほぼ is written in kana
    "準": "ジュン",          # なぞらえる is not taught
    "態": "タイ",            # わざと is written in kana
    # year 6
    "供": "キョウ・とも",    # そなえる makes it too long; とも as in 子供
    "訪": "ホウ・たずねる",  # おとずれる makes it too long
    "異": "イ・ことなる",    # こと alone is not the word
    "欲": "ヨク・ほしい",    # ほしい is the word children know
    "敵": "テキ",            # かなう is written 適う
    "操": "ソウ・あやつる",  # みさお is old-fashioned
    "厳": "ゲン・きびしい",  # おごそか is bookish
    "難": "むずかしい",      # not かたい; ナン・むずかしい is too long
}

# Kanji that share their only common reading with another kanji of the same
# year are shown in a common word children know, with the kanji's own part
# in katakana: 院 is びょうイン (病院), told apart from 員, which keeps イン.
# The kana come from EDICT, and the word must be a common one that reads
# the kanji with its on reading unchanged.
WORDS = {
    # year 3
    "究": "研究",      # 級 キュウ
    "医": "医者",      # 意 イ
    "委": "委員",
    "福": "幸福",      # 服 フク
    "階": "階段",      # 界 カイ
    "昭": "昭和",      # 商 ショウ
    "章": "文章",
    "陽": "太陽",      # 洋 ヨウ
    "院": "病院",      # 員 イン
    "題": "問題",      # 第 ダイ
    "感": "感じる",    # 漢 カン
    "館": "図書館",
    # year 4
    "康": "健康",      # 功 コウ
    "候": "気候",
    "完": "完成",      # 官 カン
    "観": "観光",
    "希": "希望",      # 機 キ
    "季": "季節",
    "径": "半径",      # 景 ケイ
    "郡": "郡部",      # 軍 グン
    "徳": "道徳",      # 特 トク
    "標": "目標",      # 票 ヒョウ
    "貨": "貨物",      # 課 カ
    # year 5
    "史": "歴史",      # 士 シ
    "師": "教師",
    "資": "資料",
    "永": "永遠",      # 衛 エイ
    "検": "検査",      # 件 ケン
    "条": "条件",      # 状 ジョウ
    "均": "平均",      # 禁 キン
    "精": "精神",      # 性 セイ・ショウ
    "製": "製品",      # 制 セイ
    "政": "政治",
    "阜": "岐阜",      # 婦 フ
    "紀": "世紀",      # 規 キ
    "航": "航海",      # 講 コウ
    "鉱": "鉱石",
    "益": "利益",      # 液 エキ
    "堂": "食堂",      # 銅 ドウ
    "復": "復習",      # 複 フク
    "価": "価格",      # 可 カ
    # year 6
    "処": "処理",      # 署 ショ
    "諸": "諸国",
    "腸": "大腸",      # 庁 チョウ
    "孝": "孝行",      # 后 コウ
    "皇": "皇居",
    "警": "警察",      # 系 ケイ
    "秘": "秘密",      # 批 ヒ
    "権": "権利",      # 券 ケン
    "憲": "憲法",
    "拡": "拡大",      # 閣 カク
    "宙": "宇宙",      # 忠 チュウ
    "俳": "俳句",      # 肺 ハイ
    "糖": "砂糖",      # 党 トウ
    "詞": "歌詞",      # 視 シ
    "誌": "雑誌",
    "承": "承知",      # 将 ショウ; うけたまわる is not taught
}


# --- kana -------------------------------------------------------------------

def to_hiragana(text):
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c for c in text)


def to_katakana(text):
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


def is_kana(c):
    return "ぁ" <= c <= "ゖ" or "ァ" <= c <= "ヺ" or c == "ー"


_VOICED = dict(zip("かきくけこさしすせそたちつてとはひふへほ",
                   "がぎぐげござじずぜぞだぢづでどばびぶべぼ"))
_SEMI = dict(zip("はひふへほ", "ぱぴぷぺぽ"))
_I_ROW = dict(zip("うくぐすつぬぶむる", "いきぎしちにびみり"))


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
    into stem and okurigana (い.きる), and whether KANJIDIC gives it only as
    a prefix or suffix (ひと- in 一人)."""

    def __init__(self, kind, stem, okurigana, affix):
        self.kind = kind
        self.stem = stem
        self.okurigana = okurigana
        self.affix = affix

    @property
    def key(self):
        return (self.kind, self.stem, self.okurigana)

    @property
    def whole(self):
        return self.stem + self.okurigana

    def shown(self):
        return to_katakana(self.whole) if self.kind == "on" else self.whole


class Kanji:
    def __init__(self, literal, grade, strokes, freq, readings):
        self.literal = literal
        self.grade = grade
        self.strokes = strokes
        self.freq = freq
        self.readings = readings  # KANJIDIC order


def make_readings(on, kun):
    found = {}
    for kind, texts in (("on", on), ("kun", kun)):
        for text in texts:
            stem, _, okurigana = to_hiragana(text.strip("-")).partition(".")
            affix = text.startswith("-") or text.endswith("-")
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


_EDICT_LINE = re.compile(r"^(\S+) \[(\S+)\] /")


def read_common_words(path):
    """(word, kana) of the EDICT entries marked common "(P)" and written
    with kanji."""
    words = []
    with open(path, encoding="euc_jp") as f:
        for line in f:
            if "/(P)/" not in line:
                continue
            m = _EDICT_LINE.match(line)
            if m:
                words.append((m.group(1), to_hiragana(m.group(2))))
    return words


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


def okurigana_fits(kanji, reading, next_char):
    """Whether the kana written after a bare stem can be the okurigana of
    `reading`: 生きる is い.きる, not い.かす.  When no reading with that stem
    fits (見つける, 見かけ: the okurigana of 見る is dropped before another
    verb), any reading of the stem may be meant."""
    def fits(r):
        return r.okurigana.startswith(to_hiragana(next_char))
    if fits(reading):
        return True
    return not any(fits(r) for r in kanji.readings
                   if r.kind == "kun" and r.stem == reading.stem)


def readings_in_word(word, kana, kanji, limit=64):
    """Every way of spelling `kana` out of the readings of the characters of
    `word`, as lists of (position, Reading, kana spelt); at most `limit`."""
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
        if c not in kanji:
            return
        nxt = word[i + 1] if i + 1 < len(word) else None
        for reading in kanji[c].readings:
            for form, bare in spellings(reading, i == 0, nxt is None, nxt):
                if not kana.startswith(form, k):
                    continue
                if bare and not okurigana_fits(kanji[c], reading, nxt):
                    continue
                used.append((i, reading, form))
                walk(i + 1, k + len(form), used)
                used.pop()

    walk(0, 0, [])
    return results


def count_readings(words, kanji, wanted):
    """votes[kanji][reading key]: the common words that use the reading.  A
    word whose kana fit several readings of the kanji shares its one vote."""
    votes = defaultdict(lambda: defaultdict(float))
    for word, kana in words:
        targets = [i for i, c in enumerate(word) if c in wanted]
        if not targets:
            continue
        alignments = readings_in_word(word, kana, kanji)
        for i in targets:
            seen = {r.key for a in alignments for j, r, _ in a if j == i}
            for key in seen:
                votes[word[i]][key] += 1.0 / len(seen)
    return votes


def word_answer(literal, word, kanji, common):
    """The answer for `literal` shown inside the common word `word`: the
    word's kana with the kanji's own part in katakana (病院 -> びょうイン)."""
    for kana in common.get(word, []):
        for alignment in readings_in_word(word, kana, kanji):
            parts = []
            fits = False
            spelt = {i: (r, form) for i, r, form in alignment}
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


# --- choosing the answer ----------------------------------------------------

# A reading is common when common words give it at least one vote.
COMMON = 1.0
# KANJIDIC lists the principal reading first (木: ボク, モク; 上: うえ before
# あげる).  It stays the choice unless another reading of the same kind has
# this many times its votes (木 is モク in 木曜日 and most other words).
PREFER_FIRST = {"on": 1.25, "kun": 6.0}

_DEVOICED = {v: k for table in (_VOICED, _SEMI) for k, v in table.items()}


def families(kanji, kind):
    """The readings of one kind grouped by the word they spell, in
    dictionary order.  On readings stand alone.  Kun readings group by stem,
    so あ.がる and あ.げる are one word; みっ.つ joins み.つ, うしろ joins
    うし.ろ, and the suffix -ばたけ joins はたけ."""
    readings = [r for r in kanji.readings if r.kind == kind]
    if kind == "on":
        return [[r] for r in readings]
    groups = {}
    for r in readings:
        groups.setdefault(r.stem, []).append(r)
    whole_to_stem = {r.whole: r.stem for r in readings if r.okurigana}

    def home(stem):
        if stem.endswith("っ") and stem[:-1] in groups:
            return home(stem[:-1])
        if stem in whole_to_stem and whole_to_stem[stem] != stem:
            return whole_to_stem[stem]
        if stem[0] in _DEVOICED and _DEVOICED[stem[0]] + stem[1:] in groups:
            return _DEVOICED[stem[0]] + stem[1:]
        return stem

    merged = {}
    for stem, members in groups.items():
        merged.setdefault(home(stem), []).extend(members)
    order = {id(r): n for n, r in enumerate(readings)}
    return sorted((sorted(m, key=lambda r: order[id(r)]) for m in merged.values()),
                  key=lambda m: order[id(m[0])])


def pick_first(items, votes, factor):
    """The first item unless a later one has `factor` times its votes."""
    top = max(votes(x) for x in items)
    return next(x for x in items if votes(x) * factor >= top)


# The numbers are read in their counting form: 三つ みっつ, 八つ やっつ.
NUMBERS = "一二三四五六七八九"


def family_text(kanji, members, votes):
    """How a child writes the word a group stands for: a word of its own
    rather than a prefix (ひとつ, not ひと-); for a number its counting form;
    otherwise the first listed form unless another is far more used."""
    whole = [r for r in members if not r.affix] or members
    counting = [r for r in whole if r.okurigana == "つ"]
    if kanji.literal in NUMBERS and counting:
        # KANJIDIC lists both み.つ and みっ.つ; one counts みっつ.
        return max(counting, key=lambda r: r.stem.endswith("っ")).shown()
    return pick_first(whole, lambda r: votes.get(r.key, 0.0), PREFER_FIRST["kun"]).shown()


def common_readings(kanji, votes, kind):
    """Texts of the common readings of one kind, the preferred one first."""
    found = []
    for members in families(kanji, kind):
        total = sum(votes.get(r.key, 0.0) for r in members)
        if total >= COMMON:
            found.append((total, family_text(kanji, members, votes)))
    if not found:
        return []
    first = pick_first(found, lambda f: f[0], PREFER_FIRST[kind])
    rest = sorted((f for f in found if f is not first), key=lambda f: -f[0])
    return [first[1]] + [text for _, text in rest]


def join(on, kun):
    return SEP.join(t for t in (on, kun) if t)


def candidates(kanji, votes):
    """Answers for one kanji, best first: the preferred on and kun readings,
    then pairs with a second common reading, which tell apart kanji that
    share their first reading (宮 キュウ・グウ beside 球 and 級)."""
    ons = common_readings(kanji, votes, "on")
    kuns = common_readings(kanji, votes, "kun")
    first_on = ons[0] if ons else ""
    first_kun = kuns[0] if kuns else ""
    pairs = [(first_on, first_kun)]
    pairs += [(first_on, k) for k in kuns[1:]]
    if kuns:
        pairs += [(o, first_kun) for o in ons[1:]]
    else:
        # No kun reading to lean on: show both on readings (丁 チョウ・テイ).
        pairs += [(first_on + SEP + o, "") for o in ons[1:]]
    result = []
    for on, kun in pairs:
        answer = join(on, kun)
        if len(answer) > MAX_ANSWER:
            # Too long for the choice box: the kun word alone says more to
            # a child than the on reading (かんがえる for 考).
            answer = kun if kun and len(kun) <= MAX_ANSWER else on
        if answer and len(answer) <= MAX_ANSWER and answer not in result:
            result.append(answer)
    return result


def settle(entries):
    """Pick one answer per entry so that no two in a file are the same.
    entries: [(kanji, candidates)] in file order.  Where answers collide,
    the kanji with the fewest other choices keeps the answer and the rest
    move on to their next candidate (丁 moves from チョウ to チョウ・テイ,
    leaving チョウ to 帳).  Returns the answers and the groups of kanji left
    sharing one, which need a reviewed answer."""
    position = {kanji: 0 for kanji, _ in entries}
    options = dict(entries)
    order = {kanji: n for n, (kanji, _) in enumerate(entries)}
    while True:
        by_answer = defaultdict(list)
        for kanji, _ in entries:
            by_answer[options[kanji][position[kanji]]].append(kanji)
        clashes = [group for group in by_answer.values() if len(group) > 1]
        for group in clashes:
            group.sort(key=lambda k: (len(options[k]) - position[k], order[k]))
        movable = [k for group in clashes for k in group[1:]
                   if position[k] + 1 < len(options[k])]
        if not movable:
            answers = {kanji: options[kanji][position[kanji]] for kanji, _ in entries}
            return answers, clashes
        for kanji in movable:
            position[kanji] += 1


# --- the level files --------------------------------------------------------

def level_of(kanji):
    return MOVED.get(kanji.literal, kanji.grade)


def file_order(kanji):
    """Stroke count, then frequency: the order of a kanji dictionary for
    children, so that 一 is the first question of year 1."""
    return (kanji.strokes, kanji.freq or 10000, kanji.literal)


def fixed_answer(literal, kanji, common, problems):
    """The reviewed answer for a kanji, if the tables hold one."""
    if literal in OVERRIDES:
        return OVERRIDES[literal]
    if literal in WORDS:
        answer = word_answer(literal, WORDS[literal], kanji, common)
        if answer is None:
            problems.append("%s is not a common word reading %s by its on reading"
                            % (WORDS[literal], literal))
        return answer or "?"
    return None


def suggestions(literal, kanji, common, count=4):
    """Short common words that could tell `literal` apart."""
    found = []
    for word in sorted((w for w in common if literal in w and len(w) == 2)):
        answer = word_answer(literal, word, kanji, common)
        if answer and len(answer) <= MAX_ANSWER:
            found.append("%s %s" % (word, answer))
    return ", ".join(found[:count])


def build(kanjidic_path, edict_path):
    """The six levels as {level: [(kanji, answer)]}, with the data behind
    them and the problems that need a reviewed override."""
    kanji = read_kanjidic(kanjidic_path)
    taught = {c: k for c, k in kanji.items() if k.grade in range(1, 7)}
    common = defaultdict(list)
    for word, kana in read_common_words(edict_path):
        common[word].append(kana)
    votes = count_readings(((w, k) for w, ks in common.items() for k in ks), kanji, set(taught))
    problems = []
    for table in (OVERRIDES, WORDS):
        stray = "".join(sorted(set(table) - set(taught)))
        if stray:
            problems.append("reviewed answers for kanji not taught at school: " + stray)
    both = "".join(sorted(set(OVERRIDES) & set(WORDS)))
    if both:
        problems.append("kanji with two reviewed answers: " + both)
    levels = {}
    for level in range(1, 7):
        members = sorted((k for k in taught.values() if level_of(k) == level), key=file_order)
        entries = []
        for k in members:
            fixed = fixed_answer(k.literal, kanji, common, problems)
            options = [fixed] if fixed else candidates(k, votes.get(k.literal, {}))
            if not options:
                problems.append("%s has no common reading" % k.literal)
                options = ["?" + k.literal]
            entries.append((k.literal, options))
        answers, clashes = settle(entries)
        for group in clashes:
            hint = "; ".join("%s: %s" % (c, suggestions(c, kanji, common)) for c in group)
            problems.append("year %d: %s all read %s (%s)"
                            % (level, "".join(group), answers[group[0]], hint))
        levels[level] = [(c, answers[c]) for c, _ in entries]
    return levels, taught, votes, problems


def check(levels):
    """The limits the quiz and its checker hold every level file to."""
    for level, entries in levels.items():
        if len(entries) != EXPECTED_COUNTS[level] or len(entries) > MAX_ENTRIES:
            raise SystemExit("level %d has %d entries" % (level, len(entries)))
        answers = [a for _, a in entries]
        if len(set(answers)) != len(answers):
            raise SystemExit("level %d repeats an answer" % level)
        for prompt, answer in entries:
            # Kana only: no comma or quote to upset the reader, and never
            # the kanji itself to give the answer away.
            if len(answer) > MAX_ANSWER or not all(is_kana(c) or c == SEP for c in answer):
                raise SystemExit("unfit answer %s for %s" % (answer, prompt))


def encode(entries):
    """Code page 932 text, "kanji,answer" a line, CRLF line ends so that
    Notepad and every other editor a teacher may use shows the lines."""
    return "".join("%s,%s\r\n" % entry for entry in entries).encode("cp932")


def report(levels, taught, votes, out):
    """The votes behind every answer, for review."""
    for level, entries in levels.items():
        print("== year %d: %d entries" % (level, len(entries)), file=out)
        for prompt, answer in entries:
            k = taught[prompt]
            detail = " ".join("%s%s%s:%g" % (r.stem, "." if r.okurigana else "", r.okurigana,
                                             round(votes.get(prompt, {}).get(r.key, 0.0), 1))
                              for r in k.readings)
            mark = " *" if prompt in OVERRIDES or prompt in WORDS else ""
            print("%s %-8s%s  %s" % (prompt, answer, mark, detail), file=out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--kanjidic", default=KANJIDIC, help="KANJIDIC2 XML, gzipped")
    parser.add_argument("--edict", default=EDICT, help="EDICT, EUC-JP")
    parser.add_argument("--out", help="folder to write 1gkanji.dat ... 6gkanji.dat into")
    parser.add_argument("--report", action="store_true", help="print the votes behind each answer")
    args = parser.parse_args(argv)
    levels, taught, votes, problems = build(args.kanjidic, args.edict)
    if args.report:
        report(levels, taught, votes, sys.stdout)
    for problem in problems:
        print("error: " + problem + "; add an override", file=sys.stderr)
    if problems:
        return 1
    check(levels)
    if args.out:
        os.makedirs(args.out, exist_ok=True)
        for level, entries in levels.items():
            with open(os.path.join(args.out, "%dgkanji.dat" % level), "wb") as f:
                f.write(encode(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main())
