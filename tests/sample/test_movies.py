"""The movies: that the whole course has scripts, that the voice keeps pitch and beat, and that a file comes out."""

import json
import operator
import tempfile
import unittest
from array import array
from pathlib import Path

from sample import clips
from sample.movies import film, scripts, singer, timeline
from sample.movies.build import movie_list
from sample.parser import read_curriculum
from tools.assets.cache import AssetError, run_tool

MOVIES = movie_list(read_curriculum())


def pitch_at(samples: array, time: float) -> float:
    """By autocorrelation, between 170 and 400 Hz."""
    start, size = round(time * clips.RATE), 1200
    window = samples[start : start + size]
    lags = range(clips.RATE // 400, clips.RATE // 170)
    return clips.RATE / max(lags, key=lambda lag: sum(map(operator.mul, window, window[lag:])))


class MoviesTest(unittest.TestCase):
    def test_every_movie_teaches_with_pictures(self) -> None:
        for name, script in MOVIES.items():
            with self.subTest(name):
                self.assertGreaterEqual(len(script.shots[1:-1]), 2)
                self.assertTrue(all(shot.words and shot.phrases for shot in script.shots[1:-1]))

    def test_the_vacation_lists_find_their_movies(self) -> None:
        wanted = {f"B{book}L1_{kind}.mp4" for book in (1, 2, 3, 4, 5, 7, 8, 9, 10) for kind in ("song", "chant")}
        self.assertLessEqual(wanted, MOVIES.keys())

    def test_a_line_is_sung_a_syllable_to_a_note(self) -> None:
        pitches, beat = [196, 220, 247, 262, 294, 330, 196], 0.55
        line = singer.sing("Yellow lion, are you mine?", pitches, beat)
        self.assertEqual([round(start / beat) for start, _ in line.spans], [0, 2, 4, 5, 6])
        for note, pitch in enumerate(pitches):
            self.assertAlmostEqual(pitch_at(line.samples, singer.LEAD + note * beat + 0.1) / pitch, 1, delta=0.03)

    def test_lines_of_other_lengths_still_end_on_the_last_note(self) -> None:
        self.assertEqual(singer.rhythm(4, 3), [(0, 0), (0.5, 0), (1, 1), (2, 2)])
        self.assertEqual(singer.rhythm(2, 3), [(0, 0), (1, 2)])
        self.assertRaises(AssetError, singer.rhythm, 6, 3)

    def test_a_chant_keeps_the_beat_from_line_to_line(self) -> None:
        script = MOVIES["B1L1_chant.mp4"]
        for cue in timeline.lay_out(script).cues[1:-1]:
            beats = [word.start / script.tune.beat for word in cue.words]
            self.assertEqual(round(beats[0]) % 4, 0)
            self.assertLess(max(abs(beat - round(beat)) for beat in beats), 0.1)

    def test_the_intro_is_a_movie_that_can_be_streamed(self) -> None:
        with tempfile.TemporaryDirectory() as scratch:
            target = Path(scratch, "intro.mp4")
            film.shoot(scripts.INTRO, target)
            video, audio = json.loads(run_tool(["ffprobe", "-show_streams", "-of", "json", target]))["streams"]
            data = target.read_bytes()
        self.assertEqual((video["codec_name"], video["width"], audio["codec_name"]), ("h264", 960, "aac"))
        self.assertAlmostEqual(float(audio["duration"]), float(video["duration"]), delta=0.05)
        self.assertLess(data.index(b"moov"), data.index(b"mdat"))
