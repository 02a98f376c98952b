"""The art pipeline, from small sources to the files that the app loads."""

import json
import os
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from art.pipeline import build, pictures
from tools.assets.cache import AssetError, cached

SQUARE = '<rect width="100" height="100" fill="sun"/>'
PUPPET = """
  <g id="arm" data-pivot="0 0" data-parent="body" transform="translate(50 100) scale(-1 1)">
    <rect width="20" height="40"/>
  </g>
  <g id="body" data-pivot="100 150">
    <rect x="50" y="50" width="100" height="100"/>
    <g id="eyes_open" data-pivot="100 80"/>
    <g id="eyes_shut" data-pivot="100 80" data-hidden=""><rect width="200" height="10"/></g>
  </g>"""


def svg(body: str, attributes: str = 'width="100" height="100"') -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


def puppet(clips: str = "", skeleton: str = "", body: str = PUPPET) -> dict[str, str]:
    attributes = 'width="200" height="200" data-scale="1" data-pivot="100 200" data-rig="skeletons/s own"'
    return {"doll.svg": svg(body, attributes), "own.clips": clips, "skeletons/s.clips": skeleton}


class PipelineTest(unittest.TestCase):
    def setUp(self) -> None:
        scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(scratch / "cache")))
        self.art, self.out = scratch / "art", scratch / "out"

    def write(self, files: dict[str, str]) -> None:
        for name, text in files.items():
            (self.art / name).parent.mkdir(parents=True, exist_ok=True)
            (self.art / name).write_text(text)

    def index(self, files: dict[str, str]) -> dict[str, list[float]]:
        self.write(files)
        pictures.build(self.out, 2, self.art)
        rows = (line.split("\t") for line in (self.out / "pictures/index.tsv").read_text().splitlines())
        return {name: [round(float(field), 3) for field in fields] for name, *fields in rows}

    def rig(self, files: dict[str, str]) -> dict:
        self.index(files)
        return json.loads((self.out / "rigs/doll.rig").read_text())

    def test_index_gives_size_pivot_slices_and_opacity(self) -> None:
        cell = f'<svg id="panel" width="100" height="50" data-scale="2" data-slice="1 2 3 4">{SQUARE}</svg>'
        index = self.index({
            "a/plain.svg": svg(SQUARE, 'width="100" height="100" viewBox="-50 -50 100 100" data-pivot="-50 50"'),
            "sheet.svg": svg(cell, 'data-sheet=""'),
            "wall.svg": svg('<rect width="2240" height="1340"/>', 'width="2240" height="1340"'),
        })
        self.assertEqual(index["a/plain"], [112, 112, 108, 0.018, 0.018, 0, 0, 0, 0, 0])
        self.assertEqual(index["sheet/panel"], [200, 100, 200, 0.5, 0.5, 2, 8, 6, 4, 1])
        self.assertEqual(index["wall"], [2419, 1447, 108, 0.5, 0.5, 0, 0, 0, 0, 1])

    def test_a_filter_does_not_shade_the_border_of_the_canvas(self) -> None:
        wide = '<rect x="-90" y="-90" width="280" height="280" {}/>'
        self.index({"flat.svg": svg(wide.format("")), "puffed.svg": svg(wide.format('filter="puff(10)"'))})
        self.assertEqual(*((self.out / f"pictures/{name}.png").read_bytes() for name in ("flat", "puffed")))

    def test_a_rig_is_cut_into_trimmed_parts_with_parents_first(self) -> None:
        index = self.index(puppet())
        self.assertEqual(index["doll/arm"][:5], [24, 44, 100, 0.917, 0.955])
        self.assertEqual(index["doll/body"][:2], [104, 104])
        self.assertEqual(index["doll"][:2], [124, 104], "the rest pose leaves out hidden parts")
        self.assertEqual(
            [tuple(part.values()) for part in self.rig({})["parts"]],
            [
                ("root", ""),
                ("body", "root", "doll/body", 0, 0.5, 20, False),
                ("arm", "body", "doll/arm", -0.5, 0.5, 10, False),
                ("eyes_open", "body", 0, 0.7, 30, False),
                ("eyes_shut", "body", "doll/eyes_shut", 0, 0.7, 40, True),
            ],
        )

    def test_clips_extend_stretch_repeat_mirror_and_swap(self) -> None:
        skeleton = "default a\nstate a 2 loop\n body,-arm,tail rotate 0 9/in 0 x2\n swap eyes 1:shut 1.5:wink"
        rig = self.rig(puppet('state "b c" from a 4 next a\n body rotate 1:5\n event 3 Hit hard', skeleton))
        derived = rig["states"]["b c"]
        keys = {track["part"]: track["keys"] for track in derived["tracks"]}
        self.assertEqual((rig["default"], derived["length"], derived["loop"], derived["next"]), ("a", 4, False, "a"))
        self.assertEqual(derived["events"], [{"time": 3, "name": "Hit", "argument": "hard"}])
        self.assertEqual(rig["states"]["a"]["events"], [])
        self.assertNotIn("tail", keys)
        self.assertEqual(keys["body"], [[0, 0, "step"], [1, 5, "smooth"]])
        self.assertEqual(keys["arm"][1:], [[1, -9, "in"], [2, 0, "smooth"], [3, -9, "in"], [4, 0, "smooth"]])
        self.assertEqual(keys["eyes_shut"], [[0, 0, "step"], [2, 1, "step"], [3, 0, "step"]])
        self.assertEqual(keys["eyes_open"], [[0, 1, "step"], [2, 0, "step"], [3, 1, "step"]])

    def test_faults_name_their_file_and_line(self) -> None:
        cases = [
            (puppet("state a 1\n\n tail x 0 1"), "own.clips:3: the drawing has no part 'tail'"),
            (puppet("state a 1\n arm x 2:1"), "own.clips:2: the time 2 is outside"),
            (puppet("state a 1\n arm x 0.5:1 0.2:0"), "own.clips:2: the key '0.2:0' is not later"),
            (puppet("state a 1\ntrigger go * -> b"), "own.clips:2: there is no state 'b'"),
            (puppet(body=PUPPET.replace('parent="body"', 'parent="arm"')), "doll.svg: 'arm' cannot be the parent"),
            ({"doll.svg": svg('<use href="#lost"/>')}, "doll.svg has nothing with the id 'lost'"),
            ({"doll.svg": svg('<g fill="ball(mud)"/>')}, r"doll.svg: cannot read 'ball\(mud\)'"),
            ({"doll.svg": "<svg>\n<g></svg>"}, "doll.svg.*line 2"),
        ]
        for files, message in cases:
            with self.subTest(message), self.assertRaisesRegex(AssetError, message):
                self.index(files)

    def test_a_rebuild_follows_borrowed_shapes_and_touches_nothing_else(self) -> None:
        library = svg('<defs><circle id="dot" r="9" fill="ball(sun)"/></defs>', 'data-sheet=""')
        self.index({"lib.svg": library, "a.svg": svg('<use href="art:lib#dot"/>'), "b.svg": svg(SQUARE)})
        self.index({"old/c.svg": svg(SQUARE)})
        borrower, other = self.out / "pictures/a.png", self.out / "pictures/b.png"
        pixels, inode = borrower.read_bytes(), other.stat().st_ino
        (self.art / "old/c.svg").unlink()
        self.index({"lib.svg": library.replace("sun", "sky")})
        self.assertNotEqual(borrower.read_bytes(), pixels)
        self.assertEqual(other.stat().st_ino, inode)
        self.assertFalse((self.out / "pictures/old").exists())

    def test_stages_run_again_only_after_a_change_or_a_failure(self) -> None:
        stage = mock.Mock(side_effect=lambda out, jobs: pictures.build(out, jobs, self.art))
        stages = (build.Stage(stage, ("pictures",)),)
        self.enterContext(mock.patch.multiple(build, STAGES=stages, SOURCE_FOLDERS=(self.art,)))
        self.write({"a.svg": svg(SQUARE)})
        build.build(self.out, 1)
        build.build(self.out, 1)
        self.assertEqual(stage.call_count, 1)
        (self.out / "pictures/a.png").unlink()
        build.build(self.out, 1)
        self.assertTrue((self.out / "pictures/a.png").exists())
        self.write({"a.svg": "broken"})
        for _ in range(2):
            self.assertRaises(AssetError, build.build, self.out, 1)

    def test_the_loser_of_a_race_for_a_cache_entry_takes_the_winners(self) -> None:
        def filled(text: str, folder: Path) -> None:
            folder.mkdir()
            (folder / "by").write_text(text)

        def slow(folder: Path) -> None:
            cached("race", "key", "", lambda other: filled("winner", other))
            filled("loser", folder)

        self.assertEqual((cached("race", "key", "", slow) / "by").read_text(), "winner")
