"""The local server's folder: what goes into which pack, when versions change, and what the catalogue lists."""

import json
import shutil
import tempfile
import unittest
import zipfile
from pathlib import Path

from sample import names
from sample.catalogue import catalogue
from sample.layout import CONTENT_ROOT
from sample.parser import read_curriculum
from sample.publish import SERVER_FOLDER, publish
from tools.assets.cache import write_if_changed

COURSE = read_curriculum()


class PublishTest(unittest.TestCase):
    def setUp(self) -> None:
        self.out = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content = self.out / CONTENT_ROOT
        self.public = self.out / SERVER_FOLDER / "public"
        for name in ("Audios/a.wav", "L1B11/JSON/x.json", "L2B1/Images/cat.png", "Thumbnails/L2B01.jpg", "L1B1/.half"):
            write_if_changed(self.content / name, name)

    def pack(self, level: str) -> Path:
        return self.public / f"backend/upload/pembynook/PembyNookL{level}.zip"

    def test_a_pack_holds_its_levels_files_and_the_shared_ones(self) -> None:
        publish(COURSE, self.out)
        for level, own in {
            "1": ["BookLevelData.json", "L1B11/JSON/x.json"],
            "2": ["BookLevelData.json", "L2B1/Images/cat.png", "Thumbnails/L2B01.jpg"],
            "R": [],
        }.items():
            with self.subTest(level), zipfile.ZipFile(self.pack(level)) as pack:
                self.assertEqual(pack.namelist(), ["Audios/a.wav", *own])

    def test_a_pack_and_its_version_change_with_its_content_alone(self) -> None:
        first = publish(COURSE, self.out)
        packed, inode = self.pack("1").read_bytes(), self.pack("1").stat().st_ino
        (self.content / "L1B11/JSON/x.json").touch()
        (self.content / "L2B1/Images/cat.png").write_text("another cat")
        second = publish(COURSE, self.out)
        self.assertEqual([level for level in first if first[level] != second[level]], ["2"])
        self.assertEqual(self.pack("1").stat().st_ino, inode)
        record = json.loads((self.public / "backend/data/pembynook/VerConfig2.json").read_text())
        self.assertEqual(record["UISResult"][0]["message"], second["2"])
        with zipfile.ZipFile(self.pack("2")) as pack:
            self.assertEqual(pack.read("L2B1/Images/cat.png"), b"another cat")

        shutil.rmtree(self.public)
        self.assertEqual(publish(COURSE, self.out), second)
        self.assertEqual(self.pack("1").read_bytes(), packed)

    def test_the_streams_follow_the_built_movies(self) -> None:
        movie, stream = self.out / names.VIDEOS / "a.mp4", self.public / "data/videosnook/a.mp4"
        for take in ("first", "second"):
            write_if_changed(movie, take)
            publish(COURSE, self.out)
            self.assertEqual(stream.read_text(), take)
        movie.unlink()
        publish(COURSE, self.out)
        self.assertFalse(stream.exists())

    def test_the_catalogue_launches_each_lesson_and_orders_the_featured_first(self) -> None:
        contents = sorted(catalogue(COURSE)["contents"], key=lambda record: int(record["contents_seq"]))
        self.assertEqual(len({record["contents_seq"] for record in contents}), len(contents))
        listed = [record["text_1"].split(",") for record in contents if record["contents_type_code"] == "NOOKGAME"]
        lessons = [lesson for book in COURSE.books for lesson in COURSE.lessons_of(book)]
        self.assertEqual(listed, [[lesson.scene, f"{lesson.game.name}_T", lesson.scene] for lesson in lessons])
