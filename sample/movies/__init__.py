"""The sample's movies, covers and thumbnails."""
