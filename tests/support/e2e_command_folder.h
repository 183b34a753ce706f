// A fixture for the command-line tools: each test has an empty folder of its
// own to run a tool in, and reads back what it wrote there.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tv::e2e {

class CommandFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnveld-tool-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A file the command wrote in the folder, read and then removed.
  std::string TakeFile(const std::string& name) const {
    std::string text = ReadFile(dir_ / name);
    std::filesystem::remove(dir_ / name);
    return text;
  }
  // Runs a shell command line in the folder: its exit status, or -1 when it
  // did not exit.
  int RunInFolder(const std::string& command) const {
    const std::string line = "cd '" + dir_.string() + "' && " + command;
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path dir_;
};

}  // namespace tv::e2e
