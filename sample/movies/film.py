"""Makes the file of one movie: frames piped into the encoder, with the voice over the band."""

import contextlib
import math
import subprocess
from pathlib import Path

from sample import clips
from sample.movies import music, timeline
from sample.movies.frames import Painter
from sample.movies.scripts import Script
from sample.movies.wardrobe import FRAME
from tools.assets.cache import AssetError

FFMPEG = ("ffmpeg", "-v", "error", "-nostdin", "-y", "-filter_threads", "1", "-filter_complex_threads", "1")
_FRAME_RATE = 15
_INTRO_FRAME_RATE = 30
_KEY_FRAME_GAP = 5  # Seconds; a seek decodes up to this much.
_BAND_DECIBELS = {"song": -6, "chant": -6, "intro": -3, "story": -15, "cards": -17}
_FADE_OUT = 0.7  # Seconds.
_PIPE_BYTES = 1 << 20  # With the usual size, much of the time goes on waking the encoder.
_VIDEO = (
    "-c:v libx264 -preset superfast -mbtree 1 -rc-lookahead 8 -crf 30 -maxrate 200k -bufsize 800k "
    "-pix_fmt yuv420p -colorspace smpte170m -threads 1"
)
_AUDIO = "-c:a aac -aac_coder fast -b:a 40k"


def raw_frames(size: tuple[int, int]) -> list[str]:
    """The options with which ffmpeg reads the pixels of canvases from its input."""
    return ["-f", "rawvideo", "-pix_fmt", "bgr0", "-s", "{}x{}".format(*size), "-i", "-"]


def band_of(script: Script) -> Path:
    if script.style == "song":
        return music.band(script.tune, math.ceil(len(script.shots[1:-1]) / len(script.tune.lines)))
    return music.band(script.tune, 0 if script.style == "intro" else 2)


def shoot(script: Script, target: Path) -> None:
    """Every speech of the script must have been recorded. `target` lies in a scratch folder."""
    times = timeline.lay_out(script)
    rate = _INTRO_FRAME_RATE if script.style == "intro" else _FRAME_RATE
    frames = round(times.length * rate)
    voice = target.with_name("voice.wav")
    clips.write(voice, times.voice + clips.silence(frames / rate - len(times.voice) / clips.RATE))
    mix = (
        f"[2]aresample={clips.RATE},volume={_BAND_DECIBELS[script.style]}dB,apad[band];"
        "[1][band]amix=duration=first:normalize=0,alimiter=limit=0.8:level=0,"
        f"afade=out:st={times.length - _FADE_OUT}:d={_FADE_OUT}[mix]"
    )
    inputs = ["-r", str(rate), *raw_frames(FRAME), "-i", voice, "-i", band_of(script), "-filter_complex", mix]
    inputs += ["-map", "0:v", "-map", "[mix]"]
    output = [*_VIDEO.split(), "-g", str(_KEY_FRAME_GAP * rate), *_AUDIO.split(), "-movflags", "+faststart", target]
    painter = Painter(script, times, 1 / rate)
    pipes = {"stdin": subprocess.PIPE, "stderr": subprocess.PIPE, "pipesize": _PIPE_BYTES}
    encoder = subprocess.Popen([*FFMPEG, *inputs, *output], **pipes)
    try:
        with contextlib.suppress(BrokenPipeError):  # The encoder's complaint says more.
            for frame in range(frames):
                painter.paint(frame / rate)
                encoder.stdin.write(painter.canvas.pixels)
    finally:
        complaint = encoder.communicate()[1]
    if encoder.returncode != 0:
        raise AssetError(f"ffmpeg failed: {complaint.decode(errors='replace').strip()}")
