// tarnveld-job: sizes every circuit of a job's CSV as the pipe and wire
// selector does and prices it as the cost comparator does, from the price
// files of the folder it is given (the program passes the current
// directory), read once for the whole job.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cost/price_index.h"

namespace tv::job {

struct JobToolOptions {
  std::string folder;                       // the folder of the price files
  cost::PriceFileSource* prices = nullptr;  // in a test, read in place of the folder's files
  std::string date;                         // the report's date, "2026-12-25"
};

// args without the program name, in the programs' shared style
// (format/command_options.h): "size JOB.csv" ("-": standard input) and its
// options, or -h/--help or -V/--version. Returns the exit status: 0 done, 1
// a job file or labor units that cannot be read or have bad rows (nothing is
// written, to `out` or to the -o file) or output that cannot be written, 2 a
// wrong command line.
int RunJobTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const JobToolOptions& options);

}  // namespace tv::job
