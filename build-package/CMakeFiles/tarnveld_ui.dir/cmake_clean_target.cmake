file(REMOVE_RECURSE
  "libtarnveld_ui.a"
)
