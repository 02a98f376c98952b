"""Sings a line, a syllable to a note. Each syllable is cut from its whole word, spoken level at the note's pitch."""

import functools
import math
import os
import tempfile
import wave
from array import array
from pathlib import Path
from typing import NamedTuple

from sample import clips
from tools.assets.cache import AssetError, run_tool

LEAD = 0.14  # Seconds by which consonants may come before their beat; it is the vowel that keeps time.
_RATE = 16000  # The voice's own.
_BREATH = 0.09  # Seconds left before the next note, for its consonants.
_HELD_BEATS = 1.6
_LONGEST_STRETCH = 4.0
_FADE = 0.015  # Seconds.
_LOUDNESS = 4300  # The root mean square of a note.
_LOUDEST = 27000
# Words that the voice gets wrong when they stand alone.
_RESPELLINGS = {"a": "uh", "A": "eigh", "to": "too", "read": "reed", "brr": "burr", "yoyo": "yo yo", "aglow": "uh glow"}


class _Syllable(NamedTuple):
    start: float
    vowel: float
    end: float


class SungLine(NamedTuple):
    samples: array  # They begin LEAD before the first beat.
    spans: list[tuple[float, float]]  # Of each word, in seconds from the first beat.


def _say(word: str, target: Path | str, **settings: float) -> list[_Syllable]:
    options = [item for name, value in settings.items() for item in ("--setf", f"{name}={value}")]
    report = run_tool(["flite", "-voice", "slt", *options, "-psdur", "-t", word, "-o", target]).decode()
    phones, times = zip(*(item.split(":") for item in report.split()))
    starts = [0.0, *map(float, times)]
    vowels = [index for index, phone in enumerate(phones) if phone[0] in "aeiou"]
    if not vowels:
        raise AssetError(f"the voice cannot sing '{word}'")
    # Of the consonants between two vowels, the last goes with the second.
    cuts = [1, *(max(before + 1, vowel - 1) for before, vowel in zip(vowels, vowels[1:])), len(phones) - 1]
    return [_Syllable(starts[first], starts[vowel], starts[end]) for first, vowel, end in zip(cuts, vowels, cuts[1:])]


@functools.cache
def _syllables(word: str) -> list[_Syllable]:
    return _say(word, os.devnull, duration_stretch=1)


def _note(word: str, index: int, pitch: float, seconds: float, scratch: Path) -> list[float]:
    """The syllable `index` of `word`, with its vowel LEAD after the start."""
    spoken = _syllables(word)[index]
    stretch = min(_LONGEST_STRETCH, seconds / (spoken.end - spoken.vowel))
    level = {"int_f0_target_mean": pitch, "int_f0_target_stddev": 0}
    sung = _say(word, scratch, duration_stretch=stretch, **level)[index]
    with wave.open(str(scratch)) as file:
        whole = array("h", file.readframes(file.getnframes()))
    start = max(sung.start, sung.vowel - LEAD)
    cut = whole[round(start * _RATE) : round(sung.end * _RATE)]
    gain = min(_LOUDNESS * math.sqrt(len(cut)) / math.hypot(*cut), _LOUDEST / max(map(abs, cut)))
    fade = _FADE * _RATE
    shaped = [sample * gain * min(1, at / fade, (len(cut) - at) / fade) for at, sample in enumerate(cut)]
    return [0.0] * round((LEAD - (sung.vowel - start)) * _RATE) + shaped


def rhythm(syllables: int, notes: int) -> list[tuple[float, int]]:
    """The beat and the note of each syllable. Extra ones halve the first beats; a short line skips to its last note."""
    extra = syllables - notes
    if extra >= notes:
        raise AssetError(f"a line of a song has at most {2 * notes - 1} syllables")
    steps = [(note + half, note) for note in range(notes - 1) for half in ((0, 0.5) if note < extra else (0,))]
    return steps[: syllables - 1] + [(min(syllables, notes) - 1, notes - 1)]


def sing(text: str, pitches: list[float], beat: float) -> SungLine:
    words = [_RESPELLINGS.get(word, word) for word in (token.strip(",.!?") for token in text.split())]
    syllables = [(at, index) for at, word in enumerate(words) for index in range(len(_syllables(word)))]
    steps = rhythm(len(syllables), len(pitches))
    ends = [start for start, _ in steps[1:]] + [steps[-1][0] + _HELD_BEATS]
    mix = [0.0] * round((ends[-1] * beat + 2 * LEAD) * _RATE)
    spans: dict[int, tuple[float, float]] = {}
    with tempfile.TemporaryDirectory() as folder:
        scratch = Path(folder, "note.wav")
        for (word, index), (start, note), end in zip(syllables, steps, ends):
            samples = _note(words[word], index, pitches[note], (end - start) * beat - _BREATH, scratch)
            at = round(start * beat * _RATE)
            mix[at : at + len(samples)] = map(float.__add__, mix[at : at + len(samples)], samples)
            spans[word] = (spans[word][0] if index else start * beat, end * beat)
        with wave.open(str(scratch), "wb") as file:
            file.setparams((1, 2, _RATE, 0, "NONE", ""))
            file.writeframes(array("h", (round(max(-_LOUDEST, min(_LOUDEST, sample))) for sample in mix)))
        return SungLine(clips.decode(scratch), list(spans.values()))
