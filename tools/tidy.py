"""Runs clang-tidy over the app's and the server's sources, skipping those that have passed as they are."""

import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from functools import cache
from pathlib import Path

from tools.assets.cache import digest, entry_path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^#include "(.+?)"', re.MULTILINE)
KEPT_OPTIONS = ("-D", "-I", "-std=", "-isystem", "/usr/")


@cache
def includes(file: Path) -> frozenset[Path]:
    """The file and the project's own headers that it reads."""
    named = [folder / name for name in INCLUDE.findall(file.read_text()) for folder in (ROOT / "src", ROOT)]
    return frozenset({file}).union(*(includes(header) for header in named if header.is_file()))


@cache
def precompiled_headers() -> list[str]:
    return re.findall(r"#include <(.+)>", (ROOT / "build/CMakeFiles/precompiled.dir/cmake_pch.hxx").read_text())


def check(entry: dict[str, str]) -> str:
    file = Path(entry["file"])
    passed = entry_path("tidy", digest(ROOT / ".clang-tidy", *sorted(includes(file))))
    if passed.exists():
        return ""
    # g++'s precompiled header is of no use to clang, but the sources count on what it declares.
    options = [word for word in shlex.split(entry["command"])[1:] if word.startswith(KEPT_OPTIONS)]
    options += [f"-include{header}" for header in precompiled_headers()]
    result = subprocess.run(["clang-tidy-16", "--quiet", str(file), "--", *options], capture_output=True, text=True)
    if result.returncode != 0:
        return result.stdout or result.stderr
    passed.parent.mkdir(parents=True, exist_ok=True)
    passed.touch()
    return ""


def main() -> str:
    entries = json.loads((ROOT / "build/compile_commands.json").read_text())
    ours = [entry for entry in entries if Path(entry["file"]).relative_to(ROOT).parts[0] in ("src", "server")]
    with ThreadPoolExecutor(int(os.environ.get("JOBS", os.cpu_count() or 1))) as pool:
        return "".join(pool.map(check, ours))


if __name__ == "__main__":
    sys.exit(main() or 0)
