file(REMOVE_RECURSE
  "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector.cpp.o"
  "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector.cpp.o.d"
  "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector_compute.cpp.o"
  "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector_compute.cpp.o.d"
  "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector_grid.cpp.o"
  "CMakeFiles/tarnveld_calc.dir/src/calc/conduit_selector_grid.cpp.o.d"
  "CMakeFiles/tarnveld_calc.dir/src/calc/pipe_wire_selector.cpp.o"
  "CMakeFiles/tarnveld_calc.dir/src/calc/pipe_wire_selector.cpp.o.d"
  "CMakeFiles/tarnveld_calc.dir/src/calc/pipe_wire_selector_sizing.cpp.o"
  "CMakeFiles/tarnveld_calc.dir/src/calc/pipe_wire_selector_sizing.cpp.o.d"
  "CMakeFiles/tarnveld_calc.dir/src/calc/voltage_drop.cpp.o"
  "CMakeFiles/tarnveld_calc.dir/src/calc/voltage_drop.cpp.o.d"
  "libtarnveld_calc.a"
  "libtarnveld_calc.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tarnveld_calc.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
