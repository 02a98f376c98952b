"""Runs the stages of the pipeline, or none when neither a source nor an output has changed since the last run."""

import fcntl
import os
from collections.abc import Callable, Iterable, Iterator
from pathlib import Path
from typing import NamedTuple

from art.pipeline import fonts, pictures, sounds, texts
from tools.assets.cache import REPO_ROOT, fingerprint
from tools.assets.packages import MANIFEST

SOURCE_FOLDERS = (REPO_ROOT / "art", REPO_ROOT / "tools" / "assets")
STAMP = ".art-stamp"


class Stage(NamedTuple):
    build: Callable[[Path, int], None]  # Takes the data folder and the number of jobs.
    folders: tuple[str, ...]  # The subfolders that it owns.


STAGES = (
    Stage(pictures.build, ("pictures", "rigs")),
    Stage(fonts.build, ("fonts",)),
    Stage(sounds.build, ("sounds",)),
    Stage(texts.build, ("texts",)),
)


def _files_under(folders: Iterable[Path]) -> Iterator[Path]:
    for top in folders:
        for folder, _, names in os.walk(top):
            if not folder.endswith("__pycache__"):
                yield from (Path(folder, name) for name in names)


def _outputs_mark(out: Path) -> str:
    return fingerprint(_files_under(out / folder for stage in STAGES for folder in stage.folders))


def build(out: Path, jobs: int) -> None:
    out = out.resolve()
    out.mkdir(parents=True, exist_ok=True)
    with open(out / STAMP, "a+") as stamp:
        fcntl.flock(stamp, fcntl.LOCK_EX)  # Two builds of one folder would remove each other's half-written files.
        sources = fingerprint([MANIFEST, *_files_under(SOURCE_FOLDERS)])
        stamp.seek(0)
        if stamp.read() == sources + _outputs_mark(out):
            return
        stamp.truncate(0)
        for stage in STAGES:
            stage.build(out, jobs)
        stamp.write(sources + _outputs_mark(out))
