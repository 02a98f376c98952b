"""The pictures that a lesson can ask for."""

import math
import re
from collections.abc import Sequence
from html import escape

from sample.media import PICTURE_SIZE, Part, Picture
from sample.model import Word
from tools.assets.cache import AssetError, digest

INK = "#3b2f5c"
_CARD = "#fffdf6"
_LETTER_COLOURS = ("#f0593c", "#2f94dc", "#2fae59", "#8570e6", "#ec5fa2", "#ec9410")

# Widths in ems of Andika Bold's characters, on the wide side so that a text always fits.
_NARROW, _WIDE = "fijlrtI .,!'-:", "mwMW"
_NARROW_EMS, _USUAL_EMS, _CAPITAL_EMS, _WIDE_EMS = 0.38, 0.6, 0.72, 0.96
_TEXT_WIDTH = 350
_LARGEST_FONT = 330
_LINE_LENGTH = 12  # Characters.
_LINE_SPACING = 1.2


def picture(word: Word) -> Picture:
    return Picture(word.stem, icon=word.picture)


def second_picture(word: Word) -> Picture:
    """Another picture of the same thing."""
    if not word.second_picture:
        raise AssetError(f"'{word.text}' has no second picture")
    return Picture(f"{word.stem}_2", icon=word.second_picture)


def icon(name: str) -> Picture:
    """A drawing of sample/pictures or a Noto icon that is no word of the course."""
    return Picture(f"icon_{name}", icon=name)


def silhouette(word: Word) -> Picture:
    return Picture(f"{word.stem}_shadow", parts=(Part(picture(word)),), fill=INK)


def composed(items: Sequence[Word | Picture]) -> Picture:
    """Several pictures in a grid; `[word] * 3` shows three of a thing."""
    pictures = [picture(item) if isinstance(item, Word) else item for item in items]
    if len(pictures) == 1:
        return pictures[0]
    columns = math.ceil(math.sqrt(len(pictures)))
    rows = [pictures[start : start + columns] for start in range(0, len(pictures), columns)]
    side = PICTURE_SIZE / columns
    parts = tuple(
        Part(item, (x + (columns - len(row)) / 2) * side, (y + (columns - len(rows)) / 2) * side, side)
        for y, row in enumerate(rows)
        for x, item in enumerate(row)
    )
    alike = len(set(pictures)) == 1
    name = f"{pictures[0].name}_x{len(pictures)}" if alike else "_and_".join(item.name for item in pictures)
    return Picture(name, parts=parts)


def letter_picture(letter: str) -> Picture:
    """A letter in the case given, or a pair such as "Aa", in colour."""
    case = "upper" if letter.isupper() else "lower" if letter.islower() else "both"
    # A capital and its small letter get different colours, so that colour cannot give a match away.
    colour = _LETTER_COLOURS[ord(letter[0]) % len(_LETTER_COLOURS)]
    return Picture(f"letter_{letter.lower()}_{case}", markup=_lettering([letter], colour))


def text_picture(text: str, colour: str = INK) -> Picture:
    lines = re.findall(rf"\S.{{0,{_LINE_LENGTH - 1}}}(?=\s|$)|\S+", text)
    name = "_".join(["text", *re.findall(r"[a-z0-9]+", text.lower()), digest(text, colour)[:4]])
    return Picture(name, markup=_lettering(lines, colour))


def _ems(character: str) -> float:
    if character in _NARROW + _WIDE:
        return _NARROW_EMS if character in _NARROW else _WIDE_EMS
    return _CAPITAL_EMS if character.isupper() else _USUAL_EMS


def _lettering(lines: list[str], colour: str) -> str:
    """Centred lines with a pale rim, so that they read on any ground."""
    widest = max(sum(map(_ems, line)) for line in lines)
    size = min(_LARGEST_FONT / (1 + (len(lines) - 1) * _LINE_SPACING), _TEXT_WIDTH / widest)
    centre = PICTURE_SIZE / 2
    top = centre + size * (0.28 - (len(lines) - 1) * _LINE_SPACING / 2)
    texts = "".join(
        f'<text x="{centre}" y="{top + index * size * _LINE_SPACING:.0f}">{escape(line)}</text>'
        for index, line in enumerate(lines)
    )
    return (
        f'<g font-family="Andika" font-weight="bold" font-size="{size:.0f}" text-anchor="middle" fill="{colour}" '
        f'stroke="{_CARD}" stroke-width="{size * 0.07:.0f}" stroke-linejoin="round" paint-order="stroke">{texts}</g>'
    )
