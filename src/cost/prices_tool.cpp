#include "cost/prices_tool.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "cost/price_check.h"
#include "cost/price_csv.h"
#include "cost/price_files.h"
#include "platform/files.h"

namespace tv::cost {

namespace {

constexpr const char* kUsage =
    "usage: tarnveld-prices import DIR   write WIRE.DAT, CONDUIT.DAT and FITTINGS.DAT here\n"
    "                                    from wire.csv, conduit.csv and fittings.csv in DIR\n"
    "       tarnveld-prices export DIR   write the three CSV files into DIR from the .DAT files here\n"
    "       tarnveld-prices check        report what the cost comparator will not find here\n";

std::string InDir(const std::string& dir, std::string_view name) {
  std::string path = dir;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// Files are written under temporary names beside their targets, synced, and
// renamed over the targets only when every one of them was written, so a
// refused or failed run leaves the old files as they were.
class FileSet {
 public:
  ~FileSet() {
    for (std::size_t i = committed_; i < files_.size(); ++i) DiscardReplacement(files_[i]);
  }

  bool Add(const std::string& dir, const std::string& target_name, std::string_view content, std::ostream& err) {
    const std::string shown = InDir(dir, target_name);
    StagedReplacement staged;
    const WriteResult written = StageReplacement(shown, content, staged);
    switch (written.refusal) {
      case WriteResult::Refusal::kNone:
        files_.push_back(staged);
        return true;
      // Anything but a regular file is left alone, and so is one that may not
      // be written.
      case WriteResult::Refusal::kNotRegular: err << shown << ": not a regular file, left alone\n"; break;
      case WriteResult::Refusal::kNotWritable: err << shown << ": may not be written (" << written.reason << ")\n"; break;
      case WriteResult::Refusal::kForeignLink: err << shown << ": a link owned by another user, not followed\n"; break;
      case WriteResult::Refusal::kFailed: err << shown << ": cannot write (" << written.reason << ")\n"; break;
    }
    return false;
  }

  bool Commit(std::ostream& err) {
    for (; committed_ < files_.size(); ++committed_) {
      const StagedReplacement& f = files_[committed_];
      const WriteResult replaced = CommitReplacement(f);
      if (!replaced.ok()) {
        err << f.target << ": cannot replace (" << replaced.reason << ")\n";
        ++committed_;  // its staged content is gone with the failed rename
        return false;
      }
    }
    return true;
  }

 private:
  std::vector<StagedReplacement> files_;
  std::size_t committed_ = 0;
};

int Import(const std::string& dir, std::ostream& out, std::ostream& err) {
  std::vector<std::vector<std::uint8_t>> files;
  bool good = true;
  for (const PriceFileLayout* layout : kPriceFiles) {
    const std::string path = InDir(dir, layout->csv_name);
    const auto text = ReadText(path);
    if (!text) {
      err << path << ": cannot be read\n";
      good = false;
      continue;
    }
    std::vector<std::string> problems;
    auto bytes = ImportCsv(*text, *layout, problems);
    for (const auto& p : problems) err << path << ' ' << p << '\n';
    if (!bytes) {
      good = false;
      continue;
    }
    files.push_back(std::move(*bytes));
  }
  if (!good) {
    err << "Nothing was written.\n";
    return 1;
  }
  FileSet set;
  for (std::size_t i = 0; i < kPriceFiles.size(); ++i) {
    const std::string name(kPriceFiles[i]->file_name);
    // An existing file keeps the name it has, whatever its letter case.
    const std::string target = ResolveFileName(name).value_or(name);
    const std::string_view content(reinterpret_cast<const char*>(files[i].data()), files[i].size());
    if (!set.Add(".", target, content, err)) {
      err << "Nothing was written.\n";
      return 1;
    }
  }
  if (!set.Commit(err)) return 1;
  for (std::size_t i = 0; i < kPriceFiles.size(); ++i) {
    out << kPriceFiles[i]->file_name << ": " << WholeRecordCount(files[i].size(), *kPriceFiles[i])
        << " records\n";
  }
  return 0;
}

int Export(const std::string& dir, std::ostream& out, std::ostream& err) {
  std::vector<std::string> texts;
  bool good = true;
  for (const PriceFileLayout* layout : kPriceFiles) {
    const auto file = ReadPriceFile(*layout);
    if (!file) {
      err << layout->file_name << ": not found in the current directory\n";
      good = false;
      continue;
    }
    std::vector<std::string> problems;
    auto text = ExportCsv(*file, *layout, problems);
    for (const auto& p : problems) err << layout->file_name << ' ' << p << '\n';
    if (!text) {
      good = false;
      continue;
    }
    texts.push_back(std::move(*text));
  }
  if (!good) {
    err << "Nothing was written.\n";
    return 1;
  }
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 && ::mkdir(dir.c_str(), 0777) != 0) {
    err << dir << ": cannot be created (" << std::strerror(errno) << ")\n";
    return 1;
  }
  FileSet set;
  for (std::size_t i = 0; i < kPriceFiles.size(); ++i) {
    if (!set.Add(dir, std::string(kPriceFiles[i]->csv_name), texts[i], err)) {
      err << "Nothing was written.\n";
      return 1;
    }
  }
  if (!set.Commit(err)) return 1;
  for (const PriceFileLayout* layout : kPriceFiles) out << InDir(dir, layout->csv_name) << '\n';
  return 0;
}

int Check(std::ostream& out) {
  const auto report = CheckPriceFilesHere();
  for (const auto& line : report) out << line << '\n';
  if (report.empty()) out << "Nothing to report: the cost comparator finds every look-up.\n";
  return report.empty() ? 0 : 1;
}

}  // namespace

int RunPricesTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 2 && args[0] == "import") return Import(args[1], out, err);
  if (args.size() == 2 && args[0] == "export") return Export(args[1], out, err);
  if (args.size() == 1 && args[0] == "check") return Check(out);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  err << kUsage;
  return 2;
}

}  // namespace tv::cost
