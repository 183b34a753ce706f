// tarnveld-prices as a command over the example prices that come with the
// program: they import, cover every look-up of the comparator, and export
// back to the same bytes; a bad row is refused by file and line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PricesToolE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnveld-prices-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  // The tool's exit status, run in the directory; its output in out_.
  int Tool(const std::string& args) {
    const std::string command = "cd '" + dir_.string() + "' && '" TARNVELD_PRICES_BINARY "' " + args +
                                " >out.txt 2>&1";
    const int status = std::system(command.c_str());
    out_ = ReadFile(dir_ / "out.txt");
    std::filesystem::remove(dir_ / "out.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path dir_;
  std::string out_;
};

TEST_F(PricesToolE2e, TheExamplePricesCoverEveryLookUpAndExportToTheSameBytes) {
  ASSERT_EQ(Tool(std::string("import '") + TARNVELD_EXAMPLE_PRICES + "'"), 0) << out_;
  EXPECT_EQ(Tool("check"), 0) << out_;
  EXPECT_EQ(out_, "Nothing to report: the cost comparator finds every look-up.\n");
  ASSERT_EQ(Tool("export again"), 0) << out_;
  for (const char* name : {"wire.csv", "conduit.csv", "fittings.csv"}) {
    EXPECT_EQ(ReadFile(dir_ / "again" / name),
              ReadFile(std::filesystem::path(TARNVELD_EXAMPLE_PRICES) / name))
        << name;
  }
}

TEST_F(PricesToolE2e, ABadRowWritesNothingAndNamesItsLine) {
  std::filesystem::create_directory(dir_ / "in");
  std::filesystem::copy(TARNVELD_EXAMPLE_PRICES, dir_ / "in");
  std::ofstream(dir_ / "in" / "conduit.csv", std::ios::app) << "5,E.M.T.,twelve\n";
  EXPECT_EQ(Tool("import in"), 1);
  EXPECT_EQ(out_, "in/conduit.csv line 32: Price \"twelve\" is not a number\nNothing was written.\n");
  EXPECT_EQ(Tool("check"), 1);
  EXPECT_NE(out_.find("WIRE.DAT: not found in the current directory"), std::string::npos) << out_;
}

}  // namespace
