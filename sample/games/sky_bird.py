"""The bird's game. A study type names what asks and what answers."""

from sample.toolbox import rules, study
from sample.toolbox.sheet import Sheet

STUDY_TYPES: dict[str, tuple[study.Form, study.Form, tuple[rules.Rule, ...]]] = {
    "IMAGE_IMAGE": (study.shadow, study.whole, ()),
    "IMAGE_TEXT": (study.whole, study.whole, (rules.max_letters(7),)),  # More would be too small on a kite.
    "IMAGE_PHONICS": (study.whole, study.initial, study.PHONICS_RULES),
    "AUDIO_IMAGE": (study.whole, study.whole, (rules.easy_to_hear,)),
    "PHONICS_IMAGE": (study.initial, study.whole, study.PHONICS_RULES),
}


def build(sheet: Sheet) -> None:
    study.add_items(sheet, *sheet.variant(STUDY_TYPES))
