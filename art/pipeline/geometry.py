"""SVG number lists and affine transforms."""

import math
import re
from typing import NamedTuple

from tools.assets.cache import AssetError

Point = tuple[float, float]

PX_PER_UNIT = 100
VIEW_SIZE = (1778, 1000)
BACKDROP_SIZE = (2240, 1340)


def numbers(text: str, count: int | None = None) -> tuple[float, ...]:
    try:
        values = tuple(float(word) for word in text.replace(",", " ").split())
    except ValueError:
        values = ()
    if not values or count not in (None, len(values)):
        raise AssetError(f"expected {count or 'some'} number(s), not '{text}'")
    return values


class Box(NamedTuple):
    left: float
    top: float
    width: float
    height: float

    def __str__(self) -> str:
        return " ".join(f"{value:g}" for value in self)

    @property
    def centre(self) -> Point:
        return self.left + self.width / 2, self.top + self.height / 2


def _step(name: str, values: tuple[float, ...], point: Point) -> Point:
    x, y = point
    match name, values:
        case "translate", (dx,):
            return x + dx, y
        case "translate", (dx, dy):
            return x + dx, y + dy
        case "scale", (_,) | (_, _):
            return x * values[0], y * values[-1]
        case "rotate", (degrees,):
            cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
            return x * cos - y * sin, x * sin + y * cos
        case "rotate", (degrees, cx, cy):
            return _step("translate", (cx, cy), _step("rotate", (degrees,), (x - cx, y - cy)))
        case "matrix", (a, b, c, d, e, f):
            return a * x + c * y + e, b * x + d * y + f
    raise AssetError(f"a part cannot be placed by '{name}' with {len(values)} number(s)")


def transformed(point: Point, transform: str) -> Point:
    """Where the SVG `transform` list takes `point`."""
    for name, arguments in reversed(re.findall(r"(\w+)\s*\(([^)]*)\)", transform)):
        point = _step(name, numbers(arguments), point)
    return point
