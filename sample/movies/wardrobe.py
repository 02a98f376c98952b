"""The art that movies and stills are drawn with: places, props, word pictures and the characters' rigs."""

import functools
from dataclasses import replace

from art.pipeline import rigs, sprites
from art.pipeline.geometry import BACKDROP_SIZE, VIEW_SIZE, Box
from art.pipeline.pictures import ART_FOLDER
from art.pipeline.pose import Placed, pose
from art.pipeline.sources import Sources, size_of
from sample import drawing
from sample.media import PICTURE_SIZE, Picture
from sample.movies.canvas import Canvas, Image
from tools.assets.cache import digest

FRAME = (960, 540)
_PLACE_SCALE = FRAME[1] / VIEW_SIZE[1]
_CHARACTERS = {"pemby": 0.66, "chick": 0.36, "bunny": 0.36}  # With the scale that each is sharp at.
_PICTURE_SIDE = 256  # Pixels; about the largest that a word picture is shown.
_ICON_SIDE = 480

# Each with the side of the square that it is drawn in.
_PROPS = {
    "cloud": ("art:kit/scenery#cloud1", 150),
    "sparkle": ("art:kit/ui#sparkle", 36),
    "glow": ("art:kit/ui#glow", 340),
    "rays": ("art:kit/ui#rays", 900),
    "shadow": ("art:kit/ui#ground_shadow", 200),
    "drop": ("noto:droplet", 20),
    "flake": ("noto:snowflake", 26),
    "star": ("noto:star", 64),
    **{
        name: (f"noto:{name}", 160)
        for name in (
            *("microphone", "musical-notes", "drum", "open-book", "headphone", "speech-balloon", "ear"),
            *("graduation-cap", "wrapped-gift", "input-latin-lowercase", "red-question-mark", "glowing-star"),
        )
    },
}


@functools.cache
def _sources() -> Sources:
    return Sources(ART_FOLDER)


def _drawing(reference: str, view: Box, scale: float = 1) -> sprites.Drawing:
    body = f'<use href="{_sources().link(reference)}" width="{view.width}" height="{view.height}" fill="#fff"/>'
    return sprites.Drawing(reference, _sources().document(body, view), view[2:], view, view.centre, scale, None, False)


@functools.cache
def _image(source: sprites.Drawing, density: float = 1) -> Image:
    sprite = sprites.render(source)
    return Image(sprite.png, (round(sprite.pivot[0]), round(sprite.pivot[1])), density)


@functools.cache
def _place(name: str) -> sprites.Drawing:
    width, height = BACKDROP_SIZE
    return _drawing(f"art:movies/places#{name}", Box(-width / 2, -height / 2, width, height), _PLACE_SCALE)


@functools.cache
def _prop(name: str) -> sprites.Drawing:
    reference, side = _PROPS[name]
    return _drawing(reference, Box(0, 0, side, side))


@functools.cache
def _icon(name: str) -> sprites.Drawing:
    return _drawing(f"art:{name}", Box(0, 0, _ICON_SIDE, _ICON_SIDE))


@functools.cache
def _character(name: str) -> tuple[rigs.Rig, dict[str, sprites.Drawing]]:
    rig, parts = rigs.cut(_sources(), f"characters/{name}")
    return rig, {part.name: replace(part, scale=_CHARACTERS[name]) for part in parts}


@functools.cache
def shared_key() -> str:
    """Changes with the props and the characters, and with nothing else in their files."""
    return digest([_prop(name) for name in _PROPS], [_character(name) for name in _CHARACTERS])


@functools.cache
def place_key(name: str) -> str:
    return digest(_place(name))


@functools.cache
def icon_key(name: str) -> str:
    return digest(_icon(name))


def place(name: str) -> Image:
    """Larger than a frame, and pivoted at its centre."""
    return _image(_place(name))


def prop(name: str) -> Image:
    return _image(_prop(name))


def icon(name: str) -> Image:
    """Fitted into a square of side 1."""
    return _image(_icon(name), _ICON_SIDE)


def icon_aspect(name: str) -> float:
    width, height = size_of(_sources().root(name))
    return width / height


@functools.cache
def picture(source: Picture) -> Image:
    """A square of side 1."""
    view = Box(0, 0, PICTURE_SIZE, PICTURE_SIZE)
    svg = drawing.document(source).replace(f'width="{PICTURE_SIZE}" height="{PICTURE_SIZE}"', f'viewBox="{view}"', 1)
    size = (_PICTURE_SIDE, _PICTURE_SIDE)
    return _image(sprites.Drawing(source.name, svg, size, view, view.centre, 1, None, False), _PICTURE_SIDE)


@functools.cache
def _pose(name: str, state: str, time: float, mouth: str) -> list[Placed]:
    rig = _character(name)[0]
    mouths = [part["name"] for part in rig["parts"] if mouth and part["name"].startswith("mouth_")]
    # Of two tracks for one property, the later holds.
    lips = [{"part": part, "property": "show", "keys": [[0, part == f"mouth_{mouth}", "step"]]} for part in mouths]
    return pose(rig | {"states": {state: {"tracks": rig["states"][state]["tracks"] + lips}}}, state, time)


def state_length(name: str, state: str) -> float:
    return _character(name)[0]["states"][state]["length"]


def draw_character(canvas: Canvas, name: str, state: str, time: float, mouth: str = "") -> None:
    """Stands it on the origin, about 460 units tall. `mouth` replaces the one that the state would show."""
    rig, parts = _character(name)
    length = state_length(name, state)
    moment = time % length if rig["states"][state]["loop"] else min(time, length)
    for piece in _pose(name, state, round(moment, 2), mouth):
        canvas.part(_image(parts[piece.sprite], _CHARACTERS[name]), piece.transform, piece.alpha)
