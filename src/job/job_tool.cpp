#include "job/job_tool.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <streambuf>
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
#include "job/labor_units.h"
#include "platform/files.h"

namespace tv::job {

namespace {

constexpr std::string_view kProgram = "tarnveld-job";
constexpr std::string_view kUsage =
    "usage: tarnveld-job size JOB.csv [--report] [--code 2023|built-in]\n"
    "           size and price every circuit of JOB.csv ('-': standard input) from\n"
    "           the price files here: the results as CSV, or with --report the\n"
    "           working as plain text\n"
    "  --code 2023|built-in    the code tables (built-in unless given)\n"
    "  --report                the working of each circuit, for a reviewer\n"
    "  --bom[=thw|thhn]        the job's bill of materials instead, of both types\n"
    "                          or of the one named\n"
    "  --labor FILE            labor units (Kind,Size,Type,Hours,Per): labor hours\n"
    "  --rate DOLLARS          the hourly rate, for the labor cost\n"
    "  --total none|row|stderr the Total row: left out, written (as now), or on stderr\n"
    "  --format csv|json       the rows as CSV, or as a JSON array of objects\n"
    "  --excel                 CSV for a spreadsheet: UTF-8 BOM, CR LF, and no cell\n"
    "                          it would take for a formula\n"
    "  -o, --output FILE       write to FILE, whole or not at all\n"
    "       tarnveld-job -h | --help | -V | --version\n"
    "Options may stand before or after the file names; '--' ends them.\n";
constexpr std::string_view kReport = "report";
constexpr OptionSpec kBomOption = {.name = "bom", .needs = "the type: thw or thhn", .value_optional = true};
constexpr OptionSpec kLaborOption = {.name = "labor", .needs = "the labor units' file"};
constexpr OptionSpec kRateOption = {.name = "rate", .needs = "dollars an hour, a number of 0 or more"};
constexpr OptionSpec kTotalOption = {.name = "total", .needs = "where the Total row goes: none, row or stderr"};
constexpr OptionSpec kFormatOption = {.name = "format", .needs = "the form: csv or json"};
constexpr OptionSpec kExcelOption = {.name = "excel"};
constexpr OptionSpec kOutputOption = {.name = "output", .letter = 'o', .needs = "the file to write"};
constexpr OptionSpec kOptions[] = {{.name = kReport}, kCodeOption,  kBomOption,    kLaborOption, kRateOption,
                                   kTotalOption,      kFormatOption, kExcelOption, kOutputOption};

// Labor units are a short list; the limit keeps a wrong file from filling
// the memory.
constexpr std::size_t kLaborFileLimit = 1u << 20;
// The job is read in pieces of this size, twice: once to check every row,
// then to size and write them.
constexpr std::size_t kJobPiece = 64u << 10;
constexpr std::string_view kStandardInput = "-";

enum class TotalGoes { kNone, kRow, kStderr };

struct SizeCommand {
  std::string job_file;
  bool report = false;
  CodeSet code = kDefaultCodeSet;
  std::optional<BillOfMaterials::Passes> bom;
  std::string labor_file;
  std::optional<double> rate;
  TotalGoes total = TotalGoes::kRow;
  TableForm form;
  std::string output;  // "" for standard output
};

bool Refused(std::string_view problem, std::ostream& err) {
  CommandLineError(kProgram, problem, err);
  return false;
}

// One option's value into the command; false after telling what is wrong.
bool TakeOption(const GivenOption& option, SizeCommand& command, std::ostream& err) {
  const std::string_view name = option.name;
  const std::string& value = option.value;
  const auto bad_value = [&](std::string_view needs) {
    return Refused("option '--" + std::string(name) + "' needs " + std::string(needs) + ", not " +
                       QuotedText(value, '\''),
                   err);
  };
  if (name == kReport) {
    command.report = true;
  } else if (name == kCodeOption.name) {
    const auto code = ReadCodeOption(kProgram, value, err);
    if (!code) return false;
    command.code = *code;  // the last one given
  } else if (name == kBomOption.name) {
    if (value.empty()) {
      command.bom = BillOfMaterials::Passes{};
    } else if (value == "thw" || value == "THW") {
      command.bom = BillOfMaterials::Passes{.thw = true, .thhn = false};
    } else if (value == "thhn" || value == "THHN") {
      command.bom = BillOfMaterials::Passes{.thw = false, .thhn = true};
    } else {
      return bad_value(kBomOption.needs);
    }
  } else if (name == kLaborOption.name) {
    command.labor_file = value;
  } else if (name == kRateOption.name) {
    double rate = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), rate, std::chars_format::fixed);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || !(rate >= 0) ||
        !std::isfinite(rate)) {
      return bad_value(kRateOption.needs);
    }
    command.rate = rate;
  } else if (name == kTotalOption.name) {
    if (value == "none") {
      command.total = TotalGoes::kNone;
    } else if (value == "row") {
      command.total = TotalGoes::kRow;
    } else if (value == "stderr") {
      command.total = TotalGoes::kStderr;
    } else {
      return bad_value(kTotalOption.needs);
    }
  } else if (name == kFormatOption.name) {
    if (value != "csv" && value != "json") return bad_value(kFormatOption.needs);
    command.form.json = value == "json";
  } else if (name == kExcelOption.name) {
    command.form.excel = true;
  } else if (name == kOutputOption.name) {
    command.output = value;
  }
  return true;
}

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
    if (!TakeOption(option, command, err)) return std::nullopt;
  }
  // Options that cannot go together, each told as the user gave them.
  if (command.report && command.bom) return Refused("--report and --bom are two outputs: give one", err), std::nullopt;
  if (command.report && (command.form.json || command.form.excel)) {
    return Refused("--report is plain text: --format and --excel are for the tables", err), std::nullopt;
  }
  if (command.form.json && command.form.excel) {
    return Refused("--excel writes CSV: it does not go with --format json", err), std::nullopt;
  }
  if (command.rate && command.labor_file.empty()) {
    return Refused("--rate prices the labor hours: give the labor units with --labor", err), std::nullopt;
  }
  return command;
}

