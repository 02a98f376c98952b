"""The clock game: a round for each "word" entry, whose name is a time such as 3:00."""

import re

from sample.toolbox import pictures, sounds
from sample.toolbox.sheet import Sheet

SIGNS = 3
HOURS = "one two three four five six seven eight nine ten eleven twelve".split()
# What is said for a time, by the wording of the signs.
WORDINGS = {"NUMBER_ONLY": "{} o'clock", "O_CLOCK": "{} o'clock", "IT_S_O_CLOCK": "It's {} o'clock."}
FEWEST_TIMES = {"SET_CLOCK": 1, "CLICK_EXAMPLE": SIGNS}


def build(sheet: Sheet) -> None:
    times = sheet.lesson.arguments
    fewest = sheet.variant(FEWEST_TIMES)
    sheet.require(len(set(times)) == len(times) >= fewest, f"needs at least {fewest} times, all different")
    wording = WORDINGS[str(sheet.setting("wording", "NUMBER_ONLY", WORDINGS))]
    for time in times:
        # The hour hand rests only on numerals, which would be wrong at half past.
        sheet.require(re.fullmatch(r"([1-9]|1[0-2]):00", time), f"'{time}' is not a whole hour from 1:00 to 12:00")
        hour = HOURS[int(time.split(":")[0]) - 1]
        sheet.add("word", time, pictures.icon(f"{hour}-oclock"), sounds.spoken(wording.format(hour)))
