"""The washing line: a round for each of the book's sentences, with "/" between its words, each of which is spoken."""

from sample.toolbox import pictures, sounds
from sample.toolbox.sheet import Sheet

ROUNDS = 4
MOST_PIECES = 6


def build(sheet: Sheet) -> None:
    sheet.variant({"STUDY": None})
    fitting = [line for line in sheet.book.sentences if line.words and len(line.text.split()) <= MOST_PIECES]
    sentences = fitting[: sheet.number("rounds", ROUNDS)]
    sheet.require(sentences, f"needs a sentence with a picture and at most {MOST_PIECES} words")
    for line in sentences:
        picture = pictures.composed(line.words)
        sheet.add("word", "/".join(line.text.split()), picture, sounds.spoken(line))
    for piece in dict.fromkeys(piece for line in sentences for piece in line.text.split()):
        sheet.add("splited", piece, sound=sounds.spoken(piece))
