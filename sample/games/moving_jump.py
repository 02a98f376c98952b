"""The river jump: a stage for each "word" entry, whose answer floats past among the tiles."""

from collections.abc import Callable
from dataclasses import dataclass

from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

ROUNDS = 4
FEWEST = 3
LONGEST_ON_A_TILE = 5
LETTER_INDEX = {"FIRST": 0, "MIDDLE": 1, "LAST": -1, "MIX": 0}
PHONICS_RULES = (rules.plain_initial, rules.distinct_first_sounds)


def _letter(sheet: Sheet, word: Word) -> str:
    return word.text[LETTER_INDEX[str(sheet.settings["split"])]]


def _plain(sheet: Sheet, word: Word) -> None:
    sheet.add_words("word", [word])


def _letter_tiles(sheet: Sheet, word: Word) -> None:
    """The entry is named by the whole word, and the game shows the letter of it that the split chooses."""
    letter = _letter(sheet, word)
    _plain(sheet, word)
    sheet.add("phonics", word.text, pictures.letter_picture(letter), sounds.letter_sound(letter))


def _letters_only(sheet: Sheet, word: Word) -> None:
    """With MIX the tiles show the pictures, so that a small letter is matched to its capital."""
    letter = _letter(sheet, word)
    sheet.add("word", word.text, pictures.letter_picture(letter.upper()), sounds.letter_sound(letter))


def _letter_asks(sheet: Sheet, word: Word) -> None:
    sheet.require(sheet.settings["split"] == "FIRST", "the sound that asks is the first letter's: split must be FIRST")
    _plain(sheet, word)
    sheet.add_words("_word", [word])
    sheet.add_letters("phonics", word.initial)


def _first_sound_asks(sheet: Sheet, word: Word) -> None:
    sheet.add("word", word.text, pictures.picture(word), sounds.letter_sound(word.initial))
    sheet.add_words("_word", [word])


def _shadow_asks(sheet: Sheet, word: Word) -> None:
    sheet.add("word", word.text, pictures.silhouette(word), sounds.spoken(word))
    sheet.add_words("_word", [word])


@dataclass(frozen=True)
class Category:
    word_rules: tuple[rules.Rule, ...] = ()
    add_entries: Callable[[Sheet, Word], None] = _plain


CATEGORIES = {
    "Pic_To_Pic": Category(),
    "Pic_To_Word": Category((rules.max_letters(LONGEST_ON_A_TILE),)),
    "Pic_To_Letter": Category((), _letter_tiles),
    "Word_To_Pic": Category(),
    "Letter_To_Letter": Category((), _letters_only),
    "Letter_To_Pic": Category(PHONICS_RULES, _letter_asks),
    "Sound_To_Pic": Category((rules.easy_to_hear,)),
    "Sound_To_Word": Category((rules.easy_to_hear, rules.max_letters(LONGEST_ON_A_TILE))),
    "Sound_To_Pic_SOUNDNOTSAME": Category(PHONICS_RULES, _first_sound_asks),
    "Pic_To_Pic_PICNOTSAME": Category((), _shadow_asks),
}


def build(sheet: Sheet) -> None:
    category = sheet.variant(CATEGORIES)
    sheet.setting("character", "Frog", ("Frog", "Penguin"))
    sheet.setting("style", "Default", ("Default", "ToUpper", "ToLower", "IMAGE"))
    sheet.setting("split", "FIRST", LETTER_INDEX)
    for word in sheet.words(ROUNDS, *category.word_rules, at_least=FEWEST):
        category.add_entries(sheet, word)
