"""The rules that choose each kanji's answer.  Every answer comes from one
rule below, and carries that rule's Reason for the review report.

  usable()      which taught readings may be shown at all;
  choose()      which of them come first: the main on reading and the kun
                word a child meets in words;
  candidates()  the answers the readings make, best first, each from one
                rule function with its Reason: young_kun_word(),
                main_on_with_kun(), main_on_when_no_pair_fits(),
                on_readings_without_kun(), other_answers();
  settle()      one answer per entry, no two alike in a file.
"""

from collections import defaultdict

from .kana import SEP, compound_tails, is_kana, is_katakana, plain, to_hiragana

# The choice box shows seven characters on one line.
MAX_ANSWER = 7
# A reading is worth showing when common words give it at least one vote.
COMMON = 1.0
# The table lists the readings in the order schools teach them (小: ちいさい
# before こ), so the first one stays the choice unless another has this many
# times its votes (木 is モク in 木曜日 and most other words, not ボク).
PREFER_FIRST = {"on": 1.25, "kun": 8.0}
# Children of years 1 and 2 read few words written in kanji, too few to rank
# on readings by; from year 3 on, the on readings are ranked by the words a
# child of the kanji's own year can read (易 エキ: 貿易 and 交易 against 容易
# and 安易, 簡易 and 難易 being year-6 words).
YEAR_WORDS_FROM = 3
# The numbers are read in their counting form (三つ みっつ), and counted in
# their on readings (いち, に, さん … きゅう).
NUMBERS = "一二三四五六七八九"
# Up to this year a kanji is met first in its own word (小さい, 新しい,
# 考える), so where the main on reading and that word do not fit together
# the word goes alone; later, the compounds of the main on reading.
KUN_FIRST_UNTIL = 2


class Reason:
    """Why an answer, or why a reading is not shown: a code the report
    words in English and Japanese, and the readings and counts behind it."""

    def __init__(self, code, **facts):
        self.code = code
        self.facts = facts

    def __repr__(self):
        return "Reason(%s, %r)" % (self.code, self.facts)


class Option:
    """An on reading, or a kun word with the forms it may be shown in (the
    preferred one first); its votes and the words behind them."""

    def __init__(self, forms, votes, words=()):
        self.forms = forms
        self.votes = votes
        self.words = list(words)

    @property
    def text(self):
        return self.forms[0]


class Choice:
    """The readings that may make up an answer for one kanji, best first:
    on readings, kun words common words use, and kun words no common word
    uses, which serve only to tell two kanji apart (宮 キュウ・みや).
    left_out: the taught readings not shown, each with its Reason; ranked:
    the Reason a later reading goes before the table's first."""

    def __init__(self, literal, year):
        self.literal = literal
        self.year = year
        self.ons = []
        self.kuns = []
        self.rare_kuns = []
        self.left_out = []
        self.ranked = []


def usable(kanji):
    """The taught readings a child may be shown, and the Reasons for the
    others: never a bare prefix or suffix (小 こ-, 一 ひと-), and a reading
    of narrow use (雨 あま, 兄 キョウ in 兄弟 alone) only where the kanji has
    no other."""
    kanjidic = defaultdict(list)
    for r in kanji.readings:
        kanjidic[(r.kind, r.whole)].append(r)
    found, left = [], []
    for t in kanji.taught:
        forms = kanjidic.get((t.kind, t.whole), [])
        if forms and all(r.affix for r in forms):
            left.append((t.shown(), Reason("affix", reading=t.shown(), affix=forms[0].affix)))
        else:
            found.append(t)
    plain_ones = [t for t in found if not t.special]
    if plain_ones:
        left += [(t.shown(), Reason("narrow", reading=t.shown())) for t in found if t.special]
        found = plain_ones
    return found, left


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


def compound_form(members, readings):
    """The family is only the short form a longer word of the kanji takes in
    compounds: 羽 は (羽音) beside はね, 夜 よ (夜中) beside よる."""
    words = [t.whole for t in readings if t.kind == "kun" and not t.okurigana]
    return all(not t.okurigana and any(w != t.whole and w.startswith(t.whole) for w in words)
               for t in members)


def pick_first(items, votes, factor):
    """The first item unless a later one has `factor` times its votes."""
    top = max(votes(x) for x in items)
    return next(x for x in items if votes(x) * factor >= top)


class Counter:
    """The votes and words of one kanji's readings, from all common words
    or from those a child of its year can read."""

    def __init__(self, votes, examples, year=None):
        self.votes = votes
        self.examples = examples
        self.year = year

    def of(self, taught):
        return self.votes.get(taught.key, 0.0), self.examples.get(taught.key, [])


