"""A sprite from its drawing to its cached bitmap and its line in the index."""

import json
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from art.pipeline import raster
from art.pipeline.geometry import BACKDROP_SIZE, PX_PER_UNIT, Box, Point, numbers
from art.pipeline.sources import Sources, blaming, size_of, view_of
from tools.assets.cache import cached, digest, run_tool

DEFAULT_SCALE = 1.08  # One texture pixel to a screen pixel at 1920x1080.
MARGIN = 2  # Texture pixels; keeps a filtered edge from being cut off.
_BACKDROP_PIXELS = BACKDROP_SIZE[0] * BACKDROP_SIZE[1]
_JPEG_OPTIONS = "-sws_flags accurate_rnd+full_chroma_int -pix_fmt yuvj444p -qmin 1 -q:v 1 -threads 1 -f mjpeg"
_RASTER_VERSION = digest(Path(raster.__file__))


@dataclass(frozen=True)
class Drawing:
    """A sprite that is ready to be rasterised."""

    name: str
    svg: str
    size: tuple[float, ...]  # Of the canvas, in SVG px.
    view: Box
    pivot: Point  # In the coordinates of `view`.
    scale: float
    slices: tuple[float, ...] | None  # Left, top, right, bottom in SVG px.
    trim: bool


@dataclass(frozen=True)
class Sprite:
    name: str
    png: Path
    crop: raster.Crop
    scale: float
    pivot: Point  # Texture pixels from the top left.
    slices: tuple[int, ...]  # Left, top, right, bottom in texture pixels.

    def index_line(self) -> str:
        left, top, right, bottom = self.slices
        width, height = self.crop.width, self.crop.height
        placing = (f"{n:g}" for n in (self.scale * PX_PER_UNIT, self.pivot[0] / width, 1 - self.pivot[1] / height))
        fields = (self.name, width, height, *placing, left, bottom, right, top, int(self.crop.opaque))
        return "\t".join(map(str, fields)) + "\n"


def scale_of(svg: ET.Element, inherited: float = DEFAULT_SCALE) -> float:
    return numbers(svg.get("data-scale"), 1)[0] if "data-scale" in svg.attrib else inherited


def pivot_of(svg: ET.Element) -> Point:
    return numbers(svg.get("data-pivot"), 2) if "data-pivot" in svg.attrib else view_of(svg).centre


def drawing(sources: Sources, name: str, svg: ET.Element, body: str, scale: float) -> Drawing:
    """`body` on the canvas that the element `svg` describes."""
    view = view_of(svg)
    slices = numbers(svg.get("data-slice"), 4) if "data-slice" in svg.attrib else None
    return Drawing(name, sources.document(body, view), size_of(svg), view, pivot_of(svg), scale, slices, trim=False)


def installed(sprite: Sprite) -> Path:
    """The file that the app loads. A backdrop is a JPEG of the finest quality, which it decodes four times as fast."""
    if not sprite.crop.opaque or sprite.crop.width * sprite.crop.height < _BACKDROP_PIXELS:
        return sprite.png

    def make(target: Path) -> None:
        run_tool(["ffmpeg", "-nostdin", "-v", "error", "-i", str(sprite.png), *_JPEG_OPTIONS.split(), str(target)])

    return cached("backdrops", digest(sprite.png, _JPEG_OPTIONS), ".jpg", make)


def render(source: Drawing) -> Sprite:
    canvas = (max(1, round(source.size[0] * source.scale)), max(1, round(source.size[1] * source.scale)))
    margin = MARGIN if source.trim or (source.slices is None and source.size != BACKDROP_SIZE) else 0

    def make(folder: Path) -> None:
        folder.mkdir()
        with blaming(source.name):
            made = raster.rasterise(source.svg, canvas, folder / "sprite.png", source.trim, margin)
        (folder / "crop.json").write_text(json.dumps(made))

    entry = cached("sprites", digest(_RASTER_VERSION, source.svg, canvas, source.trim, margin), "", make)
    crop = raster.Crop(*json.loads((entry / "crop.json").read_text()))
    pivot = (
        (source.pivot[0] - source.view.left) / source.view.width * canvas[0] - crop.left,
        (source.pivot[1] - source.view.top) / source.view.height * canvas[1] - crop.top,
    )
    slices = tuple(round(side * source.scale) for side in source.slices or (0, 0, 0, 0))
    return Sprite(source.name, entry / "sprite.png", crop, source.scale, pivot, slices)
