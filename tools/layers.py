"""Checks that includes point one way only, between layers and between any folders, and that third-party headers stay
inside the platform layer.
"""

import re
import sys
from collections.abc import Iterator
from graphlib import CycleError, TopologicalSorter
from itertools import pairwise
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


def neighbours(path: str, header: str) -> tuple[str, str]:
    """The two folders at which the paths part, each standing for all below it. "kit/*" is the files of kit itself."""
    ours, theirs = ([*name.split("/")[:-1], "*"] for name in (path, header))
    depth = next((i for i, (a, b) in enumerate(zip(ours, theirs)) if a != b), len(ours))
    return "/".join(ours[: depth + 1]), "/".join(theirs[: depth + 1])


def cycle_in(includes: list[tuple[str, str]]) -> str | None:
    """One ring of folders that include one another, with an include for each of its links."""
    examples = {neighbours(path, header): f"src/{path} includes {header}" for path, header in includes}
    order: TopologicalSorter[str] = TopologicalSorter()
    for folder, other in examples:
        if folder != other:
            order.add(other, folder)
    try:
        order.prepare()
    except CycleError as error:
        ring = error.args[1]
        return "\n  ".join([f"include cycle: {' -> '.join(ring)}", *(examples[link] for link in pairwise(ring))])
    return None


def faults() -> Iterator[str]:
    own_includes = []
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        path = file.relative_to(SOURCES).as_posix()
        for bracket, header in INCLUDE.findall(file.read_text()):
            if bracket == '"':
                own_includes.append((path, header))
            elif is_third_party(header) and (layer_of(path), file.suffix) != ("platform", ".cpp"):
                yield f"src/{path}: <{header}> belongs in a source file of the platform"
    for path, header in own_includes:
        if not may_include(layer_of(path), layer_of(header)):
            yield f"src/{path}: {layer_of(path)} may not include {header}"
    if cycle := cycle_in(own_includes):
        yield cycle


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
