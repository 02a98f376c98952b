"""The sentence game: each "word" entry says a sentence, and the "_word" entry at the same place is its card."""

from sample.toolbox import gaps, pictures, sounds
from sample.toolbox.sheet import Sheet

CARDS = 3
GAP = "___"
THEMES = ("CAMERA", "COUNTRY", "MYHOME", "ICAN", "WORKPLACE", "SPORTS", "WINTER", "SICKNESS", "STORE")


def build(sheet: Sheet) -> None:
    sheet.variant(dict.fromkeys(THEMES))
    sentences = gaps.sentences(sheet, at_least=CARDS)
    words = [sentence.word for sentence in sentences]
    for sentence in sentences:
        sheet.add("word", sentence.word.text, pictures.picture(sentence.word), sounds.spoken(sentence.text))
    sheet.add_words("_word", words)
    sheet.settings["sentences"] = [sentence.filled_with(GAP) for sentence in sentences]
    sheet.settings["pictures"] = [pictures.picture(word).name for word in words]
    sheet.settings["answers"] = [word.text for word in words]
