"""The magician's game. A variant is a category and the form of its question, such as EveryBody_TEXT."""

from sample.toolbox import rules, study
from sample.toolbox.sheet import Sheet

CATEGORIES = ("EveryBody", "Letter_To_Pic")
FORMS = ("IMAGE", "TEXT", "SOUND")
VARIANTS = {f"{category}_{form}": (category, form) for category in CATEGORIES for form in FORMS}


def build(sheet: Sheet) -> None:
    category, form = sheet.variant(VARIANTS)
    sheet.settings.update(category=category, question=form)
    if category == "Letter_To_Pic":
        study.require_other_initials(sheet, study.add_items(sheet, study.initial, study.whole, [rules.plain_initial]))
    else:
        study.add_items(sheet, study.shadow, study.whole, [rules.easy_to_hear] if form == "SOUND" else [])
