#include "job/job_tool.h"

#include <optional>
#include <string_view>

#include "codes/code_set.h"
#include "cost/price_lock.h"
#include "format/quoted_text.h"
#include "job/job_circuits.h"
#include "job/job_output.h"
#include "job/job_pricing.h"
#include "platform/files.h"

#ifndef TARNVELD_VERSION
#error "the build defines TARNVELD_VERSION from the project's version"
#endif

namespace tv::job {

namespace {

constexpr const char* kUsage =
    "usage: tarnveld-job size JOB.csv [--report] [--code 2023|built-in]\n"
    "           size and price every circuit of JOB.csv from the price files here:\n"
    "           the results as CSV, or with --report the working as plain text\n"
    "       tarnveld-job --help | --version\n";

// A job far beyond any panel schedule; the limit keeps a wrong file from
// filling the memory.
constexpr std::size_t kJobFileLimit = 16u << 20;

struct SizeCommand {
  std::string job_file;
  bool report = false;
  CodeSet code = CodeSet::kBuiltIn;
};

int UsageError(std::ostream& err, const std::string& problem) {
  err << "tarnveld-job: " << problem << '\n' << kUsage;
  return 2;
}

// The options after "size", in any order; nullopt after reporting a fault.
std::optional<SizeCommand> ParseSize(const std::vector<std::string>& args, std::ostream& err) {
  SizeCommand command;
  bool have_file = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--report") {
      command.report = true;
    } else if (arg == "--code" || arg.starts_with("--code=")) {
      std::string name;
      if (arg == "--code") {
        if (i + 1 == args.size()) {
          UsageError(err, "--code needs the code tables: 2023 or built-in");
          return std::nullopt;
        }
        name = args[++i];
      } else {
        name = arg.substr(7);
      }
      const auto code = ParseCodeSet(name);
      if (!code) {
        UsageError(err, "unknown code tables " + QuotedText(name) + " (2023 or built-in)");
        return std::nullopt;
      }
      command.code = *code;
    } else if (arg.starts_with("-") && arg != "-") {
      UsageError(err, "unknown option " + QuotedText(arg));
      return std::nullopt;
    } else if (have_file) {
      UsageError(err, "one job file only, but also given " + QuotedText(arg));
      return std::nullopt;
    } else {
      command.job_file = arg;
      have_file = true;
    }
  }
  if (!have_file) {
    UsageError(err, "size needs the job file");
    return std::nullopt;
  }
  return command;
}

int Size(const SizeCommand& command, std::ostream& out, std::ostream& err, const JobToolOptions& options) {
  std::string reason;
  const auto text = ReadRegularPath(command.job_file, kJobFileLimit, reason);
  if (!text) {
    err << QuotedName(command.job_file) << ": cannot be read (" << reason << ")\n";
    return 1;
  }
  const JobCircuits job = ReadJobCircuits(*text, command.code);
  if (!job.problems.empty()) {
    for (const JobProblem& p : job.problems) {
      err << QuotedName(command.job_file) << ':' << p.line << ": " << p.reason << '\n';
    }
    return 1;
  }
  if (job.circuits.empty()) err << QuotedName(command.job_file) << ": no circuits, only the header\n";

  // The price files are read as one set, never while an import replaces
  // them; what the index keeps of them is all the pricing needs.
  std::optional<FileLock> reading;
  if (options.prices == nullptr) {
    std::string why;
    reading = cost::LockPriceFiles(FileLock::Kind::kShared, why);
    if (!reading) {
      err << "tarnveld-job: " << cost::PriceFilesInUse(why) << '\n';
      return 1;
    }
  }
  const cost::PriceIndex prices =
      cost::PriceIndex::Read(options.prices != nullptr ? *options.prices : cost::CurrentDirectoryPrices());
  reading.reset();
  for (const cost::PriceFileLayout* layout : prices.Unreadable()) {
    err << layout->file_name << ": not found in the current directory or not readable; what it prices is left out\n";
  }

  // Each circuit is written as it is priced, so the memory stays that of
  // one circuit's result.
  if (command.report) {
    ResultsReport report;
    out << report.Heading({.job_file = command.job_file, .date = options.date, .code = command.code,
                           .unreadable = prices.Unreadable()});
    for (const JobCircuit& circuit : job.circuits) {
      out << report.Circuit(circuit, SizeAndPrice(circuit, command.code, prices), command.code);
    }
    out << report.Totals(job.circuits.size());
  } else {
    ResultsCsv csv;
    out << csv.Header();
    for (const JobCircuit& circuit : job.circuits) out << csv.Row(circuit, SizeAndPrice(circuit, command.code, prices));
    out << csv.TotalRow();
  }
  return 0;
}

}  // namespace

int RunJobTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const JobToolOptions& options) {
  int status = 2;
  if (args.empty()) {
    status = UsageError(err, "no command given");
  } else if (args[0] == "--help" || args[0] == "-h") {
    out << kUsage;
    status = 0;
  } else if (args[0] == "--version") {
    out << "tarnveld-job " << TARNVELD_VERSION << '\n';
    status = 0;
  } else if (args[0] == "size") {
    if (const auto command = ParseSize(args, err)) status = Size(*command, out, err, options);
  } else {
    status = UsageError(err, "unknown command " + QuotedText(args[0]));
  }
  // Output to a full disk fails on the flush: the run has not done its job.
  if (!out.flush()) {
    err << "tarnveld-job: the output could not be written\n";
    return 1;
  }
  return status;
}

}  // namespace tv::job