// Output that goes to a file only when all of it could be written: staged
// beside the file, put in place on Commit.
class StagedOutput : public std::streambuf {
 public:
  WriteResult Open(const std::string& path) { return writer_.Open(path); }
  WriteResult Commit() {
    Flush();
    if (!failure_.ok()) return failure_;
    StagedReplacement staged;
    if (WriteResult done = writer_.Finish(staged); !done.ok()) return done;
    return CommitReplacement(staged);
  }

 protected:
  int overflow(int c) override {
    if (c != traits_type::eof()) piece_ += static_cast<char>(c);
    if (piece_.size() >= kJobPiece) Flush();
    return failure_.ok() ? 0 : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    piece_.append(s, static_cast<std::size_t>(n));
    if (piece_.size() >= kJobPiece) Flush();
    return failure_.ok() ? n : 0;
  }

 private:
  void Flush() {
    if (failure_.ok() && !piece_.empty()) failure_ = writer_.Write(piece_);
    piece_.clear();
  }
  StagingWriter writer_;
  std::string piece_;
  WriteResult failure_;
};

// The job's rows read in full: each good circuit to `each`, each problem
// and warning to `problem`; false when the file could not be read (said on
// err with the job's name as messages give it, `told`).
bool ReadJob(RereadableInput& input, const std::string& told, const codes::Edition& edition,
             const JobReadRules& rules, const JobReader::Calls& calls, std::vector<std::string>* carried,
             std::ostream& err) {
  JobReader reader(edition, rules, calls);
  std::string reason;
  const bool read = input.Read(kJobPiece, [&](std::string_view piece) {
    reader.Feed(piece);
    return !reader.Stopped();
  }, reason);
  if (!read) {
    err << told << ": cannot be read (" << reason << ")\n";
    return false;
  }
  reader.Finish();
  if (carried != nullptr) *carried = reader.CarriedColumns();
  return true;
}

