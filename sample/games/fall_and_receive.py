"""The falling bubbles: a round for each "Question". Bubbles carry the "Example"s, or a "temp" for one that is done."""

from sample.model import Word
from sample.toolbox import pictures, rules, sounds
from sample.toolbox.sheet import Sheet

ROUNDS = 4
SUBSTITUTES = 2
LONGEST_IN_A_BUBBLE = 6  # Letters.
FORMS = ("Pic", "Sound", "Word", "Letter")
CHARACTERS = ("RuviZovo", "DustGhost", "Goblin")
WORD_MODES = ("ToDefault", "ToUpper", "ToLower", "UpperToLower")

# What the question and a bubble show.
CATEGORIES = {f"{question}_To_{bubble}": (question, bubble) for question in FORMS for bubble in FORMS} | {
    "Basic_To_Word": ("Basic", "Word"),
    "Basic_To_Pic": ("Basic", "Pic"),
    "Basic_To_Letter": ("Basic", "Letter"),
    "UpperLower_LowerUpper": ("Pair", "Letter"),
    "FirstBlank_Letter": ("Word", "Letter"),
}


def _rules_for(forms: tuple[str, str]) -> list[rules.Rule]:
    needs: dict[str, tuple[rules.Rule, ...]] = {
        "Letter": (rules.plain_initial, rules.distinct_first_sounds),
        "Sound": (rules.easy_to_hear,),
        "Word": (rules.max_letters(LONGEST_IN_A_BUBBLE),),
    }
    return [rule for form in forms for rule in needs.get(form, ())]


def _letter_pairs(sheet: Sheet, words: list[Word]) -> None:
    """An entry is named by what its bubble shows. Its question shows the other case, and its "temp" both."""
    for index, word in enumerate(words):
        letter = word.initial.upper() if index % 2 else word.initial
        sound = sounds.letter_name(letter)
        sheet.add("Question", letter, pictures.letter_picture(letter.swapcase()), sound)
        sheet.add("temp", letter, pictures.letter_picture(letter.upper() + letter.lower()), sound)
        for case in (letter.upper(), letter.lower()):
            sheet.add("Example", case, pictures.letter_picture(case), sound)


def build(sheet: Sheet) -> None:
    forms = sheet.variant(CATEGORIES)
    sheet.setting("character", CHARACTERS[0], CHARACTERS)
    whole_names = sheet.setting("letters", WORD_MODES[0], WORD_MODES) == "UpperToLower"
    word_rules = _rules_for(forms)
    words = sheet.words(ROUNDS, *word_rules, at_least=3)
    if forms[0] == "Pair":
        _letter_pairs(sheet, words)
        return
    lists = {"Question": words, "Example": words}
    if forms[0] != "Basic":
        lists["temp"] = sheet.pick(SUBSTITUTES, *word_rules, besides=words)
    for kind, members in lists.items():
        asks_by_letter = kind == "Question" and forms[0] == "Letter"
        if asks_by_letter and forms[1] != "Letter":
            for word in members:
                sheet.add(kind, word.text, pictures.picture(word), sounds.letter_sound(word.initial))
        elif forms in (("Basic", "Letter"), ("Letter", "Letter")) or (whole_names and kind != "Question"):
            sheet.add_letters(kind, (word.initial for word in members))
        else:
            sheet.add_words(kind, members)
