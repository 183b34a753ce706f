#include "cost/replacement_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>

#include "format/quoted_text.h"

namespace tv::cost {

// One file of the set as the journal keeps it.
struct ReplacementSet::Entry {
  std::string name;    // the file's name in this folder, as the journal keeps it
  std::string target;  // the file that name leads to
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

// The tool's own names for a staged content (".WIRE.DAT.new" and six
// characters) and a copy of an old file (".old").
bool OwnTemporaryName(std::string_view name, std::string_view base, std::string_view kind) {
  const std::size_t stem = 1 + base.size() + kind.size();
  if (name.size() != stem + 6 || name[0] != '.' || name.substr(1 + base.size(), kind.size()) != kind) return false;
  if (strncasecmp(name.data() + 1, base.data(), base.size()) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool AmongNames(std::string_view name, const std::vector<std::string>& names) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) {
    return n.size() == name.size() && strncasecmp(n.data(), name.data(), n.size()) == 0;
  });
}

// 0, or the error of a removal that failed (a file already gone is no
// failure: each step may be taken again).
int Removed(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno; }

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
  // Names only, no folders: a journal holds nothing but names of this
  // folder's price files and of the tool's own files beside them.
  for (const Entry& e : entries) {
    for (const std::string& field : {e.name, e.temp.empty() ? "" : BaseOf(e.temp),
                                     e.backup.empty() ? "" : BaseOf(e.backup)}) {
      text += field;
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
    journal.entries.push_back(
        {.name = fields[i], .temp = fields[i + 1], .backup = fields[i + 2], .in_place = fields[i + 3] == "in place"});
  }
  return journal;
}

// A journal's entry with the paths it stands for: its name one of the files
// `may_hold` in `folder`, followed as a save follows it, and its staged content and copy
// the tool's own names beside the file. Nullopt, with the name that is not
// one of those in `refused`, otherwise: a journal planted in the folder, or
// unpacked with it, moves no file it does not own.
std::optional<Entry> Resolved(const std::string& folder, const Entry& named, const std::vector<std::string>& may_hold,
                              std::string& refused) {
  std::string target;
  if (named.name.find('/') != std::string::npos || !AmongNames(named.name, may_hold) ||
      !FollowForWriting(EntryPath(folder, named.name), target).ok()) {
    refused = named.name;
    return std::nullopt;
  }
  const std::string base = BaseOf(target);
  Entry e{.name = named.name, .target = target, .in_place = named.in_place};
  if (!named.temp.empty()) {
    if (named.in_place || !OwnTemporaryName(named.temp, base, ".new")) {
      refused = named.temp;
      return std::nullopt;
    }
    e.temp = FolderOf(target) + "/" + named.temp;
  }
  if (!named.backup.empty()) {
    if (!OwnTemporaryName(named.backup, base, ".old")) {
      refused = named.backup;
      return std::nullopt;
    }
    e.backup = named.in_place ? EntryPath(folder, named.backup) : FolderOf(target) + "/" + named.backup;
  }
  return e;
}

// The journal's bytes when it may be acted on: a regular file, not a link,
// of the user running the tool. Nullopt with why not.
std::optional<std::string> ReadOwnJournal(const std::string& path, std::string& why) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = errno == ELOOP ? "a link" : std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  const bool stat_ok = fstat(fd, &st) == 0;
  close(fd);
  if (!stat_ok || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    return std::nullopt;
  }
  if (st.st_uid != geteuid()) {
    why = "owned by another user";
    return std::nullopt;
  }
  const auto text = ReadAll(path);
  if (!text) why = std::strerror(errno);
  return text;
}

// Says which step failed on err; false then.
bool Step(int error, const std::string& path, std::string_view what, std::ostream& err) {
  if (error == 0) return true;
  err << QuotedName(path) << ": cannot " << what << " (" << std::strerror(error) << ")\n";
  return false;
}

// Before anything was replaced: the staged contents and the copies go, and
// every file stays as it is. False when one could not be removed.
bool RemoveMade(const std::vector<Entry>& entries, std::ostream& err) {
  bool all = true;
  for (const Entry& e : entries) {
    if (!e.temp.empty()) all = Step(Removed(e.temp), e.temp, "be removed", err) && all;
    if (!e.backup.empty()) all = Step(Removed(e.backup), e.backup, "be removed", err) && all;
  }
  return all;
}

