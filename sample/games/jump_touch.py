"""The dinosaur run: a round for each "word" entry. Its items show pictures only, so letters come with theirs."""

from collections.abc import Callable

from sample.model import Word
from sample.toolbox import pictures, rules, sounds, spelling
from sample.toolbox.sheet import Sheet

ROUNDS = 4
FEWEST = 3
LEFT_OVER = 2  # PHONICS_IMAGE ends when so many words are left.


def _words(sheet: Sheet, *word_rules: rules.Rule) -> list[Word]:
    words = sheet.words(ROUNDS, *word_rules, at_least=FEWEST)
    sheet.add_words("word", words)
    return words


def _shadows_ask(sheet: Sheet) -> None:
    for word in _words(sheet):
        sheet.add("shadow", word.text, pictures.silhouette(word), sounds.spoken(word))


def _letters_answer(position: int, *word_rules: rules.Rule) -> Callable[[Sheet], None]:
    def build_list(sheet: Sheet) -> None:
        letters = [word.text[position] for word in _words(sheet, *word_rules)]
        sheet.require(len(set(letters)) > 1, "needs words that differ in the letter asked for")
        sheet.add_letters("phonics", letters)

    return build_list


def _initials_ask(sheet: Sheet) -> None:
    """The extra words are those that are left over, so that each of the others earns a candy."""
    words = _words(sheet, *spelling.FIRST_SOUNDS)
    sheet.add_letters("phonics", (word.initial for word in words))
    sheet.add_words("extra", sheet.pick(LEFT_OVER, *spelling.FIRST_SOUNDS, besides=words))


STUDY_TYPES: dict[str, Callable[[Sheet], object]] = {
    "STUDY": _words,
    "PRACTICE": _words,
    "TEXT_IMAGE": _words,
    "SHADOW_IMAGE": _shadows_ask,
    "BLANK_PHONICS": _letters_answer(0, rules.plain_initial),
    "BLANK_PHONICS_M": _letters_answer(1, rules.three_letters),
    "PHONICS_IMAGE": _initials_ask,
    "IMAGE_PHONICS": _letters_answer(0, rules.plain_initial),
    "BLANK_PHONICS_E": _letters_answer(-1, rules.three_letters),
}


def build(sheet: Sheet) -> None:
    sheet.variant(STUDY_TYPES)(sheet)
