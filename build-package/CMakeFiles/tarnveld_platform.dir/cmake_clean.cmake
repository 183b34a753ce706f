file(REMOVE_RECURSE
  "CMakeFiles/tarnveld_platform.dir/src/platform/cp437.cpp.o"
  "CMakeFiles/tarnveld_platform.dir/src/platform/cp437.cpp.o.d"
  "CMakeFiles/tarnveld_platform.dir/src/platform/files.cpp.o"
  "CMakeFiles/tarnveld_platform.dir/src/platform/files.cpp.o.d"
  "CMakeFiles/tarnveld_platform.dir/src/platform/headless.cpp.o"
  "CMakeFiles/tarnveld_platform.dir/src/platform/headless.cpp.o.d"
  "CMakeFiles/tarnveld_platform.dir/src/platform/screen.cpp.o"
  "CMakeFiles/tarnveld_platform.dir/src/platform/screen.cpp.o.d"
  "libtarnveld_platform.a"
  "libtarnveld_platform.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tarnveld_platform.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
