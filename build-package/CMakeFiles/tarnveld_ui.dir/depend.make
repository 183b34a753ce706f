# Empty dependencies file for tarnveld_ui.
# This may be replaced when dependencies are built.
