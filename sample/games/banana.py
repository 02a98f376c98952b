"""The climb: words and the three first letters that they share, one list asking and the other answering."""

from sample.toolbox import rules
from sample.toolbox.sheet import Sheet

SLOTS = 3
ROUNDS = 5

# The list that holds the words, which sets the rounds, and the one that holds the letters.
VARIANTS = {
    "ALPHABET_IMAGE": ("examples", "question"),
    "IMAGE_ALPHABET": ("question", "examples"),
    "FIRST_BLANK_IMAGE_ALPHABET": ("question", "examples"),
}


def build(sheet: Sheet) -> None:
    word_list, letter_list = sheet.variant(VARIANTS)
    sheet.settings["roundStandard"] = "EXAMPLE" if word_list == "examples" else "QUESTION"
    words = sheet.words(ROUNDS, rules.plain_initial, at_least=SLOTS)
    initials = sorted({word.text[0] for word in words})
    sheet.require(len(initials) == SLOTS, f"the words must start with exactly {SLOTS} different letters")
    sheet.add_words(word_list, words)
    sheet.add_letters(letter_list, initials)
