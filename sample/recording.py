"""Turns sound descriptions into cached WAV files."""

import functools
import json
import math
import tempfile
from array import array
from collections.abc import Iterable
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sample import clips, voice
from sample.media import Sound, Speech, replacement
from tools.assets.cache import cached, digest, entry_path, write_if_changed

_KIND = "sample-sounds"
_VERSION = digest(Path(__file__), Path(clips.__file__), Path(voice.__file__))
_SMALLEST_BATCH = 8  # Fewer clips are not worth another synthesiser.
_SILENCE = 0.1  # Seconds.


def _own_file(sound: Sound) -> Path | None:
    return replacement(sound.name, ".wav", ".flac", ".ogg")


@functools.cache
def sound_key(sound: Sound) -> str:
    return digest(_VERSION, sound, _own_file(sound))


def _entry(sound: Sound) -> Path:
    return entry_path(_KIND, sound_key(sound), ".wav")


def _samples(sound: Sound, spoken: dict[Speech, array]) -> array:
    if own := _own_file(sound):
        return clips.finish(sound.name, clips.decode(own))
    if isinstance(sound, Speech):
        return clips.finish(sound.name, spoken[sound])
    if sound.effects:
        return clips.finish(sound.name, clips.decode("-n", *sound.effects.split()))
    return clips.silence(_SILENCE)


def _record(batch: list[Sound]) -> None:
    speeches = [sound for sound in batch if isinstance(sound, Speech) and not _own_file(sound)]
    with tempfile.TemporaryDirectory() as scratch:
        spoken = dict(zip(speeches, voice.speak(speeches, Path(scratch))))
        for index, speech in enumerate(speeches):
            spans = json.dumps(voice.word_spans(Path(scratch), index))
            write_if_changed(entry_path(_KIND, sound_key(speech), ".json"), spans)
    for sound in batch:
        cached(_KIND, sound_key(sound), ".wav", functools.partial(clips.write, samples=_samples(sound, spoken)))


def sound_files(sounds: Iterable[Sound], jobs: int) -> dict[Sound, Path]:
    files = {sound: _entry(sound) for sound in set(sounds)}
    missing = [sound for sound, file in files.items() if not file.exists()]
    workers = min(jobs, math.ceil(len(missing) / _SMALLEST_BATCH))
    with ThreadPoolExecutor(jobs) as pool:
        list(pool.map(_record, [missing[worker::workers] for worker in range(workers)]))
    return files


def word_spans(sound: Sound) -> list[tuple[float, float]]:
    """When the words of a sound that has been made start and end; nothing is known of someone's own recording."""
    spans = entry_path(_KIND, sound_key(sound), ".json")
    return [(start, end) for start, end in json.loads(spans.read_text())] if spans.exists() else []
