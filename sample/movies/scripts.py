"""What each kind of movie says and shows, worked out from the curriculum. Times come later, from the voice."""

import re
from collections.abc import Callable, Sequence
from dataclasses import dataclass, replace
from typing import Literal, TypeVar

from sample.media import Speech
from sample.model import Book, Line, Word
from sample.movies import music
from sample.toolbox import sounds

T = TypeVar("T")
Style = Literal["story", "song", "chant", "cards", "intro"]


@dataclass(frozen=True)
class Phrase:
    text: str  # As captioned.
    sound: Speech | None  # A line of a song has none: it is sung.


@dataclass(frozen=True)
class Shot:
    place: str
    phrases: tuple[Phrase, ...]
    words: tuple[Word, ...] = ()  # Those pictured.
    letters: str = ""  # Shown large before the pictures.
    # "repeat" leaves a pause after the phrases; "answer" one before them, and "guess" shows only a shadow in it.
    turn: Literal["", "repeat", "answer", "guess"] = ""


@dataclass(frozen=True)
class Script:
    style: Style
    emblem: str  # The prop shown with the title.
    tune: music.Tune
    shots: tuple[Shot, ...]  # The first is the title, and the last the farewell.


def _said(text: str) -> Phrase:
    return Phrase(text, sounds.spoken(text))


def _tune(book: Book) -> music.Tune:
    return music.LULLABY if book.place == "night" else music.SONGS[(book.level + book.number) % len(music.SONGS)]


def _framed(title: str, shots: Sequence[Shot], farewell: str = "Good job!") -> tuple[Shot, ...]:
    return Shot(shots[0].place, (_said(title),)), *shots, Shot(shots[-1].place, (_said(farewell),))


def _spread(items: Sequence[T], count: int, offset: int = 0) -> list[T]:
    """Up to `count` of `items`, evenly spaced."""
    count = min(count, len(items))
    return [items[(index * len(items) // count + offset) % len(items)] for index in range(count)]


def _line_shot(book: Book, line: Line) -> Shot:
    return Shot(book.place, (_said(line.text),), line.words)


def story(book: Book) -> Script:
    shots = [_line_shot(book, line) for line in book.story]
    return Script("story", "open-book", _tune(book), _framed(book.title, shots, "The end."))


def song(book: Book) -> Script:
    shots = [Shot(book.place, (Phrase(line.text, None),), line.words) for line in book.song]
    return Script("song", "musical-notes", _tune(book), _framed("Let's sing!", shots, "Hooray!"))


def _chanted(text: str) -> tuple[Phrase, ...]:
    """Cut after each letter sound and each stop or comma, as every piece begins on a beat."""
    pieces = re.findall(r"/(\w)/([,.!?]?)|([^\s/][^/,.!?]*[,.!?]?)", text)
    return tuple(
        Phrase(f"/{letter}/{stop}", sounds.letter_sound(letter)) if letter else _said(words.strip())
        for letter, stop, words in pieces
    )


def chant(book: Book) -> Script:
    shots = []
    for line in book.chant:
        letters = "".join(dict.fromkeys(re.findall(r"/(\w)/", line.text))) if len(line.words) == 1 else ""
        shots.append(Shot(book.place, _chanted(line.text), line.words, letters))
    return Script("chant", "drum", music.GROOVE, _framed("Let's chant!", shots, "Hooray!"))


def _examples(book: Book, target: str) -> list[Word]:
    if target.startswith("-") or target == "x":
        return [word for word in book.words if word.text.endswith(target.lstrip("-"))]
    return [word for word in book.words if word.text.startswith(target) and (target[1:] or word.has_plain_initial)]


def _sound_shots(book: Book, target: str, examples: int) -> list[Shot]:
    """A letter, blend or ending with words that have it, or else lines that have the sentence pattern."""
    if " " in target:
        lines = [line for line in book.sentences + book.chant if line.text.startswith(target)]
        return [_line_shot(book, line) for line in lines[:examples]]
    sound = Phrase(f"/{target.lstrip('-')}/", (sounds.ending_sound if target[0] == "-" else sounds.onset_sound)(target))
    is_letter = len(target) == 1
    opening = Phrase(target.upper(), sounds.letter_name(target)) if is_letter else sound
    words = tuple(_examples(book, target)[:examples])
    phrases = (opening, sound, *(Phrase(word.text, sounds.spoken(word)) for word in words))
    return [Shot(book.place, phrases, words, target.upper() + target if is_letter else target)] if words else []


def phonics(book: Book) -> Script:
    targets = _spread(book.teaches, 5)
    shots = [shot for target in targets for shot in _sound_shots(book, target, 3 if len(targets) < 3 else 2)]
    return Script("cards", "input-latin-lowercase", _tune(book), _framed("Phonics time!", shots))


def _word_shots(book: Book) -> list[Shot]:
    return [Shot(book.place, (Phrase(word.text, sounds.spoken(word)),), (word,)) for word in book.words]


def _sentence_shots(book: Book) -> list[Shot]:
    return [_line_shot(book, line) for line in book.sentences]


def _first_sound_shots(book: Book) -> list[Shot]:
    return [shot for target in book.teaches for shot in _sound_shots(book, target, 1)]


@dataclass(frozen=True)
class _Drill:
    title: str
    emblem: str
    shots: Callable[[Book], list[Shot]]
    count: int
    turn: str
    offset: int = 0  # Keeps two drills of a level from using the same items.

    def script(self, books: Sequence[Book]) -> Script:
        shots = [shot for book in books if not book.is_vacation for shot in self.shots(book)]
        chosen = [replace(shot, turn=self.turn) for shot in _spread(shots, self.count, self.offset)]
        return Script("cards", self.emblem, _tune(books[0]), _framed(self.title, chosen))


# The child's drills are to repeat; a teacher's leave the class time to answer first.
LEVEL_MOVIES = {
    "words": _Drill("Listen and say!", "headphone", _word_shots, 6, "repeat"),
    "words_teacher": _Drill("Look and say!", "headphone", _word_shots, 6, "answer", 1),
    "expressions": _Drill("Say it with me!", "speech-balloon", _sentence_shots, 4, "repeat"),
    "expressions_teacher": _Drill("What can we say?", "speech-balloon", _sentence_shots, 4, "answer", 1),
    "sounds": _Drill("Say the sounds!", "ear", _first_sound_shots, 4, "repeat"),
    "sounds_teacher": _Drill("What do you hear?", "ear", _first_sound_shots, 4, "answer", 1),
    "wordbox": _Drill("What is it?", "wrapped-gift", _word_shots, 6, "guess", 2),
}
BOOK_MOVIES = {"story": story, "song": song, "chant": chant, "phonics": phonics}

INTRO = Script("intro", "", music.JINGLE, (Shot("", (_said("Pemby Nook!"),)),))
