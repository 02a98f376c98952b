"""One module per game, named like the game in lower case (underscores are free), with a `build(sheet)`."""
