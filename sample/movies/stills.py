"""Covers, lesson pictures and thumbnails. Apart from a cover's title they hold no words, as the child cannot read."""

from collections.abc import Sequence
from dataclasses import dataclass
from pathlib import Path
from typing import Literal

from sample.media import Picture
from sample.movies import wardrobe
from sample.movies.canvas import Canvas
from sample.movies.film import FFMPEG, raw_frames
from sample.movies.frames import COLOURS
from sample.movies.wardrobe import draw_character, prop
from tools.assets.cache import run_tool

_COVER_SIZE = (480, 640)
_THUMBNAIL_SIZE = (480, 360)
_FULL_BLEED_ASPECT = 1.2  # An icon wider than this is a whole picture, not an emblem.
_JPEG_QUALITY = "4"


@dataclass(frozen=True)
class Still:
    layout: Literal["cover", "lesson", "movie", "game"]
    place: str
    pictures: tuple[Picture, ...]
    emblem: str = ""  # A movie's prop, or a game's icon.
    for_teacher: bool = False
    title: str = ""
    number: int = 0
    letters: str = ""

    @property
    def size(self) -> tuple[int, int]:
        return _COVER_SIZE if self.layout == "cover" else _THUMBNAIL_SIZE


def _pemby(canvas: Canvas, x: float, y: float, scale: float, state: str = "wave", time: float = 0.5) -> None:
    with canvas.at(x, y, scale):
        draw_character(canvas, "pemby", state, time, "open")


def _standing(canvas: Canvas, pictures: Sequence[Picture], spots: Sequence[tuple[int, int, int]]) -> None:
    for picture, (x, ground, side) in reversed(list(zip(pictures, spots))):
        canvas.image(prop("shadow"), x, ground - 5, side / 190)
        canvas.image(wardrobe.picture(picture), x, ground - side * 0.48, side)


def _cards(canvas: Canvas, pictures: Sequence[Picture], spots: Sequence[tuple[int, int, int, int]]) -> None:
    for picture, colour, (x, y, side, degrees) in reversed(list(zip(pictures, COLOURS, spots))):
        with canvas.at(x, y, 1, degrees):
            canvas.card(0, 0, (side, side), side * 0.16, colour)
            canvas.image(wardrobe.picture(picture), scale=side * 0.78)


def _two_lines(title: str) -> list[str]:
    words = title.split()
    splits = [[" ".join(words[:at]), " ".join(words[at:])] for at in range(1, len(words))]
    return min(splits, key=lambda lines: max(map(len, lines)), default=[title])


def _cover(canvas: Canvas, still: Still) -> None:
    colour, lines = COLOURS[(still.number - 1) % len(COLOURS)], _two_lines(still.title)
    canvas.image(wardrobe.place(still.place), 130, 320, 0.9)
    canvas.box(0, 320, (44, 640), 0, colour)
    canvas.box(24, 320, (4, 640), 0, "ink", 0.15)
    canvas.card(251, 112, (410, 170), 40, colour)
    size = min(62, 360 / max(map(canvas.ems, lines)))
    for index, line in enumerate(lines):
        canvas.text(line, 251, 108 + (index - (len(lines) - 1) / 2) * size * 1.1, size, "ink")
    _standing(canvas, still.pictures, ((355, 540, 200), (300, 375, 135)))
    _pemby(canvas, 145, 535, 0.56)
    size = min(50, 290 / canvas.ems(still.letters))
    canvas.card(298, 587, (canvas.ems(still.letters) * size + 44, 70), 35, "white")
    canvas.text(still.letters, 298, 584, size, colour + "-")
    canvas.box(80, 585, (92, 92), 46, "card")
    canvas.box(80, 585, (80, 80), 40, colour)
    canvas.text(str(still.number), 80, 586, 56, "white")


def _lesson(canvas: Canvas, still: Still) -> None:
    _standing(canvas, still.pictures, ((240, 335, 220), (85, 290, 145), (400, 290, 145)))


def _movie(canvas: Canvas, still: Still) -> None:
    _pemby(canvas, 105, 340, 0.5, "dance", 0)
    canvas.card(315, 140, (230, 230), 115, "sun")
    canvas.image(prop(still.emblem), 315, 140, 0.95)
    _cards(canvas, still.pictures, ((400, 285, 112, 6), (278, 292, 100, -6)))


def _game(canvas: Canvas, still: Still) -> None:
    if (aspect := wardrobe.icon_aspect(still.emblem)) > _FULL_BLEED_ASPECT:
        canvas.image(wardrobe.icon(still.emblem), 240, 180, max(canvas.width, canvas.height * aspect) + 2)
    else:
        canvas.image(prop("glow"), 205, 180, 1.5)
        canvas.image(wardrobe.icon(still.emblem), 205, 180, 330)
    _cards(canvas, still.pictures, ((405, 287, 112, 6),))


_LAYOUTS = {"cover": _cover, "lesson": _lesson, "movie": _movie, "game": _game}


def _draw(canvas: Canvas, still: Still) -> bytes:
    canvas.image(wardrobe.place(still.place), 160, 185, 0.62)
    _LAYOUTS[still.layout](canvas, still)
    if still.for_teacher:
        canvas.card(62, 60, (92, 92), 46, "violet")
        canvas.image(prop("graduation-cap"), 62, 60, 0.4)
    return bytes(canvas.pixels)


def develop(stills: Sequence[Still], folder: Path) -> None:
    """Writes stills of one size as 0.jpg, 1.jpg and so on. Starting the encoder costs more than a still does."""
    canvas = Canvas(*stills[0].size, fine=True)
    folder.mkdir()
    output = ["-q:v", _JPEG_QUALITY, "-threads", "1", "-start_number", "0", "%d.jpg"]
    pixels = b"".join(_draw(canvas, still) for still in stills)
    run_tool([*FFMPEG, *raw_frames(stills[0].size), *output], pixels, cwd=folder)
