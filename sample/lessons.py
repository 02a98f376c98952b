"""Finds each game's module and has it write out the game's lessons."""

import functools
import importlib
import pkgutil

from sample import games
from sample.model import Curriculum, Lesson, Refusal
from sample.toolbox.sheet import Sheet
from tools.assets.cache import AssetError


def _plain(name: str) -> str:
    return name.lower().replace("_", "")


@functools.cache
def _modules() -> dict[str, str]:
    return {_plain(module.name): module.name for module in pkgutil.iter_modules(games.__path__)}


def write_out(curriculum: Curriculum, lesson: Lesson) -> Sheet:
    sheet = Sheet(curriculum, lesson)
    module = _modules().get(_plain(lesson.game.name))
    sheet.require(module, f"there is no sample/games/{lesson.game.name.lower()}.py")
    try:
        importlib.import_module(f"{games.__name__}.{module}").build(sheet)
    except Refusal:
        raise
    except AssetError as error:
        raise Refusal(lesson.place, str(error)) from error
    return sheet
