file(REMOVE_RECURSE
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_cells.cpp.o"
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_cells.cpp.o.d"
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_keys.cpp.o"
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_keys.cpp.o.d"
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_painter.cpp.o"
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_painter.cpp.o.d"
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_session.cpp.o"
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_session.cpp.o.d"
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_signals.cpp.o"
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_signals.cpp.o.d"
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_size.cpp.o"
  "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_size.cpp.o.d"
  "libtarnveld_terminal.a"
  "libtarnveld_terminal.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tarnveld_terminal.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
