"""Installs the tables of interface texts."""

from pathlib import Path

from tools.assets.cache import REPO_ROOT, OutputFolder


def build(out: Path, _jobs: int) -> None:
    folder = OutputFolder(out / "texts")
    for table in sorted((REPO_ROOT / "art" / "texts").glob("*.xml")):
        folder.put(table.name, table)
    folder.remove_stale()
