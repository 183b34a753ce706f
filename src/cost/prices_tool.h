// tarnveld-prices: creates the price files from CSV files, writes them back
// out as CSV, and checks them against the comparator's look-ups. Works on
// the price files of the folder it is given (the program passes the current
// directory).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tv::cost {

// args without the program name, in the programs' shared style
// (format/command_options.h): "import DIR", "export [--force] DIR", "check",
// or -h/--help or -V/--version (the first answered, whatever follows). A
// command first undoes an import cut short between its renames. Returns the
// exit status: 0 done (check: nothing to report), 1 refused, done only in
// part, something to report, or output that could not be written, 2 a wrong
// command line. `folder` holds the price files.
int RunPricesTool(const std::vector<std::string>& args, const std::string& folder, std::ostream& out,
                  std::ostream& err);

}  // namespace tv::cost
