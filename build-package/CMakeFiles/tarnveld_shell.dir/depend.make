# Empty dependencies file for tarnveld_shell.
# This may be replaced when dependencies are built.
