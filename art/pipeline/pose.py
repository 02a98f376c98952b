"""Works out where a rig's parts are at a moment of a state, as the app's animator does, for previews."""

import math
from collections.abc import Callable
from typing import NamedTuple

from art.pipeline.clips import AT_REST
from art.pipeline.geometry import PX_PER_UNIT
from art.pipeline.rigs import Rig


class Placed(NamedTuple):
    order: int
    sprite: str
    transform: str  # An SVG transform from the rig's origin to the part's pivot.
    alpha: float


def _bounce(t: float) -> float:
    arcs = ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (math.inf, 2.625, 0.984375))
    return next((t * 2.75 - middle) ** 2 + floor for end, middle, floor in arcs if t * 2.75 < end)


_EASES: dict[str, Callable[[float], float]] = {
    "smooth": lambda t: t * t * (3 - 2 * t),
    "linear": lambda t: t,
    "step": lambda t: 0,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "back": lambda t: 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2,
    "bounce": _bounce,
}


def _sample(keys: list[list], time: float) -> float:
    for (start, before, _), (end, after, ease) in zip(keys, keys[1:]):
        if start <= time < end:
            return before + (after - before) * _EASES[ease]((time - start) / (end - start))
    return keys[-1][1]


def pose(rig: Rig, state: str, time: float) -> list[Placed]:
    """The visible parts, back to front; the state "" is the rest pose."""
    tracks = rig["states"][state]["tracks"] if state else []
    placed, frames = [], {"": ("", 1.0)}
    for part in rig["parts"]:
        now = AT_REST | {"show": not part.get("hidden")}
        now |= {track["property"]: _sample(track["keys"], time) for track in tracks if track["part"] == part["name"]}
        x, y = ((part.get(axis, 0) + now[axis]) * PX_PER_UNIT for axis in "xy")
        across = now["scaleX"] * math.cos(math.radians(now["tiltY"]))
        upright = now["scaleY"] * math.cos(math.radians(now["tiltX"]))
        transform, alpha = frames[part["parent"]]
        transform += f" translate({x:.2f} {-y:.2f}) rotate({-now['rotate']:.2f}) scale({across:.4f} {upright:.4f})"
        alpha *= now["alpha"] * now["show"] * (min(abs(across), abs(upright)) > 0.01)
        frames[part["name"]] = (transform, alpha)
        if "sprite" in part and alpha > 0:
            placed.append(Placed(part["order"], part["sprite"], transform, alpha))
    return sorted(placed)
