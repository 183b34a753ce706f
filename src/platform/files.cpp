#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/write_all.h"

namespace tv {

namespace {

constexpr int kMaxLinkHops = 40;

WriteResult Failure(int error, WriteResult::Refusal refusal = WriteResult::Refusal::kFailed) {
  return WriteResult{std::strerror(error), refusal};
}

WriteResult ForeignLink() { return WriteResult{"Link owned by another user", WriteResult::Refusal::kForeignLink}; }

// Where a name's content really lives: the end of its chain of symbolic links.
struct Destination {
  std::string path;
  bool exists = false;
  struct stat st {};
  int error = 0;
  bool foreign_link = false;  // a link no save may follow stands on the way
};

// The kernel's protected-symlink rule, kept in every folder and not only in
// sticky ones: a link is followed when the user running the program or the
// owner of the folder it stands in made it. Otherwise anyone who may write
// the folder could plant a link that makes a save (by root, or by a member
// of the file's group) replace another user's file and take it over.
bool MayFollow(const std::string& link, const struct stat& link_st) {
  if (link_st.st_uid == geteuid()) return true;
  struct stat folder {};
  return stat(FolderOf(link).c_str(), &folder) == 0 && folder.st_uid == link_st.st_uid;
}

// A relative link text counts from the folder holding the link.
Destination FollowLinks(std::string path) {
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    Destination dest{.path = path};
    if (lstat(path.c_str(), &dest.st) != 0) {
      dest.error = errno == ENOENT ? 0 : errno;
      return dest;
    }
    if (!S_ISLNK(dest.st.st_mode)) {
      dest.exists = true;
      return dest;
    }
    if (!MayFollow(path, dest.st)) {
      dest.foreign_link = true;
      return dest;
    }
    std::vector<char> text(static_cast<std::size_t>(dest.st.st_size > 0 ? dest.st.st_size : 255) + 1);
    const ssize_t n = readlink(path.c_str(), text.data(), text.size());
    if (n < 0) return Destination{.path = path, .error = errno};
    if (n == 0) return Destination{.path = path, .error = ENOENT};
    if (static_cast<std::size_t>(n) >= text.size()) return Destination{.path = path, .error = ENAMETOOLONG};
    const std::string target(text.data(), static_cast<std::size_t>(n));
    path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
  }
  return Destination{.path = path, .error = ELOOP};
}

// Makes the rename itself survive a power cut; a folder that cannot be synced
// (some file systems refuse) does not make the write a failure.
// A regular file (any case) open for reading, or -1. It is opened without
// waiting: opening a FIFO for reading waits for a writer, so a FIFO of that
// name would hold the program up for good, and a device would never end.
// Neither is a file to read, nor is a directory.
int OpenRegularPath(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

// Writes the new content over the old from its first byte, then cuts what
// is left of the old and syncs: the file keeps its owner, group, mode and
// every name it has. It is written only while it is still the file that was
// looked at, so a file put in its place meanwhile is left alone.
WriteResult RewriteInPlace(const StagedReplacement& staged) {
  const int fd = open(staged.target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failure(errno);
  struct stat now {};
  int error = 0;
  if (fstat(fd, &now) != 0) {
    error = errno;
  } else if (!S_ISREG(now.st_mode) || now.st_dev != staged.st.st_dev || now.st_ino != staged.st.st_ino) {
    close(fd);
    return WriteResult{"The file changed meanwhile", WriteResult::Refusal::kFailed};
  }
  std::string_view rest = staged.content;
  off_t at = 0;
  while (error == 0 && !rest.empty()) {
    const ssize_t n = pwrite(fd, rest.data(), rest.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(n));
    at += n;
  }
  if (error == 0 && ftruncate(fd, static_cast<off_t>(staged.content.size())) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  return error == 0 ? WriteResult{} : Failure(error);
}

int OpenRegularFile(const std::string& folder, const std::string& name) {
  const auto resolved = ResolveFileName(folder, name);
  if (!resolved) return -1;
  return OpenRegularPath(EntryPath(folder, *resolved));
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

std::string EntryPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder == ".") return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::optional<std::string> ResolveFileName(const std::string& folder, const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  struct stat st;
  if (lstat(EntryPath(folder, name).c_str(), &st) == 0) return name;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0 && (!found || *found > entry->d_name)) found = entry->d_name;
  }
  closedir(dir);
  return found;
}

bool CanOpenForReading(const std::string& folder, const std::string& name) {
  const int fd = OpenRegularFile(folder, name);
  if (fd < 0) return false;
  close(fd);
  return true;
}

std::optional<std::string> ReadWholeFile(const std::string& folder, const std::string& name) {
  return ReadRegularFileStart(folder, name, std::numeric_limits<std::size_t>::max());
}

WriteResult FollowForWriting(const std::string& path, std::string& destination) {
  const Destination dest = FollowLinks(path);
  destination = dest.path;
  if (dest.foreign_link) return ForeignLink();
  if (dest.error != 0) return Failure(dest.error);
  return WriteResult{};
}

WriteResult StageReplacement(const std::string& path, std::string_view content, StagedReplacement& staged) {
  StagingWriter writer;
  WriteResult result = writer.Open(path);
  if (result.ok()) result = writer.Write(content);
  if (result.ok()) result = writer.Finish(staged);
  return result;
}

StagingWriter::~StagingWriter() { Drop(); }

void StagingWriter::Drop() {
  if (fd_ >= 0) {
    close(fd_);
    unlink(staged_.temp.c_str());
  }
  fd_ = -1;
  open_ = false;
  staged_ = {};
}

WriteResult StagingWriter::Open(const std::string& path) {
  Drop();
  const Destination dest = FollowLinks(path);
  if (dest.foreign_link) return ForeignLink();
  if (dest.error != 0) return Failure(dest.error);
  if (dest.exists && S_ISDIR(dest.st.st_mode)) return Failure(EISDIR, WriteResult::Refusal::kNotRegular);
  if (dest.exists && !S_ISREG(dest.st.st_mode)) {
    return WriteResult{"Not a regular file", WriteResult::Refusal::kNotRegular};
  }
  // A write-protected file stays as it is, as it would with writing in place.
  if (dest.exists && access(dest.path.c_str(), W_OK) != 0) return Failure(errno, WriteResult::Refusal::kNotWritable);

  // A file with more than one name, or in a folder the user may not write,
  // is rewritten where it stands: a new file renamed over it would split it
  // from its other names, or could not be made at all.
  const std::string folder = FolderOf(dest.path);
  const auto in_place = [&] {
    staged_ = {.target = dest.path, .in_place = true, .st = dest.st};
    open_ = true;
    return WriteResult{};
  };
  if (dest.exists && (dest.st.st_nlink > 1 || access(folder.c_str(), W_OK) != 0)) return in_place();

  // A name of its own each time: a leftover from a run that was killed
  // mid-write is not ours to remove, and however many there are, they never
  // stand in the way of a save.
  std::string temp = folder + "/." + BaseOf(dest.path) + ".newXXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    if (dest.exists && (errno == EACCES || errno == EPERM)) return in_place();
    return Failure(errno);
  }
  // Held while the content is written, so that a clean-up of leftovers
  // (RemoveStaleStagings) passes it by; a new file, so nobody else holds it.
  flock(fd, LOCK_EX | LOCK_NB);

  // The file keeps its permissions; a new one gets what the umask allows.
  const mode_t umask_now = umask(0);
  umask(umask_now);
  const mode_t mode = dest.exists ? (dest.st.st_mode & 07777) : (0666 & ~umask_now);
  if (fchmod(fd, mode) != 0) {
    const int error = errno;
    close(fd);
    unlink(temp.c_str());
    return Failure(error);
  }
  // A file of another owner or group (one the user may write through its
  // group, or any file when root saves it) would become the user's own, and a
  // set-group-ID bit the user may not set would be dropped: such a file is
  // rewritten where it stands instead, so that it stays its owner's.
  struct stat made {};
  if (dest.exists && fstat(fd, &made) == 0 &&
      (made.st_uid != dest.st.st_uid || made.st_gid != dest.st.st_gid || (made.st_mode & 07777) != mode)) {
    close(fd);
    unlink(temp.c_str());
    return in_place();
  }
  fd_ = fd;
  staged_ = {.temp = temp, .target = dest.path};
  open_ = true;
  return WriteResult{};
}

WriteResult StagingWriter::Write(std::string_view piece) {
  if (!open_) return Failure(EBADF);
  if (staged_.in_place) {
    staged_.content += piece;
    return WriteResult{};
  }
  if (const int error = WriteAll(fd_, piece); error != 0) {
    Drop();
    return Failure(error);
  }
  return WriteResult{};
}

WriteResult StagingWriter::Finish(StagedReplacement& staged) {
  if (!open_) return Failure(EBADF);
  if (!staged_.in_place) {
    int error = 0;
    if (fsync(fd_) != 0) error = errno;
    if (close(fd_) != 0 && error == 0) error = errno;
    fd_ = -1;
    if (error != 0) {
      unlink(staged_.temp.c_str());
      staged_ = {};
      open_ = false;
      return Failure(error);
    }
  }
  staged = std::move(staged_);
  staged_ = {};
  open_ = false;
  return WriteResult{};
}

WriteResult CommitReplacement(const StagedReplacement& staged) {
  if (staged.in_place) return RewriteInPlace(staged);
  if (rename(staged.temp.c_str(), staged.target.c_str()) != 0) {
    const int error = errno;
    DiscardReplacement(staged);
    return Failure(error);
  }
  SyncFolder(FolderOf(staged.target));
  return WriteResult{};
}

void DiscardReplacement(const StagedReplacement& staged) {
  if (!staged.in_place) unlink(staged.temp.c_str());
}

int RemoveStaleStagings(const std::string& folder, const std::string& name) {
  constexpr time_t kUntouchedSeconds = 60;
  constexpr std::size_t kUniqueLength = 6;  // the XXXXXX of mkostemp
  const std::string prefix = "." + name + ".new";
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  const time_t now = time(nullptr);
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view found = entry->d_name;
    if (found.size() != prefix.size() + kUniqueLength || strncasecmp(found.data(), prefix.c_str(), prefix.size()) != 0) {
      continue;
    }
    struct stat st {};
    if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != geteuid() || now - st.st_mtime < kUntouchedSeconds) continue;
    const int fd = openat(dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    // A writer still at work holds its lock: not ours to remove.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && unlinkat(dirfd(dir), entry->d_name, 0) == 0) ++removed;
    close(fd);
  }
  closedir(dir);
  return removed;
}

