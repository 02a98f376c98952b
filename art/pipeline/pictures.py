"""The stage that turns every SVG into sprites, the sprite index and rig files."""

import json
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

from art.pipeline import rigs, sprites
from art.pipeline.sources import Sources, blaming, content_of, own_id, style_of, text_of
from tools.assets.cache import REPO_ROOT, AssetError, OutputFolder

ART_FOLDER = REPO_ROOT / "art"


class Pictures(NamedTuple):
    sprites: dict[str, sprites.Sprite]
    rigs: dict[str, rigs.Rig]


def _sheet(sources: Sources, name: str, root: ET.Element) -> list[sprites.Drawing]:
    drawings = []
    for cell in root.findall("svg"):
        if not own_id(cell):
            raise AssetError("every picture of a sheet needs an id")
        body = ET.Element("g", style_of(root))
        body.append(content_of(cell))
        with blaming(own_id(cell)):
            scale = sprites.scale_of(cell, sprites.scale_of(root))
            drawings.append(sprites.drawing(sources, f"{name}/{own_id(cell)}", cell, text_of(body), scale))
    return drawings


def make(sources: Sources, names: list[str], jobs: int) -> Pictures:
    """The sprites and rigs of the files `names`."""
    drawings, made_rigs = [], {}
    for name in names:
        with blaming(f"{name}.svg"):
            root = sources.root(name)
            if "data-rig" in root.attrib:
                made_rigs[name], parts = rigs.cut(sources, name)
                drawings += parts
            elif "data-sheet" in root.attrib:
                drawings += _sheet(sources, name, root)
            else:
                drawings.append(sprites.drawing(sources, name, root, text_of(content_of(root)), sprites.scale_of(root)))
    made = {}
    with ThreadPoolExecutor(max(1, jobs)) as pool:
        for sprite in pool.map(sprites.render, drawings):
            if made.setdefault(sprite.name, sprite) is not sprite:
                raise AssetError(f"two pictures are called {sprite.name}")
    return Pictures(made, made_rigs)


def build(out: Path, jobs: int, folder: Path = ART_FOLDER) -> None:
    sources = Sources(folder)
    made = make(sources, sources.names(), jobs)

    pictures = OutputFolder(out / "pictures")
    with ThreadPoolExecutor(max(1, jobs)) as pool:
        for name, file in zip(made.sprites, pool.map(sprites.installed, made.sprites.values())):
            pictures.put(name + file.suffix, file)
    pictures.put("index.tsv", "".join(sorted(sprite.index_line() for sprite in made.sprites.values())))
    pictures.remove_stale()

    rig_files = OutputFolder(out / "rigs")
    for name, rig in made.rigs.items():
        rig_files.put(f"{name}.rig", json.dumps(rig, separators=(",", ":")) + "\n")
    rig_files.remove_stale()
