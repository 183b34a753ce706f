file(REMOVE_RECURSE
  "CMakeFiles/tarnveld_shell.dir/src/shell/command_line.cpp.o"
  "CMakeFiles/tarnveld_shell.dir/src/shell/command_line.cpp.o.d"
  "CMakeFiles/tarnveld_shell.dir/src/shell/main_menu.cpp.o"
  "CMakeFiles/tarnveld_shell.dir/src/shell/main_menu.cpp.o.d"
  "CMakeFiles/tarnveld_shell.dir/src/shell/settings.cpp.o"
  "CMakeFiles/tarnveld_shell.dir/src/shell/settings.cpp.o.d"
  "CMakeFiles/tarnveld_shell.dir/src/shell/unbuilt.cpp.o"
  "CMakeFiles/tarnveld_shell.dir/src/shell/unbuilt.cpp.o.d"
  "libtarnveld_shell.a"
  "libtarnveld_shell.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tarnveld_shell.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
