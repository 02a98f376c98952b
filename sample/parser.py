"""Reads a curriculum folder into the model, refusing what is malformed by file and line."""

import os
import re
from collections.abc import Iterator
from pathlib import Path

from sample.model import Book, Curriculum, Game, Lesson, Line, Place, Refusal, Setting, Word

CURRICULUM = Path(__file__).parent / "curriculum"

_ARTICLES = ("a", "an", "some", "the", "none")
_WORD_OPTIONS = ("article", "plural", "say", "initial")
_BOOK_FIELDS = ("theme", "title", "place", "teaches", "words", "featured")
_BOOK_SECTIONS = ("sentences", "song", "chant", "story")
_GAME_FIELDS = ("title", "subtitle", "icon")
_FEATURED = 4  # The phonics screen has a box for each.


def read_words(folder: Path = CURRICULUM) -> dict[str, Word]:
    words: dict[str, Word] = {}
    for place, text in _lines(folder / "words.txt"):
        _define_word(words, place, text)
    return words


def read_curriculum(folder: Path = CURRICULUM) -> Curriculum:
    words = read_words(folder)
    books = sorted((_read_book(path, words) for path in folder.glob("level*/book*.txt")), key=_book_order)
    books_by_name = {book.name: book for book in books}
    games, lessons = [], []
    for path in sorted(folder.glob("games/*.txt")):
        game, own_lessons = _read_game(path, books_by_name)
        games.append(game)
        lessons += own_lessons
    lessons.sort(key=lambda lesson: (_book_order(lesson.book), lesson.week))
    return Curriculum(words, tuple(books), tuple(games), tuple(lessons))


def look_up(words: dict[str, Word], text: str, place: Place) -> Word:
    if text not in words:
        raise Refusal(place, f"'{text}' is not a word of the course; words.txt lists them")
    return words[text]


def _book_order(book: Book) -> tuple[int, int]:
    return book.level, book.number


def _lines(path: Path) -> Iterator[tuple[Place, str]]:
    """The lines that are neither blank nor a comment. One that ends in a backslash goes on in the next."""
    name = os.path.relpath(path)
    lines = enumerate(path.read_text(encoding="utf-8").splitlines(), 1)
    for number, text in lines:
        if text.strip() and not text.lstrip().startswith("#"):
            while text.endswith("\\"):
                text = text[:-1] + next(lines, (0, ""))[1]
            yield Place(name, number), text.strip()


def _tokens(place: Place, text: str) -> list[str]:
    """Splits at blanks outside double quotes."""
    if text.count('"') % 2:
        raise Refusal(place, "a quote is not closed")
    return [token.replace('"', "") for token in re.findall(r'(?:[^\s"]|"[^"]*")+', text)]


def _split_options(place: Place, text: str) -> tuple[list[str], dict[str, str]]:
    tokens = _tokens(place, text)
    return [token for token in tokens if "=" not in token], dict(t.split("=", 1) for t in tokens if "=" in t)


def _require_fields(path: Path, found: dict, wanted: tuple[str, ...]) -> None:
    for name in wanted:
        if not found.get(name):
            raise Refusal(Place(os.path.relpath(path), 1), f"'{name}' is missing")


def _regular_plural(text: str) -> str:
    if re.search(r"[^aeiou]y$", text):
        return text[:-1] + "ies"
    return text + ("es" if text.endswith(("s", "x", "z", "sh", "ch")) else "s")


def _define_word(words: dict[str, Word], place: Place, line: str, stem_suffix: str = "") -> None:
    names, options = _split_options(place, line)
    if len(names) not in (2, 3):
        raise Refusal(place, "expected: word picture [second picture] [option=value ...]")
    text = names[0]
    if text in words:
        raise Refusal(place, f"'{text}' is defined twice")
    if unknown := sorted(options.keys() - _WORD_OPTIONS):
        raise Refusal(place, f"'{unknown[0]}' is not one of the options {', '.join(_WORD_OPTIONS)}")
    article = options.get("article", "an" if text[0].lower() in "aeiou" else "a")
    if article not in _ARTICLES:
        raise Refusal(place, f"the article must be one of {', '.join(_ARTICLES)}")
    words[text] = Word(
        text=text,
        stem=re.sub(r"\W+", "_", text) + stem_suffix,
        picture=names[1],
        second_picture=names[2] if len(names) == 3 else "",
        article="" if article == "none" else article,
        plural=options.get("plural", text if article in ("some", "none") else _regular_plural(text)),
        phones=options.get("say", ""),
        odd_initial=options.get("initial") == "odd",
    )


