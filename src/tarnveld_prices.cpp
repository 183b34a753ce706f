// tarnveld-prices on the command line.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cost/prices_tool.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The price files are those of the folder the tool is run in.
  const int status = tv::cost::RunPricesTool(args, tv::kCurrentFolder, std::cout, std::cerr);
  // An answer that never reached its reader (a full disk, a closed pipe) is
  // no answer: say so, and do not end as if it had been given.
  errno = 0;
  std::cout.flush();
  if (!std::cout) {
    const int error = errno;
    std::cerr << "tarnveld-prices: cannot write to standard output"
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
    return status == 0 ? 1 : status;
  }
  return status;
}
