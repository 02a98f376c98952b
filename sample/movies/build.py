"""Lists every movie and still of the course, makes those that the cache lacks, and puts them in the build folder."""

import functools
import multiprocessing
import re
import shutil
from collections import Counter
from collections.abc import Iterator, Sequence
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

from art.pipeline import pose, raster
from sample import names
from sample.drawing import picture_key
from sample.layout import APP_DATA, CONTENT_ROOT
from sample.media import Picture, Speech
from sample.model import Book, Curriculum
from sample.movies import film, scripts, stills, wardrobe
from sample.movies.scripts import Script
from sample.movies.stills import Still
from sample.recording import sound_files, sound_key
from sample.toolbox import pictures
from sample.toolbox.sheet import Sheet
from tools.assets.cache import AssetError, OutputFolder, cached, digest, entry_path, write_if_changed

_MOVIES, _STILLS = "sample-movies", "sample-stills"
# The lists and the scripts count by what they say, so that a change to one remakes only the movies that it touches.
_UNVERSIONED = ("build", "scripts", "stills")
_VERSION = digest(
    *(file for file in sorted(Path(__file__).parent.glob("*.py")) if file.stem not in _UNVERSIONED),
    *(Path(module.__file__) for module in (pose, raster, pictures)),
)
_PROGRESS_STEP = 10  # Movies.

Batch = dict[str, Still]  # Stills of one size, by file name.


def movie_list(curriculum: Curriculum) -> dict[str, Script]:
    """The streamed movies, by file name."""
    movies: dict[str, Script] = {}
    for book in curriculum.books:
        level = [other for other in curriculum.books if other.level == book.level]
        for kind in names.MOVIE_KINDS:
            if (name := names.movie(book, kind)) not in movies:
                shared = scripts.LEVEL_MOVIES.get(kind.name)
                movies[name] = shared.script(level) if shared else scripts.BOOK_MOVIES[kind.name](book)
    return movies


def _speeches(script: Script) -> list[Speech]:
    return [phrase.sound for shot in script.shots for phrase in shot.phrases if phrase.sound]


def _pictures(script: Script) -> list[Picture]:
    return [pictures.picture(word) for shot in script.shots for word in shot.words]


def _movie_key(script: Script) -> str:
    places = [wardrobe.place_key(shot.place) for shot in script.shots if shot.place]
    media = [*map(sound_key, _speeches(script)), *map(picture_key, _pictures(script))]
    return digest(_VERSION, wardrobe.shared_key(), script, places, media)


def _batch_key(batch: Batch) -> str:
    art = [
        (wardrobe.place_key(still.place), still.layout == "game" and wardrobe.icon_key(still.emblem))
        for still in batch.values()
    ]
    media = [picture_key(picture) for still in batch.values() for picture in still.pictures]
    return digest(_VERSION, Path(stills.__file__), wardrobe.shared_key(), batch, art, media)


def _game_stills(sheets: Sequence[Sheet]) -> Batch:
    """Each shows the word of its lesson that the book's thumbnails have shown least, so that they look different."""
    batch: Batch = {}
    uses: Counter[Picture] = Counter()
    for sheet in sheets:
        lesson, book = sheet.lesson, sheet.book
        own = [entry.picture for entry in sheet.entries if entry.picture and entry.picture.icon]
        taught = [pictures.picture(word) for word in book.words]
        shown = min([picture for picture in own if picture in taught] or own or taught, key=uses.__getitem__)
        uses[shown] += 1
        batch[names.game_thumbnail(lesson)] = Still("game", book.place, (shown,), lesson.game.icon, lesson.mode == "M")
    return batch


def _cast(book: Book) -> tuple[Picture, ...]:
    """The story's words that the title names, then those that come most often."""
    named = re.findall(r"\w+", book.title.lower())
    mentions = Counter(word for line in book.story for word in line.words)
    words = sorted(mentions, key=lambda word: (word.text not in named and word.plural not in named, -mentions[word]))
    return tuple(map(pictures.picture, words[:3]))


