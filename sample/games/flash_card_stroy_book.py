"""The story book: a page for each line of the book's story, whose picture is a pale shape until it is tapped."""

from sample.media import Part, Picture
from sample.toolbox import pictures, sounds
from sample.toolbox.sheet import Sheet

SHAPE_COLOUR = "#b9aef2"


def build(sheet: Sheet) -> None:
    sheet.variant({"STUDY": None})
    story = sheet.book.story
    sheet.require(len(story) >= 2, "the book's story needs at least two lines")
    # The viewer opens at the second entry, and shows the first one last.
    for line in (story[-1], *story[:-1]):
        after = pictures.composed(line.words)
        before = Picture(f"{after.name}_shape", parts=(Part(after),), fill=SHAPE_COLOUR)
        sheet.add("word", line.text, before, sounds.spoken(line))
        sheet.add("_word", line.text, after)
