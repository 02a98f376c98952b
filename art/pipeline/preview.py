"""Pictures to judge art by: contact sheets and mock stages, put together from the very sprites that the app loads."""

import base64
import html
from pathlib import Path

from art.pipeline import pictures, raster
from art.pipeline.geometry import BACKDROP_SIZE, PX_PER_UNIT, VIEW_SIZE, Box, numbers, transformed
from art.pipeline.pose import Placed, pose
from art.pipeline.sources import Sources
from tools.assets.cache import AssetError

SHEET_WIDTH = 1800
CELL_HEIGHT = 230
LABEL_HEIGHT = 22
GAP = 8
MOMENTS = 8  # Poses shown of each state.
STAGE_SCALE = 0.8


class _Painter:
    """Makes the files that hold `names`, and draws their sprites into one SVG."""

    def __init__(self, names: list[str], jobs: int) -> None:
        sources = Sources(pictures.ART_FOLDER)
        files = [file for file in sources.names() if any(_within(file, n) or _within(n, file) for n in names)]
        self.sprites, self.rigs = pictures.make(sources, files, jobs)
        self._ids: dict[str, int] = {}

    def posed(self, name: str, state: str = "", time: float = 0) -> list[Placed]:
        if name in self.rigs and state in ("", *self.rigs[name]["states"]):
            return pose(self.rigs[name], state, time)
        if state or name not in self.sprites:
            raise AssetError(f"{name} has no state '{state}'" if state else f"there is no picture {name}")
        return [Placed(0, name, "", 1)]

    def bounds(self, pieces: list[Placed]) -> Box:
        corners = []
        for piece in pieces:
            left, top, width, height = self._box(piece.sprite)
            corners += [transformed((x, y), piece.transform) for x in (left, left + width) for y in (top, top + height)]
        xs, ys = zip(*corners or [(0, 0), (1, 1)])
        return Box(min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))

    def draw(self, pieces: list[Placed]) -> str:
        return "".join(
            f'<use href="#s{self._ids.setdefault(sprite, len(self._ids))}" transform="{transform}" opacity="{alpha}"/>'
            for _, sprite, transform, alpha in pieces
        )

    def save(self, body: str, view: Box, scale: float, target: Path) -> None:
        images = "".join(
            f'<image id="s{number}" {_placing(self._box(name))} '
            f'href="data:image/png;base64,{base64.b64encode(self.sprites[name].png.read_bytes()).decode()}"/>'
            for name, number in self._ids.items()
        )
        paper = f'<rect {_placing(view)} fill="#5d6b86"/>'
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}"><defs>{images}</defs>{paper}{body}</svg>'
        raster.rasterise(svg, (round(view.width * scale), round(view.height * scale)), target)

    def _box(self, name: str) -> Box:
        sprite = self.sprites[name]
        sides = (-sprite.pivot[0], -sprite.pivot[1], sprite.crop.width, sprite.crop.height)
        return Box(*(side / sprite.scale for side in sides))


def _within(name: str, folder: str) -> bool:
    return (name + "/").startswith(folder.rstrip("/") + "/")


def _placing(box: Box) -> str:
    return f'x="{box.left}" y="{box.top}" width="{box.width}" height="{box.height}"'


_Strip = list[tuple[str, list[Placed]]]  # Labelled poses that are shown at one scale.


def _strips(painter: _Painter, request: str) -> list[_Strip]:
    name, _, wanted = request.partition(":")
    if name not in painter.rigs:
        parts = {part.get("sprite") for rig in painter.rigs.values() for part in rig["parts"]}
        found = [sprite for sprite in painter.sprites if _within(sprite, name) and sprite not in parts] or [name]
        return [[(sprite.rpartition("/")[2], painter.posed(sprite))] for sprite in found]
    states, strips = painter.rigs[name]["states"], []
    for state in wanted.split(",") if wanted else list(states) or [""]:
        length = states[state]["length"] if state in states else 0
        times = sorted({length * moment / (MOMENTS - 1) for moment in range(MOMENTS)})
        strips.append([(f"{state} {time:.2f}", painter.posed(name, state, time)) for time in times])
    return strips


def contact_sheet(requests: list[str], target: Path, jobs: int) -> None:
    painter = _Painter([request.partition(":")[0] for request in requests], jobs)
    cells, x, y = [], GAP, GAP
    for strip in (strip for request in requests for strip in _strips(painter, request)):
        view = painter.bounds([piece for _, pieces in strip for piece in pieces])
        width = min(max(view.width * min(1, CELL_HEIGHT / view.height), 120), (SHEET_WIDTH - GAP) / len(strip) - GAP)
        if x > GAP and x + (width + GAP) * len(strip) > SHEET_WIDTH + 1:
            x, y = GAP, y + CELL_HEIGHT + LABEL_HEIGHT + GAP
        for label, pieces in strip:
            cell = _placing(Box(x, y, width, CELL_HEIGHT))
            cells.append(
                f'<rect {cell} rx="8" fill="#9db4cf"/><svg {cell} viewBox="{view}">{painter.draw(pieces)}</svg>'
                f'<text x="{x}" y="{y + CELL_HEIGHT + 16}" fill="#fff" font-family="Andika" font-size="15">'
                f"{html.escape(label)}</text>"
            )
            x += width + GAP
    painter.save("".join(cells), Box(0, 0, SHEET_WIDTH, y + CELL_HEIGHT + LABEL_HEIGHT + GAP), 1, target)


def stage(requests: list[str], target: Path, jobs: int) -> None:
    """Shows a whole backdrop's area, with the 16:9 view marked."""
    painter = _Painter([request.partition("@")[0].partition(":")[0] for request in requests], jobs)
    layers = []
    for request in requests:
        subject, _, place = request.partition("@")
        name, state, time = (*subject.split(":"), "", "")[:3]
        x, y, scale = (*numbers(place or "0,0"), 1, 1)[:3]
        drawn = painter.draw(painter.posed(name, state, numbers(time or "0")[0]))
        layers.append(f'<g transform="translate({x * PX_PER_UNIT} {-y * PX_PER_UNIT}) scale({scale})">{drawn}</g>')
    view, whole = (Box(-width / 2, -height / 2, width, height) for width, height in (VIEW_SIZE, BACKDROP_SIZE))
    layers.append(f'<rect {_placing(view)} fill="none" stroke="#3b2f5c" stroke-dasharray="6 10"/>')
    painter.save("".join(layers), whole, STAGE_SCALE, target)