def family_forms(literal, members, counter, choice):
    """The forms a child may see a kun family in, the preferred first: for
    a number its counting form (みっつ); otherwise the first form the table
    gives unless another is far more used."""
    counting = [t for t in members if t.okurigana == "つ"]
    if literal in NUMBERS and counting:
        first = max(counting, key=lambda t: t.stem.endswith("っ"))
        return [first.shown()]
    first = pick_first(members, lambda t: counter.of(t)[0], PREFER_FIRST["kun"])
    if first is not members[0]:
        choice.ranked.append(Reason("ranked", kind="kun", chosen=counted(first.shown(), *counter.of(first)),
                                    first=counted(members[0].shown(), *counter.of(members[0]))))
    return [first.shown()] + [t.shown() for t in members if t is not first]


def counted(text, votes, words):
    """A reading with the count of words behind it, for the report."""
    return (text, votes, list(words))


def rank(options, kind, choice, year=None):
    """The options of one kind, best first: the table's first unless
    another is met in far more common words."""
    if not options:
        return []
    first = pick_first(options, lambda o: o.votes, PREFER_FIRST[kind])
    if first is not options[0]:
        choice.ranked.append(Reason("ranked", kind=kind, year=year,
                                    chosen=counted(first.text, first.votes, first.words),
                                    first=counted(options[0].text, options[0].votes,
                                                  options[0].words)))
    return [first] + sorted((o for o in options if o is not first), key=lambda o: -o.votes)


def choose(kanji, year, usage):
    """The on readings and kun words of a kanji, best first.  The kun
    readings a child would read as another word (usage.misread) are left
    out unless nothing else is left."""
    literal = kanji.literal
    choice = Choice(literal, year)
    readings, choice.left_out = usable(kanji)
    misread = usage.misread.get(literal, {})
    kept = [t for t in readings if t.key not in misread]
    if kept != readings and kept:
        choice.left_out += [(t.shown(), Reason("misread", reading=t.shown(),
                                               word=misread[t.key].word,
                                               theirs=misread[t.key].theirs,
                                               mine=misread[t.key].mine,
                                               own_word=misread[t.key].own_word))
                            for t in readings if t.key in misread]
        readings = kept
    everyone = Counter(usage.votes.get(literal, {}), usage.examples.get(literal, {}))
    on_counter = everyone
    if year >= YEAR_WORDS_FROM:
        on_counter = Counter(usage.year_votes.get(literal, {}),
                             usage.year_examples.get(literal, {}), year)
    ons = [Option([t.shown()], *on_counter.of(t)) for t in readings if t.kind == "on"]
    families = kun_families(readings)
    short = [m for m in families if compound_form(m, readings)]
    for m in short:
        longer = next(t.shown() for t in readings if t.kind == "kun"
                      and t.whole != m[0].whole and t.whole.startswith(m[0].whole))
        choice.left_out.append((m[0].shown(), Reason("compound_form", reading=m[0].shown(),
                                                      longer=longer)))
    kuns = []
    for m in families:
        if m in short:
            continue
        forms = family_forms(literal, m, everyone, choice)
        votes = sum(everyone.of(t)[0] for t in m)
        words = [w for t in m for w in everyone.of(t)[1]]
        kuns.append(Option(forms, votes, dict.fromkeys(words)))
    choice.ons = rank(ons, "on", choice, on_counter.year)
    # A kun word no common word uses is kept back, unless the kanji has no
    # on reading to show instead (川 かわ).
    common = [o for o in kuns if o.votes >= COMMON]
    rare = [o for o in kuns if o.votes < COMMON]
    if not common and not ons:
        common, rare = rare, []
    choice.kuns = rank(common, "kun", choice)
    choice.rare_kuns = rare
    # The short forms go last of all: they may still tell two kanji apart.
    choice.rare_kuns += [Option([t.shown() for t in m], 0.0) for m in short]
    return choice


def join(*texts):
    return SEP.join(t for t in texts if t)


def fits(answer):
    return bool(answer) and len(answer) <= MAX_ANSWER


def reading_facts(option):
    return counted(option.text, option.votes, option.words)


class Candidates:
    """The answers found so far for one kanji, best first, each with the
    Reason of the rule that made it; an answer too long for the choice box,
    or found before, is not added again."""

    def __init__(self):
        self.items = []

    def add(self, answer, reason):
        if fits(answer) and answer not in (a for a, _ in self.items):
            self.items.append((answer, reason))


def pair(on, kun):
    """The on reading with the kun word, in the first of the word's forms
    that fits (リュウ・ながす where リュウ・ながれる is too long), else ""."""
    return next((join(on.text, f) for f in kun.forms if fits(join(on.text, f))), "")


