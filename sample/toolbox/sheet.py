"""The sheet on which a game's module writes out one lesson."""

from collections.abc import Collection, Iterable
from dataclasses import dataclass
from typing import TypeVar

from sample.media import Picture, Sound
from sample.model import Curriculum, Lesson, Refusal, Setting, Word
from sample.parser import look_up
from sample.toolbox import pictures, sounds
from sample.toolbox.rules import Rule, distinct_words

Row = TypeVar("Row")


@dataclass(frozen=True)
class Entry:
    """An item of a word list."""

    type: str
    name: str
    picture: Picture | None
    sound: Sound | None


class Sheet:
    def __init__(self, curriculum: Curriculum, lesson: Lesson) -> None:
        self.curriculum = curriculum
        self.lesson = lesson
        self.book = lesson.book
        self.settings: dict[str, Setting] = dict(lesson.settings)  # What the scene file will hold.
        self.variants: dict[str, bool] = {}  # All that the game has, and whether each is this lesson's.
        self.entries: list[Entry] = []
        self.named_sounds: list[Sound] = []  # Loaded by name, beyond those that every book has.
        self.built_in_lists: dict[str, list[Entry]] = {}  # The app's own CSV lists, by name.
        self.built_in_media: list[Picture | Sound] = []  # The app's own files that no list names.

    def require(self, holds: object, reason: str) -> None:
        """Refuses the lesson, naming its line, unless `holds`."""
        if not holds:
            raise Refusal(self.lesson.place, reason)

    def variant(self, table: dict[str, Row]) -> Row:
        """The row whose key is the lesson's variant, or the longest one that starts it, before an underscore."""
        keys = [key for key in table if f"{self.lesson.variant}_".startswith(f"{key}_")]
        self.require(keys, f"'{self.lesson.variant}' is not one of the variants {', '.join(table)}")
        own = max(keys, key=len)
        self.variants = {key: key == own for key in table}
        return table[own]

    def setting(self, key: str, default: str, allowed: Collection[str] = ()) -> Setting:
        """A scene setting: the lesson's own, or else `default`."""
        value = self.settings.setdefault(key, default)
        self.require(not allowed or value in list(allowed), f"{key} must be one of {', '.join(allowed)}")
        return value

    def number(self, key: str, default: int) -> int:
        """A number on the lesson's line, such as rounds=4, that is for the builder and stays out of the scene file."""
        self.settings.pop(key, None)
        value = str(self.lesson.settings.get(key, default))
        self.require(value.isdecimal(), f"{key} must be a number")
        return int(value)

    def word(self, text: str) -> Word:
        """One of the game's own words, or else of the course's."""
        return self.lesson.game.words.get(text) or look_up(self.curriculum.words, text, self.lesson.place)

    def words(self, count: int, *rules: Rule, at_least: int | None = None) -> list[Word]:
        """The words on the lesson's line, checked; or `count` that keep the rules when it names none.

        The line may name any number from `at_least` (by default `count`) up.
        """
        if not self.lesson.arguments:
            return self.pick(count, *rules)
        words: list[Word] = []
        for word in map(self.word, self.lesson.arguments):
            fault = _fault(word, words, rules)
            self.require(fault is None, str(fault))
            words.append(word)
        fewest = count if at_least is None else at_least
        self.require(len(words) >= fewest, f"needs at least {fewest} words, but has {len(words)}")
        return words

    def pick(self, count: int, *rules: Rule, besides: Iterable[Word] = ()) -> list[Word]:
        """`count` words that keep the rules among themselves and with `besides`.

        The book's words come first, from a start that moves on each week; then those of earlier books, latest first;
        then those still to come.
        """
        books = self.curriculum.books
        here = books.index(self.book)
        start = (self.lesson.week - 1) * len(self.book.words) // 4
        others = (word for book in books[:here][::-1] + books[here + 1 :] for word in book.words)
        taken = list(besides)
        words: list[Word] = []
        for word in (*self.book.words[start:], *self.book.words[:start], *others):
            if len(words) == count:
                break
            if _fault(word, taken + words, rules) is None:
                words.append(word)
        self.require(len(words) == count, f"needs {count} words, but only {len(words)} of the course keep its rules")
        return words

    def add(self, type_key: str, name: str, picture: Picture | None = None, sound: Sound | None = None) -> None:
        self.entries.append(Entry(type_key, name, picture, sound))

    def add_words(self, type_key: str, words: Iterable[Word]) -> None:
        """Each word under its own name, with its picture, spoken."""
        for word in words:
            self.add(type_key, word.text, pictures.picture(word), sounds.spoken(word))

    def add_letters(self, type_key: str, letters: Iterable[str]) -> None:
        """Each letter once, in the case given, with its picture and the sound that it makes."""
        for letter in dict.fromkeys(letters):
            self.add(type_key, letter, pictures.letter_picture(letter), sounds.letter_sound(letter))

    def add_built_in(self, list_name: str, name: str, picture: Picture, sound: Sound) -> None:
        """A row of the built-in list CSV/<list_name>.csv. Lessons that write the same list must agree on it."""
        self.built_in_lists.setdefault(list_name, []).append(Entry("", name, picture, sound))


def _fault(word: Word, others: list[Word], rules: Iterable[Rule]) -> str | None:
    return next(filter(None, (rule(word, others) for rule in (*rules, distinct_words))), None)
