#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tv {

std::optional<std::string> ResolveFileName(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  if (access(name.c_str(), F_OK) == 0) return name;
  DIR* dir = opendir(".");
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

bool CanOpenForReading(const std::string& name) {
  auto resolved = ResolveFileName(name);
  if (!resolved) return false;
  std::FILE* f = std::fopen(resolved->c_str(), "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

std::optional<std::string> ReadWholeFile(const std::string& name) {
  auto resolved = ResolveFileName(name);
  if (!resolved) return std::nullopt;
  std::ifstream in(*resolved, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool ReplaceFile(const std::string& name, const std::string& content) {
  if (name.empty() || name.find('/') != std::string::npos) return false;
  const std::string target = ResolveFileName(name).value_or(name);
  const std::string temp = target + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

std::optional<std::string> ReadRegularFileStart(const std::string& name, std::size_t limit) {
  const auto resolved = ResolveFileName(name);
  if (!resolved) return std::nullopt;
  const int fd = open(resolved->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> text;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    std::string bytes(limit, '\0');
    std::size_t got = 0;
    bool failed = false;
    while (got < limit) {
      const ssize_t n = read(fd, bytes.data() + got, limit - got);
      if (n > 0) {
        got += static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        failed = n < 0;
        break;
      }
    }
    if (!failed) {
      bytes.resize(got);
      text = std::move(bytes);
    }
  }
  close(fd);
  return text;
}

}  // namespace tv
