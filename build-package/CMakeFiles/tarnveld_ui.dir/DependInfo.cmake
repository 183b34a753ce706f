
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/ui/cells.cpp" "CMakeFiles/tarnveld_ui.dir/src/ui/cells.cpp.o" "gcc" "CMakeFiles/tarnveld_ui.dir/src/ui/cells.cpp.o.d"
  "/work/main/src/ui/field_entry.cpp" "CMakeFiles/tarnveld_ui.dir/src/ui/field_entry.cpp.o" "gcc" "CMakeFiles/tarnveld_ui.dir/src/ui/field_entry.cpp.o.d"
  "/work/main/src/ui/keys.cpp" "CMakeFiles/tarnveld_ui.dir/src/ui/keys.cpp.o" "gcc" "CMakeFiles/tarnveld_ui.dir/src/ui/keys.cpp.o.d"
  "/work/main/src/ui/light_bar_menu.cpp" "CMakeFiles/tarnveld_ui.dir/src/ui/light_bar_menu.cpp.o" "gcc" "CMakeFiles/tarnveld_ui.dir/src/ui/light_bar_menu.cpp.o.d"
  "/work/main/src/ui/screen_primitives.cpp" "CMakeFiles/tarnveld_ui.dir/src/ui/screen_primitives.cpp.o" "gcc" "CMakeFiles/tarnveld_ui.dir/src/ui/screen_primitives.cpp.o.d"
  "/work/main/src/ui/windows.cpp" "CMakeFiles/tarnveld_ui.dir/src/ui/windows.cpp.o" "gcc" "CMakeFiles/tarnveld_ui.dir/src/ui/windows.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-package/CMakeFiles/tarnveld_format.dir/DependInfo.cmake"
  "/work/main/build-package/CMakeFiles/tarnveld_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
