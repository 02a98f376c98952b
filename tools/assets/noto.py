"""The Noto word pictures by name. `python3 -m tools.assets.noto WORD...` lists the names that hold a word."""

import functools
import json
import sys

from tools.assets.cache import AssetError
from tools.assets.packages import NOTO, package_dir

VIEW_BOX = "0 0 128 128"


@functools.cache
def _bodies() -> dict[str, str]:
    collection = json.loads((package_dir(NOTO) / "icons.json").read_text())
    bodies = {name: icon["body"] for name, icon in collection["icons"].items()}
    for name, alias in collection.get("aliases", {}).items():
        if alias["parent"] in bodies:
            bodies[name] = bodies[alias["parent"]]
    return bodies


def exists(name: str) -> bool:
    return name in _bodies()


def search(word: str) -> list[str]:
    """The names that hold `word`, shortest first, without the skin-tone variants."""
    return sorted((name for name in _bodies() if word in name and "skin-tone" not in name), key=lambda n: (len(n), n))


def body(name: str) -> str:
    """The SVG elements of the picture `name`, drawn in VIEW_BOX."""
    if not exists(name):
        similar = ", ".join(search(name)[:5])
        raise AssetError(f"no Noto picture is called '{name}'" + (f" (similar: {similar})" if similar else ""))
    return _bodies()[name]


def document(name: str, size: int) -> str:
    """A whole SVG document of the picture `name`, `size` px square."""
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{size}" height="{size}" viewBox="{VIEW_BOX}">{body(name)}</svg>'
    )


if __name__ == "__main__":
    for wanted in sys.argv[1:]:
        print(f"{wanted}: {' '.join(search(wanted.lower())) or '(none)'}")
