"""The word rockets: each word is cut in two at its first or last letter, which the "phonics" list must hold."""

from collections.abc import Callable

from sample.model import Word
from sample.toolbox import rules
from sample.toolbox.sheet import Sheet

SLOTS = 3
ROUNDS = 4
LONGEST = 5  # More letters than this do not fit on a rocket.
PIECE_FORMS = ("TEXT", "IMAGE")


def _taught_end(sheet: Sheet, word: Word) -> str:
    """The last letter where the book teaches that and not the first."""
    taught = sheet.book.teaches
    return word.text[-1] if word.text[-1] in taught and word.initial not in taught else word.initial


CUT_LETTERS: dict[str, Callable[[Sheet, Word], str]] = {
    "Pic_word_Word": _taught_end,
    "Pic_Phonics_Word": lambda _, word: word.initial,
    "Pic_Word_Phonics": lambda _, word: word.text[-1],
}


def build(sheet: Sheet) -> None:
    cut_letter = sheet.variant(CUT_LETTERS)
    by_ear = sheet.setting("question", "IMAGE", ("IMAGE", "TEXT", "SOUND")) == "SOUND"
    for column in ("left", "right"):
        sheet.setting(column, "TEXT", PIECE_FORMS)
    words = sheet.words(ROUNDS, rules.max_letters(LONGEST), *[rules.easy_to_hear] * by_ear, at_least=SLOTS)
    letters = [cut_letter(sheet, word) for word in words]
    sheet.require(len(set(letters)) >= SLOTS, f"needs words that are cut at {SLOTS} different letters")
    sheet.add_words("word", words)
    sheet.add_words("_word", words)
    sheet.add_letters("phonics", letters)
