file(REMOVE_RECURSE
  "libtarnveld_calc.a"
)
