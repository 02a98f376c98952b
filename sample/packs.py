"""Zip archives whose bytes and version depend on nothing but what they hold."""

import os
import zipfile
from pathlib import Path

from tools.assets.cache import digest, fingerprint, write_if_changed

Entries = dict[str, Path | bytes]

_COMPRESSED_ALREADY = (".png", ".jpg", ".mp4")
_VERSION_LENGTH = 16


def update_pack(archive: Path, entries: Entries, stamp: Path) -> str:
    """Makes `archive` hold `entries`, and returns its version.

    `stamp` remembers the last time: untouched files are not even read, and unchanged ones are not packed again.
    """
    entries = dict(sorted(entries.items()))

    def marks() -> str:
        files = [content for content in entries.values() if isinstance(content, Path)]
        texts = [(name, content) for name, content in entries.items() if isinstance(content, bytes)]
        return digest(fingerprint([archive, *files]), texts)

    last_marks, _, last_version = (stamp.read_text() if stamp.exists() else "").partition(" ")
    if marks() == last_marks:
        return last_version
    version = digest(*(part for entry in entries.items() for part in entry))[:_VERSION_LENGTH]
    if _version_in(archive) != version:
        _write(archive, entries, version)
    write_if_changed(stamp, f"{marks()} {version}")
    return version


def _version_in(archive: Path) -> str:
    try:
        with zipfile.ZipFile(archive) as pack:
            return pack.comment.decode()
    except (FileNotFoundError, zipfile.BadZipFile):
        return ""


def _write(archive: Path, entries: Entries, version: str) -> None:
    archive.parent.mkdir(parents=True, exist_ok=True)
    beside = archive.with_name(f".{archive.name}.{os.getpid()}")
    with zipfile.ZipFile(beside, "w") as pack:
        pack.comment = version.encode()
        for name, content in entries.items():
            info = zipfile.ZipInfo(name)  # Dated 1980, whenever it is built.
            info.external_attr = 0o100644 << 16
            method = zipfile.ZIP_STORED if name.endswith(_COMPRESSED_ALREADY) else zipfile.ZIP_DEFLATED
            pack.writestr(info, content if isinstance(content, bytes) else content.read_bytes(), method, 1)
    beside.replace(archive)
