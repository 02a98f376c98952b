"""The flying game: a round for each "word" entry. A box answers by its first letter, or by a blank's letter."""

from collections.abc import Callable
from dataclasses import dataclass

from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

ROUNDS = 4
EXTRAS = 3
BY_INITIAL = (rules.plain_initial, rules.distinct_first_sounds)
BY_LAST_LETTER = (
    rules.three_letters,
    rules.no_pair(lambda a, b: a.text[-1] == b.text[-1], "end with the same letter"),
)


def _initials(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_letters("phonics", (word.initial for word in words))


def _last_letters(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_letters("phonics", (word.text[-1] for word in words))


def _same_words(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("wordB", words)


def _second_pictures(sheet: Sheet, words: list[Word]) -> None:
    for word in words:
        sheet.add("wordB", word.text, pictures.second_picture(word), sounds.spoken(word))


@dataclass(frozen=True)
class StudyType:
    add_further_list: Callable[[Sheet, list[Word]], None] | None = None
    word_rules: tuple[rules.Rule, ...] = BY_INITIAL
    extras: int = EXTRAS  # Words that join the stream as answered ones leave it.


STUDY_TYPES = {
    "STUDY": StudyType(),
    "ALPHABET_IMAGE": StudyType(_initials),
    "WORD_IMAGE": StudyType(_same_words, extras=0),
    "BLANK_ALPHABET": StudyType(_initials, extras=0),
    "BLANK_ALPHABET_M": StudyType(),
    "SOUND_IMAGE": StudyType(_same_words, (*BY_INITIAL, rules.easy_to_hear)),
    "IMAGE_IMAGE": StudyType(_second_pictures, (*BY_INITIAL, rules.has_second_picture)),
    "BLANK_ALPHABET_E": StudyType(_last_letters, BY_LAST_LETTER, extras=0),
}


def build(sheet: Sheet) -> None:
    study = sheet.variant(STUDY_TYPES)
    words = sheet.words(ROUNDS, *study.word_rules)
    sheet.add_words("word", words)
    sheet.add_words("www", sheet.pick(study.extras, *study.word_rules, besides=words))
    if study.add_further_list:
        study.add_further_list(sheet, words)
