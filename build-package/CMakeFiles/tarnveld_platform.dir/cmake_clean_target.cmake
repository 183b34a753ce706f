file(REMOVE_RECURSE
  "libtarnveld_platform.a"
)
