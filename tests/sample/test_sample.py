"""The sample builder: what it refuses, what it picks, and how it keeps the build folder."""

import math
import re
import shutil
import tempfile
import unittest
from array import array
from pathlib import Path
from unittest import mock

from sample import clips, media
from sample.layout import CONTENT_ROOT, lay_out
from sample.lessons import write_out
from sample.model import Curriculum, Refusal
from sample.outputs import Outputs
from sample.parser import CURRICULUM, read_curriculum
from sample.toolbox import rules
from sample.toolbox.sheet import Sheet
from tools.assets.cache import AssetError

HEAD = "title: Shop\nsubtitle: 가게\n"
ICON = "\nicon: quest/olympic/icon"


def tone(level: float, seconds: float = 0.5) -> array:
    wave = (level * math.sin(index / 10) for index in range(int(seconds * clips.RATE)))
    return array("h", (round(32767 * max(-1, min(1, sample))) for sample in wave))


class SampleTest(unittest.TestCase):
    def setUp(self) -> None:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(CURRICULUM, self.folder / "curriculum", ignore=shutil.ignore_patterns("games"))
        (self.folder / "curriculum/games").mkdir()

    def course(self, **games: str) -> Curriculum:
        """The real books, with only these games' lines."""
        for game, lines in games.items():
            (self.folder / f"curriculum/games/{game}.txt").write_text(HEAD + lines + ICON, encoding="utf-8")
        return read_curriculum(self.folder / "curriculum")

    def sheets(self, lines: str) -> list[Sheet]:
        course = self.course(Olympic=lines)
        return [write_out(course, lesson) for lesson in course.lessons]

    def listed(self, featured: str) -> list[str]:
        """The game, week and mode of the first book's lessons, when it features these games."""
        book = self.folder / "curriculum/level1/book01.txt"
        book.write_text(re.sub("featured:.*", f"featured: {featured}", book.read_text()))
        course = self.course()
        return [f"{lesson.game.name}{lesson.week}{lesson.mode}" for lesson in course.lessons_of(course.books[0])]

    def test_a_faulty_lesson_is_refused_by_its_line(self) -> None:
        for lines, refusal in {
            "L1B1W1 Word_To_Pic G cat dog unicorn": "3: 'unicorn' is not a word",
            "L1B1W1 Word_To_Pic G cat dog": "3: needs at least 3 words",
            "L1B1W1 Word_To_Pic G cat dog cat": "3: 'cat' and 'cat' are the same",
            "L1B1W1 Letter_To_Pic G cat dog key": "3: 'cat' and 'key' start with the same sound",
            "L1B1W1 Pic_To_Phonics G cat dog shirt": "3: 'shirt' does not start with",
            "L1B1W1 Sound_To_Pic G hen dog pen": "3: 'hen' and 'pen' are hard to tell apart",
            "L1B1W1 Word_To_Pic G answers=VIDEO": "3: answers must be one of",
            "L1B1W1 Word_To_Picture G": "3: 'Word_To_Picture' is not one of the variants",
            "L2B9W1 Word_To_Pic G": "3: the course has no book L2B9",
            "L1B1W1 Word_To_Pic": "3: expected: L<level>",
            "L1B1W1 Word_To_Pic G\nL1B1W1 Word_To_Pic G": "4: .* is on line 3 already",
            "word: owl owl colour=brown": "3: 'colour' is not one of the options",
        }.items():
            with self.subTest(lines), self.assertRaisesRegex(Refusal, rf"Olympic\.txt:{refusal}"):
                self.sheets(lines)

    def test_words_come_from_the_book_and_then_from_the_one_before(self) -> None:
        (sheet,) = self.sheets("L1B3W1 Word_To_Pic G")
        self.assertEqual([word.initial for word in sheet.pick(5, rules.distinct_initials)], list("ghide"))
        with self.assertRaisesRegex(Refusal, "needs 27 words"):
            sheet.pick(27, rules.distinct_initials)

    def test_a_book_lists_its_featured_games_first(self) -> None:
        self.course(A="L1B1W1 X G", B="L1B1W1 X M\nL1B1W2 X G\nL1B1W3 X G", **dict.fromkeys("CDE", "L1B1W4 X G"))
        self.assertEqual(self.listed("E B D C"), ["E4G", "B2G", "D4G", "C4G", "A1G", "B1M", "B3G"])

    def test_a_featured_game_that_the_child_could_not_open_is_refused(self) -> None:
        self.course(**dict.fromkeys("ABC", "L1B1W1 X G"), Teachers="L1B1W1 X M", Later="L1B2W1 X G")
        for featured, refusal in {
            "A B C Misspelt": "'Misspelt' is not a game",
            "A B C Teachers": "'Teachers' has no child's lesson in L1B1",
            "A B C Later": "'Later' has no child's lesson in L1B1",
            "A B C": "expected 4 different games",
            "A B C A": "expected 4 different games",
        }.items():
            with self.subTest(featured), self.assertRaisesRegex(Refusal, rf"book01\.txt:6: {refusal}"):
                self.listed(featured)

    def test_a_game_without_an_icon_is_refused(self) -> None:
        (self.folder / "curriculum/games/Cook.txt").write_text(HEAD, encoding="utf-8")
        with self.assertRaisesRegex(Refusal, r"Cook\.txt:1: 'icon' is missing"):
            self.course()

    def test_every_variant_of_the_real_course_has_a_childs_lesson(self) -> None:
        course = read_curriculum()
        sheets = [write_out(course, lesson) for lesson in course.lessons]
        offered = {(sheet.lesson.game.name, key) for sheet in sheets for key in sheet.variants}
        childs = [sheet for sheet in sheets if sheet.lesson.mode == "G"]
        played = {(sheet.lesson.game.name, key) for sheet in childs for key, own in sheet.variants.items() if own}
        self.assertEqual(offered, played)
        self.assertEqual({game for game, _ in played}, {game.name for game in course.games})

    def test_two_different_files_of_one_name_are_refused(self) -> None:
        first, second = self.sheets("L1B1W1 Word_To_Pic G cat dog bus\nL1B1W2 Word_To_Pic G")
        second.add("word", "cat", media.Picture("cat", icon="tiger"))
        with self.assertRaisesRegex(AssetError, rf"txt:4: {CONTENT_ROOT}/L1B1/Images/cat.png differs .*txt:3"):
            lay_out(read_curriculum(), [first, second])

    def test_a_build_writes_what_changed_and_removes_only_its_own_stale_files(self) -> None:
        def build(remove_stale: bool = True, **files: str) -> int:
            outputs = Outputs()
            for name, text in files.items():
                outputs.add(f"files/{name}", text)
            return outputs.write(self.folder, 1, remove_stale)

        self.assertEqual(build(kept="1", changed="1", lost="1", stale="1"), 4)
        (self.folder / "files/lost").unlink()
        (self.folder / "files/foreign").write_text("0")
        self.assertEqual(build(remove_stale=False, changed="2"), 1)
        self.assertTrue((self.folder / "files/stale").exists())
        self.assertEqual(build(kept="1", changed="2", lost="1"), 1)
        left = {path.name: path.read_text() for path in (self.folder / "files").iterdir()}
        self.assertEqual(left, {"kept": "1", "changed": "2", "lost": "1", "foreign": "0"})

    def test_a_recording_takes_the_place_of_the_voice_and_is_trimmed(self) -> None:
        recording = self.folder / "test_tone.wav"
        clips.write(recording, clips.silence(1) + tone(0.05, seconds=3) + clips.silence(1))
        outputs = Outputs()
        outputs.add_media("Audios", media.Speech("test_tone", "cat"))
        with mock.patch.object(media, "files_in", return_value={recording.name: recording}):
            outputs.write(self.folder, 1, remove_stale=True)
        samples = clips.decode(self.folder / "Audios/test_tone.wav")
        self.assertAlmostEqual(len(samples) / clips.RATE, 3, delta=0.1)
        self.assertGreater(max(samples), 0.2 * 32767)

    def test_a_clip_of_a_bad_level_is_refused(self) -> None:
        for samples, fault in ((tone(0.001), "silent"), (tone(2), "clipped"), (tone(0.5, 0.01), "too short")):
            with self.subTest(fault), self.assertRaisesRegex(AssetError, fault):
                clips.finish("cat", samples)
