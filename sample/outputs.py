"""The files that the builder wants in the build folder, and bringing the folder into line with them."""

import contextlib
import json
import os
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from sample.drawing import picture_file, picture_key
from sample.media import Picture, Sound
from sample.model import Place, Refusal
from sample.recording import sound_files, sound_key
from tools.assets.cache import AssetError, digest, write_if_changed

Content = str | Picture | Sound

# The key of each file that the last build left. It spares reading them, and tells which files are the builder's own
# in folders that it shares with the art.
_RECORD = "sample/outputs.json"


def _key(content: Content) -> str:
    if isinstance(content, str):
        return digest(content)
    return picture_key(content) if isinstance(content, Picture) else sound_key(content)


class Outputs:
    def __init__(self) -> None:
        self._files: dict[str, tuple[Content, Place | None]] = {}

    def add(self, path: str, content: Content, place: Place | None = None) -> None:
        """Wants `content` at `path` below the build folder, on behalf of the curriculum's line `place`."""
        first, first_place = self._files.setdefault(path, (content, place))
        if first != content:
            raise AssetError(f"{place}: {path} differs from the one that {first_place or 'every book'} has")

    def add_media(self, folder: str, media: Picture | Sound, place: Place | None = None) -> None:
        self.add(f"{folder}/{media.name}{'.png' if isinstance(media, Picture) else '.wav'}", media, place)

    def write(self, out: Path, jobs: int, remove_stale: bool) -> int:
        """Writes the files that are missing or out of date, and returns how many they were."""
        record = out / _RECORD
        old: dict[str, str] = json.loads(record.read_text()) if record.exists() else {}
        keys = {path: _key(content) for path, (content, _) in self._files.items()}
        due = [path for path, key in keys.items() if old.get(path) != key or not os.path.exists(f"{out}/{path}")]
        # Should this run stop half way, the next must trust none of the files that it was about to write.
        write_if_changed(record, json.dumps(old | dict.fromkeys(due, "")))
        self._write_files(out, due, jobs)
        if remove_stale:
            for path in old.keys() - keys.keys():
                _remove(out / path)
        write_if_changed(record, json.dumps(keys if remove_stale else old | keys))
        return len(due)

    def _write_files(self, out: Path, paths: list[str], jobs: int) -> None:
        places = dict(self._files[path] for path in paths)
        made: dict[Content, Path] = sound_files([item for item in places if isinstance(item, Sound)], jobs)
        pictures = [item for item in places if isinstance(item, Picture)]
        with ThreadPoolExecutor(jobs) as pool:
            made.update(zip(pictures, pool.map(_draw, pictures, map(places.get, pictures))))
        for path in paths:
            content = self._files[path][0]
            write_if_changed(out / path, content if isinstance(content, str) else made[content].read_bytes())


def _draw(picture: Picture, place: Place) -> Path:
    try:
        return picture_file(picture)
    except AssetError as error:
        raise Refusal(place, f"picture '{picture.name}': {error}") from error


def _remove(path: Path) -> None:
    path.unlink(missing_ok=True)
    with contextlib.suppress(OSError):  # The folder holds other files still.
        os.removedirs(path.parent)
