"""Rules for a lesson's words. A rule sees a word and those chosen before it, and names the fault, if any."""

from collections.abc import Callable, Sequence

from sample.model import Word

Rule = Callable[[Word, Sequence[Word]], str | None]

# In words that are otherwise the same, the voice does not tell these first letters well apart.
_CLOSE_INITIALS = ("hpcktf", "bdv", "fv", "mn")


def each(holds: Callable[[Word], object], fault: str) -> Rule:
    """A rule for single words: `each(lambda word: len(word.text) <= 5, "is too long")`."""
    return lambda word, _: None if holds(word) else f"'{word.text}' {fault}"


def no_pair(clash: Callable[[Word, Word], bool], fault: str) -> Rule:
    def rule(word: Word, others: Sequence[Word]) -> str | None:
        return next((f"'{other.text}' and '{word.text}' {fault}" for other in others if clash(other, word)), None)

    return rule


def _sound_alike(one: Word, other: Word) -> bool:
    return one.text[1:] == other.text[1:] and any({one.initial, other.initial} <= set(g) for g in _CLOSE_INITIALS)


def _look_alike(one: Word, other: Word) -> bool:
    return bool(({one.picture, one.second_picture} & {other.picture, other.second_picture}) - {""})


distinct_words = no_pair(lambda a, b: a.text == b.text or _look_alike(a, b), "are the same, or share a picture")
distinct_initials = no_pair(lambda a, b: a.initial == b.initial, "start with the same letter")
distinct_first_sounds = no_pair(
    lambda a, b: a.initial == b.initial or {a.initial, b.initial} <= set("ckq"), "start with the same sound"
)
distinct_endings = no_pair(lambda a, b: a.ending == b.ending, "have the same ending")
easy_to_hear = no_pair(_sound_alike, "are hard to tell apart by ear")
plain_initial = each(lambda word: word.has_plain_initial, "does not start with its first letter's sound")
has_second_picture = each(lambda word: word.second_picture, "has no second picture")
countable = each(lambda word: word.article in ("a", "an"), "takes neither a nor an")
three_letters = each(lambda word: len(word.text) == 3 and word.text[1] in "aeiou", "is not spelled like cat")


def max_letters(count: int) -> Rule:
    return each(lambda word: len(word.text) <= count, f"has more than {count} letters")
