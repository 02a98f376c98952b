"""Turns picture descriptions into cached PNG files."""

import base64
import functools
from pathlib import Path

from sample.media import PICTURE_SIZE, Picture, files_in, replacement
from tools.assets import noto
from tools.assets.cache import cached, digest, run_tool
from tools.assets.packages import MANIFEST

_VERSION = digest(Path(__file__), MANIFEST)
_MEDIA_TYPES = {".svg": "image/svg+xml", ".png": "image/png", ".jpg": "image/jpeg"}
_ICON_MARGIN = 8  # Pixels kept clear, so that filtering never cuts an edge.


def _own_file(picture: Picture) -> Path | None:
    return replacement(picture.name, *_MEDIA_TYPES)


def _drawing(icon: str) -> Path | None:
    return files_in("pictures").get(icon + ".svg")


def _image(data: bytes, suffix: str, x: float, y: float, size: float) -> str:
    # Embedding keeps the ids of one drawing's gradients apart from another's.
    address = f"data:{_MEDIA_TYPES[suffix]};base64,{base64.b64encode(data).decode()}"
    return f'<image x="{x}" y="{y}" width="{size}" height="{size}" href="{address}"/>'


def _icon(name: str) -> str:
    size = f'<svg width="{PICTURE_SIZE}" height="{PICTURE_SIZE}" '
    drawing = _drawing(name)
    svg = drawing.read_text().replace("<svg ", size, 1) if drawing else noto.document(name, PICTURE_SIZE)
    return _image(svg.encode(), ".svg", _ICON_MARGIN, _ICON_MARGIN, PICTURE_SIZE - 2 * _ICON_MARGIN)


def _body(picture: Picture) -> str:
    if own := _own_file(picture):
        return _image(own.read_bytes(), own.suffix, 0, 0, PICTURE_SIZE)
    layers = [_icon(picture.icon)] if picture.icon else []
    layers += [_image(document(part.picture).encode(), ".svg", part.x, part.y, part.size) for part in picture.parts]
    body = "".join(layers) + picture.markup
    if not picture.fill:
        return body
    flood = f'<feFlood flood-color="{picture.fill}"/><feComposite in2="SourceAlpha" operator="in"/>'
    return f'<filter id="fill">{flood}</filter><g filter="url(#fill)">{body}</g>'


def document(picture: Picture) -> str:
    """The picture as a whole SVG document."""
    size = f'width="{PICTURE_SIZE}" height="{PICTURE_SIZE}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{_body(picture)}</svg>'


@functools.cache
def picture_key(picture: Picture) -> str:
    parts = [picture_key(part.picture) for part in picture.parts]
    return digest(_VERSION, picture, _own_file(picture), _drawing(picture.icon), parts)


def picture_file(picture: Picture) -> Path:
    def render(target: Path) -> None:
        run_tool(["rsvg-convert", "-o", target], stdin=document(picture).encode())

    return cached("sample-pictures", picture_key(picture), ".png", render)