WriteResult ReplaceFile(const std::string& folder, const std::string& name, std::string_view content) {
  if (name.empty() || name.find('/') != std::string::npos) return Failure(EINVAL);
  StagedReplacement staged;
  const WriteResult written =
      StageReplacement(EntryPath(folder, ResolveFileName(folder, name).value_or(name)), content, staged);
  if (!written.ok()) return written;
  return CommitReplacement(staged);
}

std::optional<std::string> ReadRegularFileStart(const std::string& folder, const std::string& name,
                                                std::size_t limit) {
  const int fd = OpenRegularFile(folder, name);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  bool failed = false;
  while (bytes.size() < limit) {
    const ssize_t n = read(fd, chunk, std::min(sizeof chunk, limit - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  if (failed) return std::nullopt;
  return bytes;
}

WriteResult AppendToFile(const std::string& folder, const std::string& name, std::string_view content) {
  if (name.empty() || name.find('/') != std::string::npos) return Failure(EINVAL);
  const std::string named = EntryPath(folder, ResolveFileName(folder, name).value_or(name));
  std::string path;
  if (const WriteResult followed = FollowForWriting(named, path); !followed.ok()) return followed;
  // Without waiting: a FIFO of that name would otherwise hold the program
  // up until something read it. The end of the chain is opened as it was
  // found: a link put there meanwhile is not followed.
  const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
  bool created = false;
  int fd = open(path.c_str(), flags);
  if (fd < 0 && errno == ENOENT) {
    fd = open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
    created = fd >= 0;
  }
  if (fd < 0) {
    const int error = errno;
    if (error == EISDIR || error == ENXIO || error == ELOOP) return Failure(error, WriteResult::Refusal::kNotRegular);
    if (error == EACCES || error == EPERM || error == EROFS) return Failure(error, WriteResult::Refusal::kNotWritable);
    return Failure(error);
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return WriteResult{"Not a regular file", WriteResult::Refusal::kNotRegular};
  }
  // One write, so the entry is never split by another program's append; a
  // short one (the disk filled up) is taken back.
  ssize_t n = 0;
  do {
    n = write(fd, content.data(), content.size());
  } while (n < 0 && errno == EINTR);
  int error = n < 0 ? errno : static_cast<std::size_t>(n) < content.size() ? ENOSPC : 0;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (error != 0) {
    [[maybe_unused]] const int truncated = ftruncate(fd, info.st_size);
    close(fd);
    if (created) unlink(path.c_str());
    return Failure(error);
  }
  close(fd);  // the content is on the disk already
  if (created) SyncFolder(FolderOf(path));
  return WriteResult{};
}

bool ReadRegularFileInPieces(const std::string& folder, const std::string& name, std::size_t piece,
                             const std::function<bool(std::string_view)>& each) {
  const int fd = OpenRegularFile(folder, name);
  if (fd < 0) return false;
  std::vector<char> buffer(std::max<std::size_t>(piece, 1));
  bool ok = true;
  for (;;) {
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0 || !each(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) break;
  }
  close(fd);
  return ok;
}

RereadableInput::~RereadableInput() {
  if (owned_ && fd_ >= 0) close(fd_);
  if (copy_fd_ >= 0) close(copy_fd_);
}

bool RereadableInput::OpenPath(const std::string& path, std::string& reason) {
  fd_ = OpenRegularPath(path);
  if (fd_ < 0) {
    reason = errno == EINVAL ? "not a regular file" : std::strerror(errno);
    return false;
  }
  owned_ = true;
  return true;
}

void RereadableInput::OpenStandardInput() {
  fd_ = STDIN_FILENO;
  owned_ = false;
  const off_t at = lseek(fd_, 0, SEEK_CUR);
  struct stat info {};
  const bool seekable = at >= 0 && fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
  start_ = seekable ? at : 0;
  copying_ = !seekable;
}

bool RereadableInput::Read(std::size_t piece, const std::function<bool(std::string_view)>& each,
                           std::string& reason) {
  if (fd_ < 0) {
    reason = std::strerror(EBADF);
    return false;
  }
  int from = fd_;
  const bool copy = copying_ && !read_once_;
  if (copy) {
    // Unnamed from the start, so nothing is left behind however the run ends.
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    copy_fd_ = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (copy_fd_ < 0) {
      std::string name = folder + "/.tarnveld-job-XXXXXX";
      copy_fd_ = mkostemp(name.data(), O_CLOEXEC);
      if (copy_fd_ >= 0) unlink(name.c_str());
    }
    if (copy_fd_ < 0) {
      reason = std::string("no copy can be made in ") + folder + " (" + std::strerror(errno) + ")";
      return false;
    }
  } else if (copying_) {
    from = copy_fd_;
    if (lseek(from, 0, SEEK_SET) < 0) {
      reason = std::strerror(errno);
      return false;
    }
  } else if (read_once_ && lseek(from, static_cast<off_t>(start_), SEEK_SET) < 0) {
    reason = std::strerror(errno);
    return false;
  }
  read_once_ = true;
  std::vector<char> buffer(std::max<std::size_t>(piece, 1));
  bool wanted = true;
  for (;;) {
    const ssize_t n = read(from, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = std::strerror(errno);
      return false;
    }
    if (n == 0) return true;
    const std::string_view got(buffer.data(), static_cast<std::size_t>(n));
    if (copy) {
      if (const int error = WriteAll(copy_fd_, got); error != 0) {
        reason = std::string("the copy of standard input failed (") + std::strerror(error) + ")";
        return false;
      }
    }
    // A reading stopped early still copies the rest, for the next reading.
    if (wanted && !each(got)) {
      wanted = false;
      if (!copy) return true;
    }
  }
}

std::optional<std::string> ReadRegularPath(const std::string& path, std::size_t limit, std::string& reason) {
  const int fd = OpenRegularPath(path);
  if (fd < 0) {
    reason = errno == EINVAL ? "not a regular file" : std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char chunk[65536];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) reason = std::strerror(errno);
    if (n <= 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > limit) {
      reason = "larger than " + std::to_string(limit) + " bytes";
      break;
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  close(fd);
  if (!reason.empty()) return std::nullopt;
  return bytes;
}

}  // namespace tv
