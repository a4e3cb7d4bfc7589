"""The six levels: each school kanji with the answer its rules or its
reviewed override give, settled within its file."""

from .rules import Reason, candidates, choose, holders, settle
from .sources import EDICT, KANJIDIC, OVERRIDES, REFERENCE, Sources, level_of, read_overrides
from .words import whole_word_answer, word_answer


def file_order(kanji):
    """Stroke count, then frequency: the order of a kanji dictionary for
    children, so that 一 is the first question of year 1."""
    return (kanji.strokes, kanji.freq or 10000, kanji.literal)


class Entry:
    """One question: the kanji, its candidates [(answer, Reason)] best
    first, and once settled its answer and the Reason for it."""

    def __init__(self, kanji, level, options, choice=None, override=None):
        self.kanji = kanji
        self.level = level
        self.options = options
        self.choice = choice
        self.override = override
        self.answer = None
        self.reason = None
        self.passed = []      # the better candidates, each with who holds it
        self.same_file = ""   # the word's other kanji asked in the same file
        self.inside = []      # the kanji whose answers hold this one

    @property
    def literal(self):
        return self.kanji.literal


def override_entry(k, level, override, sources, problems):
    """The entry of a reviewed answer: kana as it stands, or a word shown
    in kana with the kanji's own part in katakana."""
    if not override.is_word:
        return Entry(k, level, [(override.answer, Reason("override"))], override=override)
    word = override.answer
    answer = None
    if k.literal in word and word in sources.whole_words:
        answer = whole_word_answer(k.literal, word, sources.whole_words[word], k.taught)
    elif k.literal in word:
        answer = word_answer(k.literal, word, sources.taught, sources.common)
    entry = Entry(k, level, [], override=override)
    if answer is None:
        problems.append("%s: %s is not a common word that reads %s by a taught on reading"
                        % (k.literal, word, k.literal))
        answer = "?" + k.literal
    else:
        entry.same_file = "".join(c for c in word if c != k.literal and c in sources.school
                                  and level_of(sources.school[c]) == level)
    if entry.same_file and not (override.stays and override.stays_ja):
        problems.append("%s: %s is asked in the same file as %s; pick a word of kanji of "
                        "earlier years, or say why it stays (\"same year: ...\" and "
                        "\"#ja 同じ年: ...\")" % (k.literal, entry.same_file, word))
    entry.options = [(answer, Reason("word", word=word))]
    return entry


def make_levels(sources, overrides):
    """{level: [Entry]} in file order, and the problems that need a
    reviewed override."""
    school = sources.school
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
                entries.append(override_entry(k, level, override, sources, problems))
                continue
            choice = choose(k, level, sources.usage)
            options = candidates(choice)
            if not options:
                problems.append("%s has no reading to show" % k.literal)
                options = [("?" + k.literal, Reason("none"))]
            entries.append(Entry(k, level, options, choice))
        answers, clashes = settle([(e.literal, [a for a, _ in e.options]) for e in entries])
        for group in clashes:
            problems.append("year %d: %s all read %s" % (level, "".join(group), answers[group[0]]))
        for e in entries:
            e.answer = answers[e.literal]
            texts = [a for a, _ in e.options]
            e.reason = e.options[texts.index(e.answer)][1]
            for better in texts[:texts.index(e.answer)]:
                taken = [k for k, a in answers.items() if a == better and k != e.literal]
                held = holders(better, answers)
                e.passed.append((better, "taken" if taken else "inside", (taken or held)[:1]))
        for e in entries:
            e.inside = holders(e.answer, answers)
        levels[level] = entries
    return levels, problems


def build(kanjidic_path=KANJIDIC, edict_path=EDICT, reference_path=REFERENCE,
          overrides_path=OVERRIDES):
    """The six levels and the problems, from the four sources."""
    sources = Sources(kanjidic_path, edict_path, reference_path)
    return make_levels(sources, read_overrides(overrides_path))
