"""Draws an SVG document into a PNG with librsvg and Cairo, called directly so that the pixels can be inspected."""

import ctypes
import functools
from ctypes import POINTER, c_char_p, c_double, c_int, c_size_t, c_void_p
from pathlib import Path
from typing import NamedTuple

from tools.assets.cache import AssetError

_SVG_NAMESPACE = "http://www.w3.org/2000/svg"
_ARGB32 = 0
_PIXEL_BYTES = 4
_ALPHA_BYTE = 3
# Pixels drawn around the canvas and thrown away, or a filter would take its border for the edge of a shape.
_BLEED = 64


class Crop(NamedTuple):
    """The pixels of the canvas that a PNG holds; with a margin they reach beyond it."""

    left: int
    top: int
    width: int
    height: int
    opaque: bool


class _GError(ctypes.Structure):
    _fields_ = [("domain", c_int), ("code", c_int), ("message", c_char_p)]


_SIGNATURES = {
    "rsvg_handle_new_from_data": (c_void_p, c_char_p, c_size_t, c_void_p),
    "rsvg_handle_render_document": (c_int, c_void_p, c_void_p, POINTER(c_double), c_void_p),
    "g_object_unref": (None, c_void_p),
    "cairo_image_surface_create_for_data": (c_void_p, c_void_p, c_int, c_int, c_int, c_int),
    "cairo_surface_write_to_png": (c_int, c_void_p, c_char_p),
    "cairo_surface_destroy": (None, c_void_p),
    "cairo_create": (c_void_p, c_void_p),
    "cairo_destroy": (None, c_void_p),
}


@functools.cache
def _library() -> ctypes.CDLL:
    """librsvg, through which the Cairo and GObject that it links are reached too."""
    try:
        library = ctypes.CDLL("librsvg-2.so.2")
    except OSError as error:
        raise AssetError("librsvg is not installed; ./dev setup installs it") from error
    for name, (result, *arguments) in _SIGNATURES.items():
        function = getattr(library, name)
        function.restype, function.argtypes = result, arguments
    return library


def _surface(pixels: bytearray, width: int, height: int) -> int:
    """A Cairo surface over `pixels`, which must outlive it."""
    memory = (ctypes.c_char * len(pixels)).from_buffer(pixels)
    return _library().cairo_image_surface_create_for_data(memory, _ARGB32, width, height, width * _PIXEL_BYTES)


def _window(pixels: bytearray, stride: int, left: int, top: int, right: int, bottom: int) -> list[bytearray]:
    """The rows of a rectangle out of a picture that is `stride` pixels wide."""
    starts = range(top * stride, bottom * stride, stride)
    return [pixels[(start + left) * _PIXEL_BYTES : (start + right) * _PIXEL_BYTES] for start in starts]


def _draw(svg: str, width: int, height: int) -> bytearray:
    library, error = _library(), POINTER(_GError)()
    full_width, full_height = width + 2 * _BLEED, height + 2 * _BLEED
    placed = svg.replace("<svg", f'<svg x="{_BLEED}" y="{_BLEED}" width="{width}" height="{height}"', 1)
    data = f'<svg xmlns="{_SVG_NAMESPACE}" width="{full_width}" height="{full_height}">{placed}</svg>'.encode()
    pixels = bytearray(full_width * full_height * _PIXEL_BYTES)
    handle = library.rsvg_handle_new_from_data(data, len(data), ctypes.byref(error))
    if handle:
        surface = _surface(pixels, full_width, full_height)
        context = library.cairo_create(surface)
        viewport = (c_double * 4)(0, 0, full_width, full_height)
        library.rsvg_handle_render_document(handle, context, viewport, ctypes.byref(error))
        library.cairo_destroy(context)
        library.cairo_surface_destroy(surface)
        library.g_object_unref(handle)
    if error:
        raise AssetError(error.contents.message.decode(errors="replace"))
    return bytearray().join(_window(pixels, full_width, _BLEED, _BLEED, _BLEED + width, _BLEED + height))


def _inked_bounds(alpha: bytearray, width: int) -> tuple[int, int, int, int]:
    """Left, top, right and bottom of what is not wholly transparent."""
    rows = [alpha[start : start + width] for start in range(0, len(alpha), width)]
    inked = [y for y, row in enumerate(rows) if row.count(0) < width]
    if not inked:
        raise AssetError("it draws nothing on its canvas")
    left = min(width - len(rows[y].lstrip(b"\0")) for y in inked)
    right = max(len(rows[y].rstrip(b"\0")) for y in inked)
    return left, inked[0], right, inked[-1] + 1


def rasterise(svg: str, size: tuple[int, int], target: Path, trim: bool = False, margin: int = 0) -> Crop:
    """Draws `svg` (with a viewBox, without a size) on `size` pixels; may `trim` it to its ink and add a `margin`."""
    width, height = size
    pixels = _draw(svg, width, height)
    alpha = pixels[_ALPHA_BYTE::_PIXEL_BYTES]
    left, top, right, bottom = _inked_bounds(alpha, width) if trim else (0, 0, width, height)
    opaque = margin == 0 and alpha.count(255) == len(alpha)
    crop = Crop(left - margin, top - margin, right - left + 2 * margin, bottom - top + 2 * margin, opaque)

    side, cap = bytes(margin * _PIXEL_BYTES), bytes(margin * crop.width * _PIXEL_BYTES)
    rows = _window(pixels, width, left, top, right, bottom)
    cut = bytearray().join([cap, *(side + row + side for row in rows), cap])
    surface = _surface(cut, crop.width, crop.height)
    failed = _library().cairo_surface_write_to_png(surface, bytes(target))
    _library().cairo_surface_destroy(surface)
    if failed:
        raise AssetError(f"cannot write {target}")
    return crop
