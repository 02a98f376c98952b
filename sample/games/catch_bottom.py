"""The fishing game: a round for each "word" entry; the fish carry those words, or the "phonics" entries."""

from collections.abc import Callable
from dataclasses import dataclass

from sample.model import Word
from sample.toolbox import rules, spelling
from sample.toolbox.sheet import Sheet

ROUNDS = 5
FEWEST = 3  # Fewer cannot keep a word from coming twice in a row.
STUDY_WORDS = 20  # A study sends one fish a second for each word but one, and then ends.
EXTRAS = 2


def _initials(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_letters("phonics", (word.initial for word in words))


def _initials_and_extras(sheet: Sheet, words: list[Word]) -> None:
    _initials(sheet, words)
    sheet.add_words("extra", sheet.pick(EXTRAS, *spelling.FIRST_SOUNDS, besides=words))


def _vowels(sheet: Sheet, _: list[Word]) -> None:
    sheet.add_letters("phonics", spelling.VOWELS)


def _endings(sheet: Sheet, words: list[Word]) -> None:
    spelling.add_endings(sheet, "phonics", words)


@dataclass(frozen=True)
class StudyType:
    word_rules: tuple[rules.Rule, ...] = ()
    add_further_lists: Callable[[Sheet, list[Word]], None] | None = None
    count: int = ROUNDS


STUDY_TYPES = {
    "STUDY": StudyType(count=STUDY_WORDS),
    "TEXT_IMAGE": StudyType(),
    "PHONICS_IMAGE": StudyType(spelling.FIRST_SOUNDS, _initials_and_extras),
    "BLANK_PHONICS": StudyType(spelling.FIRST_SOUNDS, _initials),
    "BLANK_PHONICS_M": StudyType((rules.three_letters,), _vowels),
    "IMAGE_IMAGE": StudyType(),
    "SOUND_IMAGE": StudyType((rules.easy_to_hear,)),
    "IMAGE_PHONICS": StudyType((), _endings),
    "WORD_IMAGE": StudyType(),
}


def build(sheet: Sheet) -> None:
    study = sheet.variant(STUDY_TYPES)
    words = sheet.words(study.count, *study.word_rules, at_least=FEWEST)
    sheet.add_words("word", words)
    if study.add_further_lists:
        study.add_further_lists(sheet, words)
