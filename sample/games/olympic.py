"""The shop quiz: a round for each "word" entry, whose answer is in one of three boxes."""

from collections.abc import Callable
from dataclasses import dataclass

from sample.model import Word
from sample.toolbox import rules
from sample.toolbox.sheet import Sheet

BOXES = 3
ROUNDS = 5
FORMS = ("IMAGE", "TEXT", "SOUND")
PHONICS_RULES = (rules.plain_initial, rules.distinct_first_sounds)


def _words_answer(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("_word", words)


def _letters_answer(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_letters("_word", (word.initial for word in words))


def _letters_ask(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("_word", words)
    sheet.add_letters("phonics", (word.initial for word in words))


@dataclass(frozen=True)
class Category:
    question: str
    word_rules: tuple[rules.Rule, ...] = ()
    add_further_lists: Callable[[Sheet, list[Word]], None] | None = None


CATEGORIES = {
    "Word_To_Pic": Category("TEXT"),
    "Pic_To_Pic": Category("IMAGE"),
    "Pic_To_Phonics": Category("IMAGE", PHONICS_RULES, _letters_answer),
    "Letter_To_Pic": Category("IMAGE", PHONICS_RULES, _letters_ask),
    "Sound_To_Pic": Category("SOUND", (), _words_answer),
}


def build(sheet: Sheet) -> None:
    category = sheet.variant(CATEGORIES)
    by_ear = [rules.easy_to_hear] if sheet.setting("question", category.question, FORMS) == "SOUND" else []
    sheet.setting("answers", "IMAGE", FORMS)
    words = sheet.words(ROUNDS, *category.word_rules, *by_ear, at_least=BOXES)
    sheet.add_words("word", words)
    if category.add_further_lists:
        category.add_further_lists(sheet, words)
