"""The farmyard game: every round lays out ten items, of which the child pens those that answer the question."""

from collections.abc import Callable

from sample.model import Word
from sample.toolbox import pictures, rules, sounds, spelling
from sample.toolbox.sheet import Sheet

ITEMS = 10
ROUNDS = 5
FEWEST = 3
NUMBERS = "one two three four five six seven eight nine ten".split()


def _words(sheet: Sheet, *word_rules: rules.Rule, at_least: int = FEWEST) -> list[Word]:
    words = sheet.words(ROUNDS, *word_rules, at_least=at_least)
    sheet.add_words("word", words)
    return words


def _letters_ask(sheet: Sheet) -> None:
    """With endings=1 the questions are endings such as "-at"."""
    endings = sheet.number("endings", 0)
    words = _words(sheet, rules.plain_initial)
    sheet.require(len(words) <= ITEMS, f"with more than {ITEMS} words a round may lack its answer")
    if endings:
        spelling.add_endings(sheet, "phonics", words)
    else:
        sheet.add_letters("phonics", (word.initial for word in words))


def _first_sounds_ask(sheet: Sheet) -> None:
    for word in _words(sheet, *spelling.FIRST_SOUNDS):
        sheet.add("_sound", word.text, None, sounds.letter_sound(word.initial))


def _capitals_ask(sheet: Sheet) -> None:
    """The items are small letters, and make their sounds when they are picked up."""
    for word in sheet.words(ROUNDS, rules.distinct_initials, at_least=FEWEST):
        letter = word.initial
        sheet.add("word", letter.upper(), pictures.letter_picture(letter), sounds.letter_name(letter))
        sheet.add("_word", letter.upper(), None, sounds.letter_sound(letter))


def _second_pictures_answer(sheet: Sheet) -> None:
    for word in _words(sheet, rules.has_second_picture):
        sheet.add("_word", word.text, pictures.second_picture(word), sounds.spoken(word))


def _both_pictures_answer(sheet: Sheet) -> None:
    for word in _words(sheet, rules.has_second_picture, rules.easy_to_hear, at_least=ITEMS // 2):
        for picture in (pictures.picture(word), pictures.second_picture(word)):
            sheet.add("_word", word.text, picture, sounds.spoken(word))


def _sentences_ask(sheet: Sheet) -> None:
    """An item has the name of the sentence that it illustrates."""
    sentences = sheet.book.sentences[:ROUNDS]
    sheet.require(len(sentences) == ROUNDS, f"needs a book with {ROUNDS} sentences")
    for sentence in sentences:
        word = sentence.words[0]
        sheet.add("_Sentence", sentence.text, None, sounds.spoken(sentence))
        for picture in (pictures.picture, pictures.second_picture if word.second_picture else pictures.picture):
            sheet.add("word", sentence.text, picture(word), sounds.spoken(word))


def _add_numbers(sheet: Sheet, numbers: list[int]) -> None:
    for number in numbers:
        sheet.add("number", str(number), None, sounds.spoken(NUMBERS[number - 1]))


def _listed_numbers(sheet: Sheet, words: list[Word]) -> list[int]:
    """The lesson's quizNum, or else the numbers from one up."""
    texts = sheet.settings.setdefault("quizNum", [str(number) for number in range(1, len(words) + 1)])
    sheet.require(len(texts) == len(words), "quizNum needs a number for each word")
    sheet.require(all(text.isdecimal() and 1 <= int(text) <= ITEMS for text in texts), f"counts from 1 to {ITEMS}")
    return [int(text) for text in texts]


def _count(sheet: Sheet) -> None:
    """The number n counts the nth word, unless the lesson names an ObjSprite."""
    words = _words(sheet, rules.countable)
    numbers = _listed_numbers(sheet, words)
    sheet.require(sheet.setting("ObjSprite", "", ("", "sheep")) or max(numbers) <= len(words), "needs an ObjSprite")
    _add_numbers(sheet, numbers)


def _count_each(sheet: Sheet) -> None:
    words = _words(sheet, rules.countable)
    sheet.require(len(words) <= ITEMS, f"counts from 1 to {ITEMS}")
    _add_numbers(sheet, list(range(1, len(words) + 1)))


def _add_up(sheet: Sheet) -> None:
    """Each word is named by how many of it are wanted."""
    words = sheet.words(ROUNDS, rules.countable, at_least=FEWEST)
    numbers = _listed_numbers(sheet, words)
    for number, word in zip(numbers, words):
        sheet.add("word", str(number), pictures.picture(word), sounds.spoken(word))
    _add_numbers(sheet, numbers)


STUDY_TYPES: dict[str, Callable[[Sheet], object]] = {
    "SOUND_IMAGE": lambda sheet: _words(sheet, rules.easy_to_hear),
    "IMAGE_IMAGE": _words,
    "P_IMAGE": _letters_ask,
    "COUNT": _count,
    "ALPHABET": _capitals_ask,
    "TEXT_MIXLIST": _both_pictures_answer,
    "SENTENCE_IMAGE": _sentences_ask,
    "COUNT_N": _count_each,
    "SOUND_MATCHIMAGE": _first_sounds_ask,
    "IMAGE_MIXLIST": _both_pictures_answer,
    "SOUND_MIXLIST": _both_pictures_answer,
    "IMAGE_OTHERIMAGE": _second_pictures_answer,
    "ADD": _add_up,
}


def build(sheet: Sheet) -> None:
    sheet.variant(STUDY_TYPES)(sheet)
