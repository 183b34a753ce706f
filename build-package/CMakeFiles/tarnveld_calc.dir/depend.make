# Empty dependencies file for tarnveld_calc.
# This may be replaced when dependencies are built.
