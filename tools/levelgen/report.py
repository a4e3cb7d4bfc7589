"""The review report: for each entry, its answer and the one rule that gave
it, with the counts of common words behind it, in Japanese or English; the
words and answers that stay in spite of a rule; and the pairs of answers the
quiz leaves out of each other's choices."""

from . import rules
from .kana import SEP, answer_readings, part_readings, to_hiragana

LANGUAGES = ("ja", "en")


def number(votes):
    """A count of words: whole, or to one decimal where a word that fits
    two readings gave each half its vote."""
    return "%d" % votes if votes == int(votes) else "%.1f" % votes


EXAMPLES = 4


def words(facts, lang):
    """ギョ (6 words: 漁業, 漁港 …) for a counted reading."""
    text, votes, found = facts
    shown = ("、" if lang == "ja" else ", ").join(found[:EXAMPLES])
    more = " …" if len(found) > EXAMPLES else ""
    if lang == "ja":
        return "%s（%s 語%s）" % (text, number(votes), ": " + shown + more if found else "")
    return "%s (%s word%s%s)" % (text, number(votes), "" if votes == 1 else "s",
                                 ": " + shown + more if found else "")


def year_words(year, lang):
    return pick(HEAD["year_words"], lang) % year


# Each rule's sentence, in Japanese and English.  {on}, {kun}, {second}:
# readings with their counts; {pair}: an answer that does not fit.
SENTENCES = {
    "pair": ("おもな音読み {on} と、ことばで出会う訓読み {kun}{others}",
             "the main on reading {on} with the kun word {kun}{others}"),
    "young_kun": ("{pair} は 7 字に入りません。{year} 年生は漢字をまずことば {kun} で出会うので、訓読みだけ。音読みは {on}",
                  "{pair} does not fit in 7 characters; a year-{year} child meets the kanji "
                  "first in its word {kun}, so that goes alone; the on reading is {on}"),
    "long_two_ons": ("{pair} は 7 字に入りません。おもな音読み {on} と、ことばで使われるもう一つの音読み {second}",
                     "{pair} does not fit in 7 characters; the main on reading {on} with the "
                     "second one, which words use too, {second}"),
    "long_on_alone": ("{pair} は 7 字に入りません。3 年生からは熟語で出会うおもな音読み {on} だけ",
                      "{pair} does not fit in 7 characters; from year 3 on, the main on "
                      "reading {on}, met in compounds, goes alone"),
    "long_number": ("{pair} は 7 字に入りません。数は音読みで数えるので {on} だけ",
                    "{pair} does not fit in 7 characters; numbers are counted in their on "
                    "reading, so {on} goes alone"),
    "two_ons": ("見せる訓読みがないので、音読みを二つ: {on} と {second}",
                "no kun word to show: both on readings, {on} and {second}"),
    "on_alone": ("おもな音読み {on} だけ{others}",
                 "the main on reading {on} alone{others}"),
    "ons_apart": ("おもな音読み {on} に、ほかの漢字と分けるため {second} をそえて",
                  "the main on reading {on}, with {second} to tell it from another kanji"),
    "second_on_pair": ("音読み {on} と訓読み {kun}",
                       "the on reading {on} with the kun word {kun}"),
    "kun_alone": ("訓読み {kun} だけ", "the kun word {kun} alone"),
    "second_on_alone": ("音読み {on} だけ", "the on reading {on} alone"),
    "override": ("見直しで決めた答え: {why}", "reviewed: {why}"),
    "word": ("ことば {word} の中で、漢字の読みをカタカナで: {why}",
             "shown inside the word {word}, the kanji's own part in katakana: {why}"),
    "none": ("見せられる読みがありません", "no reading to show"),
}

