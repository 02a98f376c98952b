"""The matching game: a round for each "word" entry, rewarded by the picture and sentence of its "_word" entry."""

from collections.abc import Callable
from dataclasses import dataclass, replace

from sample.media import Picture
from sample.model import Word
from sample.toolbox import gaps, pictures, sounds
from sample.toolbox.sheet import Sheet

WINDOWS = 4


def _three_of(word: Word) -> Picture:
    return pictures.composed([word] * 3)


@dataclass(frozen=True)
class Look:
    second_picture: Callable[[Word], Picture] = pictures.picture
    animals: tuple[str, ...] = ()  # Those that the game can put behind its curtain.


LOOKS = {
    "SEASON": Look(pictures.second_picture),
    "FLAG": Look(pictures.second_picture),
    "CANDO": Look(animals=("eagle", "lion", "mole", "shark")),
    "GIRL": Look(),
    "STARCATCHER": Look(pictures.second_picture),
    "MART": Look(_three_of),
    "CURTAINUP": Look(animals=("cat", "cow", "dog", "duck", "hen", "horse", "mouse", "pig")),
}


def _window_picture(sheet: Sheet, look: Look, sentence: gaps.Gapped) -> Picture:
    picture = pictures.picture(sentence.word)
    if not look.animals:
        return picture
    named = [animal for animal in look.animals if animal in sentence.text.lower().rstrip(".!?").split()]
    sheet.require(len(named) == 1, f"'{sentence.text}' must name one of {', '.join(look.animals)}")
    # The game finds the animal in the picture's name, anywhere but at its start.
    return replace(picture, name=f"clue_{sentence.word.text}_{named[0]}")


def build(sheet: Sheet) -> None:
    look = sheet.variant(LOOKS)
    sheet.setting("diffCorrect", "false", ("true", "false"))
    sentences = gaps.sentences(sheet, at_least=WINDOWS)
    for sentence in sentences:
        sheet.add("word", sentence.word.text, _window_picture(sheet, look, sentence), sounds.spoken(sentence.word))
    for sentence in sentences:
        sheet.add("_word", sentence.word.text, look.second_picture(sentence.word), sounds.spoken(sentence.text))
