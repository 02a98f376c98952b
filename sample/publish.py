"""Makes the local server's folder from the built sample: `python3 -m sample.publish --out build`."""

import argparse
import json
import os
import re
import sys
from pathlib import Path

from sample import bundles, names
from sample.catalogue import PICTURES, book_list, catalogue
from sample.drawing import picture_file
from sample.layout import CONTENT_ROOT, scene_file
from sample.lessons import write_out
from sample.model import Curriculum
from sample.notices import NOTICES
from sample.packs import Entries, update_pack
from sample.parser import read_curriculum
from tools.assets.cache import REPO_ROOT, AssetError, OutputFolder, cached, digest, run_tool

SERVER_FOLDER = "sample/server"
_STAMPS = "sample/pack-stamps"
_SHARED_PACK = "R"
# A book's folder or one of its thumbnails. Any other file of the content root is shared by all levels.
_LEVEL_MARK = re.compile(rf"(?:{names.THUMBNAILS}/)?L(\d+)B\d")

# Below public/, a file's path is its address.
_VERSIONS = "public/backend/data/pembynook"
_ARCHIVES = "public/backend/upload/pembynook"
_BUNDLES = "public/backend/bundles"
_PROBE = "public/backend/upload/certifcheckimg.jpg"
_STREAMS = "public/data/videosnook"


def publish(curriculum: Curriculum, out: Path) -> dict[str, str]:
    """Publishes whatever the content root holds, and returns the version of each pack."""
    files = _files_below(out / CONTENT_ROOT)
    if not files:
        raise AssetError(f"{out / CONTENT_ROOT} is empty; python3 -m sample fills it")
    server = OutputFolder(out / SERVER_FOLDER)
    server.put("catalogue.json", _json(catalogue(curriculum)))
    _publish_pictures(server, curriculum, files)
    for name, file in _files_below(out / names.VIDEOS).items():
        _link(file, server.keep(f"{_STREAMS}/{name}"))
    versions = {}
    app_version = _version_record(_app_version())
    for pack, entries in _packs(curriculum, files).items():
        versions[pack] = update_pack(server.keep(f"{_ARCHIVES}/PembyNookL{pack}.zip"), entries, out / _STAMPS / pack)
        server.put(f"{_VERSIONS}/VerConfig{pack}.json", _version_record(versions[pack]))
        server.put(f"{_VERSIONS}/AppVersionL{pack}.json", app_version)
    _publish_bundle(server, curriculum, out)
    server.remove_stale()
    return versions


def _json(value: object) -> bytes:
    return json.dumps(value, ensure_ascii=False).encode()


def _version_record(version: str) -> bytes:
    return _json({"UISResult": [{"result": "1", "message": version}]})


def _app_version() -> str:
    return re.findall(r"project\(\w+ VERSION ([\d.]+)", (REPO_ROOT / "CMakeLists.txt").read_text())[0]


def _files_below(root: Path) -> dict[str, Path]:
    """By relative path, without the hidden ones that are still being written."""
    files = {}
    for folder, _, file_names in os.walk(root):
        parent = Path(folder)
        prefix = "".join(f"{part}/" for part in parent.relative_to(root).parts)
        files |= {prefix + name: parent / name for name in file_names if not name.startswith(".")}
    return files


def _packs(curriculum: Curriculum, files: dict[str, Path]) -> dict[str, Entries]:
    """The shared files are in every level's pack too, because the learner's flow installs no other."""
    by_level: dict[int | None, Entries] = {}
    for name, file in files.items():
        mark = _LEVEL_MARK.match(name)
        by_level.setdefault(int(mark[1]) if mark else None, {})[name] = file
    shared = by_level.get(None, {})
    packs = {
        str(level): shared | by_level.get(level, {}) | {"BookLevelData.json": _json(book_list(curriculum, level))}
        for level in sorted({book.level for book in curriculum.books})
    }
    return packs | {_SHARED_PACK: shared}


def _publish_pictures(server: OutputFolder, curriculum: Curriculum, files: dict[str, Path]) -> None:
    server.put(_PROBE, _probe_picture())
    for notice in NOTICES:
        server.put(f"public/{PICTURES}/{notice.picture.name}.png", picture_file(notice.picture))
    for book in curriculum.books:
        if cover := files.get(f"{names.THUMBNAILS}/{names.cover(book)}"):
            _link(cover, server.keep(f"public/{PICTURES}/{cover.name}"))


def _publish_bundle(server: OutputFolder, curriculum: Curriculum, out: Path) -> None:
    lesson = bundles.bundled_lesson(curriculum)
    book_folder = out / CONTENT_ROOT / lesson.book.name
    entries = bundles.entries(write_out(curriculum, lesson), book_folder, out / scene_file(lesson))
    archive = server.keep(f"{_BUNDLES}/{bundles.NAME}")
    update_pack(archive, entries, out / _STAMPS / bundles.NAME)
    server.put(f"{_BUNDLES}/{bundles.NAME}.manifest", bundles.manifest(archive))


def _probe_picture() -> Path:
    """The app fetches it only to try its pinned key."""
    command = ["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "color=white:16x16", "-frames:v", "1"]
    return cached("sample-pictures", digest(command), ".jpg", lambda target: run_tool([*command, target]))


def _link(source: Path, target: Path) -> None:
    """A hard link costs no space, and the server follows no other kind out of its folder."""
    if target.exists() and target.samefile(source):
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    target.unlink(missing_ok=True)
    target.hardlink_to(source)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(prog="python3 -m sample.publish", description="Makes the local server's folder.")
    parser.add_argument("--out", type=Path, default=Path("build"), help="the build folder")
    try:
        published = publish(read_curriculum(), parser.parse_args().out)
    except AssetError as error:
        sys.exit(f"sample: {error}")
    print(f"sample: packs {', '.join(published)} are up to date")
