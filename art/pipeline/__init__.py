"""Turns the sources in art/ into the bitmaps, rigs, fonts and sounds that the app loads. See docs/art.md."""
