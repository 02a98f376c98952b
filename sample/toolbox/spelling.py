"""Word lists for the games that ask for one letter of a word, or for its ending."""

from collections.abc import Iterable

from sample.model import Word
from sample.toolbox import rules, sounds
from sample.toolbox.sheet import Sheet

VOWELS = "aeiou"
FIRST_SOUNDS = (rules.plain_initial, rules.distinct_first_sounds)


def add_endings(sheet: Sheet, type_key: str, words: Iterable[Word]) -> None:
    """Each ending once, as "-at", without a picture. The games tell endings apart by their last letters."""
    endings = list(dict.fromkeys(f"-{word.ending}" for word in words))
    sheet.require(len({ending[-1] for ending in endings}) == len(endings), "two endings have the same last letter")
    for ending in endings:
        sheet.add(type_key, ending, None, sounds.ending_sound(ending))
