"""The wheel game: a round for each "word" entry, whose answer rides on a wheel of four seats."""

from collections.abc import Callable

from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

SEATS = 4
ROUNDS = 5
BY_INITIAL = (rules.plain_initial, rules.distinct_first_sounds)


def _letters_ask(sheet: Sheet, words: list[Word]) -> None:
    # The answer takes the seat of one of the other words.
    sheet.require(len(words) > SEATS, f"needs more than {SEATS} words to fill the wheel")
    for word in words:
        sheet.add("word", f"{word.initial}_{word.text}", pictures.picture(word), sounds.spoken(word))
    sheet.add_letters("phonics", (word.initial for word in words))


def _pictures_ask(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("word", words)
    for word in words:
        sheet.add("word_e", word.text, pictures.second_picture(word), sounds.spoken(word))


def _sounds_ask(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("word", words)


def _letters_answer(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("word", words)
    sheet.add_letters("phonics", (word.initial for word in words))


STUDY_TYPES: dict[str, tuple[Callable[[Sheet, list[Word]], None], tuple[rules.Rule, ...]]] = {
    "PHONICS_IMAGE": (_letters_ask, BY_INITIAL),
    "IMAGE_IMAGE": (_pictures_ask, (rules.has_second_picture,)),
    "SOUND_IMAGE": (_sounds_ask, (rules.easy_to_hear,)),
    "IMAGE_PHONICS_FIRST": (_letters_answer, BY_INITIAL),
}


def build(sheet: Sheet) -> None:
    add_lists, word_rules = sheet.variant(STUDY_TYPES)
    sheet.setting("trophy", "false", ("true", "false"))
    sheet.setting("obstacles", "false", ("true", "false"))
    add_lists(sheet, sheet.words(ROUNDS, *word_rules, at_least=SEATS))