int Size(const SizeCommand& command, std::ostream& out, std::ostream& err, const JobToolOptions& options) {
  const bool from_stdin = command.job_file == kStandardInput;
  const std::string shown_name = from_stdin ? "standard input" : command.job_file;
  // In a message the name is quoted, as every name the user gave.
  const std::string told = from_stdin ? shown_name : QuotedName(command.job_file);
  RereadableInput input;
  std::string reason;
  if (from_stdin) {
    input.OpenStandardInput();
  } else if (!input.OpenPath(command.job_file, reason)) {
    err << told << ": cannot be read (" << reason << ")\n";
    return 1;
  }

  std::optional<LaborUnits> labor;
  if (!command.labor_file.empty()) {
    const auto text = ReadRegularPath(command.labor_file, kLaborFileLimit, reason);
    if (!text) {
      err << QuotedName(command.labor_file) << ": cannot be read (" << reason << ")\n";
      return 1;
    }
    std::vector<LaborProblem> problems;
    labor = LaborUnits::Read(*text, problems);
    for (const LaborProblem& p : problems) DataError(kProgram, QuotedName(command.labor_file), p.line, p.reason, err);
    if (!problems.empty()) return 1;
  }

  // The checking pass: every row read and checked, nothing kept, so that
  // nothing is written unless every row is good.
  const codes::Edition& edition = codes::EditionOf(command.code);
  const JobReadRules rules{.total_row = command.total == TotalGoes::kRow};
  std::size_t circuits = 0, problems = 0;
  std::vector<std::string> carried;
  const auto tell = [&](const JobProblem& p) { DataError(kProgram, told, p.line, p.reason, err); };
  if (!ReadJob(input, told, edition, rules,
               {.each = [&](JobCircuit&&) { ++circuits; },
                .problem = [&](const JobProblem& p) { ++problems, tell(p); },
                .warn = tell},
               &carried, err)) {
    return 1;
  }
  if (problems > 0) return 1;
  if (circuits == 0) err << told << ": no circuits, only the header\n";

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

  StagedOutput staged;
  std::ostream staged_stream(&staged);
  if (!command.output.empty()) {
    if (const WriteResult opened = staged.Open(command.output); !opened.ok()) {
      err << kProgram << ": " << QuotedName(command.output) << ": cannot be written (" << opened.reason << ")\n";
      return 1;
    }
  }
  std::ostream& sink = command.output.empty() ? out : staged_stream;
  const LaborUnits* units = labor ? &*labor : nullptr;

  // The sizing pass: each circuit is written as it is priced, so the memory
  // stays that of one circuit's result.
  std::size_t changed = 0, sized = 0;
  const auto each_circuit = [&](const std::function<void(const JobCircuit&, const CircuitResult&)>& write) {
    return ReadJob(input, told, edition, rules,
                   {.each = [&](JobCircuit&& c) { ++sized, write(c, SizeAndPrice(c, edition, prices)); },
                    .problem = [&](const JobProblem&) { ++changed; },
                    .warn = [](const JobProblem&) {}},
                   nullptr, err);
  };
  bool read = true;
  if (command.report) {
    ResultsReport report(units, command.rate);
    sink << report.Heading({.job_file = shown_name, .date = options.date, .code = command.code,
                            .unreadable = prices.Unreadable()});
    read = each_circuit([&](const JobCircuit& c, const CircuitResult& r) { sink << report.Circuit(c, r, edition); });
    sink << report.Totals(circuits, prices.Unreadable());
  } else if (command.bom) {
    BillOfMaterials bom(*command.bom, units);
    read = each_circuit([&](const JobCircuit&, const CircuitResult& r) { bom.Add(r); });
    TableWriter writer(command.form, bom.Names());
    sink << writer.Header();
    for (const Cells& row : bom.Rows(command.total == TotalGoes::kRow)) sink << writer.Row(row);
    sink << writer.End();
    if (command.total == TotalGoes::kStderr) {
      for (const Cells& total : bom.Totals()) err << kProgram << ": " << TotalLine(total[0].text + " total", bom.Names(), total);
    }
  } else {
    ResultsTable table({.carried = carried, .chain = edition.circuit != nullptr, .labor = units, .rate = command.rate});
    TableWriter writer(command.form, table.Names());
    sink << writer.Header();
    read = each_circuit([&](const JobCircuit& c, const CircuitResult& r) { sink << writer.Row(table.Row(c, r)); });
    const Cells total = table.TotalRow(prices.Unreadable());
    if (command.total == TotalGoes::kRow) sink << writer.Row(total);
    sink << writer.End();
    if (command.total == TotalGoes::kStderr) err << kProgram << ": " << TotalLine(kTotalRowName, table.Names(), total);
  }
  if (!read || changed > 0 || sized != circuits) {
    // Checked a moment ago and different now: what was written is not the job.
    if (read) err << told << ": changed while it was read; the output is not the job's\n";
    return 1;
  }
  if (!command.output.empty()) {
    if (const WriteResult done = staged.Commit(); !done.ok()) {
      err << kProgram << ": " << QuotedName(command.output) << ": cannot be written (" << done.reason << ")\n";
      return 1;
    }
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
