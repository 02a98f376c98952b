"""The lists of the three-box games, which run in parallel: a "question", an "answer" and a "word" for every round."""

from collections.abc import Callable, Sequence

from sample.media import Picture, Sound
from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

BOXES = 3
ROUNDS = 5
PHONICS_RULES = (rules.plain_initial, rules.distinct_first_sounds)

Form = Callable[[Word], tuple[str, Picture, Sound]]


def whole(word: Word) -> tuple[str, Picture, Sound]:
    return word.text, pictures.picture(word), sounds.spoken(word)


def shadow(word: Word) -> tuple[str, Picture, Sound]:
    return word.text, pictures.silhouette(word), sounds.spoken(word)


def initial(word: Word) -> tuple[str, Picture, Sound]:
    return word.initial, pictures.letter_picture(word.initial), sounds.letter_sound(word.initial)


def add_items(sheet: Sheet, question: Form, answer: Form, word_rules: Sequence[rules.Rule]) -> list[Word]:
    """Writes the three lists for the lesson's words, and returns those."""
    words = sheet.words(ROUNDS, *word_rules, at_least=BOXES)
    for type_key, form in (("question", question), ("answer", answer), ("word", whole)):
        for word in words:
            sheet.add(type_key, *form(word))
    return words


def require_other_initials(sheet: Sheet, words: Sequence[Word]) -> None:
    """For a game that asks by letter and itself keeps words of the asked letter out of the wrong boxes."""
    letters = {word.initial for word in words}
    sheet.require(len(letters) >= BOXES, f"needs words that start with at least {BOXES} different letters")
    sheet.require(len(letters & set("ckq")) <= 1, "has different letters that make the same sound")
