"""The chef's game. The game has no variants of its own; these are the ways in which an order can be written."""

from sample.media import Picture, Sound
from sample.model import Word
from sample.toolbox import pictures, rules, sounds, study
from sample.toolbox.sheet import Sheet


def _first_letter(word: Word) -> tuple[str, Picture, Sound]:
    letter = word.initial
    return f"{letter}...", pictures.letter_picture(letter.upper() + letter), sounds.letter_sound(letter)


def _wish(word: Word) -> tuple[str, Picture, Sound]:
    sentence = f"I like {word.plural if word.article in ('a', 'an') else word.text}."
    return sentence, pictures.silhouette(word), sounds.spoken(sentence)


ORDERS = {"Letter": _first_letter, "Shadow": study.shadow, "Sentence": _wish}


def build(sheet: Sheet) -> None:
    order = sheet.variant(ORDERS)
    by_letter = order is _first_letter
    words = study.add_items(sheet, order, study.whole, [rules.plain_initial] if by_letter else [])
    if by_letter:
        study.require_other_initials(sheet, words)
