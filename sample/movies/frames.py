"""Draws a movie at a moment: the place, Pemby, the pictures and the caption."""

import math
from typing import NamedTuple

from sample.model import Word
from sample.movies import wardrobe
from sample.movies.canvas import Canvas
from sample.movies.scripts import Script
from sample.movies.timeline import Cue, TimedWord, Timeline
from sample.movies.wardrobe import FRAME, draw_character, prop
from sample.toolbox import pictures

COLOURS = ("coral", "sky", "leaf", "violet", "pink", "sun-")

# Pixels.
_CENTRE = (FRAME[0] / 2, FRAME[1] / 2)
_PEMBY = (140, 432)
_STAGE_CENTRE, _STAGE_WIDTH = 590, 660
_GROUND = 412
_CARD_MIDDLE = 235
_LARGEST_PICTURE = 250
_CAPTION_MIDDLE, _CAPTION_WIDTH, _CAPTION_SIZE = 486, 860, 46
_PANS = (0, 110, -40, 70, -110, 30)  # Where a story's camera goes for each line.

# Seconds.
_POP = 0.35
_HOP = 0.45
_PAN = 0.6

_MOUTHS = ((0.15, "open"), (0.04, "o"), (-1, "smile"))  # By the loudness above which each is shown.
_AIRBORNE = {"sun", "moon", "star", "cloud", "rain", "snow", "rainbow", "kite", "plane", "jet", "bat", "wind"}
_SMALL = {"ant", "bug", "egg", "key", "ring", "nut", "pin", "apple", "banana", "carrot", "cap", "hat", "rat", "snail"}


class _Air(NamedTuple):
    """What drifts across a place."""

    prop: str
    count: int
    velocity: tuple[float, float]  # Pixels a second.
    depth: float  # How far down the frame it goes.


_CLOUDS = _Air("cloud", 3, (9, 0), 110)
_MOTES = _Air("sparkle", 6, (0, -12), 300)
_AIR = {
    "rain": _Air("drop", 16, (0, 170), 440),
    "snow": _Air("flake", 14, (10, 36), 440),
    **dict.fromkeys(("night", "party", "playroom", "kitchen"), _MOTES),
}


def _share(age: float, seconds: float) -> float:
    return max(0.0, min(1.0, age / seconds))


def _pop(age: float) -> float:
    """A scale that grows from nothing and overshoots a little."""
    rest = _share(age, _POP) - 1
    return 1 + 2.7 * rest**3 + 1.7 * rest**2


def _hop(age: float) -> float:
    return math.sin(math.pi * _share(age, _HOP))


def _glide(start: float, end: float, age: float) -> float:
    share = _share(age, _PAN)
    return start + (end - start) * share * share * (3 - 2 * share)


def _slot(index: int, count: int) -> tuple[float, float]:
    """The middle and the side of one of a row of pictures."""
    step = min(_STAGE_WIDTH / count, _LARGEST_PICTURE * 1.15)
    return _STAGE_CENTRE + (index - (count - 1) / 2) * step, min(_LARGEST_PICTURE, step * 0.93)


def _mention(cue: Cue, word: Word) -> float | None:
    """When the caption names `word`."""
    forms = (word.text.lower(), word.plural.lower(), word.text.lower() + "s")
    return next((said.start for said in cue.words if said.text.lower().strip(',.!?"') in forms), None)


def _sparkles(canvas: Canvas, name: str, radius: float, share: float) -> None:
    """A ring that bursts from the origin while `share` goes from 0 to 1."""
    for index in range(8 if 0 < share < 1 else 0):
        angle, reach = index * math.tau / 8 + 0.4, radius * (0.6 + 0.5 * math.sqrt(share))
        canvas.image(prop(name), reach * math.cos(angle), reach * math.sin(angle), math.sin(math.pi * share))


