# Empty dependencies file for tarnveld.
# This may be replaced when dependencies are built.
