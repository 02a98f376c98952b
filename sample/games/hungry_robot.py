"""The feeding quiz: a round for each "word" entry, whose picture or first letter is in one of three boxes."""

from collections.abc import Callable
from dataclasses import replace

from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet
from sample.toolbox.spelling import FIRST_SOUNDS

BOXES = 3
ROUNDS = 5
CHARACTERS = ("ROBOT", "MONSTER", "ALIEN")


def _words(sheet: Sheet, *word_rules: rules.Rule) -> list[Word]:
    words = sheet.words(ROUNDS, *word_rules, at_least=BOXES + 1)
    sheet.add_words("word", words)
    return words


def _three_initials(sheet: Sheet, *word_rules: rules.Rule) -> list[str]:
    initials = sorted({word.initial for word in _words(sheet, rules.plain_initial, *word_rules)})
    sheet.require(len(initials) == BOXES, f"the words must start with exactly {BOXES} letters between them")
    return initials


def _blank(sheet: Sheet) -> None:
    # The cover sits well on short words only, and a box is judged by the first character of its picture's name.
    for letter in _three_initials(sheet, rules.max_letters(4)):
        picture = replace(pictures.letter_picture(letter), name=letter)
        sheet.add("phonics", letter, picture, sounds.letter_sound(letter))


def _capital_asks(sheet: Sheet) -> None:
    sheet.add_letters("phonics", (word.initial.upper() for word in _words(sheet, *FIRST_SOUNDS)))


def _letter_pairs(sheet: Sheet) -> None:
    letters = sheet.lesson.arguments
    sheet.require(len(set(letters)) >= BOXES and all(len(letter) == 1 for letter in letters), "needs three letters")
    sheet.add_letters("word", map(str.lower, letters))
    sheet.add_letters("phonics", map(str.upper, letters))


def _second_picture_asks(sheet: Sheet) -> None:
    for word in _words(sheet, rules.has_second_picture, rules.distinct_initials):
        sheet.add("question", word.text, pictures.second_picture(word), sounds.spoken(word))


def _partner_asks(sheet: Sheet) -> None:
    pairs = [argument.split(":") for argument in sheet.lesson.arguments]
    sheet.require(len(pairs) > BOXES and all(len(pair) == 2 for pair in pairs), "needs four pairs like monkey:banana")
    for asking, answer in (map(sheet.word, pair) for pair in pairs):
        sheet.add_words("word", [answer])
        sheet.add("question", answer.text, pictures.picture(asking), sounds.spoken(asking))


def _sentence_asks(sheet: Sheet) -> None:
    sentences = sheet.book.sentences[:ROUNDS]
    sheet.require(len({line.words[0] for line in sentences}) == ROUNDS, f"needs sentences about {ROUNDS} things")
    for line in sentences:
        sheet.add("word", line.text, pictures.picture(line.words[0]), sounds.spoken(line.words[0]))
        sheet.add("question", line.text, None, sounds.spoken(line))


QUIZ_TYPES: dict[str, Callable[[Sheet], object]] = {
    "SOUND_IMAGE": lambda sheet: _words(sheet, rules.easy_to_hear),
    "BLANK_PHONICS": _blank,
    "PHONICS_IMAGE": _capital_asks,
    "TEXT_IMAGE": _words,
    "IMAGE_IMAGE": _second_picture_asks,
    "PHONICS_PHONICS": _letter_pairs,
    "IMAGE_PHONICS": lambda sheet: sheet.add_letters("phonics", _three_initials(sheet)),
    "IMAGE_IMAGE_CORRELATION": _partner_asks,
    "SENTENCE_IMAGE": _sentence_asks,
}


def build(sheet: Sheet) -> None:
    sheet.setting("character", CHARACTERS[0], CHARACTERS)
    sheet.variant(QUIZ_TYPES)(sheet)
