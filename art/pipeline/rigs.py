"""Cuts a rigged drawing into its parts and joins them with their clips."""

import dataclasses
import xml.etree.ElementTree as ET
from collections.abc import Iterator
from typing import Any

from art.pipeline import clips, sprites
from art.pipeline.geometry import PX_PER_UNIT, Point, numbers, transformed
from art.pipeline.sources import Sources, own_id, size_of, style_of, text_of, view_of
from tools.assets.cache import AssetError

Rig = dict[str, Any]  # The JSON of a .rig file.

ROOT = "root"
ORDER_STEP = 10  # Leaves a game room to draw its own things between two parts.
_UNDRAWN = {"defs", "title", "desc", "clipPath", "mask", "symbol", "linearGradient", "radialGradient", "pattern"}


@dataclasses.dataclass(frozen=True)
class _Part:
    name: str
    parent: str
    pivot: Point
    hidden: bool
    shapes: str


def _is_part(element: ET.Element) -> bool:
    return element.tag == "g" and "data-pivot" in element.attrib


def _own_shapes(element: ET.Element) -> list[ET.Element]:
    """The children of `element`, less the parts nested anywhere in them."""
    shapes = []
    for child in element:
        if _is_part(child) or child.tag in _UNDRAWN:
            continue
        if child.tag != "g":
            shapes.append(child)
        elif inner := _own_shapes(child):
            shapes.append(ET.Element("g", child.attrib))
            shapes[-1].extend(inner)
    return shapes


def _wrapped(shapes: list[ET.Element], ancestors: list[ET.Element]) -> str:
    """`shapes` with the transforms and styles of the groups that they stood in."""
    for ancestor in reversed(ancestors):
        group = ET.Element("g", style_of(ancestor))
        group.extend(shapes)
        shapes = [group]
    return text_of(shapes[0])


def _find_parts(ancestors: list[ET.Element], parent: str) -> Iterator[_Part]:
    for group in ancestors[-1].findall("g"):
        chain = [*ancestors, group]
        if _is_part(group):
            if not own_id(group):
                raise AssetError("a group with a data-pivot needs an id")
            placing = " ".join(link.get("transform", "") for link in chain)
            pivot = transformed(numbers(group.get("data-pivot"), 2), placing)
            shapes = _own_shapes(group)
            drawn = _wrapped(shapes, chain) if shapes else ""
            yield _Part(own_id(group), group.get("data-parent", parent), pivot, "data-hidden" in group.attrib, drawn)
        yield from _find_parts(chain, own_id(group) if _is_part(group) else parent)


def _lineages(parts: list[_Part]) -> dict[str, list[_Part]]:
    """For each part's name, the part and its ancestors below the root."""
    by_name = {part.name: part for part in parts}
    if ROOT in by_name or len(by_name) < len(parts):
        raise AssetError(f"part names must differ from each other and from '{ROOT}'")
    lineages = {}
    for part in parts:
        line = [part]
        while (parent := line[-1].parent) != ROOT:
            if parent not in by_name or by_name[parent] in line:
                raise AssetError(f"'{parent}' cannot be the parent of '{line[-1].name}'")
            line.append(by_name[parent])
        lineages[part.name] = line
    return lineages


def _part_records(name: str, svg: ET.Element, parts: list[_Part]) -> list[dict[str, Any]]:
    pivots = {ROOT: sprites.pivot_of(svg)} | {part.name: part.pivot for part in parts}
    units = size_of(svg)[0] / view_of(svg).width / PX_PER_UNIT
    records = []
    for position, part in enumerate(parts, start=1):
        (x, y), (parent_x, parent_y) = part.pivot, pivots[part.parent]
        record = {"name": part.name, "parent": part.parent} | ({"sprite": f"{name}/{part.name}"} if part.shapes else {})
        offset = {"x": round((x - parent_x) * units, 4), "y": round((parent_y - y) * units, 4)}
        records.append(record | offset | {"order": position * ORDER_STEP, "hidden": part.hidden})
    return records


def cut(sources: Sources, name: str) -> tuple[Rig, list[sprites.Drawing]]:
    """The rig of the file `name`, and the drawings of its parts and of its rest pose."""
    svg = sources.root(name)
    if _own_shapes(svg):
        raise AssetError("every shape of a rig must be inside a part (a group with an id and a data-pivot)")
    parts = list(_find_parts([svg], ROOT))
    lineages = _lineages(parts)

    def drawn(sprite: str, body: str) -> sprites.Drawing:
        return dataclasses.replace(sprites.drawing(sources, sprite, svg, body, sprites.scale_of(svg)), trim=True)

    drawings = [dataclasses.replace(drawn(f"{name}/{p.name}", p.shapes), pivot=p.pivot) for p in parts if p.shapes]
    if at_rest := "".join(part.shapes for part in parts if not any(link.hidden for link in lineages[part.name])):
        drawings.append(drawn(name, at_rest))

    records = sorted(_part_records(name, svg, parts), key=lambda record: len(lineages[record["name"]]))
    hidden = {ROOT: False} | {part.name: part.hidden for part in parts}
    motion = clips.load(sources.folder, svg.get("data-rig").split(), hidden)
    return {"parts": [{"name": ROOT, "parent": ""}, *records]} | motion, drawings
