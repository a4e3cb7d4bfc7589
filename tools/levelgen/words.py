"""How the common words read the school kanji: which taught reading each
word spells its kanji with, counted as votes, and which kun readings a child
would read as another word."""

from collections import defaultdict

from .kana import compound_tails, is_kana, plain, sound_changes, to_hiragana, to_katakana
from .sources import level_of, same_meaning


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


def count_readings(words, readings_of, wanted, examples=None):
    """votes[kanji][reading key]: the common words that use the reading.  A
    word whose kana fit several readings of the kanji shares its one vote.
    A reading whose okurigana the word writes out (一つ: ひと.つ) outvotes one
    spelt whole (ひと), which outvotes one whose okurigana a compound leaves
    out (光 ひかり: ひかり, not ひか.る).  A reading the word spells as it is
    outvotes one it spells only by a sound change: 黒板 こくばん is 板 バン,
    not ハン voiced.  examples, if given, gathers the words behind each
    vote: examples[kanji][reading key] = [word]."""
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
                if examples is not None and word not in examples[word[i]][key]:
                    examples[word[i]][key].append(word)
    return votes


def readable(word, known):
    """Whether a child who knows the kanji `known` can read `word`."""
    return all(is_kana(c) or c == "々" or c in known for c in word)


class Misread:
    """A kun reading a child would read as another word: `word` of another
    kanji, met in `theirs` common words against `mine` for this reading;
    `own_word` tells whether the reading, written in kana alone, is a
    common word with this kanji too."""

    def __init__(self, reading, word, theirs, mine, own_word):
        self.reading = reading
        self.word = word
        self.theirs = theirs
        self.mine = mine
        self.own_word = own_word


def misread_readings(school, common, meanings, votes):
    """{kanji: {reading key: Misread}}: the kun readings a child would read
    as another word.  The other word is written with a kanji the child
    already knows (of the same year or before), of another meaning (町 and
    街 まち are one word), and is met in more common words.  A reading is
    misread so when, written in kana alone,
      - it is no common word with this kanji (真 ま lives only inside 真っ
        赤, 真ん中): ま reads as 間, さか (逆) as 坂;
      - or it is one, but its own word is the only common word that uses
        it, and the other kanji is read so in more words as a kun word too:
        へる (経る) reads as 減る, ちち (乳) as 父, しろ (城) as 白."""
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
            if t.kind != "kun":
                continue
            own = literal + t.okurigana
            own_word = t.whole in common.get(own, [])
            mine = votes.get(literal, {}).get(t.key, 0.0)
            if own_word and mine > 1.0:
                continue
            others = [w for w in by_kana.get(t.whole, [])
                      if w[0] != literal and level_of(school[w[0]]) <= year]
            if any(same_meaning(meanings.get((w, t.whole), []), meanings.get((own, t.whole), []))
                   for w in others):
                continue
            for word in others:
                other = word[0]
                theirs = max((votes.get(other, {}).get(a[0][1].key, 0.0)
                              for a in readings_in_word(word, t.whole, taught)
                              if not own_word or a[0][1].kind == "kun"), default=0.0)
                if theirs > mine:
                    found[literal][t.key] = Misread(t, word, theirs, mine, own_word)
                    break
    return found


class Usage:
    """The votes of the common words a child can read for each taught
    reading: `votes` counts every word written with school kanji, and
    `year_votes` only those written with the kanji of the kanji's own year
    and the years before, what a child of that year reads; `examples` and
    `year_examples` hold the words behind them.  `misread` holds the kun
    readings a child would read as another word (misread_readings)."""

    def __init__(self, school, common, meanings):
        taught = {c: k.taught for c, k in school.items()}
        pairs = [(w, a) for w, ks in common.items() for a in ks]
        self.examples = defaultdict(lambda: defaultdict(list))
        self.votes = count_readings(((w, a) for w, a in pairs if readable(w, school)),
                                    taught, set(school), self.examples)
        self.year_votes = {}
        self.year_examples = defaultdict(lambda: defaultdict(list))
        for year in range(1, 7):
            members = {c for c, k in school.items() if level_of(k) == year}
            known = {c for c, k in school.items() if level_of(k) <= year}
            self.year_votes.update(count_readings(((w, a) for w, a in pairs if readable(w, known)),
                                                  taught, members, self.year_examples))
        self.misread = misread_readings(school, common, meanings, self.votes)
        # The words a report shows first are those a young child reads:
        # of early kanji, and short.
        def easy(word):
            return (max((level_of(school[c]) for c in word if c in school), default=0),
                    len(word), word)
        for table in (self.examples, self.year_examples):
            for found in table.values():
                for key in found:
                    found[key].sort(key=easy)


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