// Brings each file back to what it held before: its kept copy returns to
// its name, a file that was not there goes again, and staged contents are
// removed. Each step can be taken again after a kill, so a recovery cut short
// is finished by the next one. False, with each step that failed named on
// err, when a file could not be brought back.
bool PutBack(const std::vector<Entry>& entries, std::ostream& err) {
  bool all = true;
  for (const Entry& e : entries) {
    if (e.in_place) {
      if (e.backup.empty() || !Exists(e.backup)) continue;
      const auto old = ReadAll(e.backup);
      if (!old) {
        Step(errno != 0 ? errno : EIO, e.backup, "be read", err);
        all = false;
        continue;
      }
      StagedReplacement rewrite{.target = e.target, .in_place = true, .content = *old};
      if (stat(e.target.c_str(), &rewrite.st) != 0) {
        Step(errno, e.target, "be rewritten with its old content", err);
        all = false;
        continue;
      }
      if (const WriteResult written = CommitReplacement(rewrite); !written.ok()) {
        err << QuotedName(e.target) << ": cannot be rewritten with its old content (" << written.reason << ")\n";
        all = false;
        continue;
      }
      all = Step(Removed(e.backup), e.backup, "be removed", err) && all;
      continue;
    }
    if (!e.backup.empty()) {
      // Renaming a second name of the same file over the first does nothing,
      // so the kept name is removed on its own.
      if (Exists(e.backup) && rename(e.backup.c_str(), e.target.c_str()) != 0) {
        Step(errno, e.target, "get its old content back", err);
        all = false;
        continue;
      }
      all = Step(Removed(e.backup), e.backup, "be removed", err) && all;
      all = Step(Removed(e.temp), e.temp, "be removed", err) && all;
    } else if (Exists(e.temp)) {
      all = Step(Removed(e.temp), e.temp, "be removed", err) && all;
    } else {
      all = Step(Removed(e.target), e.target, "be removed again", err) && all;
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

int ReplacementOptions::RemoveFile(const std::string& path) { return Removed(path); }

bool ReplacementSet::Add(const std::string& path, std::string_view content, std::ostream& err) {
  const std::string shown = QuotedName(path);
  if (options_.recoverable && FolderOf(path) != FolderOf(EntryPath(folder_, BaseOf(path)))) {
    err << shown << ": not a name in the folder of the price files\n";
    return false;
  }
  StagedReplacement staged;
  const WriteResult written = StageReplacement(path, content, staged);
  switch (written.refusal) {
    case WriteResult::Refusal::kNone:
      staged_.push_back(std::move(staged));
      names_.push_back(BaseOf(path));
      return true;
    // Anything but a regular file is left alone, and so is one that may not
    // be written or that a link of another user leads to.
    case WriteResult::Refusal::kNotRegular: err << shown << ": not a regular file, left alone\n"; break;
    case WriteResult::Refusal::kNotWritable: err << shown << ": may not be written (" << written.reason << ")\n"; break;
    case WriteResult::Refusal::kForeignLink: err << shown << ": a link owned by another user, not followed\n"; break;
    case WriteResult::Refusal::kFailed: err << shown << ": cannot write (" << written.reason << ")\n"; break;
  }
  return false;
}

bool ReplacementSet::Commit(std::ostream& err) {
  done_ = true;
  if (!options_.recoverable) {
    for (std::size_t i = 0; i < staged_.size(); ++i) {
      const WriteResult replaced = options_.commit(staged_[i]);
      if (replaced.ok()) continue;
      err << QuotedName(staged_[i].target) << ": cannot replace (" << replaced.reason << ")\n";
      for (std::size_t rest = i; rest < staged_.size(); ++rest) DiscardReplacement(staged_[rest]);
      return false;
    }
    return true;
  }
  const std::string journal_name = EntryPath(folder_, std::string(kReplacementJournal));
  // The names of the copies are taken and written down before any copy is
  // made, so that a run killed while making them leaves none behind: a
  // second name left on a price file would make every later save rewrite it
  // in place.
  std::vector<Entry> entries;
  std::ostringstream ignored;  // what is made and taken back again is not the user's concern
  const auto give_up = [&] {
    RemoveMade(entries, ignored);
    for (const auto& staged : staged_) DiscardReplacement(staged);
    unlink(journal_name.c_str());
    return false;
  };
  for (std::size_t i = 0; i < staged_.size(); ++i) {
    const StagedReplacement& staged = staged_[i];
    Entry e{.name = names_[i],
            .target = staged.target,
            .temp = staged.in_place ? "" : staged.temp,
            .in_place = staged.in_place};
    if (staged.in_place || Exists(staged.target)) {
      // A file rewritten in place may stand in a folder that cannot be
      // written: its copy is kept here, beside the journal.
      const std::string stem = staged.in_place ? EntryPath(folder_, "." + BaseOf(staged.target) + ".old")
                                               : FolderOf(staged.target) + "/." + BaseOf(staged.target) + ".old";
      const auto name = ReserveName(stem);
      if (!name) {
        err << QuotedName(staged.target) << ": cannot keep a copy of the old file (" << std::strerror(errno) << ")\n";
        return give_up();
      }
      e.backup = *name;
    }
    entries.push_back(std::move(e));
  }
  for (const Stage stage : {Stage::kPreparing, Stage::kReplacing}) {
    const WriteResult journal = ReplaceFile(folder_, std::string(kReplacementJournal), JournalText(stage, entries));
    if (!journal.ok()) {
      err << QuotedName(journal_name) << ": cannot write (" << journal.reason << ")\n";
      return give_up();
    }
    if (stage == Stage::kReplacing) break;
    for (const Entry& e : entries) {
      if (e.backup.empty()) continue;
      if (const int error = KeepCopy(e.target, e.backup, !e.in_place); error != 0) {
        err << QuotedName(e.target) << ": cannot keep a copy of the old file (" << std::strerror(error) << ")\n";
        return give_up();
      }
    }
  }
  const auto put_back = [&] {
    if (!PutBack(entries, err)) {
      err << "The old files could not all be put back; the next run of tarnveld-prices tries again.\n";
      return false;
    }
    if (Step(options_.remove(journal_name), journal_name, "be removed", err)) {
      err << "The old files were put back: nothing was changed.\n";
    } else {
      err << "The old files were put back: nothing was changed; the next run of tarnveld-prices removes the "
          << "journal.\n";
    }
    return false;
  };
  for (const auto& staged : staged_) {
    const WriteResult replaced = options_.commit(staged);
    if (replaced.ok()) continue;
    err << QuotedName(staged.target) << ": cannot replace (" << replaced.reason << ")\n";
    return put_back();
  }
  // From here on the new files stand: the journal goes first, then the
  // copies of the old ones. A journal left behind would have the next run
  // put the old files back, so when it cannot go they are put back now, and
  // what stands is what is said.
  if (!Step(options_.remove(journal_name), journal_name, "be removed", err)) return put_back();
  SyncFolder(folder_);
  bool all = true;
  for (const Entry& e : entries) {
    if (e.backup.empty()) continue;
    if (const int error = options_.remove(e.backup); error != 0) {
      err << QuotedName(e.backup) << ": the copy of the old file cannot be removed (" << std::strerror(error)
          << "); the new price files are in place, and the next run of tarnveld-prices removes it\n";
      all = false;
    }
  }
  return all;
}

bool RecoverReplacement(const std::string& folder, const std::vector<std::string>& may_hold, std::ostream& err) {
  const std::string journal = EntryPath(folder, std::string(kReplacementJournal));
  if (!Exists(journal)) return true;
  const std::string shown = QuotedName(journal);
  constexpr std::string_view kLeftAlone =
      ", so it is not acted on: nothing was renamed or removed. Check the price files and remove it.\n";
  std::string why;
  const auto text = ReadOwnJournal(journal, why);
  if (!text) {
    err << shown << ": the record of a replacement cut short is " << why << kLeftAlone;
    return false;
  }
  const auto parsed = ParseJournal(*text);
  if (!parsed) {
    err << shown << ": the record of a replacement cut short cannot be read" << kLeftAlone;
    return false;
  }
  std::vector<Entry> entries;
  for (const Entry& named : parsed->entries) {
    std::string refused;
    auto e = Resolved(folder, named, may_hold, refused);
    if (!e) {
      err << shown << ": the record of a replacement cut short names " << QuotedName(refused)
          << ", which is none of the price files here or the tool's own files beside them" << kLeftAlone;
      return false;
    }
    entries.push_back(std::move(*e));
  }
  const bool undone = parsed->stage == Stage::kPreparing ? RemoveMade(entries, err) : PutBack(entries, err);
  if (!undone) {
    err << shown << ": a replacement was cut short and its old files could not all be put back; "
        << "the next run tries again\n";
    return false;
  }
  if (!Step(Removed(journal), journal, "be removed", err)) {
    err << "The old price files are back, yet the journal stays; the next run tries again.\n";
    return false;
  }
  SyncFolder(folder);
  err << "An import cut short was undone:";
  for (const Entry& e : entries) err << ' ' << QuotedName(e.target);
  err << " are as they were before it.\n";
  return true;
}

std::vector<std::string> Leftovers(const std::string& folder, const std::vector<std::string>& may_hold) {
  std::vector<std::string> found;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return found;
  std::vector<std::string> owners = may_hold;
  owners.emplace_back(kReplacementJournal);
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    const bool ours = std::any_of(owners.begin(), owners.end(), [&](const std::string& owner) {
      return OwnTemporaryName(name, owner, ".new") || OwnTemporaryName(name, owner, ".old");
    });
    struct stat st {};
    const std::string path = EntryPath(folder, std::string(name));
    if (!ours || lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
    found.push_back(path);
  }
  closedir(dir);
  std::sort(found.begin(), found.end());
  return found;
}

bool RemoveLeftovers(const std::string& folder, const std::vector<std::string>& may_hold, std::ostream& err) {
  std::size_t removed = 0;
  bool all = true;
  for (const std::string& path : Leftovers(folder, may_hold)) {
    if (Step(Removed(path), path, "be removed", err)) {
      ++removed;
    } else {
      all = false;
    }
  }
  if (removed > 0) {
    err << "Removed " << removed << (removed == 1 ? " file" : " files")
        << " left behind by runs of tarnveld-prices cut short.\n";
  }
  return all;
}

}  // namespace tv::cost