def _look_up_all(words: dict[str, Word], place: Place, text: str) -> tuple[Word, ...]:
    return tuple(look_up(words, token, place) for token in _tokens(place, text))


def _read_line(words: dict[str, Word], place: Place, line: str) -> Line:
    text, _, pictures = line.partition("|")
    if not text or not pictures:
        raise Refusal(place, "expected: text | the words that picture it")
    return Line(text.strip(), _look_up_all(words, place, pictures))


def _read_featured(place: Place, text: str) -> tuple[str, ...]:
    games = tuple(_tokens(place, text))
    if not len(games) == len(set(games)) == _FEATURED:
        raise Refusal(place, f"expected {_FEATURED} different games")
    return games


def _read_book(path: Path, words: dict[str, Word]) -> Book:
    fields: dict[str, tuple[Place, str]] = {}
    sections: dict[str, list[Line]] = {}
    section = None
    for place, text in _lines(path):
        key, _, value = text.partition(":")
        if text.startswith("[") and text[1:-1] in _BOOK_SECTIONS:
            section = sections.setdefault(text[1:-1], [])
        elif section is not None:
            section.append(_read_line(words, place, text))
        elif key in _BOOK_FIELDS:
            fields[key] = place, value.strip()
        else:
            raise Refusal(place, f"expected a field ({', '.join(_BOOK_FIELDS)}) or a [section]")
    _require_fields(path, fields | sections, _BOOK_FIELDS + _BOOK_SECTIONS)
    return Book(
        level=int(path.parent.name.removeprefix("level")),
        number=int(path.stem.removeprefix("book")),
        theme=fields["theme"][1],
        title=fields["title"][1],
        place=fields["place"][1],
        teaches=tuple(_tokens(*fields["teaches"])),
        words=_look_up_all(words, *fields["words"]),
        featured=_read_featured(*fields["featured"]),
        featured_line=fields["featured"][0],
        **{name: tuple(lines) for name, lines in sections.items()},
    )


def _read_game(path: Path, books: dict[str, Book]) -> tuple[Game, list[Lesson]]:
    fields: dict[str, str] = {}
    words: dict[str, Word] = {}
    lesson_lines = []
    for place, text in _lines(path):
        key, _, value = text.partition(":")
        if key in _GAME_FIELDS:
            fields[key] = value.strip()
        elif key == "word":
            # The suffix keeps two games' pictures of one word apart in a book's folder.
            _define_word(words, place, value, stem_suffix=f"_{path.stem}")
        else:
            lesson_lines.append((place, text))
    _require_fields(path, fields, _GAME_FIELDS)
    game = Game(path.stem, fields["title"], fields["subtitle"], fields["icon"], words)
    lessons: dict[str, Lesson] = {}
    for place, text in lesson_lines:
        lesson = _read_lesson(game, books, place, text)
        if lessons.setdefault(lesson.scene, lesson) is not lesson:
            raise Refusal(place, f"{lesson.scene} is on line {lessons[lesson.scene].place.line} already")
    return game, list(lessons.values())


def _setting(text: str) -> Setting:
    if text.startswith("[") and text.endswith("]"):
        return [item.strip() for item in text[1:-1].split(",") if item.strip()]
    return text


def _read_lesson(game: Game, books: dict[str, Book], place: Place, line: str) -> Lesson:
    names, options = _split_options(place, line)
    head = re.fullmatch(r"(L\d+B\d+)W([1-4]) (\w+) ([GM])", " ".join(names[:3]))
    if not head:
        raise Refusal(place, "expected: L<level>B<book>W<week 1-4> variant G|M [setting=value ...] [word ...]")
    book, week, variant, mode = head.groups()
    if book not in books:
        raise Refusal(place, f"the course has no book {book}")
    settings = {key: _setting(value) for key, value in options.items()}
    return Lesson(place, game, books[book], int(week), variant, mode, settings, tuple(names[3:]))
