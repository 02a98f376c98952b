"""The npm packages pinned in package.json, fetched into the cache on first use."""

import json
import tarfile
from pathlib import Path

from tools.assets.cache import REPO_ROOT, cached, digest, run_tool

MANIFEST = REPO_ROOT / "package.json"
NOTO = "@iconify-json/noto"
JUA = "@expo-google-fonts/jua"


def package_dir(name: str) -> Path:
    """The unpacked package `name`. Only its own files are fetched, and none of its scripts is run."""
    pinned = f"{name}@{json.loads(MANIFEST.read_text())['dependencies'][name]}"

    def fetch(target: Path) -> None:
        scratch = target.parent
        run_tool(["npm", "pack", "--ignore-scripts", "--loglevel=error", pinned], cwd=scratch)
        with tarfile.open(next(scratch.glob("*.tgz"))) as archive:
            for member in archive:
                inner = Path(*Path(member.name).parts[1:])
                if member.isfile() and ".." not in inner.parts:
                    (target / inner).parent.mkdir(parents=True, exist_ok=True)
                    (target / inner).write_bytes(archive.extractfile(member).read())

    return cached("packages", digest(pinned), "", fetch)
