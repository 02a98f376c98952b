"""Lessons whose line holds sentences, each with its word in brackets: "I can [swim]."."""

import re
from dataclasses import dataclass

from sample.model import Word
from sample.toolbox.sheet import Sheet

_BRACKETED = re.compile(r"([^\[\]]*)\[([^\[\]]+)\]([^\[\]]*)")


@dataclass(frozen=True)
class Gapped:
    before: str
    word: Word
    after: str

    def filled_with(self, text: str) -> str:
        return f"{self.before}{text}{self.after}"

    @property
    def text(self) -> str:
        return self.filled_with(self.word.text)


def sentences(sheet: Sheet, at_least: int) -> list[Gapped]:
    """The lesson's sentences. No two are about the same word."""
    found: list[Gapped] = []
    for argument in sheet.lesson.arguments:
        match = _BRACKETED.fullmatch(argument)
        sheet.require(match, f"'{argument}' must have one word in [brackets]")
        assert match
        word = sheet.word(match[2])
        sheet.require(all(other.word != word for other in found), f"'{word.text}' is asked for twice")
        found.append(Gapped(match[1], word, match[3]))
    sheet.require(len(found) >= at_least, f"needs at least {at_least} sentences, but has {len(found)}")
    return found
