#include "cost/prices_tool.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "cost/csv_folder.h"
#include "cost/price_check.h"
#include "cost/price_csv.h"
#include "cost/price_files.h"
#include "cost/price_lock.h"
#include "cost/replacement_set.h"
#include "format/quoted_text.h"
#include "platform/files.h"

#ifndef TARNVELD_VERSION
#error "the build defines TARNVELD_VERSION from the project's version"
#endif

namespace tv::cost {

namespace {

constexpr const char* kUsage =
    "usage: tarnveld-prices import DIR   write WIRE.DAT, CONDUIT.DAT and FITTINGS.DAT here\n"
    "                                    from wire.csv, conduit.csv and fittings.csv in DIR\n"
    "       tarnveld-prices export [--force] DIR\n"
    "                                    write the three CSV files into DIR from the .DAT\n"
    "                                    files here; --force replaces CSV files already there\n"
    "       tarnveld-prices check        report what the cost comparator will not find here\n"
    "       tarnveld-prices --help | --version\n";

int Import(const std::string& dir, std::ostream& out, std::ostream& err) {
  ReplacementSet set;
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
    for (const auto& p : problems) err << QuotedName(path) << ' ' << p << '\n';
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
    const std::string name(layout->file_name);
    // An existing file keeps the name it has, whatever its letter case.
    const std::string target = "./" + ResolveFileName(name).value_or(name);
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
int Export(const std::string& dir, bool force, std::ostream& out, std::ostream& err) {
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
    const auto file = ReadPriceFile(*layout);
    if (!file) {
      err << layout->file_name << ": not found in the current directory, so no " << layout->csv_name
          << " is written\n";
      status = 1;
      continue;
    }
    std::vector<std::string> problems;
    auto text = ExportCsv(*file, *layout, problems);
    for (const auto& p : problems) err << layout->file_name << ' ' << p << '\n';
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
  ReplacementSet set({.recoverable = false});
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

int Check(std::ostream& out) {
  // Each line goes out as it is found: a file of any length is checked in
  // the same memory.
  bool reported = false;
  CheckPriceFilesHere([&](const std::string& line) {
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
bool Tidy(std::ostream& err) {
  const auto names = PriceFileNames();
  return RecoverReplacement(names, err) && RemoveLeftovers(names, err);
}

bool NeedsTidying() {
  struct stat st {};
  return ::lstat(std::string(kReplacementJournal).c_str(), &st) == 0 || !Leftovers(PriceFileNames()).empty();
}

std::optional<FileLock> Lock(FileLock::Kind kind, std::ostream& err) {
  std::string why;
  auto lock = LockPriceFiles(kind, why);
  if (!lock) err << PriceFilesInUse(why) << '\n';
  return lock;
}

// "export DIR", "export --force DIR" or "export DIR --force".
int ExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<std::string> dir;
  bool force = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--force") {
      force = true;
    } else if (!dir) {
      dir = args[i];
    } else {
      dir.reset();
      break;
    }
  }
  if (!dir) {
    err << kUsage;
    return 2;
  }
  return Export(*dir, force, out, err);
}

}  // namespace

int RunPricesTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The first option is answered, whatever follows it.
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    out << "tarnveld-prices " << TARNVELD_VERSION << '\n';
    return 0;
  }
  const bool known = (args.size() == 2 && args[0] == "import") || (args.size() >= 2 && args[0] == "export") ||
                     (args.size() == 1 && args[0] == "check");
  if (!known) {
    err << kUsage;
    return 2;
  }
  // An import holds the price files alone from its tidying to its last
  // rename; the others tidy alone, then read beside other readers.
  const bool import = args[0] == "import";
  if (import || NeedsTidying()) {
    const auto alone = Lock(FileLock::Kind::kExclusive, err);
    if (!alone || !Tidy(err)) return 1;
    if (import) return Import(args[1], out, err);
  }
  const auto shared = Lock(FileLock::Kind::kShared, err);
  if (!shared) return 1;
  if (args[0] == "export") return ExportCommand(args, out, err);
  return Check(out);
}

}  // namespace tv::cost
