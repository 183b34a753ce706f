file(REMOVE_RECURSE
  "CMakeFiles/tarnveld_format.dir/src/format/number_text.cpp.o"
  "CMakeFiles/tarnveld_format.dir/src/format/number_text.cpp.o.d"
  "libtarnveld_format.a"
  "libtarnveld_format.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tarnveld_format.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
