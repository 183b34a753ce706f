
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/shell/command_line.cpp" "CMakeFiles/tarnveld_shell.dir/src/shell/command_line.cpp.o" "gcc" "CMakeFiles/tarnveld_shell.dir/src/shell/command_line.cpp.o.d"
  "/work/main/src/shell/main_menu.cpp" "CMakeFiles/tarnveld_shell.dir/src/shell/main_menu.cpp.o" "gcc" "CMakeFiles/tarnveld_shell.dir/src/shell/main_menu.cpp.o.d"
  "/work/main/src/shell/settings.cpp" "CMakeFiles/tarnveld_shell.dir/src/shell/settings.cpp.o" "gcc" "CMakeFiles/tarnveld_shell.dir/src/shell/settings.cpp.o.d"
  "/work/main/src/shell/unbuilt.cpp" "CMakeFiles/tarnveld_shell.dir/src/shell/unbuilt.cpp.o" "gcc" "CMakeFiles/tarnveld_shell.dir/src/shell/unbuilt.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-package/CMakeFiles/tarnveld_calc.dir/DependInfo.cmake"
  "/work/main/build-package/CMakeFiles/tarnveld_ui.dir/DependInfo.cmake"
  "/work/main/build-package/CMakeFiles/tarnveld_platform.dir/DependInfo.cmake"
  "/work/main/build-package/CMakeFiles/tarnveld_format.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
