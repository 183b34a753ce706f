
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/calc/conduit_selector.cpp" "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector.cpp.o" "gcc" "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector.cpp.o.d"
  "/work/main/src/calc/conduit_selector_compute.cpp" "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector_compute.cpp.o" "gcc" "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector_compute.cpp.o.d"
  "/work/main/src/calc/conduit_selector_grid.cpp" "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector_grid.cpp.o" "gcc" "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector_grid.cpp.o.d"
  "/work/main/src/calc/pipe_wire_selector.cpp" "CMakeFiles/tarnveld_calc.dir/src/calc/pipe_wire_selector.cpp.o" "gcc" "CMakeFiles/tarnveld_calc.dir/src/calc/pipe_wire_selector.cpp.o.d"
  "/work/main/src/calc/pipe_wire_selector_sizing.cpp" "CMakeFiles/tarnveld_calc.dir/src/calc/pipe_wire_selector_sizing.cpp.o" "gcc" "CMakeFiles/tarnveld_calc.dir/src/calc/pipe_wire_selector_sizing.cpp.o.d"
  "/work/main/src/calc/voltage_drop.cpp" "CMakeFiles/tarnveld_calc.dir/src/calc/voltage_drop.cpp.o" "gcc" "CMakeFiles/tarnveld_calc.dir/src/calc/voltage_drop.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-package/CMakeFiles/tarnveld_ui.dir/DependInfo.cmake"
  "/work/main/build-package/CMakeFiles/tarnveld_format.dir/DependInfo.cmake"
  "/work/main/build-package/CMakeFiles/tarnveld_platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
