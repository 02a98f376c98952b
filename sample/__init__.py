"""The sample course: its plain-text curriculum, and the builder that turns it into lesson content."""
