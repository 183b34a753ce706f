#include "cost/csv_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/files.h"

namespace tv::cost {

namespace {

std::string Joined(const std::string& dir, std::string_view name) {
  std::string path = dir;
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::optional<std::string> EntryFor(const std::string& dir, std::string_view name) {
  return ResolveFileName(dir, std::string(name));
}

std::string NotRegular(mode_t mode) {
  if (S_ISDIR(mode)) return "not a regular file but a directory";
  if (S_ISFIFO(mode)) return "not a regular file but a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "not a regular file but a device";
  return "not a regular file";
}

}  // namespace

std::string PathInFolder(const std::string& dir, std::string_view name) {
  return Joined(dir, EntryFor(dir, name).value_or(std::string(name)));
}

bool InFolder(const std::string& dir, std::string_view name) { return EntryFor(dir, name).has_value(); }

std::optional<std::string> ReadInPieces(const std::string& path, const std::function<void(std::string_view)>& take,
                                        std::size_t limit) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    const int error = errno;
    close(fd);
    return std::string(std::strerror(error));
  }
  if (!S_ISREG(st.st_mode)) {
    close(fd);
    return NotRegular(st.st_mode);
  }
  const std::string most = limit % (std::size_t{1} << 20) == 0 ? std::to_string(limit >> 20) + " MiB"
                                                               : std::to_string(limit) + " bytes";
  const std::string too_large = "larger than the " + most + " a price CSV may hold";
  if (static_cast<std::size_t>(st.st_size) > limit) {
    close(fd);
    return too_large;
  }
  std::vector<char> chunk(std::size_t{1} << 20);
  std::size_t total = 0;
  std::optional<std::string> failure;
  for (;;) {
    const ssize_t n = read(fd, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failure = std::strerror(errno);
      break;
    }
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
    // A file still growing while it is read is held to the same limit.
    if (total > limit) {
      failure = too_large;
      break;
    }
    take(std::string_view(chunk.data(), static_cast<std::size_t>(n)));
  }
  close(fd);
  return failure;
}

}  // namespace tv::cost
