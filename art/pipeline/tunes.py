"""Plays ABC tunes on General MIDI instruments."""

import re
import struct
from array import array
from collections.abc import Iterator
from pathlib import Path
from typing import NamedTuple

from tools.assets.cache import AssetError, run_tool

SAMPLE_RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
SYNTH_SETTINGS = (
    "synth.dynamic-sample-loading=1",  # Unpacking every instrument would take longer than playing the tune.
    "synth.chorus.active=0",
    "synth.reverb.room-size=0.4",
)
_META, _TEMPO = 0xFF, 0x51
_ONE_BYTE_MESSAGES = (0xC0, 0xD0)


class Performance(NamedTuple):
    samples: "array[float]"  # Stereo, interleaved. The last notes ring on past the written end.
    seconds: float  # As written, closing rests included.


def _variable_number(data: Iterator[int]) -> int:
    value = 0
    for byte in data:
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            break
    return value


def _read_track(track: bytes) -> tuple[int, set[int]]:
    """Its length in ticks, and its tempos in microseconds a beat. abc2midi spells out every message's status."""
    ticks, tempos = 0, set()
    data = iter(track)
    while True:
        ticks += _variable_number(data)
        status = next(data, None)
        if status is None:
            return ticks, tempos
        kind = next(data)
        if status == _META:
            body = bytes(next(data) for _ in range(_variable_number(data)))
            if kind == _TEMPO:
                tempos.add(int.from_bytes(body, "big"))
        elif status & 0xF0 not in _ONE_BYTE_MESSAGES:
            next(data)


def _written_seconds(midi: bytes) -> float:
    _, _, _, count, ticks_a_beat = struct.unpack_from(">4sIHHH", midi)
    tracks, at = [], 14
    for _ in range(count):
        (size,) = struct.unpack_from(">I", midi, at + 4)
        tracks.append(_read_track(midi[at + 8 : at + 8 + size]))
        at += 8 + size
    tempos = set().union(*(tempos for _, tempos in tracks))
    if len(tempos) != 1:
        raise AssetError("a tune keeps one tempo")
    # abc2midi lets each track run on for a few ticks, always less than a thirty-second note.
    beats = max(ticks for ticks, _ in tracks) * 8 // ticks_a_beat / 8
    return beats * tempos.pop() / 1e6


def perform(abc: str, scratch: Path) -> Performance:
    if not SOUND_FONT.is_file():
        raise AssetError(f"{SOUND_FONT} is missing; it comes with the package musescore-general-soundfont-small")
    score, midi, raw = (scratch / name for name in ("tune.abc", "tune.mid", "tune.raw"))
    score.write_text(abc)
    # It reports success even for a bar of the wrong length.
    report = run_tool(["abc2midi", score, "-o", midi]).decode(errors="replace")
    if complaint := re.search(r"^(Error|Warning).*", report, re.MULTILINE):
        raise AssetError(complaint[0])
    settings = [word for setting in SYNTH_SETTINGS for word in ("-o", setting)]
    output = ["-r", str(SAMPLE_RATE), "-T", "raw", "-O", "float", "-F", raw]
    run_tool(["fluidsynth", "-niq", *settings, *output, SOUND_FONT, midi])
    return Performance(array("f", raw.read_bytes()), _written_seconds(midi.read_bytes()))
