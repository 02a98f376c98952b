"""The letter balloons: for each letter or blend on the lesson's line, a title card and the words that have it."""

from collections.abc import Callable

from sample.media import Picture
from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

FEWEST_WORDS = 3  # The pictures that open the carousel.
MOST_WORDS = 5
REVIEW_WORDS = 6

Fits = Callable[[Word, str], bool]


def _starts(word: Word, letters: str) -> bool:
    return word.text.startswith(letters) and word.has_plain_initial


def _is_short(word: Word) -> bool:
    return rules.three_letters(word, []) is None and word.text[2] not in "aeiouyrw"


STUDY_TYPES: dict[str, Fits | None] = {
    "FIRST": _starts,
    "MIDDLE": lambda word, letter: _is_short(word) and word.text[1] == letter,
    "END": lambda word, letter: _is_short(word) and word.text[2] == letter,
    "MIX": _starts,
    "REVIEW": None,
}


def _card(letters: str, capital: bool) -> Picture:
    if len(letters) > 1:
        return pictures.text_picture(letters)
    return pictures.letter_picture(letters.upper() + letters if capital else letters)


def _add_letter(sheet: Sheet, letters: str, fits: Fits) -> None:
    course = (word for book in (sheet.book, *sheet.curriculum.books) for word in book.words)
    words = [word for word in dict.fromkeys(course) if fits(word, letters)][:MOST_WORDS]
    sheet.require(len(words) >= FEWEST_WORDS, f"the course has only {len(words)} words for '{letters}'")
    for type_key in ("phonics", f"word_{letters}"):
        sheet.add(type_key, letters, _card(letters, capital=fits is _starts), sounds.onset_sound(letters))
    sheet.add_words(f"word_{letters}", words)


def _add_review(sheet: Sheet) -> None:
    words = sheet.words(REVIEW_WORDS, rules.plain_initial, at_least=1)
    sheet.add("lobby", "review", pictures.composed(words[:4]))
    sheet.add_words("word", words)
    for word in words:
        sheet.add("phonics", word.initial, _card(word.initial, capital=True), sounds.letter_sound(word.initial))


def build(sheet: Sheet) -> None:
    fits = sheet.variant(STUDY_TYPES)
    if fits is None:
        _add_review(sheet)
        return
    for letters in sheet.lesson.arguments or sheet.book.teaches:
        _add_letter(sheet, letters, fits)
