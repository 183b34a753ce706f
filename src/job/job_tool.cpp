#include "job/job_tool.h"

#include <optional>
#include <string_view>

#include "codes/code_option.h"
#include "codes/code_set.h"
#include "codes/edition.h"
#include "cost/price_lock.h"
#include "format/command_options.h"
#include "format/quoted_text.h"
#include "job/job_circuits.h"
#include "job/job_output.h"
#include "job/job_pricing.h"
#include "platform/files.h"

namespace tv::job {

namespace {

constexpr std::string_view kProgram = "tarnveld-job";
constexpr std::string_view kUsage =
    "usage: tarnveld-job size JOB.csv [--report] [--code 2023|built-in]\n"
    "           size and price every circuit of JOB.csv from the price files here:\n"
    "           the results as CSV, or with --report the working as plain text\n"
    "       tarnveld-job -h | --help | -V | --version\n"
    "Options may stand before or after the file names; '--' ends them.\n";
constexpr std::string_view kReport = "report";
constexpr OptionSpec kOptions[] = {{.name = kReport}, kCodeOption};

// A job far beyond any panel schedule; the limit keeps a wrong file from
// filling the memory.
constexpr std::size_t kJobFileLimit = 16u << 20;

struct SizeCommand {
  std::string job_file;
  bool report = false;
  CodeSet code = kDefaultCodeSet;
};

// The command and its options; nullopt after telling what is wrong.
std::optional<SizeCommand> ReadSizeCommand(const CommandLine& line, std::ostream& err) {
  const std::vector<std::string>& words = line.operands;
  if (words.empty()) {
    CommandLineError(kProgram, "no command given", err);
    return std::nullopt;
  }
  if (words[0] != "size") {
    CommandLineError(kProgram, "unknown command " + QuotedText(words[0], '\''), err);
    return std::nullopt;
  }
  if (words.size() == 1) {
    CommandLineError(kProgram, "size needs the job file", err);
    return std::nullopt;
  }
  if (words.size() > 2) {
    CommandLineError(kProgram, "one job file only, but also given " + QuotedText(words[2], '\''), err);
    return std::nullopt;
  }
  SizeCommand command{.job_file = words[1]};
  for (const GivenOption& option : line.options) {
    if (option.name == kReport) {
      command.report = true;
    } else if (option.name == kCodeOption.name) {
      const auto code = ReadCodeOption(kProgram, option.value, err);
      if (!code) return std::nullopt;
      command.code = *code;  // the last one given
    }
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
  const codes::Edition& edition = codes::EditionOf(command.code);
  const JobCircuits job = ReadJobCircuits(*text, edition);
  if (!job.problems.empty()) {
    for (const JobProblem& p : job.problems) {
      DataError(kProgram, QuotedName(command.job_file), p.line, p.reason, err);
    }
    return 1;
  }
  if (job.circuits.empty()) err << QuotedName(command.job_file) << ": no circuits, only the header\n";

  // The price files are read as one set, never while an import replaces
  // them; what the index keeps of them is all the pricing needs.
  std::optional<FileLock> reading;
  if (options.prices == nullptr) {
    std::string why;
    reading = cost::LockPriceFiles(options.folder, FileLock::Kind::kShared, why);
    if (!reading) {
      err << kProgram << ": " << cost::PriceFilesInUse(why) << '\n';
      return 1;
    }
  }
  cost::PriceFolder folder_prices(options.folder);
  const cost::PriceIndex prices = cost::PriceIndex::Read(options.prices != nullptr ? *options.prices : folder_prices);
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
      out << report.Circuit(circuit, SizeAndPrice(circuit, edition, prices), edition);
    }
    out << report.Totals(job.circuits.size(), prices.Unreadable());
  } else {
    ResultsCsv csv;
    out << csv.Header();
    for (const JobCircuit& circuit : job.circuits) out << csv.Row(circuit, SizeAndPrice(circuit, edition, prices));
    out << csv.TotalRow(prices.Unreadable());
  }
  return 0;
}

}  // namespace

int RunJobTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const JobToolOptions& options) {
  const CommandLine line = ReadCommandLine({.program = kProgram, .help = kUsage, .options = kOptions}, args, out, err);
  if (line.status) return *line.status;
  const auto command = ReadSizeCommand(line, err);
  const int status = command ? Size(*command, out, err, options) : 2;
  // Output to a full disk fails on the flush: the run has not done its job.
  if (TellUnwrittenOutput(kProgram, out, err)) return 1;
  return status;
}

}  // namespace tv::job
