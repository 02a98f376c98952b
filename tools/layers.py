"""Checks that includes point one way only, and that third-party headers stay inside the platform layer."""

import re
import sys
from collections.abc import Iterator
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'^#include ([<"])(.+?)[>"]', re.MULTILINE)

FREE_TO_INCLUDE = ("fmt/", "sys/types.h", "fcntl.h", "unistd.h")

# Each may include those before it.
SHELL_LAYERS = ("platform", "kit", "shell/services", "shell/screens", "accounts")


def layer_of(path: str) -> str:
    depth = {"games": 3, "shell": 2}.get(path.split("/")[0], 1)
    return "/".join(path.split("/")[:depth])


def may_include(layer: str, other: str) -> bool:
    if layer in ("app", other):
        return True
    if layer.startswith("games/"):
        return other in ("platform", "kit", f"{layer.rpartition('/')[0]}/common")
    return other in SHELL_LAYERS[: SHELL_LAYERS.index(layer)]


def is_third_party(header: str) -> bool:
    """The standard library's headers have neither a folder nor an extension."""
    return ("." in header or "/" in header) and not header.startswith(FREE_TO_INCLUDE)


def faults() -> Iterator[str]:
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        path = file.relative_to(SOURCES).as_posix()
        for bracket, header in INCLUDE.findall(file.read_text()):
            if bracket == '"' and not may_include(layer_of(path), layer_of(header)):
                yield f"src/{path}: {layer_of(path)} may not include {header}"
            if bracket == "<" and is_third_party(header) and (layer_of(path), file.suffix) != ("platform", ".cpp"):
                yield f"src/{path}: <{header}> belongs in a source file of the platform"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
