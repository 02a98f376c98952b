"""The names of the movies, covers and thumbnails, which their builder and the server's catalogue must agree on."""

from typing import NamedTuple

from sample.model import Book, Lesson

VIDEOS = "sample/videos"  # Below the build folder: every movie that is streamed, side by side.
THUMBNAILS = "Thumbnails"  # Below the content root. Each name in it begins with L<level>B<book>.
INTRO = "movies/intro.mp4"  # Below the app's data.


class MovieKind(NamedTuple):
    name: str
    type: int  # The catalogue's MOVIE_TYPE.
    title: str
    shared: bool  # Whether all books of a level have the same movie.


MOVIE_KINDS = (
    MovieKind("words", 21, "Words", True),
    MovieKind("words_teacher", 22, "Words (teacher)", True),
    MovieKind("expressions", 23, "Expressions", True),
    MovieKind("expressions_teacher", 24, "Expressions (teacher)", True),
    MovieKind("sounds", 25, "Sounds", True),
    MovieKind("sounds_teacher", 26, "Sounds (teacher)", True),
    MovieKind("chant", 50, "Chant", False),
    MovieKind("song", 51, "Song", False),
    MovieKind("wordbox", 52, "Word Box", True),
    MovieKind("story", 53, "Story", False),
    MovieKind("phonics", 54, "Phonics", False),
)


def movie(book: Book, kind: MovieKind) -> str:
    """The main menu makes up the same names for the songs and chants that a vacation book replays."""
    return f"L{book.level}_{kind.name}.mp4" if kind.shared else f"B{book.number}L{book.level}_{kind.name}.mp4"


def lesson_picture(book: Book) -> str:
    """What the main menu shows, and finds by this name. 4:3."""
    return f"L{book.level}B{book.number:02}.jpg"


def cover(book: Book) -> str:
    """3:4."""
    return f"{book.name}_cover.jpg"


def movie_thumbnail(book: Book, kind: MovieKind) -> str:
    """4:3."""
    return f"{book.name}_{kind.name}.jpg"


def game_thumbnail(lesson: Lesson) -> str:
    """4:3."""
    return f"{lesson.scene}.jpg"
