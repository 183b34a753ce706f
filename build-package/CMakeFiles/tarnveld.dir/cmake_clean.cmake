file(REMOVE_RECURSE
  "CMakeFiles/tarnveld.dir/src/main.cpp.o"
  "CMakeFiles/tarnveld.dir/src/main.cpp.o.d"
  "tarnveld"
  "tarnveld.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tarnveld.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
