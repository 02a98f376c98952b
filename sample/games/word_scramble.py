"""The letter blocks: each "word" entry is spelled, whole or in part. "phonics" entries are letters to choose from."""

from dataclasses import dataclass

from sample.toolbox import rules
from sample.toolbox.sheet import Sheet

ROUNDS = 5
ROW_LENGTH = 8
LONGEST_WORD = 10
SPELLABLE = rules.each(
    lambda word: all(c.isascii() and c.isalpha() or c in " .'-" for c in word.text), "has a character without a block"
)
# Half of a shorter word may be a single blank with a single block, which leaves nothing to choose.
LONG_ENOUGH = rules.each(lambda word: len(word.text) >= 4, "has fewer than 4 letters")


@dataclass(frozen=True)
class Variant:
    word_rules: tuple[rules.Rule, ...] = ()
    offered_position: int | None = None  # The one blank, for which the letters of all words are offered.


VARIANTS = {
    "ALL": Variant(),
    "RANDOM_ALL": Variant(),
    "INITIAL": Variant((rules.plain_initial,), 0),
    "RANDOM_3": Variant((LONG_ENOUGH,)),
    "ENDBLANK": Variant((), -1),
}


def build(sheet: Sheet) -> None:
    variant = sheet.variant(VARIANTS)
    sheet.setting("trace", "true", ("true", "false"))
    words = sheet.words(ROUNDS, SPELLABLE, rules.max_letters(LONGEST_WORD), *variant.word_rules, at_least=2)
    sheet.add_words("word", words)
    if variant.offered_position is not None:
        letters = sorted({word.text[variant.offered_position].lower() for word in words})
        sheet.require(2 <= len(letters) <= ROW_LENGTH, f"needs 2 to {ROW_LENGTH} different letters to choose from")
        sheet.add_letters("phonics", letters)
