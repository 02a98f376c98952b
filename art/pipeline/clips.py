"""Reads `.clips` files, the hand-written animations of rigs; docs/art.md describes the format."""

import dataclasses
import math
import re
from pathlib import Path
from typing import Any, NamedTuple

from art.pipeline.sources import blaming
from tools.assets.cache import AssetError

AT_REST = {"x": 0, "y": 0, "rotate": 0, "scaleX": 1, "scaleY": 1, "tiltX": 0, "tiltY": 0, "alpha": 1, "show": 1}
EASES = ("smooth", "linear", "step", "in", "out", "back", "bounce")
SKELETONS = "skeletons/"

# Properties that stand for two tracks. A squash widens what it flattens, so that the part seems to keep its bulk.
_PAIRED = {
    "scale": {"scaleX": lambda value: value, "scaleY": lambda value: value},
    "squash": {"scaleX": lambda value: 1 + (1 - value) * 0.7, "scaleY": lambda value: value},
}
_WORD = re.compile(r'"([^"]*)"|(#.*)|(\S+)')
_KEY = re.compile(r"(?:([^:]+):)?([^:/]+)(?:/(\w+))?")
_TIME_DIGITS = 4


class Key(NamedTuple):
    at: float  # A fraction of the state's length, so that a derived state can be stretched.
    value: Any
    ease: str


@dataclasses.dataclass
class _State:
    length: float = 0
    loop: bool = False
    speed: float = 1
    next: str = ""
    tracks: dict[tuple[str, str], list[Key]] = dataclasses.field(default_factory=dict)
    events: list[tuple[float, str, str]] = dataclasses.field(default_factory=list)

    def record(self) -> dict[str, Any]:
        def seconds(at: float) -> float:
            return round(at * self.length, _TIME_DIGITS)

        tracks = [
            {"part": part, "property": prop, "keys": [[seconds(k.at), round(k.value, 4), k.ease] for k in keys]}
            for (part, prop), keys in self.tracks.items()
        ]
        in_order = sorted(self.events, key=lambda event: event[0])
        events = [{"time": seconds(at), "name": name, "argument": argument} for at, name, argument in in_order]
        return vars(self) | {"tracks": tracks, "events": events}


def _number(word: str) -> float:
    try:
        if math.isfinite(value := float(word)):
            return value
    except ValueError:
        pass
    raise AssetError(f"'{word}' is not a number")


def _positive(word: str) -> float:
    if _number(word) <= 0:
        raise AssetError(f"'{word}' must be above zero")
    return _number(word)


def _fraction(word: str, span: float) -> float:
    at = 1 if word == "end" else round(_number(word) / span, 9)
    if not 0 <= at <= 1:
        raise AssetError(f"the time {word} is outside 0 to {span:g}")
    return at


def _keys(words: list[str], length: float) -> list[Key]:
    """Reads `[TIME:]VALUE[/EASE]... [EASE] [xREPEATS]`, leaving the values as text."""
    repeats, ease = 1, "smooth"
    while words and (words[-1] in EASES or re.fullmatch(r"x[1-9]\d*", words[-1])):
        *words, last = words
        repeats, ease = (repeats, last) if last in EASES else (int(last[1:]), ease)
    keys = []
    for index, word in enumerate(words):
        match = _KEY.fullmatch(word)
        if not match or match[3] not in (None, *EASES):
            raise AssetError(f"cannot read the key '{word}'")
        at = _fraction(match[1], length / repeats) if match[1] else index / max(1, len(words) - 1)
        if keys and at <= keys[-1].at:
            raise AssetError(f"the key '{word}' is not later than the one before it")
        keys.append(Key(at, match[2], match[3] or ease))
    if not keys:
        raise AssetError("a track needs keys")
    # A turn that begins where the last one ended needs no key of its own there.
    again = keys[1:] if keys[0].at == 0 and keys[-1].at == 1 and keys[0].value == keys[-1].value else keys
    return [key._replace(at=(turn + key.at) / repeats) for turn in range(repeats) for key in (again if turn else keys)]


def _from_start(keys: list[Key], rest: float) -> list[Key]:
    return keys if keys[0].at == 0 else [Key(0, rest, "step"), *keys]


