"""The reel game: each reel shows a slice of the "word" pictures, and some variants ask with the "_word" list."""

from collections.abc import Callable
from functools import partial

from sample.media import Picture
from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

WORDS = 5  # With fewer, a gap shows in a reel that is being dragged.

# Where each piece of a written word stands, so that it falls on its own reel: its x, and how it is aligned there.
LETTER_PLACES = ((58, "middle"), (192, "middle"), (326, "middle"))
HALF_PLACES = ((178, "end"), (206, "start"))

no_wide_letters = rules.each(lambda word: not set(word.text) & set("mw"), "has a letter too wide for its reel")
short_halves = rules.each(
    lambda word: len(word.ending) <= 2 and 1 <= len(word.text) - len(word.ending) <= 2,
    "does not split into a start and an ending of one or two letters",
)


def _written(pieces: list[str], places: tuple[tuple[int, str], ...], size: int) -> Picture:
    texts = "".join(
        f'<text x="{x}" y="{192 + size * 0.28:.0f}" text-anchor="{anchor}">{piece}</text>'
        for piece, (x, anchor) in zip(pieces, places, strict=True)
    )
    markup = f'<g font-family="Andika" font-weight="bold" font-size="{size}" fill="{pictures.INK}">{texts}</g>'
    return Picture("_".join(["reel", *pieces]), markup=markup)


def _pictures(sheet: Sheet, shadows: bool = False) -> None:
    words = sheet.words(WORDS)
    sheet.add_words("word", words)
    for word in words if shadows else ():
        sheet.add("_word", word.text, pictures.silhouette(word), sounds.spoken(word))


def _add_written(sheet: Sheet, word: Word, name: str, written: Picture) -> None:
    sheet.add("word", name, written, sounds.spoken(word))
    sheet.add("_word", name, pictures.picture(word), sounds.spoken(word))


def _letters(sheet: Sheet) -> None:
    # The reels stop on different words, which then cannot spell the answer before the child has moved one.
    distinct_last_letters = rules.no_pair(lambda a, b: a.text[-1] == b.text[-1], "end alike")
    for word in sheet.words(WORDS, rules.three_letters, no_wide_letters, distinct_last_letters, rules.distinct_initials):
        _add_written(sheet, word, word.text, _written(list(word.text), LETTER_PLACES, 190))


def _halves(sheet: Sheet) -> None:
    for word in sheet.words(WORDS, short_halves, no_wide_letters):
        halves = [word.text.removesuffix(word.ending), word.ending]
        _add_written(sheet, word, "/".join(halves), _written(halves, HALF_PLACES, 150))


STUDY_TYPES: dict[str, Callable[[Sheet], None]] = {
    **dict.fromkeys(("match2", "match3", "word_match2", "word_match3"), _pictures),
    **dict.fromkeys(("shadow_match2", "shadow_match3"), partial(_pictures, shadows=True)),
    "image_textmatch3": _letters,
    "image_textmatch2": _halves,
}


def build(sheet: Sheet) -> None:
    sheet.variant(STUDY_TYPES)(sheet)
