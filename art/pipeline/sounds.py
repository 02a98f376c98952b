"""Makes the music and the effects from ABC tunes and sox recipes, and brings them all to even levels."""

import math
import operator
import re
from array import array
from collections.abc import Callable, Iterator
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

from art.pipeline import tunes
from art.pipeline.sources import blaming
from art.pipeline.tunes import SAMPLE_RATE
from tools.assets.cache import REPO_ROOT, AssetError, OutputFolder, cached, digest, run_tool

ART = REPO_ROOT / "art"

# Decibels below full scale.
MUSIC_LEVEL = -31.0  # On average, which leaves speech well above it.
EFFECT_LEVEL = -13.0  # In its loudest moment.
CEILING = -1.5
SILENCE = -70.0  # A source this faint is a mistake, which turning it up would hide.
TAIL_BELOW_PEAK = -50.0

MOMENT_SECONDS = 0.05
LOOP_SECONDS = (20, 35)
JINGLE_FADE = 0.35  # The share of its length over which a jingle dies away.
EDGE_FADE_SECONDS = 0.004  # Keeps the cut from clicking.
OGG_QUALITY = "3"

RAW = ("-t", "f32", "-r", str(SAMPLE_RATE))


class Sound(NamedTuple):
    name: str  # Its path under sounds/, without the suffix.
    suffix: str
    origin: str  # For errors.
    source: str
    make: Callable[[str, Path], None]


def _decibels(amplitude: float) -> float:
    return 20 * math.log10(max(amplitude, 1e-9))


def _peak(samples: "array[float]") -> float:
    return max(max(samples, default=0), -min(samples, default=0))


def _moment_powers(samples: "array[float]", channels: int) -> list[float]:
    size = round(MOMENT_SECONDS * SAMPLE_RATE) * channels
    return [math.hypot(*samples[at : at + size]) ** 2 / size for at in range(0, len(samples), size)]


def _gain(samples: "array[float]", power: float, level: float) -> str:
    """The decibels that bring `power` to `level`, or as near as the ceiling lets it."""
    loudness = _decibels(math.sqrt(power))
    if loudness < SILENCE:
        raise AssetError("it is silent")
    return f"{min(level - loudness, CEILING - _decibels(_peak(samples))):.2f}"


def _write_effect(samples: "array[float]", level: float, out: Path) -> None:
    gain = _gain(samples, max(_moment_powers(samples, 1), default=0), level)
    floor = _peak(samples) * 10 ** (TAIL_BELOW_PEAK / 20)
    end = next(at for at in reversed(range(len(samples))) if abs(samples[at]) > floor) + 1
    shaping = ["gain", gain, "fade", "t", "0", f"{end}s", str(EDGE_FADE_SECONDS)]
    run_tool(["sox", "-D", *RAW, "-c", "1", "-", "-b", "16", out, *shaping], samples[:end].tobytes())


def make_music(abc: str, out: Path) -> None:
    samples, seconds = tunes.perform(abc, out.parent)
    if not LOOP_SECONDS[0] <= seconds <= LOOP_SECONDS[1]:
        raise AssetError(f"it lasts {seconds:.1f} s; music lasts {LOOP_SECONDS[0]} to {LOOP_SECONDS[1]} s")
    end = 2 * round(seconds * SAMPLE_RATE)
    # What rings on after the last bar sounds over the first, as it would if the band played the tune again.
    loop, tail = samples[:end], samples[end:]
    loop[: len(tail)] = array("f", map(operator.add, loop, tail))
    powers = _moment_powers(loop, 2)
    gain = _gain(loop, sum(powers) / len(powers), MUSIC_LEVEL)
    run_tool(["sox", "-R", *RAW, "-c", "2", "-", "-C", OGG_QUALITY, out, "gain", gain], loop.tobytes())


def make_jingle(abc: str, out: Path) -> None:
    samples, seconds = tunes.perform(abc, out.parent)
    shaping = ["remix", "-", "fade", "h", "0", f"{seconds:.4f}", f"{seconds * JINGLE_FADE:.4f}"]
    mono = run_tool(["sox", *RAW, "-c", "2", "-", *RAW, "-", *shaping], samples.tobytes())
    _write_effect(array("f", mono), EFFECT_LEVEL, out)


def make_recipe(recipe: str, out: Path) -> None:
    """`recipe` is the decibels by which it is softer than other effects, then layers for sox's synth joined by `+`."""
    softer, _, layers = recipe.partition(" ")
    if not softer.isdigit() or not layers:
        raise AssetError("expected a name, a whole number of decibels and sox effects")
    mix = array("f")
    for layer in layers.split(" + "):
        if not re.match(r"\d*\.?\d*[1-9]", layer):  # Without one, sox would play for ever.
            raise AssetError(f"the layer '{layer}' does not begin with its length in seconds")
        command = ["sox", "-R", "-r", str(SAMPLE_RATE), "-n", *RAW, "-c", "1", "-", "synth", *layer.split()]
        samples = array("f", run_tool(command))
        if _peak(samples) >= 1:
            raise AssetError(f"the layer '{layer}' clips; give it a vol below 1")
        mix.extend([0.0] * (len(samples) - len(mix)))
        mix[: len(samples)] = array("f", map(operator.add, mix, samples))
    headroom = 1 / max(1.0, _peak(mix))
    _write_effect(array("f", (sample * headroom for sample in mix)), EFFECT_LEVEL - int(softer), out)


def find_sounds(root: Path) -> Iterator[Sound]:
    for file in sorted(root.rglob("*.abc")):
        path = file.relative_to(root)
        suffix, make = (".ogg", make_music) if path.parent.name == "music" else (".wav", make_jingle)
        yield Sound(str(path.with_suffix("")), suffix, f"art/{path}", file.read_text(), make)
    for file in sorted(root.rglob("effects/*.txt")):
        path = file.relative_to(root)
        for number, line in enumerate(file.read_text().splitlines(), 1):
            if words := line.partition("#")[0].split():
                name, recipe = str(path.parent / words[0]), " ".join(words[1:])
                yield Sound(name, ".wav", f"art/{path}:{number}", recipe, make_recipe)


def _made(sound: Sound) -> Path:
    key = digest(Path(__file__), Path(tunes.__file__), sound.make.__name__, sound.source)
    with blaming(sound.origin):
        return cached("sounds", key, sound.suffix, lambda out: sound.make(sound.source, out))


def build(out: Path, jobs: int) -> None:
    sounds: dict[str, Sound] = {}
    for sound in find_sounds(ART):
        if (first := sounds.setdefault(sound.name, sound)) is not sound:
            raise AssetError(f"{sound.origin}: {sound.name} is already made by {first.origin}")
    folder = OutputFolder(out / "sounds")
    with ThreadPoolExecutor(jobs) as pool:
        for sound, file in zip(sounds.values(), pool.map(_made, sounds.values())):
            folder.put(sound.name + sound.suffix, file)
    folder.remove_stale()
