// tarnveld-prices on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cost/prices_tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tv::cost::RunPricesTool(args, std::cout, std::cerr);
}
