"""Generated files, cached by the hash of their inputs and shared by every checkout and process of one user."""

import hashlib
import os
import shutil
import subprocess
import tempfile
import threading
from collections.abc import Callable, Iterable
from pathlib import Path

REPO_ROOT = Path(__file__).resolve().parents[2]


class AssetError(Exception):
    """A fault in a source file or a missing tool, worded for the person who runs the build."""


def cache_root() -> Path:
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pembynook"


def digest(*inputs: object) -> str:
    """A key for `inputs`: bytes and paths count by their content, anything else by its repr."""
    total = hashlib.sha256()
    for item in inputs:
        data = item.read_bytes() if isinstance(item, Path) else item if isinstance(item, bytes) else repr(item).encode()
        total.update(b"%d:" % len(data) + data)
    return total.hexdigest()[:32]


def fingerprint(files: Iterable[Path]) -> str:
    """A cheap key that changes when one of `files` is touched, added or removed; no file is read."""
    marks = []
    for file in files:
        try:
            status = os.stat(file)
            marks.append((str(file), status.st_size, status.st_mtime_ns))
        except FileNotFoundError:
            marks.append((str(file), -1, 0))
    return digest(sorted(marks))


def entry_path(kind: str, key: str, suffix: str = "") -> Path:
    """Where an entry is kept. It exists only once it is complete."""
    return cache_root() / kind / key[:2] / (key + suffix)


def cached(kind: str, key: str, suffix: str, make: Callable[[Path], object]) -> Path:
    """The entry for `key`; on a miss `make(path)` must create it, as a file or a folder.

    `path` lies in an empty scratch folder that `make` may also use for intermediate files. The result is renamed into
    place, so racing processes may both do the work but never see half an entry.
    """
    entry = entry_path(kind, key, suffix)
    if entry.exists():
        return entry
    entry.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=entry.parent, prefix=".making-") as scratch:
        made = Path(scratch) / ("entry" + suffix)
        make(made)
        try:
            made.rename(entry)
        except OSError:
            # A folder cannot replace the one that a faster process has put there.
            if not entry.exists():
                raise
    return entry


def write_if_changed(path: Path, content: bytes | str) -> bool:
    """Replaces `path` in one step unless it holds `content` already. Says whether it wrote."""
    data = content.encode() if isinstance(content, str) else content
    if path.is_file() and path.stat().st_size == len(data) and path.read_bytes() == data:
        return False
    path.parent.mkdir(parents=True, exist_ok=True)
    beside = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    beside.write_bytes(data)
    beside.replace(path)
    return True


class OutputFolder:
    """A folder that one builder owns whole: `put` every file (from any thread), then `remove_stale`."""

    def __init__(self, root: Path) -> None:
        self.root = root
        self._wanted: set[Path] = set()

    def keep(self, name: str) -> Path:
        """Where the file `name` goes, for a caller that writes it by itself."""
        path = self.root / name
        self._wanted.add(path)
        return path

    def put(self, name: str, content: bytes | str | Path) -> Path:
        """Makes the file `name` hold `content`, or a copy of it when it is a path."""
        path = self.keep(name)
        write_if_changed(path, content.read_bytes() if isinstance(content, Path) else content)
        return path

    def remove_stale(self) -> None:
        """Removes every file that was not `put` or kept, and the folders that this leaves empty."""
        for folder, _, names in os.walk(self.root, topdown=False):
            for name in names:
                if Path(folder, name) not in self._wanted:
                    Path(folder, name).unlink()
            if not os.listdir(folder):
                os.rmdir(folder)


def run_tool(command: list[str | Path], stdin: bytes | None = None, cwd: Path | None = None) -> bytes:
    """Runs an outside program and returns its output; a failure is an AssetError that quotes its complaint."""
    if shutil.which(command[0]) is None:
        raise AssetError(f"{command[0]} is not installed; ./dev setup installs it")
    result = subprocess.run(command, input=stdin or b"", cwd=cwd, capture_output=True, check=False)
    if result.returncode != 0:
        raise AssetError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
