// Reading the colour pair from the settings file: only a regular file, only
// its first 256 bytes, and never a pair that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "shell/startup.h"
#include "support/scratch_folder.h"

namespace tv {
namespace {

struct SettingsCase {
  const char* name;
  std::string content;
  int fg, bg;
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

// Each case with an empty folder of its own for the file.
class SettingsFile : public ::testing::Test {
 protected:
  testing::ScratchFolder dir_;
};

class SettingsFileText : public SettingsFile, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFileText, GivesThePairOrLightGreyOnBlack) {
  dir_.Write(kSettingsFile, GetParam().content);
  const ColourPair pair = LoadSettings(dir_.folder()).pair;
  EXPECT_EQ(pair.fg, GetParam().fg);
  EXPECT_EQ(pair.bg, GetParam().bg);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, SettingsFileText,
    ::testing::Values(
        SettingsCase{"BlackOnBlack", "0,0\r\n", 7, 0}, SettingsCase{"GreyOnGrey", "7,7\r\n", 7, 0},
        SettingsCase{"CyanOnCyan", "3,3\r\n", 7, 0}, SettingsCase{"WhiteOnLightGrey", "15,7\r\n", 15, 7},
        SettingsCase{"DarkGreyOnBlack", "8,0\r\n", 8, 0},
        // The line ends at byte 256: read. One byte later: its last number is cut off.
        SettingsCase{"PairEndingAtByte256", std::string(252, ' ') + "14,1\r\n", 14, 1},
        SettingsCase{"PairCutAtByte256", std::string(253, ' ') + "14,1\r\n", 7, 0},
        SettingsCase{"PairBeforeALongTail", "14,1\r\n" + std::string(1 << 20, 'x'), 14, 1}),
    [](const ::testing::TestParamInfo<SettingsCase>& param) { return std::string(param.param.name); });

struct NotAFile {
  const char* name;
  void (*place)(const testing::ScratchFolder& dir);
};

void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.name; }

class SettingsFileKind : public SettingsFile, public ::testing::WithParamInterface<NotAFile> {};

// Neither blocks (nobody writes the FIFO) nor reads on without end.
TEST_P(SettingsFileKind, SomethingElseThanARegularFileGivesLightGreyOnBlack) {
  GetParam().place(dir_);
  const ColourPair pair = LoadSettings(dir_.folder()).pair;
  EXPECT_EQ(pair.fg, 7);
  EXPECT_EQ(pair.bg, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsFileKind,
    ::testing::Values(
        NotAFile{"Fifo", [](const auto& dir) { ASSERT_EQ(mkfifo(dir.At(kSettingsFile).c_str(), 0600), 0); }},
        NotAFile{"LinkToDevZero",
                 [](const auto& dir) { ASSERT_EQ(symlink("/dev/zero", dir.At(kSettingsFile).c_str()), 0); }},
        NotAFile{"Directory", [](const auto& dir) { std::filesystem::create_directory(dir.At(kSettingsFile)); }},
        NotAFile{"DanglingLink",
                 [](const auto& dir) { ASSERT_EQ(symlink("nowhere", dir.At(kSettingsFile).c_str()), 0); }}),
    [](const ::testing::TestParamInfo<NotAFile>& param) { return std::string(param.param.name); });

// The code tables' line after the colour line: the colour reader of the
// older form passes it over, and the reader of this one passes over lines it
// does not know.
TEST(SettingsText, TheCodeLineBesideTheColours) {
  struct Case {
    const char* name;
    std::string text;
    ColourPair pair;
    CodeSet code;
  };
  const Case cases[] = {
      {"the colour line alone", "14,1\r\n", {14, 1}, CodeSet::kBuiltIn},
      {"with the 2023 line", "14,1\r\ncode=2023\r\n", {14, 1}, CodeSet::k2023},
      {"with a built-in line", "14,1\r\ncode=built-in\r\n", {14, 1}, CodeSet::kBuiltIn},
      {"line feeds only, no last one", "14,1\ncode=2023", {14, 1}, CodeSet::k2023},
      {"trailing blanks", "14,1\r\ncode=2023  \r\n", {14, 1}, CodeSet::k2023},
      {"other lines around it", "14,1\r\nshade=dark\r\ncode=2023\r\n\r\nx\r\n", {14, 1}, CodeSet::k2023},
      {"an edition without tables", "14,1\r\ncode=1999\r\n", {14, 1}, CodeSet::kBuiltIn},
      {"another letter case", "14,1\r\nCODE=2023\r\n", {14, 1}, CodeSet::kBuiltIn},
      {"an unreadable pair keeps the code", "3,3\r\ncode=2023\r\n", {7, 0}, CodeSet::k2023},
      {"an empty file", "", {7, 0}, CodeSet::kBuiltIn},
  };
  for (const Case& c : cases) {
    const Settings settings = ParseSettings(c.text);
    EXPECT_EQ(settings.pair, c.pair) << c.name;
    EXPECT_EQ(settings.code, c.code) << c.name;
    EXPECT_EQ(ParseColourPair(c.text), c.pair) << c.name << ": the colours alone read the same";
  }
}

TEST(SettingsText, WrittenWithTheCodeLineOnlyFor2023) {
  EXPECT_EQ(SettingsText({.pair = {14, 1}, .code = CodeSet::kBuiltIn}), "14,1\r\n");
  EXPECT_EQ(SettingsText({.pair = {14, 1}, .code = CodeSet::k2023}), "14,1\r\ncode=2023\r\n");
  EXPECT_EQ(SettingsText({.pair = {6, 7}, .code = CodeSet::k2023}), "6,7\r\ncode=2023\r\n");
}

TEST_F(SettingsFile, EverySavedSettingIsReadBack) {
  for (const CodeSet code : {CodeSet::kBuiltIn, CodeSet::k2023}) {
    for (const ColourPair pair : {ColourPair{0, 1}, ColourPair{6, 7}, ColourPair{15, 6}}) {
      ASSERT_TRUE(SaveSettings(dir_.folder(), {.pair = pair, .code = code}).ok());
      const Settings loaded = LoadSettings(dir_.folder());
      EXPECT_EQ(loaded.pair, pair);
      EXPECT_EQ(loaded.code, code);
    }
  }
}

}  // namespace
}  // namespace tv
