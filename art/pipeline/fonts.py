"""Gathers the app's fonts, so that it never has to scan the system's."""

from pathlib import Path

from tools.assets.cache import AssetError, OutputFolder
from tools.assets.packages import JUA, package_dir

SYSTEM_FOLDER = Path("/usr/share/fonts/truetype")
SYSTEM_FONTS = {
    "fonts-sil-andika": ("andika/Andika-Regular.ttf", "andika/Andika-Bold.ttf"),
    "fonts-nanum": ("nanum/NanumSquareRoundR.ttf", "nanum/NanumSquareRoundB.ttf"),
}


def build(out: Path, _jobs: int) -> None:
    folder = OutputFolder(out / "fonts")
    for package, names in SYSTEM_FONTS.items():
        for font in (SYSTEM_FOLDER / name for name in names):
            if not font.is_file():
                raise AssetError(f"{font} is missing; it comes with the package {package}")
            folder.put(font.name, font)
    folder.put("Jua-Regular.ttf", package_dir(JUA) / "400Regular" / "Jua_400Regular.ttf")
    folder.remove_stale()
