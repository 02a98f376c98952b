"""The sound stage: lengths, levels and the sources that it refuses."""

import tempfile
import unittest
import wave
from array import array
from pathlib import Path

from art.pipeline import sounds
from tools.assets.cache import AssetError

HEADER = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 19\n"


class SoundsTest(unittest.TestCase):
    def setUp(self) -> None:
        self.out = Path(self.enterContext(tempfile.TemporaryDirectory())) / "out.wav"

    def made(self) -> "array[int]":
        with wave.open(str(self.out)) as file:
            return array("h", file.readframes(file.getnframes()))

    def test_faint_and_loud_recipes_come_out_alike_without_their_silent_tails(self) -> None:
        for volume in ("0.01", "0.9"):
            sounds.make_recipe(f"0 0.2 sine 440 vol {volume} pad 0 1", self.out)
            self.assertAlmostEqual(len(self.made()) / sounds.SAMPLE_RATE, 0.2, delta=0.01)
            self.assertAlmostEqual(max(self.made()) / 32768, 0.317, delta=0.005)  # The peak of a sine at -13 dB RMS.

    def test_a_loop_lasts_exactly_its_bars_and_its_end_rings_into_its_start(self) -> None:
        loop = self.out.with_suffix(".ogg")
        sounds.make_music(HEADER + "z4|" + "CEGc|" * 9 + "\n", loop)
        samples = array("h", sounds.run_tool(["sox", loop, "-t", "s16", "-"]))
        self.assertEqual(len(samples), 20 * sounds.SAMPLE_RATE * 2)
        self.assertGreater(max(samples[:1000]), max(samples[-1000:]) / 4)

    def test_faulty_sources_are_refused(self) -> None:
        for make, source, complaint in (
            (sounds.make_recipe, "0 0.2 sine 440 vol 0", "silent"),
            (sounds.make_recipe, "0 0.2 sine 440 vol 2", "clips"),
            (sounds.make_recipe, "0 sine 440", "length"),
            (sounds.make_jingle, HEADER + "CEGc|CEG|CEGc|\n", "Bar"),
            (sounds.make_music, HEADER + "CEGc|\n", "lasts 2.0 s"),
        ):
            with self.subTest(source), self.assertRaisesRegex(AssetError, complaint):
                make(source, self.out)
