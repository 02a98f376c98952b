"""The command line: build everything, or draw a preview of a few pictures."""

import argparse
import os
import sys
from pathlib import Path

from art.pipeline import build, preview
from tools.assets.cache import AssetError


def _parser() -> argparse.ArgumentParser:
    parser = argparse.ArgumentParser(prog="python3 -m art.pipeline", description=__doc__)
    parser.add_argument("--out", type=Path, default=Path("build/share/pembynook"), help="the app's data folder")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    commands = parser.add_subparsers(dest="command")
    sheet = commands.add_parser("preview", help="a contact sheet of sprites, sheets, folders or the states of rigs")
    sheet.add_argument("names", nargs="+", metavar="NAME[:STATE,...]")
    stage = commands.add_parser("stage", help="pictures and posed rigs placed in a view, back to front")
    stage.add_argument("names", nargs="+", metavar="NAME[:STATE[:TIME]][@X,Y[,SCALE]]")
    for command in (sheet, stage):
        command.add_argument("--out", type=Path, required=True, help="the PNG to write")
    return parser


def main() -> int:
    options = _parser().parse_args()
    try:
        if options.command == "preview":
            preview.contact_sheet(options.names, options.out, options.jobs)
        elif options.command == "stage":
            preview.stage(options.names, options.out, options.jobs)
        else:
            build.build(options.out, options.jobs)
    except AssetError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
