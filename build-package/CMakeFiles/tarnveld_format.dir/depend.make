# Empty dependencies file for tarnveld_format.
# This may be replaced when dependencies are built.
