#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <limits>
#include <vector>

namespace tv {

namespace {

constexpr int kMaxLinkHops = 40;

WriteResult Failure(int error, WriteResult::Refusal refusal = WriteResult::Refusal::kFailed) {
  return WriteResult{std::strerror(error), refusal};
}

// Where a name's content really lives: the end of its chain of symbolic links.
struct Destination {
  std::string path;
  bool exists = false;
  mode_t mode = 0;
  int error = 0;
};

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A relative link text counts from the folder holding the link.
Destination FollowLinks(std::string path) {
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return Destination{path, false, 0, 0};
      return Destination{path, false, 0, errno};
    }
    if (!S_ISLNK(st.st_mode)) return Destination{path, true, st.st_mode, 0};
    std::vector<char> text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = readlink(path.c_str(), text.data(), text.size());
    if (n < 0) return Destination{path, false, 0, errno};
    if (n == 0) return Destination{path, false, 0, ENOENT};
    if (static_cast<std::size_t>(n) >= text.size()) return Destination{path, false, 0, ENAMETOOLONG};
    const std::string target(text.data(), static_cast<std::size_t>(n));
    path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
  }
  return Destination{path, false, 0, ELOOP};
}

int WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Makes the rename itself survive a power cut; a folder that cannot be synced
// (some file systems refuse) does not make the write a failure.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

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

int OpenRegularFile(const std::string& name) {
  const auto resolved = ResolveFileName(name);
  if (!resolved) return -1;
  return OpenRegularPath(*resolved);
}

}  // namespace

std::optional<std::string> ResolveFileName(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  struct stat st;
  if (lstat(name.c_str(), &st) == 0) return name;
  DIR* dir = opendir(".");
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0 && (!found || *found > entry->d_name)) found = entry->d_name;
  }
  closedir(dir);
  return found;
}

bool CanOpenForReading(const std::string& name) {
  const int fd = OpenRegularFile(name);
  if (fd < 0) return false;
  close(fd);
  return true;
}

std::optional<std::string> ReadWholeFile(const std::string& name) {
  return ReadRegularFileStart(name, std::numeric_limits<std::size_t>::max());
}

WriteResult StageReplacement(const std::string& path, std::string_view content, StagedReplacement& staged) {
  const Destination dest = FollowLinks(path);
  if (dest.error != 0) return Failure(dest.error);
  if (dest.exists && S_ISDIR(dest.mode)) return Failure(EISDIR, WriteResult::Refusal::kNotRegular);
  if (dest.exists && !S_ISREG(dest.mode)) return WriteResult{"Not a regular file", WriteResult::Refusal::kNotRegular};
  // A write-protected file stays as it is, as it would with writing in place.
  if (dest.exists && access(dest.path.c_str(), W_OK) != 0) return Failure(errno, WriteResult::Refusal::kNotWritable);

  // A name of its own each time: a leftover from a run that was killed
  // mid-write is not ours to remove, and however many there are, they never
  // stand in the way of a save.
  std::string temp = FolderOf(dest.path) + "/." + BaseOf(dest.path) + ".newXXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Failure(errno);

  // The file keeps its permissions; a new one gets what the umask allows.
  const mode_t umask_now = umask(0);
  umask(umask_now);
  const mode_t mode = dest.exists ? (dest.mode & 07777) : (0666 & ~umask_now);
  int error = 0;
  if (fchmod(fd, mode) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, content);
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    unlink(temp.c_str());
    return Failure(error);
  }
  staged = {temp, dest.path};
  return WriteResult{};
}

WriteResult CommitReplacement(const StagedReplacement& staged) {
  if (rename(staged.temp.c_str(), staged.target.c_str()) != 0) {
    const int error = errno;
    DiscardReplacement(staged);
    return Failure(error);
  }
  SyncFolder(FolderOf(staged.target));
  return WriteResult{};
}

void DiscardReplacement(const StagedReplacement& staged) { unlink(staged.temp.c_str()); }

WriteResult ReplaceFile(const std::string& name, std::string_view content) {
  if (name.empty() || name.find('/') != std::string::npos) return Failure(EINVAL);
  StagedReplacement staged;
  const WriteResult written = StageReplacement(ResolveFileName(name).value_or(name), content, staged);
  if (!written.ok()) return written;
  return CommitReplacement(staged);
}

std::optional<std::string> ReadRegularFileStart(const std::string& name, std::size_t limit) {
  const int fd = OpenRegularFile(name);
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

bool ReadRegularFileInPieces(const std::string& name, std::size_t piece,
                             const std::function<bool(std::string_view)>& each) {
  const int fd = OpenRegularFile(name);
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
