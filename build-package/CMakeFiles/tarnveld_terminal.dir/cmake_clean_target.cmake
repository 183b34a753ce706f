file(REMOVE_RECURSE
  "libtarnveld_terminal.a"
)
