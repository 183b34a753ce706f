// An empty folder of a test's own, for the program's files: the test hands
// it to the code under test as the folder of its files, so no test changes
// the working directory and tests can share a process.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tv::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    // Named by the process and counted, so that a test's folders and those
    // of tests running side by side never meet; short, as the paths in the
    // tools' messages and reports are compared whole.
    static int made = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("tarnveld-test-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    folder_ = path_.string();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // A test may have taken the permissions away.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as the program's routines take it.
  const std::string& folder() const { return folder_; }
  // The path of an entry of the folder ("sub/x" for one in a folder in it).
  std::string At(const std::string& name) const { return (path_ / name).string(); }

  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(At(name), std::ios::binary) << content;
  }
  // The file's bytes, or "<absent>" when it cannot be read.
  std::string Read(const std::string& name) const {
    std::ifstream in(At(name), std::ios::binary);
    if (!in) return "<absent>";
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names in the folder, sorted, one per line.
  std::string Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& n : names) out += n + "\n";
    return out;
  }

 private:
  std::filesystem::path path_;
  std::string folder_;
};

}  // namespace tv::testing
