"""Loads the SVG sources and cuts self-contained documents out of them.

On loading, every id is prefixed with its file's name and every reference (to another file, a Noto picture or a
shorthand) becomes a plain `#id`. A document then gets just the definitions that it reaches, so its text is a cache key
that changes only when its picture may.
"""

import contextlib
import copy
import re
import xml.etree.ElementTree as ET
from collections.abc import Iterator
from pathlib import Path

from art.pipeline import paints
from art.pipeline.geometry import Box, numbers
from tools.assets import noto
from tools.assets.cache import AssetError, digest

_PAINTED = ("fill", "stroke", "color", "stop-color", "flood-color", "filter")
_PLACING = ("id", "x", "y", "width", "height", "viewBox")
_REFERENCE = re.compile(r'(?:url\(#|href="#)([^)"]+)')
_ID = re.compile(r'\bid="([^"]+)"')
_FILE_MARK = "--"


@contextlib.contextmanager
def blaming(source: str) -> Iterator[None]:
    """Puts `source` in front of the errors raised inside."""
    try:
        yield
    except AssetError as error:
        raise AssetError(f"{source}: {error}") from None


def text_of(element: ET.Element) -> str:
    return ET.tostring(element, encoding="unicode").strip()


def own_id(element: ET.Element) -> str:
    """The id as its file spells it."""
    return element.get("id", "").partition(_FILE_MARK)[2]


def size_of(svg: ET.Element) -> tuple[float, ...]:
    with blaming("width and height"):
        return numbers(f"{svg.get('width', '')} {svg.get('height', '')}", 2)


def view_of(svg: ET.Element) -> Box:
    return Box(*numbers(svg.get("viewBox"), 4)) if "viewBox" in svg.attrib else Box(0, 0, *size_of(svg))


def style_of(element: ET.Element) -> dict[str, str]:
    """The attributes that pass on to what `element` holds."""
    return {key: value for key, value in element.items() if key not in _PLACING and not key.startswith("data-")}


def content_of(svg: ET.Element) -> ET.Element:
    """What `svg` draws, as a group, without the parts that are hidden at rest."""
    group = ET.Element("g", style_of(svg))
    group.extend(copy.deepcopy(child) for child in svg if child.tag != "defs")
    for parent in list(group.iter()):
        parent[:] = [child for child in parent if "data-hidden" not in child.attrib]
    return group


def _full_id(name: str, local: str) -> str:
    return name.replace("/", ".") + _FILE_MARK + local


class Sources:
    """The SVG files under one folder, each read once. A name is a path without its extension."""

    def __init__(self, folder: Path) -> None:
        self.folder = folder
        self._roots: dict[str, ET.Element] = {}
        self._elements: dict[str, ET.Element] = {}
        self._definitions: dict[str, str] = {}

    def names(self) -> list[str]:
        return sorted(str(path.relative_to(self.folder).with_suffix("")) for path in self.folder.rglob("*.svg"))

    def root(self, name: str) -> ET.Element:
        if name not in self._roots:
            try:
                root = self._roots[name] = ET.parse(self.folder / f"{name}.svg").getroot()
            except (OSError, ET.ParseError) as error:
                raise AssetError(f"cannot read {name}.svg: {error}") from None
            root.set("id", "")
            for element in root.iter():
                self._normalise(name, element)
            for group in root.findall(".//*[@data-include]"):
                included = self._element(_full_id(*group.attrib.pop("data-include").partition("#")[::2]))
                group[:0] = copy.deepcopy(list(included))
        return self._roots[name]

    def document(self, body: str, view: Box) -> str:
        """A whole document that stretches `view` of `body` over whatever canvas it is drawn on."""
        present, definitions, unread = set(_ID.findall(body)), [], [body]
        while unread:
            for wanted in _REFERENCE.findall(unread.pop()):
                if wanted not in present:
                    definitions.append(self._definition(wanted))
                    unread.append(definitions[-1])
                    present.update(_ID.findall(definitions[-1]))
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{view}" preserveAspectRatio="none" overflow="visible">'
            f'<defs>{"".join(definitions)}</defs>{body}</svg>'
        )

    def link(self, reference: str) -> str:
        """The `href` by which the body of a document reaches an `art:` or `noto:` reference."""
        return "#" + self._target("", reference)

    def _normalise(self, name: str, element: ET.Element) -> None:
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.items()}
        for key, value in element.items():
            if key == "id":
                element.set(key, _full_id(name, value))
                if self._elements.setdefault(element.get(key), element) is not element:
                    raise AssetError(f"the id '{value}' is used twice")
            elif key == "href":
                element.set(key, "#" + self._target(name, value))
            elif "url(" in value:
                element.set(key, re.sub(r"url\((.*?)\)", lambda url: f"url(#{self._target(name, url[1])})", value))
            elif key in _PAINTED:
                element.set(key, self._paint(value))

    def _target(self, name: str, reference: str) -> str:
        if reference.startswith("noto:"):
            icon = reference.removeprefix("noto:")
            symbol = f'<symbol id="noto-{icon}" viewBox="{noto.VIEW_BOX}">{noto.body(icon)}</symbol>'
            self._definitions[f"noto-{icon}"] = symbol
            return f"noto-{icon}"
        if not reference.startswith(("#", "art:")):
            raise AssetError(f"'{reference}' must begin with #, art: or noto:")
        file, _, local = reference.removeprefix("art:").partition("#")
        return _full_id(file or name, local)

    def _paint(self, value: str) -> str:
        if "(" not in value or value.startswith(("rgb", "hsl")):
            return paints.colour(value) or value
        paint_id = "paint-" + digest(value)[:12]
        if paint_id not in self._definitions:
            self._definitions[paint_id] = paints.definition(value, paint_id)
        return f"url(#{paint_id})"

    def _element(self, full_id: str) -> ET.Element:
        dotted, _, local = full_id.partition(_FILE_MARK)
        name = dotted.replace(".", "/")
        self.root(name)
        if full_id not in self._elements:
            raise AssetError(f"{name}.svg has nothing with the id '{local}'")
        return self._elements[full_id]

    def _definition(self, full_id: str) -> str:
        if full_id not in self._definitions:
            element = self._element(full_id)
            if element.tag == "svg":
                symbol = ET.Element("symbol", id=full_id, viewBox=str(view_of(element)))
                symbol.append(content_of(element))
                element = symbol
            self._definitions[full_id] = text_of(element)
        return self._definitions[full_id]
