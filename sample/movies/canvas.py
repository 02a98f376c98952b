"""A bitmap to draw frames and stills on, with Cairo called directly: a frame takes a few milliseconds."""

import contextlib
import ctypes
import functools
import math
import re
from collections.abc import Iterator
from ctypes import c_char_p, c_double, c_int, c_void_p
from pathlib import Path
from typing import NamedTuple

from art.pipeline.paints import colour as hex_colour
from tools.assets.cache import AssetError

_FONT = b"Andika"
_RGB24, _BOLD, _ROUND = 1, 1, 1
_FILTER_GOOD, _FILTER_BILINEAR = 1, 4
_LEAST_SCALE = 0.005  # A dot. Cairo stops drawing for good when it is given much less.
_BASELINE = 0.3  # Ems below the middle of a line.
_RIM = 0.2  # Ems.

# What follows the context in each call that draws.
_DRAWING_CALLS = {
    **dict.fromkeys(("save", "restore", "fill", "stroke_preserve", "new_sub_path", "status"), ()),
    **dict.fromkeys(("rotate", "paint_with_alpha", "set_font_size", "set_line_width"), (c_double,)),
    **dict.fromkeys(("translate", "scale", "move_to"), (c_double,) * 2),
    "text_path": (c_char_p,),
    "set_source_rgba": (c_double,) * 4,
    "arc": (c_double,) * 5,
    "set_line_join": (c_int,),
    "set_source_surface": (c_void_p, c_double, c_double),
    "select_font_face": (c_char_p, c_int, c_int),
    "text_extents": (c_char_p, c_void_p),
    "pattern_set_filter": (c_int,),
}
_MAKING_CALLS = {
    "create": (c_void_p,),
    "get_source": (c_void_p,),
    "image_surface_create_from_png": (c_char_p,),
    "image_surface_create_for_data": (c_void_p, c_int, c_int, c_int, c_int),
}


class Image(NamedTuple):
    png: Path
    pivot: tuple[float, float]  # Pixels from its top left.
    density: float  # Pixels to each unit that it is drawn in.


@functools.cache
def _cairo() -> ctypes.CDLL:
    try:
        library = ctypes.CDLL("libcairo.so.2")
    except OSError as error:
        raise AssetError("Cairo is not installed; ./dev setup installs it") from error
    for name, arguments in _DRAWING_CALLS.items():
        getattr(library, f"cairo_{name}").argtypes = (c_void_p, *arguments)
    for name, arguments in _MAKING_CALLS.items():
        function = getattr(library, f"cairo_{name}")
        function.restype, function.argtypes = c_void_p, arguments
    return library


@functools.cache
def _surface(png: Path) -> int:
    return _cairo().cairo_image_surface_create_from_png(bytes(png))


@functools.cache
def _channels(colour: str) -> tuple[float, ...]:
    return tuple(channel / 255 for channel in bytes.fromhex(hex_colour(colour)[1:]))


@functools.cache
def _steps(transform: str) -> list[tuple[str, list[float]]]:
    steps = [(name, list(map(float, values.split()))) for name, values in re.findall(r"(\w+)\((.*?)\)", transform)]
    return [(name, [math.radians(values[0])] if name == "rotate" else values) for name, values in steps]


class Canvas:
    """Everything is placed by its centre or pivot, in pixels with y down. Colours are the art's: "coral", "sky+"."""

    def __init__(self, width: int, height: int, fine: bool = False) -> None:
        """A `fine` canvas shrinks images well, and far too slowly for movies."""
        self.width, self.height = width, height
        self.pixels = (ctypes.c_char * (width * height * 4))()  # Blue, green, red, unused.
        self._filter = _FILTER_GOOD if fine else _FILTER_BILINEAR
        self._cairo = _cairo()
        surface = self._cairo.cairo_image_surface_create_for_data(self.pixels, _RGB24, width, height, width * 4)
        self._context = self._cairo.cairo_create(surface)
        self._call("select_font_face", _FONT, 0, _BOLD)
        self._call("set_line_join", _ROUND)

    @contextlib.contextmanager
    def at(self, x: float, y: float, scale: float = 1, degrees: float = 0, squash: float = 1) -> Iterator[None]:
        """Moves the origin for what is drawn inside."""
        scale = max(scale, _LEAST_SCALE)
        self._call("save")
        self._call("translate", x, y)
        self._call("rotate", math.radians(degrees))
        self._call("scale", scale / squash, scale * squash)
        yield
        self._call("restore")
        if self._cairo.cairo_status(self._context):
            raise AssetError("Cairo has stopped drawing")

    def image(self, image: Image, x: float = 0, y: float = 0, scale: float = 1, alpha: float = 1) -> None:
        with self.at(x, y, scale / image.density):
            self._call("set_source_surface", _surface(image.png), -image.pivot[0], -image.pivot[1])
            self._cairo.cairo_pattern_set_filter(self._cairo.cairo_get_source(self._context), self._filter)
            self._call("paint_with_alpha", alpha)

    def part(self, image: Image, transform: str, alpha: float) -> None:
        """Draws a part of a rig where its pose's SVG `transform` puts it."""
        self._call("save")
        for name, values in _steps(transform):
            self._call(name, *values)
        self.image(image, alpha=alpha)
        self._call("restore")

    def box(self, x: float, y: float, size: tuple[float, float], radius: float, colour: str, alpha: float = 1) -> None:
        across, down = (side / 2 - radius for side in size)
        self._call("new_sub_path")
        for quarter, (dx, dy) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
            start = quarter * math.pi / 2
            self._call("arc", x + dx * across, y + dy * down, radius, start, start + math.pi / 2)
        self._call("set_source_rgba", *_channels(colour), alpha)
        self._call("fill")

    def card(self, x: float, y: float, size: tuple[float, float], radius: float, rim: str) -> None:
        border = min(8, min(size) / 16)
        self.box(x, y + border, size, radius, "ink", 0.16)
        self.box(x, y, size, radius, rim)
        self.box(x, y, (size[0] - 2 * border, size[1] - 2 * border), radius - border, "card")

    def ems(self, text: str) -> float:
        """How wide `text` is for each unit of its size."""
        extents, size = (c_double * 6)(), 100
        self._call("set_font_size", size)
        self._call("text_extents", text.encode(), extents)
        return extents[4] / size

    def text(self, text: str, x: float, y: float, size: float, colour: str, rim: str = "") -> None:
        self._call("move_to", x - self.ems(text) * size / 2, y + _BASELINE * size)
        self._call("set_font_size", size)
        self._call("text_path", text.encode())
        if rim:
            self._call("set_source_rgba", *_channels(rim), 1)
            self._call("set_line_width", _RIM * size)
            self._call("stroke_preserve")
        self._call("set_source_rgba", *_channels(colour), 1)
        self._call("fill")

    def _call(self, name: str, *arguments: object) -> None:
        getattr(self._cairo, "cairo_" + name)(self._context, *arguments)
