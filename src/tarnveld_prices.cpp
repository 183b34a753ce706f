// tarnveld-prices on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cost/prices_tool.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The price files are those of the folder the tool is run in.
  return tv::cost::RunPricesTool(args, tv::kCurrentFolder, std::cout, std::cerr);
}
