"""The curriculum as parsed: words, books, games and their lessons."""

import re
from dataclasses import dataclass, field

from tools.assets.cache import AssetError

# Spellings whose first letter does not make its own sound.
_ODD_STARTS = re.compile(r"sh|ch|th|wh|ph|kn|wr|c[eiy]|x")


@dataclass(frozen=True)
class Place:
    """A line of a curriculum file."""

    file: str
    line: int

    def __str__(self) -> str:
        return f"{self.file}:{self.line}"


class Refusal(AssetError):
    """A fault in the curriculum, with the line that holds it."""

    def __init__(self, place: Place, reason: str) -> None:
        super().__init__(f"{place}: {reason}")


@dataclass(frozen=True)
class Word:
    text: str
    stem: str  # What its picture files are called.
    picture: str  # A drawing in sample/pictures, or else a Noto icon.
    second_picture: str  # Empty when there is none.
    article: str  # "a", "an", "some", "the" or empty.
    plural: str
    phones: str  # Empty when the voice needs no help.
    odd_initial: bool

    @property
    def initial(self) -> str:
        return self.text[0].lower()

    @property
    def has_plain_initial(self) -> bool:
        """Whether the word starts with the sound that its first letter is taught to make."""
        return not self.odd_initial and not _ODD_STARTS.match(self.text.lower())

    @property
    def ending(self) -> str:
        """From the first vowel on: the "at" of cat and the "ock" of clock."""
        return re.sub(r"^(qu|[^aeiou]+)", "", self.text)

    @property
    def with_article(self) -> str:
        return f"{self.article} {self.text}".strip()


@dataclass(frozen=True)
class Line:
    """A sentence, or a line of a song, chant or story. In a chant, /b/ stands for the sound of the letter b."""

    text: str
    words: tuple[Word, ...]  # Those whose pictures go with it; a sentence is about the first.


@dataclass(frozen=True)
class Book:
    level: int
    number: int
    theme: str
    title: str
    place: str  # Where its movies are set: a drawing in art/movies/places.svg.
    teaches: tuple[str, ...]  # Letters, endings ("-at"), blends or sentence patterns.
    words: tuple[Word, ...]
    featured: tuple[str, ...]  # The games that its list starts with.
    featured_line: Place
    sentences: tuple[Line, ...]
    song: tuple[Line, ...]
    chant: tuple[Line, ...]
    story: tuple[Line, ...]

    @property
    def name(self) -> str:
        """Also its folder in the content root."""
        return f"L{self.level}B{self.number}"

    @property
    def is_vacation(self) -> bool:
        return self.number in (6, 11)


@dataclass(frozen=True)
class Game:
    name: str
    title: str
    subtitle: str  # Korean.
    icon: str  # The picture below art/ that its thumbnails show.
    words: dict[str, Word] = field(compare=False)  # Those that only this game knows.

    @property
    def title_scene(self) -> str:
        return f"{self.name}_T"


Setting = str | list[str]


@dataclass(frozen=True)
class Lesson:
    place: Place
    game: Game
    book: Book
    week: int
    variant: str
    mode: str  # "G" for the child, "M" for the teacher.
    settings: dict[str, Setting] = field(compare=False)
    arguments: tuple[str, ...]  # The rest of its line: usually words.

    @property
    def scene(self) -> str:
        """Also the name of its word list."""
        return f"{self.book.name}W{self.week}_{self.game.name}_{self.variant}_{self.mode}"


@dataclass(frozen=True)
class Curriculum:
    words: dict[str, Word]
    books: tuple[Book, ...]  # In teaching order.
    games: tuple[Game, ...]
    lessons: tuple[Lesson, ...]  # By book, then by week.

    def lessons_of(self, book: Book) -> list[Lesson]:
        """The book's lessons as listed: the first child's lesson of each featured game, then the rest."""
        lessons = [lesson for lesson in self.lessons if lesson.book is book]
        firsts = {lesson.game.name: lesson for lesson in reversed(lessons) if lesson.mode == "G"}
        for game in book.featured:
            if game not in firsts:
                known = any(other.name == game for other in self.games)
                fault = f"has no child's lesson in {book.name}" if known else "is not a game in games/"
                raise Refusal(book.featured_line, f"'{game}' {fault}")
        featured = [firsts[game] for game in book.featured]
        return featured + [lesson for lesson in lessons if lesson not in featured]
