"""The crystal ball: the "word" entries are the examples, and the questions too unless there is a "question" list."""

from collections.abc import Callable
from dataclasses import dataclass

from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

SLOTS = 3
ROUNDS = 5


def _words_ask(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("word", words)


def _letters_ask(sheet: Sheet, words: list[Word]) -> None:
    initials = [word.initial for word in words]
    sheet.require(len(set(initials)) >= SLOTS, f"needs at least {SLOTS} different first letters")
    sheet.add_words("word", words)
    sheet.add_letters("question", initials)


def _shadows_ask(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("word", words)
    for word in words:
        sheet.add("question", word.text, pictures.silhouette(word), sounds.spoken(word))


def _letters_answer(sheet: Sheet, words: list[Word]) -> None:
    initials = [word.initial for word in words]
    sheet.require(len(set(initials)) == SLOTS < len(words), f"needs exactly {SLOTS} first letters, and more words")
    sheet.add_letters("word", initials)
    sheet.add_words("question", words)


@dataclass(frozen=True)
class Mode:
    questions: str
    round_standard: str
    add_lists: Callable[[Sheet, list[Word]], None]
    word_rules: tuple[rules.Rule, ...] = ()


MODES = {
    "SAME": Mode("SAME", "EXAMPLE", _words_ask),
    "NOT_SAME_EXAMPLE": Mode("NOT_SAME", "EXAMPLE", _letters_ask, (rules.plain_initial,)),
    "NOT_SAME_QUESTION_SHADOW": Mode("NOT_SAME", "QUESTION", _shadows_ask),
    "NOT_SAME_QUESTION_INITIAL": Mode("NOT_SAME", "QUESTION", _letters_answer, (rules.plain_initial,)),
}


def build(sheet: Sheet) -> None:
    mode = sheet.variant(MODES)
    sheet.settings |= {"questions": mode.questions, "roundStandard": mode.round_standard}
    by_ear = [rules.easy_to_hear] if sheet.setting("question", "IMAGE", ("IMAGE", "SOUND")) == "SOUND" else []
    sheet.setting("answers", "IMAGE", ("IMAGE", "TEXT"))
    mode.add_lists(sheet, sheet.words(ROUNDS, *mode.word_rules, *by_ear, at_least=SLOTS))