LEFT_OUT = {
    "affix": ("{reading} は{affix_ja}としてだけの読み", "{reading} is only a bare {affix}"),
    "narrow": ("{reading} は使い方のかぎられた読み（表の特別な読み）",
               "{reading} is of narrow use (a special reading in the table)"),
    "misread": ("{reading} はかなで書くと {word} と読まれます（{word}: {theirs} 語、{reading}: {mine} 語）",
                "{reading} reads as {word} ({word}: {theirs} words; {reading}: {mine})"),
    "compound_form": ("{reading} は {longer} が熟語の中でとる形", "{reading} is the form {longer} takes in compounds"),
    "rare": ("{reading} を使うよく使われることばがありません", "{reading}: no common word uses it"),
}

PASSED = {
    "taken": ("{answer} は {who} の答え", "{answer} is {who}'s answer"),
    "inside": ("{answer} は {who} の答え {held} の中に入ってしまいます",
               "{answer} lies inside {who}'s {held}"),
}

HEAD = {
    "title": ("# もじのもり 読みの見直し", "# もじのもり: review of the readings"),
    "intro": (
        "どの答えも、小学校で習う読み（tools/primary_school_readings.txt）だけでできています。"
        "各行は「漢字 答え — その答えになったきまり」です。「N 語」は EDICT でよく使われる"
        "（P）ことばのうち、小学校の漢字だけで書かれ、習う読みで読めることばの数です"
        "（二つの読みにあてはまることばは半分ずつ）。きまりは一つずつ tools/levelgen/rules.py の"
        "関数に、見直しで決めた答えは tools/answer_overrides.txt にあります。",
        "Every answer is made only of readings taught in primary school "
        "(tools/primary_school_readings.txt). Each line is \"kanji answer — the rule that "
        "gave it\". \"N words\" counts the common (P) words of EDICT written with school "
        "kanji and read with taught readings (a word that fits two readings counts half "
        "for each). Each rule is one function of tools/levelgen/rules.py; a reviewed answer "
        "comes from tools/answer_overrides.txt."),
    "year": ("## %d 年生（%d 問）", "## Year %d (%d entries)"),
    "year_words": ("（音読みは %d 年生が読めることばで数えて）",
                   " (on readings counted in the words a year-%d child can read)"),
    "before": ("先の候補", "Before it"),
    "not_shown": ("見せない読み", "Not shown"),
    "ranked": ("表の最初は {first} ですが、より多くのことばで使われる {chosen} を先に",
               "{chosen} goes before the table's first, {first}, being met in more words"),
    "others": ("（ほかの音読み: %s）", " (other on readings: %s)"),
    "same_file": ("同じ年のことば: %s %s（%s）、%s も %d 年生で出ます。理由: それより前の学年の"
                  "漢字で書く、子どもの知ることばがありません（%s）",
                  "same-year word: %s %s (%s), %s is asked in year %d too; stays: %s"),
    "inside": ("ほかの答えの中: %s %s は %s の %s の中にあります。理由: %s",
               "inside: %s %s lies inside %s's %s; stays: %s"),
    "no_other": ("ほかに見せる読みがありません", "no other answer to show"),
    "pairs": ("## たがいに選択肢にしない組",
              "## Pairs the quiz leaves out of each other's choices"),
    "pairs_intro": (
        "漢字 K を出すとき、ほかの答えのどの「・」の部分も K の小学校で習う読みか K の答えの読み"
        "（カタカナはひらがなに直し、ことばの答えのカタカナの部分はそれだけで一つの読み）なら、"
        "クイズはその答えを選択肢にしません。正しく読める子がまちがいにされないためです。",
        "Asking kanji K, the quiz does not offer another entry's answer whose every "
        "\"・\"-part is a reading taught for K in primary school or a reading of K's answer "
        "(katakana read as hiragana, and a word answer's katakana part as a reading of its "
        "own): a child who reads K rightly must not be marked wrong."),
    "pair": ("%s を出すとき %s（%s）は出しません", "asking %s, not %s (%s)"),
    "no_pairs": ("なし", "none"),
    "traps": ("残るわな（正しい読みなのに選択肢に出るもの）: %d", "traps remaining (a right reading "
              "the quiz would still offer as wrong): %d"),
    "trap": ("わな: %s を出すと %s（%s）", "trap: asking %s, %s (%s)"),
}