def young_kun_word(found, choice, kuns):
    """Up to year 2, a kanji is met first in its own word (小さい, 新しい,
    考える): where its kun word does not fit beside the main on reading, the
    kun word goes alone.  Numbers are counted in their on readings."""
    main = choice.ons[0]
    if (kuns and not pair(main, kuns[0]) and choice.year <= KUN_FIRST_UNTIL
            and choice.literal not in NUMBERS):
        found.add(kuns[0].text, Reason("young_kun", pair=join(main.text, kuns[0].text),
                                       year=choice.year, kun=reading_facts(kuns[0]),
                                       on=reading_facts(main)))


def main_on_with_kun(found, choice, kuns, rare):
    """The main on reading with each kun word, the one met in more words
    first: セイ・いきる."""
    main = choice.ons[0]
    for kun in kuns:
        found.add(pair(main, kun), Reason("pair", on=reading_facts(main), kun=reading_facts(kun),
                                          others=[reading_facts(o) for o in choice.ons[1:]],
                                          rare=rare))


def main_on_when_no_pair_fits(found, choice, kuns):
    """Where no kun word fits beside the main on reading, an older child
    sees the main on reading, met in compounds: with the second on reading
    when common words use that too (九 キュウ・ク), else alone (快 カイ:
    快晴, 快速)."""
    main = choice.ons[0]
    if not kuns or any(pair(main, kun) for kun in kuns):
        return
    too_long = join(main.text, kuns[0].text)
    for on in choice.ons[1:]:
        if on.votes >= COMMON:
            found.add(join(main.text, on.text), Reason("long_two_ons", pair=too_long,
                                                       on=reading_facts(main),
                                                       second=reading_facts(on)))
    found.add(main.text, Reason("long_on_alone", pair=too_long, on=reading_facts(main),
                                number=choice.literal in NUMBERS))


def on_readings_without_kun(found, choice, kuns):
    """A kanji without a kun word to show has its two first on readings
    where common words use the second (兵 ヘイ・ヒョウ, 漁 ギョ・リョウ), else
    the main one alone (王 オウ); after these, the main on reading with each
    other one, which tells it from a kanji that shares the first (工 コウ・ク
    beside 公 コウ)."""
    main = choice.ons[0]
    if not kuns:
        for on in choice.ons[1:]:
            if on.votes >= COMMON:
                found.add(join(main.text, on.text),
                          Reason("two_ons", on=reading_facts(main), second=reading_facts(on)))
    found.add(main.text, Reason("on_alone", on=reading_facts(main),
                                others=[reading_facts(o) for o in choice.ons[1:]]))
    if not kuns:
        for on in choice.ons[1:]:
            found.add(join(main.text, on.text),
                      Reason("ons_apart", on=reading_facts(main), second=reading_facts(on)))


def other_answers(found, choice, kuns, rare):
    """Where the main on reading is another entry's, or lies inside one:
    every other on reading with each kun word, then the kun words alone,
    then the other on readings alone (集 あつまる beside 州 シュウ)."""
    ons = choice.ons
    main = ons[0].text if ons else ""
    for on in ons[1:]:
        for kun in kuns:
            found.add(pair(on, kun), Reason("second_on_pair", on=reading_facts(on), main=main,
                                            kun=reading_facts(kun), rare=rare))
    for option in kuns:
        found.add(option.text, Reason("kun_alone", kun=reading_facts(option), main=main,
                                      rare=rare))
    for option in ons[1:]:
        found.add(option.text, Reason("second_on_alone", on=reading_facts(option), main=main))


def candidates(choice):
    """Answers for one kanji, best first, each as (answer, Reason): the
    rules above in turn, first with the kun words common words use, then
    with those no common word uses too, which serve only to tell two kanji
    apart (宮 キュウ・みや).  Whether the first answer is free, settle()
    decides: an entry with no other choice keeps it (公 コウ)."""
    found = Candidates()
    for kuns, rare in ((choice.kuns, False), (choice.kuns + choice.rare_kuns, True)):
        if choice.ons:
            young_kun_word(found, choice, kuns)
            main_on_with_kun(found, choice, kuns, rare)
            main_on_when_no_pair_fits(found, choice, kuns)
            on_readings_without_kun(found, choice, kuns)
        other_answers(found, choice, kuns, rare)
    return found.items


def holders(answer, answers):
    """The entries whose answer holds a kun-only `answer` and more besides:
    おさめる (収) inside ノウ・おさめる (納).  Asked the kanji of the short
    one, a child sees the longer one holding it and takes it for right too.
    answers: {kanji: answer}."""
    if not all(is_kana(c) and not is_katakana(c) for c in answer):
        return []
    mine = parts(answer)
    return [k for k, a in answers.items() if mine < parts(a)]


def parts(answer):
    """The ・-parts of an answer, katakana folded to hiragana, as a child
    hears them."""
    return {to_hiragana(p) for p in answer.split(SEP)}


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
