// File access in a folder the caller names: the program's files are found
// through it, never through the process's working directory behind the
// caller's back ("." names the current directory, which the programs'
// start-up passes explicitly). Names are matched without regard to letter
// case, as the program's files were written on a system that ignored it.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// The current directory as a folder: what the programs' start-up names as
// the folder of their files, the user's view of where those files are.
inline constexpr const char* kCurrentFolder = ".";

// The name of the entry of `folder` that matches `name` ignoring case: the
// exact name when it exists (a dangling link counts), otherwise the first
// match in byte order, so the choice never depends on the folder's order.
// Nullopt when nothing matches, and for an empty name or one with a '/'.
std::optional<std::string> ResolveFileName(const std::string& folder, const std::string& name);

// The path of the entry `name` of `folder`: the name alone for "" and ".",
// so that what is told of a file in the current directory reads as before.
std::string EntryPath(const std::string& folder, const std::string& name);

// The folder a path names its entry in ("." for a bare name) and the entry.
std::string FolderOf(const std::string& path);
std::string BaseOf(const std::string& path);

// Syncs a folder, so that an entry made or renamed in it lasts a power cut.
void SyncFolder(const std::string& folder);

// True when a regular file of that name (any case) can be opened for
// reading. A directory, a FIFO or a device of that name is no file to read:
// it counts as absent, and is found without waiting for a FIFO's writer.
bool CanOpenForReading(const std::string& folder, const std::string& name);

// The whole content of a regular file (any case), or nullopt when there is
// none or it cannot be read; never waits for a FIFO of that name.
std::optional<std::string> ReadWholeFile(const std::string& folder, const std::string& name);

// How a write ended: `reason` is empty when the file was written, otherwise it
// is the system's reason it could not be ("Is a directory", "No space left on
// device").
struct WriteResult {
  // Why, in kinds a caller may word its own way.
  enum class Refusal {
    kNone,
    kNotRegular,   // a directory, device or FIFO stands at the name
    kNotWritable,  // the file may not be written
    kForeignLink,  // a link on the way is another user's, and is not followed
    kFailed,       // the write itself failed
  };
  std::string reason;
  Refusal refusal = Refusal::kNone;
  bool ok() const { return reason.empty(); }
};

// Gives the file `name` in `folder` the content `content`,
// creating it when absent. The existing name is kept whatever its letter case,
// so no second file appears; a symbolic link is kept and the file it points to
// is replaced, but only a link made by the user running the program or by the
// owner of its folder is followed. The content goes to a new file beside the
// old one, which is then renamed over it, so a failure at any point leaves the
// old file whole (and no new file behind). The replaced file keeps its
// permissions, and one that may not be written is refused. Where the rename
// would change the file's owner, group or mode, or split it from its other
// names, or where the folder may not be written but the file may, the file is
// rewritten in place instead (one write, then cut to length and synced), so
// the user keeps the file they had. Anything but a regular file at the end of
// the name (a directory, a device, a FIFO) is left alone and refused.
WriteResult ReplaceFile(const std::string& folder, const std::string& name, std::string_view content);

// The two halves of ReplaceFile, for several files that must all be replaced
// or none: a content written and synced under a name of its own beside the
// file `path` ends at (links followed), with that file's permissions, and not
// yet in place. `path` is taken as it stands, not matched by case. A file to
// be rewritten in place keeps its new content here until the commit.
struct StagedReplacement {
  std::string temp;    // the new content, beside the target
  std::string target;  // the file it will replace
  bool in_place = false;
  std::string content;  // in place: what the file will hold
  struct stat st {};    // in place: the file as it was looked at
};
WriteResult StageReplacement(const std::string& path, std::string_view content, StagedReplacement& staged);

// StageReplacement a piece at a time, for a content too long to hold whole:
// Open decides where the content goes (a new file beside the target, or the
// target itself, rewritten in place on the commit, which alone keeps the
// content in memory), Write adds a piece, Finish syncs it and hands over the
// staged replacement for CommitReplacement. Dropped before Finish, the new
// file is removed again and the target is left as it was.
class StagingWriter {
 public:
  StagingWriter() = default;
  ~StagingWriter();
  StagingWriter(const StagingWriter&) = delete;
  StagingWriter& operator=(const StagingWriter&) = delete;

