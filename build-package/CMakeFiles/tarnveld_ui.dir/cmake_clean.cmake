file(REMOVE_RECURSE
  "CMakeFiles/tarnveld_ui.dir/src/ui/cells.cpp.o"
  "CMakeFiles/tarnveld_ui.dir/src/ui/cells.cpp.o.d"
  "CMakeFiles/tarnveld_ui.dir/src/ui/field_entry.cpp.o"
  "CMakeFiles/tarnveld_ui.dir/src/ui/field_entry.cpp.o.d"
  "CMakeFiles/tarnveld_ui.dir/src/ui/keys.cpp.o"
  "CMakeFiles/tarnveld_ui.dir/src/ui/keys.cpp.o.d"
  "CMakeFiles/tarnveld_ui.dir/src/ui/light_bar_menu.cpp.o"
  "CMakeFiles/tarnveld_ui.dir/src/ui/light_bar_menu.cpp.o.d"
  "CMakeFiles/tarnveld_ui.dir/src/ui/screen_primitives.cpp.o"
  "CMakeFiles/tarnveld_ui.dir/src/ui/screen_primitives.cpp.o.d"
  "CMakeFiles/tarnveld_ui.dir/src/ui/windows.cpp.o"
  "CMakeFiles/tarnveld_ui.dir/src/ui/windows.cpp.o.d"
  "libtarnveld_ui.a"
  "libtarnveld_ui.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tarnveld_ui.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
