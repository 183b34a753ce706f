# Empty dependencies file for tarnveld_terminal.
# This may be replaced when dependencies are built.