  WriteResult Open(const std::string& path);
  WriteResult Write(std::string_view piece);
  WriteResult Finish(StagedReplacement& staged);

 private:
  void Drop();
  StagedReplacement staged_;
  int fd_ = -1;
  bool open_ = false;
};
// Renames the staged content over its target, or rewrites the target in place.
WriteResult CommitReplacement(const StagedReplacement& staged);
// Removes a staged content that is not to be put in place.
void DiscardReplacement(const StagedReplacement& staged);

// Removes what saves of the file `name` (any case) in `folder` that were
// cut short left behind: the staged contents of its name pattern
// (".NAME.newXXXXXX"), where each is a regular file of the user's, untouched
// for a minute and held by no writer (a writer holds a lock on its staged
// content while it writes). Returns how many were removed.
int RemoveStaleStagings(const std::string& folder, const std::string& name);

// Where a write to `path` goes: the end of its chain of symbolic links, each
// link followed by the rule ReplaceFile keeps (the user's own, or made by the
// owner of its folder). Refused as kForeignLink otherwise, and with the
// system's reason when the chain cannot be read; `destination` is the path
// that stands at the end (a file, something else, or nothing yet).
WriteResult FollowForWriting(const std::string& path, std::string& destination);

// At most the first `limit` bytes of a regular file (any case). The file is
// opened without waiting, so a FIFO or a device of that name neither blocks
// nor floods; nullopt for those, for a directory, and when there is no such
// file or it cannot be read.
std::optional<std::string> ReadRegularFileStart(const std::string& folder, const std::string& name,
                                                std::size_t limit);

// Adds `content` at the end of the regular file `name` (any case) in
// `folder`, creating it when absent, in one write, synced. A link is
// followed by the rule of ReplaceFile, and a link of another user is
// refused. A
// failure leaves the file as it was (a file it created is removed again);
// anything but a regular file at the name (a directory, a device, a FIFO)
// is left alone and refused.
WriteResult AppendToFile(const std::string& folder, const std::string& name, std::string_view content);

// Reads a regular file (any case) from its start to its end in pieces of at
// most `piece` bytes, handing each to `each` in order until it returns false,
// so a file of any length is read in the same memory. Opened without waiting,
// as above. False when there is no such file or a read fails; the pieces
// handed on before a failure stand.
bool ReadRegularFileInPieces(const std::string& folder, const std::string& name, std::size_t piece,
                             const std::function<bool(std::string_view)>& each);

// A job read twice from its start to its end, a piece at a time: the
// regular file at a path as given (no letter case matched, opened without
// waiting), or standard input. Standard input that cannot be read again
// from its start (a pipe, a terminal) is copied, as it is read the first
// time, to an unnamed file of the temporary folder ($TMPDIR, or /tmp) that
// the next readings read, so no reading holds more than a piece.
class RereadableInput {
 public:
  RereadableInput() = default;
  ~RereadableInput();
  RereadableInput(const RereadableInput&) = delete;
  RereadableInput& operator=(const RereadableInput&) = delete;

  // False with the reason ("No such file or directory", "not a regular file").
  bool OpenPath(const std::string& path, std::string& reason);
  void OpenStandardInput();
  // Hands each piece of at most `piece` bytes to `each` in order until it
  // returns false. False with the reason when a read (or the copy) fails.
  bool Read(std::size_t piece, const std::function<bool(std::string_view)>& each, std::string& reason);

 private:
  int fd_ = -1;
  bool owned_ = false;       // fd_ is ours to close
  bool copying_ = false;     // standard input read the first time, copied to copy_fd_
  int copy_fd_ = -1;
  long long start_ = 0;      // where a seekable input starts
  bool read_once_ = false;
};

// The whole content of the regular file at `path`, a path as given (no
// letter case matched), opened without waiting. Nullopt with the reason ("No
// such file or directory", "not a regular file", "larger than N bytes") when
// it cannot be read or holds more than `limit` bytes.
std::optional<std::string> ReadRegularPath(const std::string& path, std::size_t limit, std::string& reason);

}  // namespace tv
