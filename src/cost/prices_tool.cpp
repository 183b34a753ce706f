#include "cost/prices_tool.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "cost/csv_folder.h"
#include "cost/price_check.h"
#include "cost/price_csv.h"
#include "cost/price_files.h"
#include "cost/price_lock.h"
#include "cost/replacement_set.h"
#include "format/command_options.h"
#include "format/quoted_text.h"
#include "platform/files.h"

namespace tv::cost {

namespace {

constexpr std::string_view kProgram = "tarnveld-prices";
constexpr std::string_view kUsage =
    "usage: tarnveld-prices import DIR   write WIRE.DAT, CONDUIT.DAT and FITTINGS.DAT here\n"
    "                                    from wire.csv, conduit.csv and fittings.csv in DIR\n"
    "       tarnveld-prices export [--force] DIR\n"
    "                                    write the three CSV files into DIR from the .DAT\n"
    "                                    files here; --force replaces CSV files already there\n"
    "       tarnveld-prices check        report what the cost comparator will not find here\n"
    "       tarnveld-prices -h | --help | -V | --version\n"
    "A DIR that begins with '-' follows '--': tarnveld-prices import -- -prices\n";
constexpr OptionSpec kOptions[] = {{.name = "force"}};

// A problem of a file the CSV form found: "PROGRAM: FILE:LINE: ..." for one
// of a CSV row ("line n: ..."), "PROGRAM: FILE: ..." for one of a record or
// of the file as a whole.
void TellProblem(std::string_view file, std::string_view problem, std::ostream& err) {
  constexpr std::string_view kLine = "line ";
  if (problem.starts_with(kLine)) {
    std::size_t line = 0;
    const char* digits = problem.data() + kLine.size();
    const auto [end, fault] = std::from_chars(digits, problem.data() + problem.size(), line);
    const std::string_view rest(end, static_cast<std::size_t>(problem.data() + problem.size() - end));
    if (fault == std::errc() && end != digits && rest.starts_with(": ")) {
      DataError(kProgram, file, line, rest.substr(2), err);
      return;
    }
  }
  err << kProgram << ": " << file << ": " << problem << '\n';
}

int Import(const std::string& folder, const std::string& dir, std::ostream& out, std::ostream& err) {
  ReplacementSet set(folder);
  std::vector<std::size_t> sizes;
  std::vector<std::string> warnings;  // told only when the files are written
  bool good = true;
  for (const PriceFileLayout* layout : kPriceFiles) {
    const std::string path = PathInFolder(dir, layout->csv_name);
    // Read a piece at a time: only the price file's bytes are kept, and
    // they go to the disk before the next file is read.
    CsvImporter importer(*layout);
    if (const auto why = ReadInPieces(path, [&](std::string_view piece) { importer.Feed(piece); })) {
      err << QuotedName(path) << ": cannot be read (" << *why << ")\n";
      good = false;
      continue;
    }
    std::vector<std::string> problems;
    const auto bytes = importer.Finish(problems);
    for (const auto& p : problems) TellProblem(QuotedName(path), p, err);
    if (!bytes) {
      good = false;
      continue;
    }
    if (bytes->empty()) {
      warnings.push_back(QuotedName(path) + ": warning: no records below the header row, so " +
                         std::string(layout->file_name) + " is written empty");
    }
    sizes.push_back(bytes->size());
    if (!good) continue;
    // An existing file keeps the name it has, whatever its letter case.
    const std::string target = PathInFolder(folder, layout->file_name);
    if (!set.Add(target, {reinterpret_cast<const char*>(bytes->data()), bytes->size()}, err)) good = false;
  }
  if (!good) {
    err << "Nothing was written.\n";
    return 1;
  }
  for (const auto& w : warnings) err << w << '\n';
  if (!set.Commit(err)) return 1;
  for (std::size_t i = 0; i < kPriceFiles.size(); ++i) {
    out << kPriceFiles[i]->file_name << ": " << WholeRecordCount(sizes[i], *kPriceFiles[i]) << " records\n";
  }
  return 0;
}

// CSV files in DIR may hold edits not yet imported ("export csv" typed for
// "import csv"): they are replaced only when asked for with --force.
int Export(const std::string& folder, const std::string& dir, bool force, std::ostream& out, std::ostream& err) {
  if (!force) {
    bool taken = false;
    for (const PriceFileLayout* layout : kPriceFiles) {
      if (!InFolder(dir, layout->csv_name)) continue;
      err << QuotedName(PathInFolder(dir, layout->csv_name)) << ": already there, so it is not replaced (export --force "
          << "replaces it)\n";
      taken = true;
    }
    if (taken) {
      err << "Nothing was written.\n";
      return 1;
    }
  }
  struct Text {
    const PriceFileLayout* layout;
    std::string csv;
  };
  std::vector<Text> texts;
  int status = 0;
  bool carried = true;
  for (const PriceFileLayout* layout : kPriceFiles) {
    const auto file = ReadPriceFile(folder, *layout);
    if (!file) {
      err << layout->file_name << ": not found in the current directory, so no " << layout->csv_name
          << " is written\n";
      status = 1;
      continue;
    }
    std::vector<std::string> problems;
    auto text = ExportCsv(*file, *layout, problems);
    for (const auto& p : problems) TellProblem(layout->file_name, p, err);
    // A price import will refuse, or bytes left out, are written as they
    // are, yet the run does not count as done.
    if (!problems.empty()) status = 1;
    if (!text) {
      carried = false;
      continue;
    }
    texts.push_back({layout, std::move(*text)});
  }
  if (!carried || texts.empty()) {
    err << "Nothing was written.\n";
    return 1;
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 && ::mkdir(dir.c_str(), 0777) != 0) {
    err << QuotedName(dir) << ": cannot be created (" << std::strerror(errno) << ")\n";
    return 1;
  }
  ReplacementSet set(folder, {.recoverable = false});
  for (const Text& t : texts) {
    if (!set.Add(PathInFolder(dir, t.layout->csv_name), t.csv, err)) {
      err << "Nothing was written.\n";
      return 1;
    }
  }
  if (!set.Commit(err)) return 1;
  for (const Text& t : texts) out << QuotedName(PathInFolder(dir, t.layout->csv_name)) << '\n';
  return status;
}

int Check(const std::string& folder, std::ostream& out) {
  // Each line goes out as it is found: a file of any length is checked in
  // the same memory.
  bool reported = false;
  CheckPriceFilesIn(folder, [&](const std::string& line) {
    out << line << '\n';
    reported = true;
  });
  if (!reported) out << "Nothing to report: the cost comparator finds every look-up.\n";
  return reported ? 1 : 0;
}

// The names the journal and the tool's own temporary files may stand beside.
std::vector<std::string> PriceFileNames() {
  std::vector<std::string> names;
  for (const PriceFileLayout* layout : kPriceFiles) names.emplace_back(layout->file_name);
  return names;
}

// An import or export killed between its renames is undone first, so no
// command ever sees the price files of two imports side by side, and what
// killed runs left behind goes.
bool Tidy(const std::string& folder, std::ostream& err) {
  const auto names = PriceFileNames();
  return RecoverReplacement(folder, names, err) && RemoveLeftovers(folder, names, err);
}

bool NeedsTidying(const std::string& folder) {
  struct stat st {};
  const std::string journal = EntryPath(folder, std::string(kReplacementJournal));
  return ::lstat(journal.c_str(), &st) == 0 || !Leftovers(folder, PriceFileNames()).empty();
}

std::optional<FileLock> Lock(const std::string& folder, FileLock::Kind kind, std::ostream& err) {
  std::string why;
  auto lock = LockPriceFiles(folder, kind, why);
  if (!lock) err << PriceFilesInUse(why) << '\n';
  return lock;
}

// The command and its folder, as the usage says; 2 after telling what is
// wrong.
int RunCommand(const CommandLine& line, const std::string& folder, std::ostream& out, std::ostream& err) {
  const std::vector<std::string>& words = line.operands;
  if (words.empty()) return CommandLineError(kProgram, "no command given", err);
  const std::string& command = words[0];
  if (command != "import" && command != "export" && command != "check") {
    return CommandLineError(kProgram, "unknown command " + QuotedText(command, '\''), err);
  }
  const std::size_t words_wanted = command == "check" ? 1 : 2;
  if (words.size() < words_wanted) return CommandLineError(kProgram, command + " needs the folder DIR", err);
  if (words.size() > words_wanted) {
    return CommandLineError(kProgram, command + " takes " + (words_wanted == 1 ? "nothing more" : "one folder") +
                                          ", but was also given " + QuotedText(words[words_wanted], '\''),
                            err);
  }
  const bool force = !line.options.empty();
  if (force && command != "export") return CommandLineError(kProgram, "--force goes with export only", err);
  // An import holds the price files alone from its tidying to its last
  // rename; the others tidy alone, then read beside other readers.
  const bool import = command == "import";
  if (import || NeedsTidying(folder)) {
    const auto alone = Lock(folder, FileLock::Kind::kExclusive, err);
    if (!alone || !Tidy(folder, err)) return 1;
    if (import) return Import(folder, words[1], out, err);
  }
  const auto shared = Lock(folder, FileLock::Kind::kShared, err);
  if (!shared) return 1;
  if (command == "export") return Export(folder, words[1], force, out, err);
  return Check(folder, out);
}

}  // namespace

int RunPricesTool(const std::vector<std::string>& args, const std::string& folder, std::ostream& out,
                  std::ostream& err) {
  const CommandLine line = ReadCommandLine({.program = kProgram, .help = kUsage, .options = kOptions}, args, out, err);
  if (line.status) return *line.status;
  const int status = RunCommand(line, folder, out, err);
  // An answer that never reached its reader (a full disk, a closed pipe) is
  // no answer: say so, and do not end as if it had been given.
  if (TellUnwrittenOutput(kProgram, out, err)) return status == 0 ? 1 : status;
  return status;
}

}  // namespace tv::cost
