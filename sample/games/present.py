"""The presents: parallel "question" and "answer" lists, and examples for each question or one list for all."""

from collections.abc import Callable
from dataclasses import dataclass

from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Entry, Sheet

SLOTS = 3
ROUNDS = 5


def _picture(word: Word) -> Entry:
    return Entry("question", word.text, pictures.picture(word), sounds.spoken(word))


def _shadow(word: Word) -> Entry:
    return Entry("question", word.text, pictures.silhouette(word), sounds.spoken(word))


def _capital(word: Word) -> Entry:
    letter = word.initial
    return Entry("question", letter, pictures.letter_picture(letter.upper()), sounds.letter_name(letter))


def _add_initials(sheet: Sheet, type_key: str, words: list[Word]) -> None:
    sheet.add_letters(type_key, (word.initial for word in words))


@dataclass(frozen=True)
class Variant:
    question: str
    answers: str
    ask: Callable[[Word], Entry]
    add_examples: Callable[[Sheet, str, list[Word]], None] = Sheet.add_words
    word_rules: tuple[rules.Rule, ...] = ()


VARIANTS = {
    "IMAGE_IMAGE": Variant("IMAGE", "IMAGE", _shadow),
    "IMAGE_TEXT": Variant("IMAGE", "TEXT", _picture),
    "SOUND_IMAGE": Variant("SOUND", "IMAGE", _picture, word_rules=(rules.easy_to_hear,)),
    "LETTER_TEXT": Variant("IMAGE", "TEXT", _capital, _add_initials, (rules.distinct_initials,)),
}


def build(sheet: Sheet) -> None:
    variant = sheet.variant(VARIANTS)
    sheet.settings |= {"question": variant.question, "answers": variant.answers}
    words = sheet.words(ROUNDS, *variant.word_rules, at_least=SLOTS)
    questions = [variant.ask(word) for word in words]
    sheet.entries += questions
    sheet.add_words("answer", words)
    if sheet.setting("eachExample", "true", ("true", "false")) == "false":
        variant.add_examples(sheet, "example", words)
        return
    for index, question in enumerate(questions):
        variant.add_examples(sheet, f"example_{question.name}", (words * 2)[index : index + SLOTS])
