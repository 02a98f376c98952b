"""The slot machine: a round for each "word" entry, one of whose letters is missing."""

from sample.toolbox import rules
from sample.toolbox.sheet import Sheet

# A reel must bring its item round before the game opens the round, so both lists stay short.
ROUNDS = 4
MOST_WORDS = 5
REEL_LETTERS = 6
LONGEST_WORD = 7

CATEGORIES = {"Pic_To_Text": (), "Sound_To_Text": (rules.easy_to_hear,)}
PLACES = {"first": 0, "middle": 1, "last": -1}
CASES = {"lower": str.lower, "upper": str.upper, "stored": str}
SPARE_LETTERS = {"first": "smtbfl", "middle": "aeiouy", "last": "tnpgdm"}


def build(sheet: Sheet) -> None:
    blank = str(sheet.setting("blank", "first", PLACES))
    cases = {part: str(sheet.setting(part, "lower", CASES)) for part in PLACES}
    three_parts = sheet.setting("showLast", "true", ("true", "false")) == "true"
    sheet.require(cases["first"] != "stored", "first must be lower or upper")
    sheet.require(
        blank == "middle" or cases["middle"] != "stored" or not three_parts,
        "a stored middle runs to the word's end, so showLast must be false",
    )

    # The blank holds one letter, so in the middle it leaves room for one more at most.
    lengths = [3 if three_parts else 2] if blank == "middle" else range(3, LONGEST_WORD + 1)
    fits = rules.each(lambda word: len(word.text) in lengths, "does not fit the reels")
    words = sheet.words(ROUNDS, fits, *sheet.variant(CATEGORIES), at_least=2)
    sheet.require(len(words) <= MOST_WORDS, f"takes at most {MOST_WORDS} words")
    sheet.add_words("word", words)

    letters = dict.fromkeys([word.text[PLACES[blank]] for word in words] + list(SPARE_LETTERS[blank]))
    sheet.settings["letters"] = sorted(map(CASES[cases[blank]], list(letters)[:REEL_LETTERS]))
