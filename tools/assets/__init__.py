"""What the art pipeline and the sample builder share: the cache, the pinned packages, the word pictures."""
