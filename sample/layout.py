"""Where each lesson's files go in the build folder, and what the text files among them hold."""

import json
from collections.abc import Iterable

from sample import bundles
from sample.model import Curriculum, Game, Lesson
from sample.outputs import Outputs
from sample.toolbox.sheet import Entry, Sheet
from sample.toolbox.sounds import NAMED_SOUNDS

CONTENT_ROOT = "sample/content"  # All levels' packs, unpacked.
APP_DATA = "share/pembynook"
_BUILT_IN_MEDIA = f"{APP_DATA}/Resources"


def lay_out(curriculum: Curriculum, sheets: Iterable[Sheet]) -> Outputs:
    outputs = Outputs()
    for folder in (CONTENT_ROOT, *(f"{CONTENT_ROOT}/{book.name}" for book in curriculum.books)):
        for sound in NAMED_SOUNDS:
            outputs.add_media(f"{folder}/Audios", sound)
    for game in curriculum.games:
        outputs.add(f"{_game_folder(game)}/game.json", _json({"title": game.title, "subtitle": game.subtitle}))
    outputs.add(f"{APP_DATA}/CSV/GameList.csv", _game_list(curriculum))
    bundled = bundles.bundled_lesson(curriculum)
    for sheet in sheets:
        _add_scene(outputs, sheet)
        _add_word_list(outputs, sheet)
        _add_built_ins(outputs, sheet)
        if sheet.lesson == bundled:
            outputs.add(f"{_BUILT_IN_MEDIA}/{bundles.LIST_NAME}.json", bundles.json_list(sheet))
            outputs.add(f"{_BUILT_IN_MEDIA}/{bundles.LIST_NAME}.xml", bundles.xml_list(sheet))
    return outputs


def _game_folder(game: Game) -> str:
    return f"{APP_DATA}/_Game_{game.name}"


def scene_file(lesson: Lesson) -> str:
    return f"{_game_folder(lesson.game)}/scenes/{lesson.scene}.scene"


def _json(value: object) -> str:
    return json.dumps(value, ensure_ascii=False) + "\n"


def _csv(rows: Iterable[Iterable[str]]) -> str:
    return "".join(",".join(f'"{cell}"' if "," in cell else cell for cell in row) + "\n" for row in rows)


def _game_list(curriculum: Curriculum) -> str:
    rows = [("GameSceneName", "TitleSceneName", "TitleName", "JsonFileName")]
    for lesson in sorted(curriculum.lessons, key=lambda lesson: lesson.game.name.lower()):
        teacher = " (teacher)" if lesson.mode == "M" else ""
        label = f"{lesson.game.title} - {lesson.variant.replace('_', ' ')} - {lesson.book.name}W{lesson.week}{teacher}"
        rows.append((lesson.scene, lesson.game.title_scene, label, lesson.scene))
    # It has no word list; the name in that column is what the search finds it by.
    rows.append(("StickerHouse", "", "Sticker House", "StickerHouse"))
    return _csv(rows)


def _add_scene(outputs: Outputs, sheet: Sheet) -> None:
    lesson = sheet.lesson
    scene = {"game": lesson.game.name, "variant": lesson.variant, "mode": lesson.mode, "settings": sheet.settings}
    outputs.add(scene_file(lesson), _json(scene))


def _item(entry: Entry) -> dict[str, str]:
    media = {"image": entry.picture, "audio": entry.sound}
    return {"type": entry.type, "name": entry.name} | {key: file.name for key, file in media.items() if file}


def _add_word_list(outputs: Outputs, sheet: Sheet) -> None:
    book, place = f"{CONTENT_ROOT}/{sheet.book.name}", sheet.lesson.place
    outputs.add(f"{book}/JSON/{sheet.lesson.scene}.json", _json([_item(entry) for entry in sheet.entries]))
    for entry in sheet.entries:
        if entry.picture:
            outputs.add_media(f"{book}/Images", entry.picture, place)
        if entry.sound:
            outputs.add_media(f"{book}/Audios", entry.sound, place)
    for sound in sheet.named_sounds:
        outputs.add_media(f"{book}/Audios", sound, place)
        outputs.add_media(f"{CONTENT_ROOT}/Audios", sound, place)


def _add_built_ins(outputs: Outputs, sheet: Sheet) -> None:
    media = list(sheet.built_in_media)
    for name, entries in sheet.built_in_lists.items():
        rows = [(entry.name, entry.picture.name, entry.sound.name) for entry in entries]
        outputs.add(f"{APP_DATA}/CSV/{name}.csv", _csv([("Name", "Image", "Audio"), *rows]), sheet.lesson.place)
        media += [file for entry in entries for file in (entry.picture, entry.sound)]
    for file in media:
        outputs.add_media(_BUILT_IN_MEDIA, file, sheet.lesson.place)
