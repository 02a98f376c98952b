"""The house style as shorthands: palette names, gradients such as `ball(sun)` and filters such as `puff(12)`."""

import colorsys
import re
from collections.abc import Callable

from tools.assets.cache import AssetError

PALETTE = {
    "ink": "#3b2f5c",
    "card": "#fffdf6",
    "coral": "#ff7a59",
    "sun": "#ffc53d",
    "leaf": "#3fc46a",
    "sky": "#4fb3f6",
    "violet": "#9b8cf0",
    "pink": "#ff8fc0",
    "cream": "#fff1cf",
    "wood": "#d9975b",
    "white": "#ffffff",
}

_COLOUR = re.compile(r"([a-z]+|#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3})(\+*|-*)")
_LIGHT_STEP = 0.3  # Of the way to white.
_SHADE_STEP = 0.87  # Of the lightness.
_SHADE_HUE_TURN = 0.012  # Of the colour wheel, towards violet: shadows are never grey.
_VIOLET_HUE = 0.72


def _lighter(red: float, green: float, blue: float) -> tuple[float, ...]:
    return tuple(channel + (1 - channel) * _LIGHT_STEP for channel in (red, green, blue))


def _darker(red: float, green: float, blue: float) -> tuple[float, ...]:
    hue, lightness, saturation = colorsys.rgb_to_hls(red, green, blue)
    if saturation == 0:
        hue, saturation = _VIOLET_HUE, 0.4
    turn = _SHADE_HUE_TURN if (_VIOLET_HUE - hue) % 1 < 0.5 else -_SHADE_HUE_TURN
    return colorsys.hls_to_rgb((hue + turn) % 1, lightness * _SHADE_STEP, saturation * 0.9)


def colour(text: str) -> str | None:
    """The hex form of a palette name or hex colour, each trailing + a step lighter and each - a step darker."""
    match = _COLOUR.fullmatch(text)
    digits = PALETTE.get(match[1], match[1]) if match else ""
    if not digits.startswith("#"):
        return None
    pairs = digits[1:] if len(digits) == len("#rrggbb") else "".join(digit * 2 for digit in digits[1:])
    channels = [byte / 255 for byte in bytes.fromhex(pairs)]
    for step in match[2]:
        channels = (_lighter if step == "+" else _darker)(*channels)
    return "#" + bytes(round(channel * 255) for channel in channels).hex()


def _stops(colours: list[str], offsets: tuple[float, ...] = ()) -> str:
    """Gradient stops, evenly spaced unless `offsets` are given. A colour may end in /opacity."""
    stops = []
    for index, text in enumerate(colours):
        name, _, opacity = text.partition("/")
        if colour(name) is None:
            raise ValueError(name)
        offset = offsets[index] if offsets else index / (len(colours) - 1)
        stops.append(f'<stop offset="{offset:.3f}" stop-color="{colour(name)}" stop-opacity="{float(opacity or 1)}"/>')
    return "".join(stops)


def _shades(colours: tuple[str, ...]) -> list[str]:
    """The colours as given, or for a single one its light, itself and its shade."""
    if len(colours) > 1:
        return list(colours)
    base = colour(colours[0]) or colours[0]
    return [base + "+", base, base + "-"]


def _ball(*colours: str) -> str:
    return f'<radialGradient cx=".38" cy=".28" r=".82">{_stops(_shades(colours))}</radialGradient>'


def _down(*colours: str) -> str:
    return f'<linearGradient x2="0" y2="1">{_stops(_shades(colours))}</linearGradient>'


def _across(*colours: str) -> str:
    return f"<linearGradient>{_stops(_shades(colours))}</linearGradient>"


def _glow(name: str) -> str:
    stops = _stops([f"{name}/{opacity}" for opacity in (1, 0.82, 0.42, 0.11, 0)], (0, 0.28, 0.58, 0.83, 1))
    return f"<radialGradient>{stops}</radialGradient>"


def _filter(reach: float, steps: str) -> str:
    """A filter that may draw `reach` times the shape's size beyond each of its sides."""
    region = f'x="{-reach}" y="{-reach}" width="{1 + 2 * reach}" height="{1 + 2 * reach}"'
    return f'<filter {region} color-interpolation-filters="sRGB">{steps}</filter>'


def _blur(size: str) -> str:
    return _filter(1, f'<feGaussianBlur stdDeviation="{float(size)}"/>')


def _shadow_steps(size: float, source: str) -> str:
    return (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{size * 0.7}"/><feOffset dy="{size}" result="cast"/>'
        '<feFlood flood-color="#4a2a55" flood-opacity=".26"/><feComposite in2="cast" operator="in"/>'
        f'<feComposite in="{source}"/>'
    )


def _volume_steps(size: float) -> str:
    """Deepens the shape's own colours along its lower right edge and lights its upper left one."""
    return (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{size * 0.6}" result="soft"/>'
        f'<feOffset dx="{-size * 0.5}" dy="{-size}" result="lifted"/>'
        '<feComponentTransfer in="SourceGraphic"><feFuncR type="gamma" exponent="1.7" amplitude=".92"/>'
        '<feFuncG type="gamma" exponent="1.6" amplitude=".84"/><feFuncB type="gamma" exponent="1.4" amplitude=".9"/>'
        '</feComponentTransfer><feComposite in2="lifted" operator="out"/>'
        '<feComposite in2="SourceGraphic" operator="atop" result="shaded"/>'
        f'<feOffset in="soft" dx="{size * 0.4}" dy="{size * 0.7}" result="sunk"/>'
        '<feFlood flood-color="#fffbe8" flood-opacity=".45"/><feComposite in2="sunk" operator="out"/>'
        '<feComposite in2="shaded" operator="atop" result="round"/>'
    )


def _drop(size: str) -> str:
    return _filter(0.8, _shadow_steps(float(size), "SourceGraphic"))


def _puff(size: str, shadow: str = "") -> str:
    return _filter(0.8, _volume_steps(float(size)) + (_shadow_steps(float(shadow), "round") if shadow else ""))


SHORTHANDS: dict[str, Callable[..., str]] = {
    "ball": _ball,
    "down": _down,
    "across": _across,
    "glow": _glow,
    "blur": _blur,
    "drop": _drop,
    "puff": _puff,
}


def definition(shorthand: str, element_id: str) -> str:
    """The gradient or filter element that a `shorthand` such as "down(sky white)" stands for."""
    name, _, arguments = shorthand.rstrip(")").partition("(")
    try:
        element = SHORTHANDS[name](*arguments.replace(",", " ").split())
    except (KeyError, TypeError, ValueError, IndexError) as error:
        raise AssetError(f"cannot read '{shorthand}'") from error
    return re.sub(r"^<\w+", rf'\g<0> id="{element_id}"', element)
