
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/platform/cp437.cpp" "CMakeFiles/tarnveld_platform.dir/src/platform/cp437.cpp.o" "gcc" "CMakeFiles/tarnveld_platform.dir/src/platform/cp437.cpp.o.d"
  "/work/main/src/platform/files.cpp" "CMakeFiles/tarnveld_platform.dir/src/platform/files.cpp.o" "gcc" "CMakeFiles/tarnveld_platform.dir/src/platform/files.cpp.o.d"
  "/work/main/src/platform/headless.cpp" "CMakeFiles/tarnveld_platform.dir/src/platform/headless.cpp.o" "gcc" "CMakeFiles/tarnveld_platform.dir/src/platform/headless.cpp.o.d"
  "/work/main/src/platform/screen.cpp" "CMakeFiles/tarnveld_platform.dir/src/platform/screen.cpp.o" "gcc" "CMakeFiles/tarnveld_platform.dir/src/platform/screen.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
