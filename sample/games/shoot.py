"""The penalty game: a round for each "word" entry. "_word" entries only pass by as targets."""

from sample.toolbox import rules
from sample.toolbox.sheet import Sheet

ROUNDS = 4
EXTRAS = 1
CATEGORIES: dict[str, tuple[rules.Rule, ...]] = {"Word_To_Pic": (), "Sound_To_Pic": (rules.easy_to_hear,)}


def build(sheet: Sheet) -> None:
    word_rules = sheet.variant(CATEGORIES)
    words = sheet.words(ROUNDS, *word_rules)
    sheet.add_words("word", words)
    sheet.add_words("_word", sheet.pick(EXTRAS, *word_rules, besides=words))
