"""Descriptions of pictures and sounds. They are cheap to make and compare; only the build turns them into files."""

import functools
from dataclasses import dataclass
from pathlib import Path

SAMPLE = Path(__file__).parent
PICTURE_SIZE = 384  # Pixels; also the units that pictures are laid out in.


@dataclass(frozen=True)
class Picture:
    """Drawn from the back: the icon, the parts, the markup."""

    name: str  # Its file's name, without the extension.
    icon: str = ""  # A drawing in sample/pictures, or else a Noto icon.
    parts: tuple["Part", ...] = ()
    markup: str = ""  # SVG elements.
    fill: str = ""  # A colour that replaces all others, leaving the shape.


@dataclass(frozen=True)
class Part:
    """A picture inside another, by its top left corner and side."""

    picture: Picture
    x: float = 0
    y: float = 0
    size: float = PICTURE_SIZE


@dataclass(frozen=True)
class Speech:
    name: str
    text: str  # A word in braces is given by its phones: "{w ih1 n d}".
    rate: float = 0.85  # 1 is the voice's own pace.
    phones: tuple[int, int] | None = None  # Keep only these, first to last, counted from 0...
    overhang: float = 0  # ...and this many seconds of what follows.


@dataclass(frozen=True)
class Tone:
    name: str
    effects: str  # What sox applies to an empty input. None at all gives silence.


Sound = Speech | Tone


@functools.cache
def files_in(folder: str) -> dict[str, Path]:
    """The files of one of the sample's own folders, by name."""
    return {path.name: path for path in (SAMPLE / folder).glob("*")}


def replacement(name: str, *suffixes: str) -> Path | None:
    """The recording or picture beside the curriculum that takes the place of the generated file `name`."""
    own = files_in("curriculum/own")
    return next((own[name + suffix] for suffix in suffixes if name + suffix in own), None)