def _batches(book: Book, movies: dict[str, Script], sheets: Sequence[Sheet]) -> Iterator[Batch]:
    cast = _cast(book)
    separator = " · " if " " in book.teaches[0] else "  "
    taught = f"{book.teaches[0]} – {book.teaches[-1]}" if book.is_vacation else separator.join(book.teaches)
    yield {names.cover(book): Still("cover", book.place, cast, title=book.title, number=book.number, letters=taught)}
    batch = {names.lesson_picture(book): Still("lesson", book.place, cast)}
    for kind in names.MOVIE_KINDS:
        script = movies[names.movie(book, kind)]
        shown, for_teacher = tuple(dict.fromkeys(_pictures(script)))[:2], kind.name.endswith("_teacher")
        batch[names.movie_thumbnail(book, kind)] = Still("movie", book.place, shown, script.emblem, for_teacher)
    yield batch
    yield _game_stills([sheet for sheet in sheets if sheet.book is book])


def _shoot(name: str, key: str, script: Script) -> None:
    try:
        cached(_MOVIES, key, ".mp4", functools.partial(film.shoot, script))
    except AssetError as error:
        raise AssetError(f"{name}: {error}") from error


def _develop(key: str, batch: Batch) -> None:
    cached(_STILLS, key, "", functools.partial(stills.develop, list(batch.values())))


def _prepare(due: list[Script], jobs: int) -> None:
    """Makes what many movies share, which each of the workers would otherwise make for itself."""
    if not shutil.which(film.FFMPEG[0]):
        raise AssetError("ffmpeg is not installed; ./dev setup installs it")
    sound_files([speech for script in due for speech in _speeches(script)], jobs)
    with ThreadPoolExecutor(jobs) as pool:
        bands = pool.map(film.band_of, {(script.tune, script.style == "song"): script for script in due}.values())
        places = pool.map(wardrobe.place, {shot.place for script in due for shot in script.shots if shot.place})
        list(bands), list(places)


def _make(movies: list[tuple[str, str, Script]], batches: list[tuple[str, Batch]], jobs: int) -> None:
    _prepare([script for _, _, script in movies], jobs)
    # A forked worker would wait for ever on the threads that librsvg has started in this process.
    pool = ProcessPoolExecutor(jobs, multiprocessing.get_context("spawn"))
    try:
        shoots = [pool.submit(_shoot, *movie) for movie in movies]
        for done, task in enumerate(shoots + [pool.submit(_develop, *batch) for batch in batches]):
            if done % _PROGRESS_STEP == 0 and done < len(movies):
                print(f"sample: making movie {done + 1} of {len(movies)}", flush=True)
            task.result()
    finally:
        pool.shutdown(cancel_futures=True)


def build(curriculum: Curriculum, sheets: Sequence[Sheet], out: Path, jobs: int) -> None:
    streamed = movie_list(curriculum)
    movies = streamed | {names.INTRO: scripts.INTRO}
    keys = {name: _movie_key(script) for name, script in movies.items()}
    files = {name: entry_path(_MOVIES, key, ".mp4") for name, key in keys.items()}
    batches = {_batch_key(batch): batch for book in curriculum.books for batch in _batches(book, movies, sheets)}
    due_movies = [(name, keys[name], script) for name, script in movies.items() if not files[name].exists()]
    due_batches = [(key, batch) for key, batch in batches.items() if not entry_path(_STILLS, key).exists()]
    if due_movies or due_batches:
        _make(due_movies, due_batches, jobs)

    write_if_changed(out / APP_DATA / names.INTRO, files[names.INTRO].read_bytes())
    videos, thumbnails = OutputFolder(out / names.VIDEOS), OutputFolder(out / CONTENT_ROOT / names.THUMBNAILS)
    for name in streamed:
        videos.put(name, files[name])
    for key, batch in batches.items():
        for index, name in enumerate(batch):
            thumbnails.put(name, entry_path(_STILLS, key) / f"{index}.jpg")
    videos.remove_stale()
    thumbnails.remove_stale()
