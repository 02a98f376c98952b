"""The spelling card: its words are built into the app, so every lesson has the same."""

from sample.toolbox import pictures, sounds
from sample.toolbox.sheet import Sheet

# From short vowels to blends.
WORDS = ("cat", "hen", "pig", "dog", "sun", "bus", "fox", "frog", "star", "drum")


def build(sheet: Sheet) -> None:
    sheet.variant({"WORDS": None})
    sheet.require(not sheet.lesson.arguments, "takes no words, because its list is built in")
    words = [sheet.word(text) for text in WORDS]
    for word in words:
        sheet.add_built_in("13_FillInTheBlanks", word.text, pictures.picture(word), sounds.spoken(word))
    # The game never reads these, but the lesson's thumbnail shows one.
    sheet.add_words("word", words[:3])
