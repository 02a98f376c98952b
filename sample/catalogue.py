"""The records that the local server lists: books, movies, games and notices. docs/protocol.md names their columns."""

from collections.abc import Iterator

from sample import names
from sample.model import Book, Curriculum, Lesson, Refusal
from sample.notices import NOTICES, Notice

Record = dict[str, str]

PICTURES = "backend/upload/pictures"  # On the server.
_PAGE_SIZE = 50  # The app asks for one page of this many games.

# A book's lesson is a play list of its movies; a section's place is its type. During types 1 and 5 the player offers
# "your turn", and alternates between two of the book's games.
_LESSON = (
    ("Warm Up", "song", None),
    ("Review", "words_teacher", slice(0, 2)),
    ("Phonics Time", "phonics", None),
    ("Reading Time", "story", None),
    ("Music Time", "chant", None),
    ("Game Time", "wordbox", slice(-2, None)),
)


def catalogue(curriculum: Curriculum) -> dict[str, list[Record]]:
    contents = [record for book in curriculum.books for record in _contents(curriculum, book)]
    contents += map(_notice, NOTICES)
    return {
        "books": [_book(book, f"/{PICTURES}/{names.cover(book)}") for book in curriculum.books],
        "contents": contents,
    }


def book_list(curriculum: Curriculum, level: int) -> dict[str, object]:
    """What a level's pack holds as BookLevelData.json."""
    books = [_book(book, names.cover(book)) for book in curriculum.books if book.level == level]
    count = str(len(books))
    page = {"contents_type_code": "BOOK", "totalCount": count, "totalPage": "1", "pageNum": "1", "rowCount": count}
    return page | {"contents_list": books}


def _sequence(book: Book) -> int:
    return book.level * 100 + book.number


def _book(book: Book, picture: str) -> Record:
    return {
        "product_seq": str(_sequence(book)),
        "name": book.title,
        "product_data1": str(book.level),
        "product_data2": str(book.number),
        "description": book.theme,
        "file_path": picture,
    }


def _contents(curriculum: Curriculum, book: Book) -> Iterator[Record]:
    lessons = curriculum.lessons_of(book)
    playable = [lesson for lesson in lessons if lesson.mode == "G"]
    if len(playable) > _PAGE_SIZE:
        raise Refusal(playable[_PAGE_SIZE].place, f"the app lists only {_PAGE_SIZE} games of {book.name}")
    records = [*_movies(book, playable), *map(_game, lessons)]
    # The app orders by this number. Each book has a range of its own, so that changing one renumbers no other.
    for number, record in enumerate(records, _sequence(book) * 1000):
        yield {"contents_seq": str(number), "int_1": str(book.level), "int_2": str(book.number)} | record


def _launch_string(lesson: Lesson) -> str:
    return f"{lesson.scene},{lesson.game.title_scene},{lesson.scene}"


def _movie(book: Book, kind: names.MovieKind) -> Record:
    return {
        "contents_type_code": "NOOKMOVIE",
        "title": kind.title,
        "thumb_img_path_l": names.movie_thumbnail(book, kind),
        "int_3": "1",
        "int_4": "1",
        "int_5": book.title,
        "string_1": str(kind.type),
        "string_2": names.movie(book, kind),
        "text_1": "",
    }


def _movies(book: Book, playable: list[Lesson]) -> Iterator[Record]:
    movies = {kind.name: _movie(book, kind) for kind in names.MOVIE_KINDS}
    yield from movies.values()
    for number, (title, kind, games) in enumerate(_LESSON):
        scenes = "|".join(map(_launch_string, playable[games])) if games else ""
        yield movies[kind] | {"contents_type_code": "MOVIE", "title": title, "string_1": str(number), "text_1": scenes}


def _game(lesson: Lesson) -> Record:
    return {
        "contents_type_code": "NOOKGAME",
        "title": lesson.game.title,
        "thumb_img_path_l": names.game_thumbnail(lesson),
        "int_3": str(lesson.week),
        "int_4": "1",
        "string_2": "",  # The phonics screen looks here for a movie's name.
        "string_7": lesson.mode,
        "text_1": _launch_string(lesson),
    }


def _notice(notice: Notice) -> Record:
    return {
        "contents_seq": str(len(NOTICES) - NOTICES.index(notice)),
        "contents_type_code": "NOTICE",
        "menu_seq": "7",
        "app_code": "NOOK_S",
        "title": notice.title,
        "reg_date": notice.date,
        "description": notice.text,
        "file_path": f"/{PICTURES}/{notice.picture.name}.png",
    }
