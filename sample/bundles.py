"""One lesson as an asset bundle, for the bundle screen, and the built-in bundle lists that describe it."""

import json
import zlib
from pathlib import Path
from xml.etree.ElementTree import Element, SubElement, tostring

from sample.model import Curriculum, Lesson
from sample.packs import Entries
from sample.toolbox.sheet import Sheet

NAME = "sample"
LIST_NAME = "DuzoviDuvavarBundleList"


def bundled_lesson(curriculum: Curriculum) -> Lesson:
    return curriculum.lessons_of(curriculum.books[0])[0]


def _assets(sheet: Sheet) -> list[tuple[str, str]]:
    """By kind and name, once each."""
    pictures = [("Sprite", entry.picture.name) for entry in sheet.entries if entry.picture]
    sounds = [("AudioClip", entry.sound.name) for entry in sheet.entries if entry.sound]
    return list(dict.fromkeys(pictures + sounds))


def _words(sheet: Sheet) -> list[dict[str, str]]:
    return [
        {"type": entry.type, "name": entry.name, "image": entry.picture.name, "audio": entry.sound.name}
        for entry in sheet.entries
        if entry.picture and entry.sound
    ]


def json_list(sheet: Sheet) -> str:
    objects = [{"type": kind.lower(), "name": name} for kind, name in _assets(sheet)]
    bundle = {"name": NAME, "objects": objects, "words": _words(sheet)}
    return json.dumps({"games": [{"name": sheet.lesson.game.name, "assetbundles": [bundle]}]}) + "\n"


def xml_list(sheet: Sheet) -> str:
    root = Element("AssetBundles")
    bundle = SubElement(root, "AssetBundle", name=NAME, xmlns=sheet.lesson.game.name)
    for kind, name in _assets(sheet):
        SubElement(bundle, kind).text = name
    for word in _words(sheet):
        element = SubElement(bundle, "Word", type=word["type"])
        for field in ("name", "image", "audio"):
            SubElement(element, field.title()).text = word[field]
    return tostring(root, encoding="unicode") + "\n"


def entries(sheet: Sheet, book_folder: Path, scene_file: Path) -> Entries:
    """Whatever has been built of the lesson."""
    places = {"Sprite": "Images/{}.png", "AudioClip": "Audios/{}.wav"}
    files = [places[kind].format(name) for kind, name in _assets(sheet)]
    wanted = {file: book_folder / file for file in files} | {scene_file.name: scene_file}
    return {name: file for name, file in wanted.items() if file.exists()}


def manifest(archive: Path) -> bytes:
    return f"CRC: {zlib.crc32(archive.read_bytes())}\n".encode()
