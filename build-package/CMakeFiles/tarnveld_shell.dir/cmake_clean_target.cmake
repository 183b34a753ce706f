file(REMOVE_RECURSE
  "libtarnveld_shell.a"
)
