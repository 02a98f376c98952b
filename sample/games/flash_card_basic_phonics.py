"""The alphabet train. It reads no word list of a book: its words and its letter cards are built into the app."""

from string import ascii_lowercase

from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

WORD_LIST = "01-2_Flashcard_Phonics"
LETTER_LIST = "01-2_Flashcard_Phonics_PhonicsList"

# No word starts with the sound of x, but in "x-ray" it follows at once.
shows_its_letter = rules.each(
    lambda word: word.has_plain_initial or word.text.startswith("x-"), "does not start with its first letter's sound"
)


def build(sheet: Sheet) -> None:
    sheet.variant({"ALPHABET": None})
    sheet.require(sheet.lesson.arguments, "needs its words, which are the same in every lesson")
    for word in sheet.words(1, shows_its_letter):
        sheet.add_built_in(WORD_LIST, word.text, pictures.picture(word), sounds.spoken(word))
    for letter in ascii_lowercase:
        card = pictures.letter_picture(letter.upper() + letter)
        sheet.add_built_in(LETTER_LIST, letter, card, sounds.letter_sound(letter))
