"""Builds the sample: `python3 -m sample --out build`."""

import argparse
import os
import sys
from fnmatch import fnmatchcase
from pathlib import Path

from sample.layout import lay_out
from sample.lessons import write_out
from sample.movies import build as movies
from sample.parser import read_curriculum
from tools.assets.cache import AssetError


def _options() -> argparse.Namespace:
    parser = argparse.ArgumentParser(prog="python3 -m sample", description="Builds the sample lessons.")
    parser.add_argument("--out", type=Path, default=Path("build"), help="the build folder")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1, help="how many tools run at once")
    parser.add_argument("--only", metavar="GLOB", help="build only the scenes that match, and remove nothing")
    parser.add_argument("--no-movies", action="store_true", help="leave the movies, covers and thumbnails as they are")
    return parser.parse_args()


def _build(options: argparse.Namespace) -> None:
    curriculum = read_curriculum()
    # Listing them also refuses a featured game that has no lesson.
    listed = [lesson for book in curriculum.books for lesson in curriculum.lessons_of(book)]
    lessons = [lesson for lesson in listed if fnmatchcase(lesson.scene, options.only or "*")]
    if not lessons:
        raise AssetError(f"no scene matches '{options.only}'")
    sheets = [write_out(curriculum, lesson) for lesson in lessons]
    written = lay_out(curriculum, sheets).write(options.out, max(1, options.jobs), remove_stale=not options.only)
    print(f"sample: {len(lessons)} lessons, {written} files written")
    if not options.no_movies and not options.only:
        movies.build(curriculum, sheets, options.out, max(1, options.jobs))


if __name__ == "__main__":
    try:
        _build(_options())
    except AssetError as error:
        sys.exit(f"sample: {error}")
