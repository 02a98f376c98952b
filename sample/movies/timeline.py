"""Lays a script out in time: the voice track, and when each shot and each captioned word comes."""

import math
import wave
from array import array
from dataclasses import dataclass, field
from typing import NamedTuple

from sample import clips, recording
from sample.movies import singer
from sample.movies.music import BAR, LEAD_IN_BEATS, LINE_BEATS
from sample.movies.scripts import Phrase, Script, Shot

# Seconds.
_TITLE_WAIT = 1.0
_INTRO_WAIT = 1.5
_INTRO_LENGTH = 4.0
_LOOK = 0.6  # From a shot's start to its first word.
_PHRASE_GAP = 0.35
_LINGER = 0.7
_THINK = 1.5
_REPEAT_SLACK = 0.7
_FAREWELL = 2.2
_EARLY = 0.25  # A shot on the beat comes this much before it, so that its words can be read in time.
_BEAT_SLACK = 0.08  # A clip's quiet ends may overlap the next beat's.
_ATTACK = 0.05  # From a clip's start to where it is heard.


class TimedWord(NamedTuple):
    text: str
    start: float
    end: float


class Cue(NamedTuple):
    shot: Shot
    start: float
    end: float
    words: list[TimedWord]


@dataclass
class Timeline:
    cues: list[Cue] = field(default_factory=list)
    voice: array = field(default_factory=lambda: array("h"))

    @property
    def length(self) -> float:
        return self.cues[-1].end if self.cues else 0

    def loudness(self, time: float, seconds: float) -> float:
        """The voice's root mean square, from 0 to 1."""
        window = self.voice[round(time * clips.RATE) : round((time + seconds) * clips.RATE)]
        return math.hypot(*window) / math.sqrt(len(window) or 1) / 2**15

    def add_cue(self, shot: Shot, end: float, words: list[TimedWord]) -> None:
        self.cues.append(Cue(shot, self.length, end, words))

    def add_sound(self, samples: array, time: float) -> None:
        """It cuts short whatever still sounds at `time`."""
        at = round(time * clips.RATE)
        self.voice[at:] = array("h", [0]) * (at - len(self.voice)) + samples

    def say(self, phrase: Phrase, time: float) -> list[TimedWord]:
        with wave.open(str(recording.sound_files([phrase.sound], 1)[phrase.sound])) as file:
            samples = array("h", file.readframes(file.getnframes()))
        self.add_sound(samples, time)
        texts, spans, seconds = phrase.text.split(), recording.word_spans(phrase.sound), len(samples) / clips.RATE
        if len(texts) == 1 or len(spans) != len(texts):
            spans = [(seconds * at / len(texts), seconds * (at + 1) / len(texts)) for at in range(len(texts))]
        return [TimedWord(text, time + start, time + end) for text, (start, end) in zip(texts, spans)]


def _speak(timeline: Timeline, shot: Shot, _index: int, _script: Script) -> None:
    time, words = timeline.length + _LOOK + (_THINK if shot.turn in ("answer", "guess") else 0), []
    for phrase in shot.phrases:
        words += timeline.say(phrase, time)
        time = words[-1].end + _PHRASE_GAP
    spoken = words[-1].end - words[0].start
    timeline.add_cue(shot, words[-1].end + _LINGER + (spoken + _REPEAT_SLACK if shot.turn == "repeat" else 0), words)


def _chant(timeline: Timeline, shot: Shot, _index: int, script: Script) -> None:
    beat, beats, words = script.tune.beat, 0, []
    for phrase in shot.phrases:
        said = timeline.say(phrase, timeline.length + _EARLY + beats * beat - _ATTACK)
        beats += max(1, math.ceil((said[-1].end - said[0].start - _BEAT_SLACK) / beat))
        words += said
    timeline.add_cue(shot, timeline.length + math.ceil(beats / BAR) * BAR * beat, words)


def _sing(timeline: Timeline, shot: Shot, index: int, script: Script) -> None:
    text, first_beat = shot.phrases[0].text, timeline.length + _EARLY
    samples, spans = singer.sing(text, script.tune.pitches(index), script.tune.beat)
    timeline.add_sound(samples, first_beat - singer.LEAD)
    words = [TimedWord(word, first_beat + start, first_beat + end) for word, (start, end) in zip(text.split(), spans)]
    timeline.add_cue(shot, timeline.length + LINE_BEATS * script.tune.beat, words)


_ON_THE_BEAT = {"song": _sing, "chant": _chant}


def lay_out(script: Script) -> Timeline:
    timeline, title = Timeline(), script.shots[0]
    if script.style == "intro":
        timeline.add_cue(title, _INTRO_LENGTH, timeline.say(title.phrases[0], _INTRO_WAIT))
        return timeline
    words = timeline.say(title.phrases[0], _TITLE_WAIT)
    lead_in = LEAD_IN_BEATS * script.tune.beat - _EARLY
    timeline.add_cue(title, lead_in if script.style in _ON_THE_BEAT else words[-1].end + 2 * _LINGER, words)
    for index, shot in enumerate(script.shots[1:-1]):
        _ON_THE_BEAT.get(script.style, _speak)(timeline, shot, index, script)
    farewell = script.shots[-1]
    timeline.add_cue(farewell, timeline.length + _FAREWELL, timeline.say(farewell.phrases[0], timeline.length + _LOOK))
    return timeline
