"""The tunes that the songs are sung to, and the band that plays under every movie."""

import math
from pathlib import Path
from typing import NamedTuple

from art.pipeline import tunes
from tools.assets.cache import cached, digest, run_tool

BAR = 4  # Beats.
LINE_BEATS = 8
LEAD_IN_BEATS = 8
_LOUDNESS = 0.1  # The root mean square of the band's file; each movie turns it down from there.
_TONIC = 196.0  # Hertz. The G below middle C keeps the tunes where the voice is clear.
_SEMITONES = (0, 2, 4, 5, 7, 9)
_NOTE_NAMES = "GABcde"
_VERSION = digest(Path(tunes.__file__))

_SKIPPING = "dddddddd 36 70 37 70 36 70 37 70 70 40 60 40 64 40 60 46"
_MARCHING = "d2d2d2dd 36 38 36 38 38 70 46 64 46 36"
_CLAPPING = "dddddddd 36 42 39 42 36 36 39 42 110 50 84 50 104 70 84 56"


class Tune(NamedTuple):
    tempo: int  # Beats a minute.
    lead: int  # General MIDI programs.
    chords: int
    drums: str
    lines: tuple[str, ...]  # Seven degrees of the scale, the last held for two beats; then a chord to each half bar.

    @property
    def beat(self) -> float:
        return 60 / self.tempo

    def pitches(self, line: int) -> list[float]:
        degrees = self.lines[line % len(self.lines)].split()[0]
        return [_TONIC * 2 ** (_SEMITONES[int(degree) - 1] / 12) for degree in degrees]


SONGS = (
    Tune(108, 12, 24, _SKIPPING, ("1355665 G G C G", "4433232 C G D D", "1355665 G G C G", "4231221 Am G D G")),
    Tune(112, 73, 0, _MARCHING, ("5353432 G G C D", "4242321 D7 D7 G G", "3345665 G G C G", "6453221 C G D G")),
    Tune(104, 11, 25, _SKIPPING, ("3213565 G G G G", "6546532 C C G D", "3213456 G G C C", "5342321 G D7 D7 G")),
)
LULLABY = Tune(92, 10, 46, "", ("3531232 G G D D", "2422343 D7 D7 G G", "3565432 G C Am D", "1324321 G D7 D7 G"))
GROOVE = Tune(104, 12, 4, _CLAPPING, ("zzzzzzz G G G G", "zzzzzzz C C D D") * 3 + ("1135531 G G D G",))
JINGLE = Tune(160, 9, 46, "", ("1353568 G G D G",))


def _bars(line: str) -> str:
    degrees, *chords = line.split()
    notes = [{"z": "z", "8": "g"}.get(degree) or _NOTE_NAMES[int(degree) - 1] for degree in degrees]
    halves = [notes[0] + notes[1], notes[2] + notes[3], notes[4] + notes[5], notes[6] + "2"]
    return '"{}"{} "{}"{}|"{}"{} "{}"{}|'.format(*(item for half in zip(chords, halves) for item in half))


def _abc(tune: Tune, verses: int) -> str:
    """The last line as a lead-in, the verses, and a closing bar."""
    settings = [f"program {tune.lead}", f"chordprog {tune.chords}", "bassprog 32", "gchord fcfc", "beat 84 78 72 1"]
    settings += ["chordvol 62", "bassvol 84"] + ([f"drum {tune.drums}", "drumon"] if tune.drums else [])
    head = ["X:1", "M:4/4", "L:1/4", f"Q:1/4={tune.tempo}", "K:G", *(f"%%MIDI {setting}" for setting in settings)]
    closing = ["%%MIDI drumoff", "%%MIDI gchordoff", "G/B/d/g/ [GBdg]2|"]
    return "\n".join([*head, *map(_bars, tune.lines[-1:] + tune.lines * verses), *closing, ""])


def band(tune: Tune, verses: int) -> Path:
    """A mono recording of `tune`."""
    abc = _abc(tune, verses)

    def record(target: Path) -> None:
        samples = tunes.perform(abc, target.parent).samples
        gain = _LOUDNESS / math.sqrt(math.hypot(*samples) ** 2 / len(samples))
        raw = ["-t", "f32", "-r", str(tunes.SAMPLE_RATE), "-c", "2", "-"]
        run_tool(["sox", "-D", *raw, "-b", "16", "-c", "1", target, "vol", str(gain)], samples.tobytes())

    return cached("sample-bands", digest(_VERSION, abc, _LOUDNESS), ".wav", record)