def pick(table, lang):
    return table[0] if lang == "ja" else table[1]


def sentence(reason, entry, lang, answers):
    facts = dict(reason.facts)
    for key in ("on", "kun", "second"):
        if key in facts:
            facts[key] = words(facts[key], lang)
    code = reason.code
    if code == "long_on_alone" and facts.get("number"):
        code = "long_number"
    if code in ("override", "word"):
        o = entry.override
        facts["why"] = (o.reason_ja or word_reason_ja(entry, answers)) if lang == "ja" else o.reason
    if "others" in facts:
        others = [words(f, lang) for f in facts.get("others", [])]
        facts["others"] = pick(HEAD["others"], lang) % ("、".join(others) if lang == "ja"
                                                        else ", ".join(others)) if others else ""
    text = pick(SENTENCES[code], lang).format(**facts)
    if facts.get("rare"):
        text += "（ことばの少ない訓読みで分けて）" if lang == "ja" else \
            " (a kun word few words use, to tell it apart)"
    choice = entry.choice
    if choice and choice.year >= rules.YEAR_WORDS_FROM and code not in ("override", "word", "kun_alone"):
        text += year_words(choice.year, lang) if choice.ons and reason.facts.get("on") else ""
    return text


def word_reason_ja(entry, answers):
    """The Japanese reason of a reviewed word, from what the files show:
    which kanji of the year share the kanji's own reading, and which of the
    word's kanji are asked in the same year."""
    own = "".join(c for c in entry.answer if "ァ" <= c <= "ヺ" or c == "ー")
    if not own:
        return "小学校ではこの漢字だけの読みを習わず、%s の中で読みます" % entry.override.answer
    sharing = [k for k, a in answers.items()
               if k != entry.literal and to_hiragana(own) in answer_readings(a)]
    text = "%s は %s の読みでもあるので、ことばの中で見せます" % (own, "、".join(sharing)) \
        if sharing else "%s をことばの中で見せます" % own
    if entry.same_file:
        text += "（%s も同じ年に出ますが、それより前の学年の漢字で書く、子どもの知ることばがありません）" \
            % entry.same_file
    return text


def ranked(reason, lang):
    return pick(HEAD["ranked"], lang).format(chosen=reason.facts["chosen"][0],
                                              first=reason.facts["first"][0])


def left_out(entry, lang):
    """The taught readings the answer does not show by a rule, each with
    that rule's sentence."""
    choice = entry.choice
    if not choice:
        return []
    found = []
    shown = answer_readings(entry.answer)
    for reading, reason in choice.left_out:
        facts = {k: (number(v) if isinstance(v, float) else v) for k, v in reason.facts.items()}
        facts["affix_ja"] = {"prefix": "接頭語", "suffix": "接尾語"}.get(facts.get("affix"))
        found.append(pick(LEFT_OUT[reason.code], lang).format(**facts))
    for option in choice.rare_kuns:
        if to_hiragana(option.text) not in shown and option.votes == 0 and \
                all(option.text != r for r, _ in choice.left_out):
            found.append(pick(LEFT_OUT["rare"], lang).format(reading=option.text))
    return found


def entry_line(entry, lang, answers):
    """One entry's line: its answer, the rule that gave it, the better
    candidates others hold, and the readings a rule leaves out."""
    sep = "。" if lang == "ja" else ". "
    text = "%s %s — %s" % (entry.literal, entry.answer, sentence(entry.reason, entry, lang, answers))
    if entry.choice:
        text += "".join(sep + ranked(r, lang) for r in entry.choice.ranked)
    if entry.passed:
        items = [pick(PASSED[how], lang).format(answer=answer, who="".join(who),
                                                 held=answers.get("".join(who), ""))
                 for answer, how, who in entry.passed]
        text += sep + pick(HEAD["before"], lang) + ": " + ("、".join(items) if lang == "ja"
                                                          else "; ".join(items))
    gone = left_out(entry, lang)
    if gone:
        text += sep + pick(HEAD["not_shown"], lang) + ": " + ("、".join(gone) if lang == "ja"
                                                             else "; ".join(gone))
    if lang == "ja":
        return text.replace("） ", "）") + "。"
    return text + "."


