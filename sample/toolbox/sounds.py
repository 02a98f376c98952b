"""The sounds that a lesson can ask for."""

import functools
import re
from string import ascii_lowercase

from sample.media import Sound, Speech, Tone
from sample.model import Line, Word
from sample.parser import read_words
from tools.assets.cache import AssetError

# A letter's sound is cut from a slowly spoken syllable. A stop alone is almost silent, so it keeps a little of its
# vowel. Each row: the letters, how fast the syllable is spoken, and the seconds of vowel kept.
_CONSONANT_CUTS = (("flrsvz", 0.4, 0.02), ("bcdghjkpqtwy", 0.65, 0.1))
_CUT_FROM_THE_END = "mnx"  # The voice holds these longer after a vowel than before one.
_VOWEL_RATE = 0.6
_PHONES = dict(zip(ascii_lowercase, "ae,b,k,d,eh,f,g,hh,ih,jh,k,l,m,n,aa,p,k w,r,s,t,ah,v,w,k s,y,z".split(",")))
_SPELLINGS = {"ck": "k", "ng": "ng", "nk": "ng k", "sh": "sh", "ch": "ch", "th": "th", "qu": "k w"} | _PHONES
_WORD = re.compile(r"[a-z0-9']+")
_SHORT_ENDING = re.compile(r"[aeiou](?!ll|[rwy])[^aeiou]+|[eiu]ll")

NO_SOUND = Tone("No_Sound", "")


@functools.cache
def _pronunciations() -> dict[str, str]:
    return {word.text: f"{{{word.phones}}}" for word in read_words().values() if word.phones}


def spoken(what: Word | Line | str) -> Speech:
    """A word or a sentence. Its file is named by its words in lower case, joined with underscores."""
    if isinstance(what, Word) and what.phones:
        return Speech(what.stem, f"{{{what.phones}}}")
    text = (what if isinstance(what, str) else what.text).lower()
    words = _WORD.findall(text)
    if not words:
        raise AssetError(f"there is nothing to say in '{text}'")
    name = "_".join(words).replace("'", "")
    if len(words) == 1:
        # "Cat." and "cat" share a file; the word "a" must not take that of the letter's name.
        name, text = f"word_{name}" if len(name) == 1 else name, words[0]
    elif text.endswith("?"):
        name += "_q"
    else:
        text = text.rstrip(".!") + "."
    return Speech(name, _WORD.sub(lambda word: _pronunciations().get(word[0], word[0]), text))


def letter_name(letter: str) -> Speech:
    name = _single(letter).upper()
    return Speech(name, "{ey1}" if name == "A" else name)


def letter_sound(letter: str) -> Speech:
    """The sound that the letter is taught to make: vowels are short, c and g hard, x as in box."""
    letter = _single(letter)
    name, phones = f"p_{letter}", _PHONES[letter]
    for letters, rate, overhang in _CONSONANT_CUTS:
        if letter in letters:
            return Speech(name, f"{{{phones} ah1 d}}", rate, (0, phones.count(" ")), overhang)
    if letter in _CUT_FROM_THE_END:
        return Speech(name, f"{{ah1 {phones}}}", _VOWEL_RATE, (1, 1 + phones.count(" ")))
    return Speech(name, f"{{{phones}1 d}}", _VOWEL_RATE, (0, 0))


def ending_sound(ending: str) -> Speech:
    """A word ending such as "-at". Short ones are spelled out in phones, or "an" would be mumbled like the article."""
    letters = ending.lower().lstrip("-")
    if not _SHORT_ENDING.fullmatch(letters):
        return Speech(f"ending_{letters}", letters)
    return Speech(f"ending_{letters}", f"{{{_PHONES[letters[0]]}1 {_consonant_phones(letters[1:])}}}")


def onset_sound(onset: str) -> Speech:
    """What comes before an ending: a letter, or a blend such as "cl"."""
    if len(onset) == 1:
        return letter_sound(onset)
    phones = _consonant_phones(onset.lower())
    _, rate, overhang = _CONSONANT_CUTS[-1]
    return Speech(f"p_{onset.lower()}", f"{{{phones} ah1 d}}", rate, (0, phones.count(" ")), overhang)


def _consonant_phones(letters: str) -> str:
    undoubled = re.sub(r"(.)\1", r"\1", letters)
    return " ".join(_SPELLINGS[piece] for piece in re.findall("|".join(_SPELLINGS), undoubled))


def _single(letter: str) -> str:
    if letter.lower() not in _PHONES:
        raise AssetError(f"'{letter}' is not a letter")
    return letter.lower()


# What the app loads by name. Every book's folder holds these, and so does the top of the content root.
NAMED_SOUNDS: tuple[Sound, ...] = (
    NO_SOUND,
    Tone("ButtonSound", "synth 0.09 sine 520:940 fade q 0.004 0.09 0.07 gain -6"),
    Tone("Common - Words onoff Button Click", "synth 0.16 triangle 440:880 fade q 0.01 0.16 0.12 gain -6"),
    Tone("Game13 - Block on the target", "synth 0.3 pluck G5 lowpass 3000 fade q 0.002 0.3 0.25 gain -6"),
    Tone("Game13 - Block out", "synth 0.2 sine 620:240 fade q 0.005 0.2 0.15 gain -6"),
    *map(letter_name, ascii_lowercase),
    *map(letter_sound, ascii_lowercase),
)
