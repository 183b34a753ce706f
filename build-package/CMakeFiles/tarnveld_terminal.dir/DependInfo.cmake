
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/terminal_cells.cpp" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_cells.cpp.o" "gcc" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_cells.cpp.o.d"
  "/work/main/src/platform/terminal_keys.cpp" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_keys.cpp.o" "gcc" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_keys.cpp.o.d"
  "/work/main/src/platform/terminal_painter.cpp" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_painter.cpp.o" "gcc" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_painter.cpp.o.d"
  "/work/main/src/platform/terminal_session.cpp" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_session.cpp.o" "gcc" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_session.cpp.o.d"
  "/work/main/src/platform/terminal_signals.cpp" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_signals.cpp.o" "gcc" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_signals.cpp.o.d"
  "/work/main/src/platform/terminal_size.cpp" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_size.cpp.o" "gcc" "CMakeFiles/tarnveld_terminal.dir/src/platform/terminal_size.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-package/CMakeFiles/tarnveld_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
