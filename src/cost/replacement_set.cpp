#include "cost/replacement_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace tv::cost {

// One file of the set as the journal keeps it.
struct ReplacementSet::Entry {
  std::string target;
  std::string temp;    // the staged content; empty for a file rewritten in place
  std::string backup;  // the old content; empty when there was no file
  bool in_place = false;
};

namespace {

constexpr std::string_view kJournalHeading = "tarnveld-prices journal 1\n";

using Entry = ReplacementSet::Entry;

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

std::optional<std::string> ReadAll(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  return bytes;
}

// A name of its own starting with `stem`, taken by an empty file so that no
// other run takes it; nullopt with errno set.
std::optional<std::string> ReserveName(const std::string& stem) {
  std::string name = stem + "XXXXXX";
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  close(fd);
  return name;
}

// Makes `name` a copy of the file `from`: a second name where the file
// system allows one, else its bytes, synced. 0 or the error.
int KeepCopy(const std::string& from, const std::string& name, bool second_name) {
  if (second_name) {
    unlink(name.c_str());
    if (link(from.c_str(), name.c_str()) == 0) return 0;
  }
  const auto bytes = ReadAll(from);
  if (!bytes) return errno != 0 ? errno : EIO;
  const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  int error = 0;
  for (std::string_view rest = *bytes; error == 0 && !rest.empty();) {
    const ssize_t n = write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : EIO;
    if (n > 0) rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (error == 0 && fsync(fd) != 0) error = errno;
  close(fd);
  return error;
}

// What the journal says: while the copies of the old files are made, nothing
// has been replaced yet, and undoing means only removing what was made.
enum class Stage { kPreparing, kReplacing };

struct Journal {
  Stage stage;
  std::vector<Entry> entries;
};

std::string JournalText(Stage stage, const std::vector<Entry>& entries) {
  std::string text(kJournalHeading);
  text += stage == Stage::kPreparing ? "preparing\n" : "replacing\n";
  for (const Entry& e : entries) {
    for (const std::string* field : {&e.target, &e.temp, &e.backup}) {
      text += *field;
      text += '\0';
    }
    text += e.in_place ? "in place" : "renamed";
    text += '\0';
  }
  return text;
}

std::optional<Journal> ParseJournal(std::string_view text) {
  if (!text.starts_with(kJournalHeading)) return std::nullopt;
  text.remove_prefix(kJournalHeading.size());
  Journal journal{};
  if (text.starts_with("preparing\n")) {
    journal.stage = Stage::kPreparing;
  } else if (text.starts_with("replacing\n")) {
    journal.stage = Stage::kReplacing;
  } else {
    return std::nullopt;
  }
  text.remove_prefix(text.find('\n') + 1);
  std::vector<std::string> fields;
  while (!text.empty()) {
    const auto end = text.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (fields.size() % 4 != 0) return std::nullopt;
  for (std::size_t i = 0; i < fields.size(); i += 4) {
    if (fields[i].empty() || (fields[i + 3] != "in place" && fields[i + 3] != "renamed")) return std::nullopt;
    journal.entries.push_back({fields[i], fields[i + 1], fields[i + 2], fields[i + 3] == "in place"});
  }
  return journal;
}

// Before anything was replaced: the staged contents and the copies go, and
// every file stays as it is.
void RemoveMade(const std::vector<Entry>& entries) {
  for (const Entry& e : entries) {
    if (!e.temp.empty()) unlink(e.temp.c_str());
    if (!e.backup.empty()) unlink(e.backup.c_str());
  }
}

// Brings each file back to what it held before: its kept copy returns to
// its name, a file that was not there goes again, and staged contents are
// removed. Each step can be taken again after a kill, so a recovery cut short
// is finished by the next one. False when a file could not be brought back.
bool PutBack(const std::vector<Entry>& entries) {
  bool all = true;
  for (const Entry& e : entries) {
    if (e.in_place) {
      if (e.backup.empty() || !Exists(e.backup)) continue;
      const auto old = ReadAll(e.backup);
      StagedReplacement rewrite{.target = e.target, .in_place = true, .content = old.value_or("")};
      if (!old || stat(e.target.c_str(), &rewrite.st) != 0 || !CommitReplacement(rewrite).ok()) {
        all = false;
        continue;
      }
      unlink(e.backup.c_str());
      continue;
    }
    if (!e.backup.empty()) {
      // Renaming a second name of the same file over the first does nothing,
      // so the kept name is removed on its own.
      if (Exists(e.backup) && rename(e.backup.c_str(), e.target.c_str()) != 0) all = false;
      unlink(e.backup.c_str());
      unlink(e.temp.c_str());
    } else if (Exists(e.temp)) {
      unlink(e.temp.c_str());
    } else {
      unlink(e.target.c_str());
    }
    SyncFolder(FolderOf(e.target));
  }
  return all;
}

}  // namespace

ReplacementSet::ReplacementSet(std::string folder, ReplacementOptions options)
    : folder_(std::move(folder)), options_(std::move(options)) {}

ReplacementSet::~ReplacementSet() {
  if (done_) return;
  for (const auto& staged : staged_) DiscardReplacement(staged);
}

bool ReplacementSet::Add(const std::string& path, std::string_view content, std::ostream& err) {
  StagedReplacement staged;
  const WriteResult written = StageReplacement(path, content, staged);
  switch (written.refusal) {
    case WriteResult::Refusal::kNone:
      staged_.push_back(std::move(staged));
      return true;
    // Anything but a regular file is left alone, and so is one that may not
    // be written or that a link of another user leads to.
    case WriteResult::Refusal::kNotRegular: err << path << ": not a regular file, left alone\n"; break;
    case WriteResult::Refusal::kNotWritable: err << path << ": may not be written (" << written.reason << ")\n"; break;
    case WriteResult::Refusal::kForeignLink: err << path << ": a link owned by another user, not followed\n"; break;
    case WriteResult::Refusal::kFailed: err << path << ": cannot write (" << written.reason << ")\n"; break;
  }
  return false;
}

bool ReplacementSet::Commit(std::ostream& err) {
  done_ = true;
  if (!options_.recoverable) {
    for (std::size_t i = 0; i < staged_.size(); ++i) {
      const WriteResult replaced = options_.commit(staged_[i]);
      if (replaced.ok()) continue;
      err << staged_[i].target << ": cannot replace (" << replaced.reason << ")\n";
      for (std::size_t rest = i; rest < staged_.size(); ++rest) DiscardReplacement(staged_[rest]);
      return false;
    }
    return true;
  }
  // The names of the copies are taken and written down before any copy is
  // made, so that a run killed while making them leaves none behind: a
  // second name left on a price file would make every later save rewrite it
  // in place.
  std::vector<Entry> entries;
  const std::string journal_path = EntryPath(folder_, std::string(kReplacementJournal));
  const auto give_up = [&] {
    RemoveMade(entries);
    for (const auto& staged : staged_) DiscardReplacement(staged);
    unlink(journal_path.c_str());
    return false;
  };
  for (const auto& staged : staged_) {
    Entry e{.target = staged.target, .temp = staged.in_place ? "" : staged.temp, .in_place = staged.in_place};
    if (staged.in_place || Exists(staged.target)) {
      // A file rewritten in place may stand in a folder that cannot be
      // written: its copy is kept here, beside the journal.
      const std::string stem = staged.in_place ? EntryPath(folder_, "." + BaseOf(staged.target) + ".old")
                                               : FolderOf(staged.target) + "/." + BaseOf(staged.target) + ".old";
      const auto name = ReserveName(stem);
      if (!name) {
        err << staged.target << ": cannot keep a copy of the old file (" << std::strerror(errno) << ")\n";
        return give_up();
      }
      e.backup = *name;
    }
    entries.push_back(std::move(e));
  }
  for (const Stage stage : {Stage::kPreparing, Stage::kReplacing}) {
    const WriteResult journal = ReplaceFile(folder_, std::string(kReplacementJournal), JournalText(stage, entries));
    if (!journal.ok()) {
      err << kReplacementJournal << ": cannot write (" << journal.reason << ")\n";
      return give_up();
    }
    if (stage == Stage::kReplacing) break;
    for (const Entry& e : entries) {
      if (e.backup.empty()) continue;
      if (const int error = KeepCopy(e.target, e.backup, !e.in_place); error != 0) {
        err << e.target << ": cannot keep a copy of the old file (" << std::strerror(error) << ")\n";
        return give_up();
      }
    }
  }
  for (const auto& staged : staged_) {
    const WriteResult replaced = options_.commit(staged);
    if (replaced.ok()) continue;
    err << staged.target << ": cannot replace (" << replaced.reason << ")\n";
    if (!PutBack(entries)) {
      err << "The old files could not all be put back; the next run of tarnveld-prices tries again.\n";
      return false;
    }
    unlink(journal_path.c_str());
    err << "The old files were put back: nothing was changed.\n";
    return false;
  }
  // From here on the new files stand: the journal goes first, then the
  // copies of the old ones.
  unlink(journal_path.c_str());
  SyncFolder(folder_);
  for (const Entry& e : entries) {
    if (!e.backup.empty()) unlink(e.backup.c_str());
  }
  return true;
}

bool RecoverReplacement(const std::string& folder, std::ostream& err) {
  const std::string journal(kReplacementJournal);
  const std::string journal_path = EntryPath(folder, journal);
  if (!Exists(journal_path)) return true;
  const auto text = ReadAll(journal_path);
  const auto parsed = text ? ParseJournal(*text) : std::nullopt;
  if (!parsed) {
    err << journal << ": the record of a replacement cut short cannot be read; check the price files and "
        << "remove it\n";
    return false;
  }
  const std::vector<Entry>& entries = parsed->entries;
  if (parsed->stage == Stage::kPreparing) {
    RemoveMade(entries);
  } else if (!PutBack(entries)) {
    err << journal << ": a replacement was cut short and its old files could not all be put back; "
        << "the next run tries again\n";
    return false;
  }
  unlink(journal_path.c_str());
  SyncFolder(folder);
  err << "An import cut short was undone:";
  for (const Entry& e : entries) err << ' ' << e.target;
  err << " are as they were before it.\n";
  return true;
}

}  // namespace tv::cost
