"""Kana: folding katakana and hiragana into each other, and the spellings a
reading takes inside a word."""

SEP = "・"


def to_hiragana(text):
    return "".join(chr(ord(c) - 0x60) if "ァ" <= c <= "ヶ" else c for c in text)


def to_katakana(text):
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


def is_kana(c):
    return "ぁ" <= c <= "ゖ" or "ァ" <= c <= "ヺ" or c == "ー"


def is_katakana(text):
    return all("ァ" <= c <= "ヺ" or c == "ー" for c in text)


def is_hiragana(text):
    return bool(text) and all("ぁ" <= c <= "ゖ" for c in text)


_VOICED = dict(zip("かきくけこさしすせそたちつてとはひふへほ",
                   "がぎぐげござじずぜぞだぢづでどばびぶべぼ"))
_SEMI = dict(zip("はひふへほ", "ぱぴぷぺぽ"))
_DEVOICED = {v: k for table in (_VOICED, _SEMI) for k, v in table.items()}
I_ROW = dict(zip("うくぐすつぬぶむる", "いきぎしちにびみり"))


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
    if last in I_ROW:                     # godan verb: 取る -> とり
        tails.add(okurigana[:-1] + I_ROW[last])
    return sorted(tails)


def part_readings(part):
    """The readings a child may hear in one ・-part of an answer, katakana
    folded to hiragana: the part, and for a word answer its katakana part
    as a reading of its own (にゅうイン: にゅういん and いん)."""
    found = {to_hiragana(part)}
    own = "".join(c for c in part if "ァ" <= c <= "ヺ" or c == "ー")
    if own and own != part:
        found.add(to_hiragana(own))
    return found


def answer_readings(answer):
    """Every reading a child may hear in an answer (see part_readings)."""
    return set().union(*(part_readings(p) for p in answer.split(SEP)))
