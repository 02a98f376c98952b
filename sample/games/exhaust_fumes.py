"""The puff game: a round for each "word" entry. The "_word" entries are the letters, or the pictures that ask."""

from collections.abc import Callable
from dataclasses import dataclass

from sample.model import Word
from sample.toolbox import pictures, rules, sounds, spelling
from sample.toolbox.sheet import Sheet

ROUNDS = 5
FEWEST = 3
EXTRAS = 3
STYLES = ("Machine", "Submarine", "Restaurant")


def _same_words(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("_word", words)


def _letters_at(position: int) -> Callable[[Sheet, list[Word]], None]:
    return lambda sheet, words: sheet.add_letters("_word", (word.text[position] for word in words))


def _vowels(sheet: Sheet, _: list[Word]) -> None:
    sheet.add_letters("_word", spelling.VOWELS)


def _endings(sheet: Sheet, words: list[Word]) -> None:
    spelling.add_endings(sheet, "_word", words)


def _letters_ask(sheet: Sheet, words: list[Word]) -> None:
    """The window shows an entry's picture beside its name: the capital beside the small letter."""
    for word in words:
        capital = pictures.letter_picture(word.initial.upper())
        sheet.add("_word", word.initial, capital, sounds.letter_sound(word.initial))
    sheet.add_words("extra", sheet.pick(EXTRAS, *spelling.FIRST_SOUNDS, besides=words))


@dataclass(frozen=True)
class Category:
    add_second_list: Callable[[Sheet, list[Word]], None]
    word_rules: tuple[rules.Rule, ...] = ()


CATEGORIES = {
    "Pic_To_Pic": Category(_same_words),
    "Sound_To_Pic": Category(_same_words, (rules.easy_to_hear,)),
    "First_Blank_Letter": Category(_letters_at(0), spelling.FIRST_SOUNDS),
    "Middle_Blank_Letter": Category(_vowels, (rules.three_letters,)),
    "Letter_To_Pic": Category(_letters_ask, spelling.FIRST_SOUNDS),
    "Pic_To_FirstLetter": Category(_letters_at(0), spelling.FIRST_SOUNDS),
    "Pic_To_Letter": Category(_endings),
    "Last_Blank_Letter": Category(_letters_at(-1), (rules.three_letters,)),
}


def build(sheet: Sheet) -> None:
    category = sheet.variant(CATEGORIES)
    sheet.setting("style", STYLES[0], STYLES)
    words = sheet.words(ROUNDS, *category.word_rules, at_least=FEWEST)
    sheet.add_words("word", words)
    category.add_second_list(sheet, words)
