"""The flag quiz: a round for each "Question", whose "Example" is on one of two flags."""

from collections.abc import Callable
from dataclasses import dataclass

from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

ROUNDS = 5
FLAGS = 2
ARTICLES = ("a", "an")
PHONICS_RULES = (rules.plain_initial, rules.distinct_first_sounds)


def _spoken_words(sheet: Sheet, words: list[Word]) -> None:
    sheet.add_words("Question", words)
    sheet.add_words("Example", words)


def _first_sounds(sheet: Sheet, words: list[Word]) -> None:
    for word in words:
        sheet.add("Question", word.text, pictures.picture(word), sounds.letter_sound(word.initial))
    sheet.add_words("Example", words)


def _articles(sheet: Sheet, words: list[Word]) -> None:
    """Flags are told apart by their pictures' names, and the game takes the first example of a noun as the rival."""
    for word in words:
        for article in ARTICLES:
            kind = "Question" if article == word.article else "Example"
            sheet.add(kind, f"{word.text}_{article}", pictures.text_picture(article), sounds.spoken(word))
    for article in ARTICLES:
        sheet.add("wordSound", article, None, sounds.spoken(article))


def _sentences(sheet: Sheet) -> None:
    lines = {line.words[0].text: line for line in sheet.book.sentences if line.words}
    sheet.require(len(lines) >= FLAGS, "the book needs sentences about two different words")
    for line in list(lines.values())[:ROUNDS]:
        for kind in ("Question", "Example"):
            sheet.add(kind, line.text, pictures.picture(line.words[0]), sounds.spoken(line))


@dataclass(frozen=True)
class Category:
    word_rules: tuple[rules.Rule, ...] = ()
    write: Callable[[Sheet, list[Word]], None] = _spoken_words


CATEGORIES = {
    "Word_To_Pic": Category(),
    "Pic_To_Word": Category(),
    "Pic_To_Pic": Category(),
    "Pic_To_Letter": Category(PHONICS_RULES),
    "Sound_To_Pic": Category((rules.easy_to_hear,)),
    "Sound_To_Word": Category((rules.easy_to_hear,)),
    "Word_To_Word": Category(),
    "PhonicsTxt_To_Pic": Category(PHONICS_RULES, _first_sounds),
}


def build(sheet: Sheet) -> None:
    if sheet.lesson.variant == "Sentence_To_Pic":
        _sentences(sheet)
    elif sheet.setting("articles", "false", ("true", "false")) == "true":
        sheet.require(sheet.lesson.variant == "Word_To_Pic", "in other categories the question shows its article")
        _articles(sheet, sheet.words(ROUNDS, rules.countable, at_least=1))
    else:
        category = sheet.variant(CATEGORIES)
        sheet.setting("letters", "ToUpper", ("ToUpper", "ToLower", "Both"))
        words = sheet.words(ROUNDS, *category.word_rules, at_least=FLAGS)
        sheet.require(len({word.initial for word in words}) >= FLAGS, "a wrong flag needs another first letter")
        category.write(sheet, words)