class Painter:
    def __init__(self, script: Script, timeline: Timeline, frame_seconds: float) -> None:
        self.canvas = Canvas(*FRAME)
        self._script, self._timeline, self._frame_seconds = script, timeline, frame_seconds
        self._dancing = script.style in ("song", "chant")
        self._time = 0.0

    def paint(self, time: float) -> None:
        self._time = time
        cues = self._timeline.cues
        if self._script.style == "intro":
            self._intro(cues[0])
            return
        index = max(at for at, cue in enumerate(cues) if cue.start <= time)
        self._place(index)
        self._cast(index)
        if index in (0, len(cues) - 1):
            self._title(cues[index], self._script.emblem if index == 0 else "glowing-star")
            return
        if self._script.style == "story":
            self._scene(cues[index], cues[index - 1])
        else:
            self._cards(cues[index], index)
        self._turn_sign(cues[index])
        self._caption(cues[index])

    def _mouth(self) -> str:
        loudness = self._timeline.loudness(self._time, self._frame_seconds)
        return next(mouth for level, mouth in _MOUTHS if loudness > level)

    def _place(self, index: int) -> None:
        cue, pan = self._timeline.cues[index], 0.0
        if self._script.style == "story" and index:
            pan = _glide(_PANS[(index - 1) % len(_PANS)], _PANS[index % len(_PANS)], self._time - cue.start)
        self.canvas.image(wardrobe.place(cue.shot.place), _CENTRE[0] + round(pan), _CENTRE[1])
        air, margin = _AIR.get(cue.shot.place, _CLOUDS), 80
        for item in range(air.count):
            x = (item * 0.382 * FRAME[0] + air.velocity[0] * self._time + pan) % (FRAME[0] + 2 * margin) - margin
            y = ((item + 1) * 0.29 * air.depth + air.velocity[1] * self._time) % air.depth
            fading = min(1.0, 4 * math.sin(math.pi * y / air.depth))
            self.canvas.image(prop(air.prop), round(x), round(y), alpha=0.9 * fading)

    def _cast(self, index: int) -> None:
        cue = self._timeline.cues[index]
        state, moment = "talk", self._time
        if index == len(self._timeline.cues) - 1:
            state, moment = "cheer", self._time - cue.start
        elif index == 0 and self._time < wardrobe.state_length("pemby", "wave"):
            state = "wave"
        elif self._dancing:
            state, moment = "dance", self._time / (2 * self._script.tune.beat) * wardrobe.state_length("pemby", "dance")
        if self._dancing:
            with self.canvas.at(880, 440, 0.3):
                draw_character(self.canvas, "chick" if self._script.style == "song" else "bunny", state, moment)
        with self.canvas.at(*_PEMBY, 0.6):
            draw_character(self.canvas, "pemby", state, moment, self._mouth())

    def _title(self, cue: Cue, emblem: str) -> None:
        canvas, age, text = self.canvas, self._time - cue.start, cue.shot.phrases[0].text
        size = min(76, (_STAGE_WIDTH - 90) / canvas.ems(text))
        with canvas.at(_STAGE_CENTRE, 290, _pop(age - 0.1), -2):
            canvas.card(0, 0, (canvas.ems(text) * size + 80, 130), 44, "sun")
            canvas.text(text, 0, 0, size, "ink")
        with canvas.at(_STAGE_CENTRE, 150, _pop(age - 0.3), 7 * math.sin(4 * age)):
            canvas.image(prop("glow"), scale=0.8)
            canvas.image(prop(emblem))
            _sparkles(canvas, "star", 170, _share(age - 0.4, 1.2))

    def _scene(self, cue: Cue, before: Cue) -> None:
        """The line's things stand in the place. Those that were there already move over."""
        canvas, age, earlier = self.canvas, self._time - cue.start, before.shot.words
        for index, word in enumerate(cue.shot.words):
            x, side = _slot(index, len(cue.shot.words))
            grown, named = _pop(age - 0.15 * index), _mention(cue, word)
            if word in earlier:
                from_x, from_side = _slot(earlier.index(word), len(earlier))
                x, side, grown = _glide(from_x, x, age), _glide(from_side, side, age), 1
            side *= grown * (0.65 if word.text in _SMALL else 1)
            hop, sway = _hop(self._time - named) if named else 0, math.sin(2.6 * self._time + 2 * index)
            floating = word.text in _AIRBORNE
            if not floating:
                canvas.image(prop("shadow"), x, _GROUND - 6, side / 190 * (1 - 0.3 * hop))
            y = _GROUND - 40 * hop - (130 + 10 * sway if floating else 0)
            with canvas.at(x, y, 1, 2.5 * sway, 1 + 0.06 * hop):
                canvas.image(wardrobe.picture(pictures.picture(word)), 0, -0.48 * side, side)

    def _cards(self, cue: Cue, number: int) -> None:
        canvas, shot = self.canvas, cue.shot
        items = [shot.letters] * bool(shot.letters) + list(shot.words)
        bounce = abs(math.sin(math.pi * self._time / self._script.tune.beat)) if self._dancing else 0
        for index, item in enumerate(items):
            x, side = _slot(index, len(items))
            named = cue.words[0].start if isinstance(item, str) else _mention(cue, item) or cue.words[0].start
            hop, colour = _hop(self._time - named), COLOURS[(number + index) % len(COLOURS)]
            scale = _pop(self._time - cue.start - 0.12 * index) * (1 + 0.1 * hop)
            with canvas.at(x, _CARD_MIDDLE - 16 * bounce - 14 * hop, scale, 3 if (number + index) % 2 else -3):
                round_card = self._script.style == "song"
                canvas.card(0, 0, (side, side), side * (0.5 if round_card else 0.15), colour)
                if isinstance(item, str):
                    canvas.text(item, 0, 0, side * min(0.66, 0.78 / canvas.ems(item)), colour + "-")
                else:
                    hidden = shot.turn == "guess" and self._time < named
                    picture = (pictures.silhouette if hidden else pictures.picture)(item)
                    canvas.image(wardrobe.picture(picture), scale=side * (0.7 if round_card else 0.8))
                _sparkles(canvas, "sparkle", side * 0.75, _share(self._time - named, 0.7))

    def _turn_sign(self, cue: Cue) -> None:
        """A microphone or a question mark over Pemby tells the child to speak."""
        if cue.shot.turn == "repeat":
            sign, age = "microphone", self._time - cue.words[-1].end - 0.2
        else:
            sign, age = "red-question-mark", self._time - cue.start
        if cue.shot.turn and age > 0 and (sign == "microphone" or self._time < cue.words[0].start):
            with self.canvas.at(250, 100, _pop(age) * (1 + 0.06 * math.sin(7 * age))):
                self.canvas.card(0, 0, (124, 124), 62, "coral")
                self.canvas.image(prop(sign), scale=0.52)

    def _caption(self, cue: Cue) -> None:
        if cue.shot.turn in ("answer", "guess") and self._time < cue.words[0].start:
            return
        canvas, gap = self.canvas, 0.34
        widths = [canvas.ems(word.text) + gap for word in cue.words]
        size = min(_CAPTION_SIZE, _CAPTION_WIDTH / sum(widths))
        canvas.card(_CENTRE[0], _CAPTION_MIDDLE, (sum(widths) * size + 50, 78), 39, "white")
        left = _CENTRE[0] - sum(widths) * size / 2
        for word, width in zip(cue.words, widths):
            self._caption_word(word, left + width * size / 2, width * size, size)
            left += width * size

    def _caption_word(self, word: TimedWord, x: float, width: float, size: float) -> None:
        time = self._time + self._frame_seconds / 2
        if word.start <= time < word.end:
            self.canvas.box(x, _CAPTION_MIDDLE, (width, 58), min(16, width / 2), "sun+")
        sung = self._dancing and time >= word.start
        self.canvas.text(word.text, x, _CAPTION_MIDDLE - 2, size, "coral--" if sung else "ink")

    def _intro(self, cue: Cue) -> None:
        canvas, time, name = self.canvas, self._time, cue.shot.phrases[0].text.rstrip("!")
        canvas.box(*_CENTRE, FRAME, 0, "#46c7d2")  # The intro screen's own colour, so that the clip shows no edge.
        with canvas.at(*_CENTRE, 0.62, 10 * time):
            canvas.image(prop("rays"), alpha=0.55)
        canvas.image(prop("glow"), _CENTRE[0], 230, 1.4, 0.6)
        landing = wardrobe.state_length("pemby", "title")
        with canvas.at(_CENTRE[0], 345, 0.64):
            if time < landing:
                draw_character(canvas, "pemby", "title", time)
            else:
                mouth = self._mouth() if time < cue.words[-1].end else ""
                draw_character(canvas, "pemby", "dance", time - landing, mouth)
        with canvas.at(_CENTRE[0], 210):
            _sparkles(canvas, "star", 200, _share(time - landing, 1.6))
        size = 124
        left = _CENTRE[0] - canvas.ems(name) * size / 2
        for index, letter in enumerate(name):
            width, age = canvas.ems(letter) * size, time - 0.8 - 0.08 * index
            with canvas.at(left + width / 2, 425 - 18 * _hop(age - 1.6), _pop(age)):
                canvas.text(letter, 0, 0, size, COLOURS[index % len(COLOURS)], "card")
            left += width
