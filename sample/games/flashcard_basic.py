"""The word-card viewer: a picture page and a text page for each "word" entry."""

from sample.toolbox.sheet import Sheet

CARDS = 8


def build(sheet: Sheet) -> None:
    sheet.variant({"WORDS": None})
    sheet.add_words("word", sheet.words(CARDS, at_least=1))
