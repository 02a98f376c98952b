"""What a game's module writes its lessons with: pictures, sounds, rules and the sheet that takes the result."""
