file(REMOVE_RECURSE
  "libtarnveld_format.a"
)
