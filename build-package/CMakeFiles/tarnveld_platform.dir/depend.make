# Empty dependencies file for tarnveld_platform.
# This may be replaced when dependencies are built.
