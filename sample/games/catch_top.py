"""The frog game: a round for each "word" entry. The "www" entries fill the stream as the words are eaten."""

from collections.abc import Callable

from sample.model import Word
from sample.toolbox import pictures, rules, sounds, spelling
from sample.toolbox.sheet import Sheet

ROUNDS = 5
FEWEST = 3
EXTRAS = 3


def _words(sheet: Sheet, *word_rules: rules.Rule) -> list[Word]:
    words = sheet.words(ROUNDS, *word_rules, at_least=FEWEST)
    sheet.add_words("word", words)
    return words


def _words_and_extras(sheet: Sheet, *word_rules: rules.Rule) -> list[Word]:
    words = _words(sheet, *word_rules)
    sheet.add_words("www", sheet.pick(EXTRAS, *word_rules, besides=words))
    return words


def _initials_ask(sheet: Sheet) -> None:
    sheet.add_letters("phonics", (word.initial for word in _words_and_extras(sheet, *spelling.FIRST_SOUNDS)))


def _second_pictures_ask(sheet: Sheet) -> None:
    for word in _words_and_extras(sheet, rules.has_second_picture):
        sheet.add("wordB", word.text, pictures.second_picture(word), sounds.spoken(word))


def _capitals_ask(sheet: Sheet) -> None:
    """Every name is its capital, an underscore and the word."""
    words = sheet.words(ROUNDS, *spelling.FIRST_SOUNDS, at_least=FEWEST)
    for type_key, group in (("word", words), ("www", sheet.pick(EXTRAS, *spelling.FIRST_SOUNDS, besides=words))):
        for word in group:
            sheet.add(type_key, f"{word.initial.upper()}_{word.text}", pictures.picture(word), sounds.spoken(word))
    sheet.add_letters("phonics", (word.initial.upper() for word in words))


def _last_letters_answer(sheet: Sheet) -> None:
    """The bubbles show the last letters of the extra words, so those hold every answer."""
    by_last_letter = {word.text[-1]: word for word in _words(sheet, rules.three_letters)}
    sheet.require(len(by_last_letter) > 1, "needs words with different last letters")
    sheet.add_words("www", by_last_letter.values())


STUDY_TYPES: dict[str, Callable[[Sheet], object]] = {
    "STUDY": _words,
    "ALPHABET_IMAGE": _initials_ask,
    "WORD_IMAGE": _words_and_extras,
    "BLANK_ALPHABET": lambda sheet: _words(sheet, *spelling.FIRST_SOUNDS),
    "BLANK_ALPHABET_M": lambda sheet: _words(sheet, rules.three_letters),
    "SOUND_IMAGE": lambda sheet: _words_and_extras(sheet, rules.easy_to_hear),
    "IMAGE_IMAGE": _second_pictures_ask,
    "MIXALPHABET_IMAGE": _capitals_ask,
    "BLANK_ALPHABET_E": _last_letters_answer,
}


def build(sheet: Sheet) -> None:
    sheet.variant(STUDY_TYPES)(sheet)
