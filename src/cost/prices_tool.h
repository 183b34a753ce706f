// tarnveld-prices: creates the price files from CSV files, writes them back
// out as CSV, and checks them against the comparator's look-ups. Works in the
// current directory.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tv::cost {

// args without the program name: "import DIR", "export DIR" or "check".
// Returns the exit status: 0 done (check: nothing to report), 1 refused or
// something to report, 2 a wrong command line.
int RunPricesTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tv::cost