def taught_readings(kanji):
    """The readings taught for a kanji, as the quiz compares them: the
    table's readings whole, katakana folded to hiragana."""
    return {to_hiragana(t.whole) for t in kanji.taught}


def heard_readings(kanji):
    """Every form of the kanji's taught readings a child takes for right:
    the table's readings whole, and a kun reading the table writes without
    its okurigana with the okurigana KANJIDIC gives it (異 こと: ことなる)."""
    found = taught_readings(kanji)
    for t in kanji.taught:
        if t.kind == "kun" and not t.okurigana:
            found |= {r.whole for r in kanji.readings if r.kind == "kun" and r.stem == t.whole}
    return found


def left_out_pairs(entries, readings=taught_readings):
    """[(asked, other)]: the entries whose answer the quiz leaves out of the
    choices when asking `asked` (see HEAD["pairs_intro"])."""
    found = []
    for asked in entries:
        mine = readings(asked.kanji) | answer_readings(asked.answer)
        for other in entries:
            if other is asked:
                continue
            if all(part_readings(p) & mine for p in other.answer.split(SEP)):
                found.append((asked, other))
    return found


def traps(entries):
    """The pairs where the other answer is a right reading of the kanji
    asked, as a child taught it hears it (heard_readings), but the quiz's
    comparison would still offer it."""
    left = {(a.literal, o.literal) for a, o in left_out_pairs(entries)}
    return [(a, o) for a, o in left_out_pairs(entries, heard_readings)
            if (a.literal, o.literal) not in left]


def report(levels, out, lang="en"):
    """The whole report, in `lang` ("ja" or "en"), to the stream `out`."""
    def say(line=""):
        print(line, file=out)

    say(pick(HEAD["title"], lang))
    say()
    say(pick(HEAD["intro"], lang))
    for level, entries in levels.items():
        answers = {e.literal: e.answer for e in entries}
        say()
        say(pick(HEAD["year"], lang) % (level, len(entries)))
        say()
        for e in entries:
            say("- " + entry_line(e, lang, answers))
        for e in entries:
            if e.same_file:
                say("- " + pick(HEAD["same_file"], lang) % (
                    e.literal, e.answer, e.override.answer, e.same_file, level,
                    e.override.stays_ja if lang == "ja" else e.override.stays))
        for e in entries:
            for k in e.inside:
                why = pick(HEAD["no_other"], lang)
                if e.override:
                    why = e.override.reason_ja or e.override.reason if lang == "ja" \
                        else e.override.reason
                say("- " + pick(HEAD["inside"], lang) % (e.literal, e.answer, k, answers[k], why))
    say()
    say(pick(HEAD["pairs"], lang))
    say()
    say(pick(HEAD["pairs_intro"], lang))
    total = []
    for level, entries in levels.items():
        say()
        say("#" + pick(HEAD["year"], lang) % (level, len(entries)))
        say()
        pairs = left_out_pairs(entries)
        for asked, other in pairs:
            say("- " + pick(HEAD["pair"], lang) % (asked.literal + " " + asked.answer,
                                                   other.answer, other.literal))
        if not pairs:
            say("- " + pick(HEAD["no_pairs"], lang))
        total += traps(entries)
    say()
    say(pick(HEAD["traps"], lang) % len(total))
    for asked, other in total:
        say("- " + pick(HEAD["trap"], lang) % (asked.literal + " " + asked.answer, other.answer,
                                              other.literal))
