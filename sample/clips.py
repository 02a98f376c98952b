"""Sound samples as the lessons keep them: mono, 16 bits, trimmed, checked and of one loudness."""

import math
import wave
from array import array
from pathlib import Path

from tools.assets.cache import AssetError, run_tool

RATE = 22050
_FULL_SCALE = 32767
_LOUDNESS = 0.15 * _FULL_SCALE  # The root mean square aimed at...
_HEADROOM = 0.89 * _FULL_SCALE  # ...unless the peak would pass this.
_SILENT_PEAK = 0.005 * _FULL_SCALE
_CLIPPED_SHARE = 0.002  # Of the samples at full scale.
_TRIM_LEVEL = 0.01  # Of the peak.
_SHORTEST = 0.04  # Seconds.
_FADE = 0.008  # Seconds.
_PAD = 0.03  # Seconds.


def decode(source: Path | str, *effects: str) -> array:
    """The samples of a sound file after sox's `effects`."""
    form = ["-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r", str(RATE)]
    return array("h", run_tool(["sox", "-D", "-R", source, *form, "-", *effects]))


def silence(seconds: float) -> array:
    return array("h", [0]) * round(seconds * RATE)


def finish(name: str, samples: array) -> array:
    """Trims and levels a clip. Its level is checked first, as levelling would hide both silence and clipping."""
    peak = max(map(abs, samples), default=0)
    if peak < _SILENT_PEAK:
        raise AssetError(f"the sound '{name}' is silent")
    if sum(abs(sample) >= _FULL_SCALE for sample in samples) > _CLIPPED_SHARE * len(samples):
        raise AssetError(f"the sound '{name}' is clipped")
    heard = [index for index, sample in enumerate(samples) if abs(sample) >= _TRIM_LEVEL * peak]
    kept = samples[heard[0] : heard[-1] + 1]
    if len(kept) < _SHORTEST * RATE:
        raise AssetError(f"the sound '{name}' is too short to hear")
    gain = min(_HEADROOM / peak, _LOUDNESS / math.sqrt(sum(sample * sample for sample in kept) / len(kept)))
    fade = _FADE * RATE
    levelled = (round(sample * gain * min(1, i / fade, (len(kept) - i) / fade)) for i, sample in enumerate(kept))
    return silence(_PAD) + array("h", levelled) + silence(_PAD)


def write(path: Path, samples: array) -> None:
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(samples.tobytes())
