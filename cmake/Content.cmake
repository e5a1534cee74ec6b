# The baker, and the step that turns content/ into the game's resources.