class _Reader:
    """Gathers the lines of a rig's files for one drawing, whose parts are `hidden`'s keys."""

    def __init__(self, hidden: dict[str, bool]) -> None:
        self.hidden = hidden
        self.default = ""
        self.states: dict[str, _State] = {}
        self.transitions: list[dict[str, Any]] = []
        self.mentions: list[tuple[str, str]] = []  # A state's name and the line that needs it to exist.
        self._state: _State | None = None
        self._where = ""
        self._shared = False

    def read(self, name: str, text: str) -> None:
        self._state, self._shared = None, name.startswith(SKELETONS)
        for number, line in enumerate(text.splitlines(), start=1):
            words = [word[3] or word[1] for word in _WORD.finditer(line) if not word[2]]
            self._where = f"{name}.clips:{number}"
            if words:
                with blaming(self._where):
                    (self._indented if line[0].isspace() else self._heading)(words)

    def _mention(self, state: str) -> str:
        if state not in ("", "*"):
            self.mentions.append((state, self._where))
        return state

    def _heading(self, words: list[str]) -> None:
        self._state = None
        match words:
            case ["state", name, *options]:
                self._state = self.states[name] = self._declare(options)
            case ["default", name]:
                self.default = self._mention(name)
            case ["trigger", name, source, "->", target]:
                self.transitions.append({"from": self._mention(source), "to": self._mention(target), "trigger": name})
            case ["bool", name, "true" | "false" as value, source, "->", target]:
                ends = {"from": self._mention(source), "to": self._mention(target)}
                self.transitions.append(ends | {"bool": name, "value": value == "true"})
            case _:
                raise AssetError("expected state, default, trigger or bool (tracks and events are indented)")

    def _declare(self, options: list[str]) -> _State:
        state = _State()
        if options[:1] == ["from"] and len(options) > 1:
            if (base := self.states.get(options[1])) is None:
                raise AssetError(f"no state '{options[1]}' has been declared yet")
            state, options = dataclasses.replace(base, tracks=dict(base.tracks), events=list(base.events)), options[2:]
        while options:
            match options:
                case ["loop" | "once" as word, *options]:
                    state.loop, state.next = word == "loop", ""
                case ["speed", value, *options]:
                    state.speed = _positive(value)
                case ["next", name, *options]:
                    state.loop, state.next = False, self._mention(name)
                case [length, *options]:
                    state.length = _positive(length)
        if not state.length:
            raise AssetError("a state needs a length in seconds")
        return state

    def _indented(self, words: list[str]) -> None:
        if self._state is None:
            raise AssetError("an indented line must follow a state")
        match words:
            case ["event", time, name, *argument] if len(argument) <= 1:
                self._state.events.append((_fraction(time, self._state.length), name, "".join(argument)))
            case ["swap", family, *keys]:
                self._swap(family, _keys(keys, self._state.length))
            case [parts, prop, *keys] if prop in AT_REST or prop in _PAIRED:
                for part in parts.split(","):
                    self._track(part, prop, _keys(keys, self._state.length))
            case _:
                raise AssetError(f"expected an event, a swap, or a part and one of: {' '.join([*AT_REST, *_PAIRED])}")

    def _has(self, part: str) -> bool:
        if part not in self.hidden and not self._shared:
            raise AssetError(f"the drawing has no part '{part}'")
        return part in self.hidden

    def _track(self, signed_part: str, prop: str, keys: list[Key]) -> None:
        part, sign = signed_part.removeprefix("-"), -1 if signed_part.startswith("-") else 1
        keys = [Key(at, sign * _number(value), "step" if prop == "show" else ease) for at, value, ease in keys]
        if self._has(part):
            for target, convert in _PAIRED.get(prop, {prop: float}).items():
                rest = int(not self.hidden[part]) if target == "show" else AT_REST[target]
                converted = [key._replace(value=convert(key.value)) for key in keys]
                self._state.tracks[part, target] = _from_start(converted, rest)

    def _swap(self, family: str, keys: list[Key]) -> None:
        """Shows one of the parts named FAMILY_* at a time; for one that the drawing lacks, the one at rest."""
        choices = [(key.at, f"{family}_{key.value}") for key in keys]
        choices = [(at, choice if self._has(choice) else None) for at, choice in choices]
        for part in (name for name in self.hidden if name.startswith(family + "_")):
            rest = not self.hidden[part]
            shows = [Key(at, int(choice == part if choice else rest), "step") for at, choice in choices]
            self._state.tracks.pop((part, "show"), None)
            if any(key.value != rest for key in shows):
                self._state.tracks[part, "show"] = _from_start(shows, int(rest))


def load(folder: Path, names: list[str], hidden: dict[str, bool]) -> dict[str, Any]:
    """The default, states and transitions of a rig from the files `names`; `hidden` says which parts rest unseen."""
    reader = _Reader(hidden)
    for name in names:
        path = folder / f"{name}.clips"
        if not path.is_file():
            raise AssetError(f"there is no {name}.clips")
        reader.read(name, path.read_text())
    for state, where in reader.mentions:
        if state not in reader.states:
            raise AssetError(f"{where}: there is no state '{state}'")
    states = {name: state.record() for name, state in reader.states.items()}
    return {"default": reader.default, "states": states, "transitions": reader.transitions}
