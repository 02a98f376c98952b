"""The filling station: a question for each word, and as examples the same words or a letter for each pump."""

from collections.abc import Callable
from dataclasses import dataclass

from art.pipeline.geometry import Box
from art.pipeline.pictures import ART_FOLDER
from art.pipeline.sources import Sources
from sample.media import PICTURE_SIZE, Picture
from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

PUMPS = 3
ROUNDS = 5
CHARACTERS = ("CAR", "Airplane", "Elephant", "Submarine", "Spaceship")
# The stage has an object for each of these words.
CUSTOMERS = ("car", "airplane", "elephant", "submarine", "spaceship")


@dataclass(frozen=True)
class Variant:
    word_rules: tuple[rules.Rule, ...] = ()
    picture: Callable[[Word], Picture] = pictures.picture
    # The letter that answers a word; without this, its picture does.
    letter: Callable[[Word], str] | None = None
    names_letter: bool = False  # A letter that is not the word's first goes before it, as in "x_box".


VARIANTS = {
    "BLACKIMAGE_IMAGE": Variant(picture=pictures.silhouette),
    "SOUND_IMAGE": Variant((rules.easy_to_hear,)),
    "WORD_IMAGE": Variant(),
    "IMAGE_ALPHABET": Variant(letter=lambda word: "x" if word.text.endswith("x") else word.text[0], names_letter=True),
    "FIRSTBLANK_ALPHABET": Variant((rules.plain_initial, rules.max_letters(6)), letter=lambda word: word.text[0]),
    "MIDDLEBLANK_ALPHABET": Variant((rules.three_letters,), letter=lambda word: word.text[1]),
    "ENDBLANK_ALPHABET": Variant((rules.max_letters(5),), letter=lambda word: word.text[-1]),
}


def _add_customers(sheet: Sheet) -> None:
    sources = Sources(ART_FOLDER)
    for name in CUSTOMERS:
        link = sources.link(f"art:choice/gas_station/{name}")
        use = f'<use href="{link}" width="{PICTURE_SIZE}" height="{PICTURE_SIZE}"/>'
        drawing = sources.document(use, Box(0, 0, PICTURE_SIZE, PICTURE_SIZE))
        sheet.add("question", name, None, sounds.spoken(name))
        sheet.add("examples", name, Picture(f"{name}_2", markup=drawing), sounds.spoken(name))


def build(sheet: Sheet) -> None:
    variant = sheet.variant(VARIANTS)
    sheet.setting("character", CHARACTERS[0], CHARACTERS)
    if sheet.setting("isQuestionObject", "false", ("true", "false")) == "true":
        sheet.require(variant.letter is None, "the customers' shadows are answered by pictures")
        _add_customers(sheet)
        return
    words = sheet.words(ROUNDS, *variant.word_rules, at_least=PUMPS)
    for word in words:
        letter = variant.letter(word) if variant.letter and variant.names_letter else word.text[0]
        name = word.text if word.text.startswith(letter) else f"{letter}_{word.text}"
        sheet.add("question", name, variant.picture(word), sounds.spoken(word))
    if variant.letter is None:
        sheet.add_words("examples", words)
        return
    letters = sorted(set(map(variant.letter, words)))
    sheet.require(len(letters) == PUMPS, f"the words must be answered by exactly {PUMPS} different letters")
    sheet.add_letters("examples", letters)
