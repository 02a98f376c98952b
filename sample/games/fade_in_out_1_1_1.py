"""The gallery: each "question" is answered by the "firststep" and the "secondstep" entry of the same name."""

from collections.abc import Callable
from dataclasses import dataclass

from sample.media import PICTURE_SIZE, Part, Picture
from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

SLOTS = 3  # In each row.
ROUNDS = 4


def _half(word: Word, side: str) -> Picture:
    """The picture is pushed half way over the edge, and what is left is brought back to the middle."""
    push = PICTURE_SIZE / 2 * (1 if side == "top" else -1)
    cut = Picture(f"{word.stem}_cut", parts=(Part(pictures.picture(word), y=push),))
    return Picture(f"{word.stem}_{side}", parts=(Part(cut, y=-push / 2),))


def _letter_then_word(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("question", words)
    for word in words:
        sheet.add("firststep", word.text, pictures.letter_picture(word.initial), sounds.letter_sound(word.initial))
    sheet.add_words("secondstep", words)


def _top_then_bottom(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("question", words)
    for word in words:
        sheet.add("firststep", word.text, _half(word, "top"), sounds.spoken(word))
        sheet.add("secondstep", word.text, _half(word, "bottom"), sounds.spoken(word))


def _onset_then_ending(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("question", words)
    for word in words:
        onset = word.text.removesuffix(word.ending)
        sheet.require(onset, f"'{word.text}' starts with a vowel")
        sheet.add("firststep", word.text, pictures.text_picture(onset), sounds.onset_sound(onset))
        sheet.add("secondstep", word.text, pictures.text_picture(word.ending), sounds.ending_sound(word.ending))


def _picture_then_word(sheet: Sheet, words: list[Word]) -> None:
    pool = list(dict.fromkeys([*words, *sheet.book.words]))
    for word in words:
        alike = sum(other.initial == word.initial for other in pool)
        sheet.require(alike >= SLOTS, f"needs {SLOTS} words of the book that start like '{word.text}'")
        sheet.require(len(pool) - alike >= SLOTS - 1, f"needs {SLOTS - 1} words that do not start like '{word.text}'")
        sheet.add("question", word.text, pictures.letter_picture(word.initial), sounds.letter_sound(word.initial))
    sheet.add_words("firststep", pool)
    sheet.add_words("secondstep", pool)


@dataclass(frozen=True)
class GameType:
    second: str
    add_lists: Callable[[Sheet, list[Word]], None]
    word_rules: tuple[rules.Rule, ...]


# A child's first step is judged by the first letter alone, so two entries that share one would both be right.
GAME_TYPES = {
    "IMAGE_SPELLING_WORD": GameType("TEXT", _letter_then_word, (rules.plain_initial, rules.distinct_first_sounds)),
    "IMAGE_PARTIMAGE_PARTIMAGE": GameType("IMAGE", _top_then_bottom, (rules.distinct_initials,)),
    "IMAGE_PARTWORD_PARTWORD": GameType("IMAGE", _onset_then_ending, (rules.distinct_initials, rules.distinct_endings)),
    "LETTER_IMAGE_WORD": GameType("TEXT", _picture_then_word, (rules.plain_initial,)),
}


def build(sheet: Sheet) -> None:
    game_type = sheet.variant(GAME_TYPES)
    sheet.setting("first", "IMAGE", ("IMAGE", "TEXT"))
    sheet.setting("second", game_type.second, ("IMAGE", "TEXT"))
    game_type.add_lists(sheet, sheet.words(ROUNDS, *game_type.word_rules, at_least=SLOTS))
