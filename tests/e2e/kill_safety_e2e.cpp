// What is on disk when the program is killed outright (kill -9) right after
// the user stored something: a price is in its file before the editor shows
// the next record, and the settings file is at every moment either the old
// line or the new one, never empty or cut short.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/e2e_programs.h"
#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kSetupItem = MainMenuItem("Setup - Color and Database Prices");
constexpr int kRecordRow = 18;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<absent>";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> FolderContent(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(dir)) out[entry.path().filename().string()] = ReadBytes(entry.path());
  return out;
}

// Main menu to the setup menu: Up from the first item wraps to the last.
void OpenSetupMenu(TmuxSession& tmux) {
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  for (int item : {kQuitItem, kQuitItem - 1, kSetupItem}) {
    tmux.SendKeys({"Up"});
    ASSERT_TRUE(WaitForMenuBar(tmux, item)) << tmux.Text();
  }
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Modify Database Prices")) << tmux.Text();
}

// Kills the program at once and waits for the pane's shell to see it end.
void KillNow(TmuxSession& tmux, pid_t program) {
  ASSERT_GT(program, 0);
  ASSERT_EQ(kill(program, SIGKILL), 0);
  EXPECT_EQ(tmux.WaitForExit(), 128 + SIGKILL);
}

// ---- a price ---------------------------------------------------------------

struct PriceKillCase {
  const char* name;
  int item;                   // in the editor's file menu
  const char* file;
  std::size_t record_length;  // the price is its last four bytes
  const char* second_record;  // what the editor shows of record 2
};
void PrintTo(const PriceKillCase& c, std::ostream* os) { *os << c.name; }

class PriceKill : public ::testing::TestWithParam<PriceKillCase> {};

TEST_P(PriceKill, TheStoredPriceIsOnDiskOnceTheNextRecordShows) {
  const PriceKillCase& c = GetParam();
  TmuxSession tmux;
  const std::string import = "cd '" + tmux.WorkDir() + "' && " + QuotedProgram(Program::kPrices) + " import '" +
                             TARNVELD_EXAMPLE_PRICES + "' >/dev/null";
  ASSERT_EQ(std::system(import.c_str()), 0);
  auto expected = FolderContent(tmux.WorkDir());
  tmux.Start(80, 25);

  OpenSetupMenu(tmux);
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(tmux.WaitForBackground(9, 30, kMenuBarBackground)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Select File To Modify")) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForBackground(11, 30, kMenuBarBackground)) << tmux.Text();
  for (int next = 2; next <= c.item; ++next) {
    tmux.SendKeys({"Down"});
    ASSERT_TRUE(tmux.WaitForBackground(10 + next, 30, kMenuBarBackground)) << tmux.Text();
  }
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Format("#{cursor_flag} #{cursor_y}") == "1 17"; })) << tmux.Text();
  tmux.Type("12.5");
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Row(kRecordRow).find("12.5") != std::string::npos; })) << tmux.Text();

  const pid_t program = tmux.ProgramPid();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForRow(kRecordRow, c.second_record)) << tmux.Text();
  KillNow(tmux, program);

  // 12.5, least significant byte first, in record 1; nothing else changed.
  expected[c.file].replace(c.record_length - 4, 4, std::string("\x00\x00\x48\x41", 4));
  EXPECT_EQ(FolderContent(tmux.WorkDir()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    E2e, PriceKill,
    ::testing::Values(PriceKillCase{"Wire", 1, "WIRE.DAT", 29, "14 Copper THHN Wire  .12"},
                      PriceKillCase{"Conduit", 2, "CONDUIT.DAT", 24, "1/2 Galvanized conduits  2.4"},
                      PriceKillCase{"Fittings", 3, "FITTINGS.DAT", 34, "1/2 E.M.T. Coupling  .4"}),
    [](const ::testing::TestParamInfo<PriceKillCase>& p) { return std::string(p.param.name); });

// ---- the colours -----------------------------------------------------------

constexpr int kCounterRow = 12;  // the bottom line of the window over the setup menu
constexpr int kSetupBarRow = 8;  // "Color Defaults"
const std::string kSettings = "tarnveld.ini";

// The first pairs of the set-up: black on blue, green, cyan and red, shown
// after 0 to 3 SPACEs; their lines and the backgrounds the terminal shows.
struct Pair {
  std::string line;
  int terminal_bg;
};
const std::array<Pair, 4> kFirstPairs = {{{"0,1\r\n", 4}, {"0,2\r\n", 2}, {"0,3\r\n", 6}, {"0,4\r\n", 1}}};
const Pair kStartingPair = {"0,6\r\n", 3};  // black on brown

bool CounterShows(TmuxSession& tmux, int position) {
  const std::string text = "[ " + std::to_string(position) + " of 106 ]";
  const int col = 23 + 34 - static_cast<int>(text.size()) - 2;
  return tmux.WaitFor([&] { return tmux.TextAt(kCounterRow, col, static_cast<int>(text.size())) == text; });
}

struct ColourKillCase {
  const char* name;
  unsigned seed;
};
void PrintTo(const ColourKillCase& c, std::ostream* os) { *os << c.name; }

class ColourKill : public ::testing::TestWithParam<ColourKillCase> {};

// Each round starts the program in the same folder, checks that it paints in
// the pair the file holds, stores another pair and kills the program 0 to
// 20 ms after ENTER. The rounds are split over a few seeds so that they run
// side by side.
TEST_P(ColourKill, TheSettingsFileIsAlwaysTheOldOrTheNewLine) {
  constexpr int kRounds = 10;
  std::mt19937 random(GetParam().seed);
  std::uniform_int_distribution<int> delay_us(0, 20000);
  std::uniform_int_distribution<int> spaces(1, 3);

  TmuxSession home;  // never started: only its folder is used, by every round
  home.WriteFile(kSettings, kStartingPair.line);
  Pair old = kStartingPair;
  int stored = 0;  // rounds whose new line was in place when the kill came
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int k = spaces(random);
    if (kFirstPairs[static_cast<std::size_t>(k)].line == old.line) k = k % 3 + 1;
    const Pair& chosen = kFirstPairs[static_cast<std::size_t>(k)];
    const int delay = delay_us(random);

    TmuxSession tmux;
    tmux.StartCommand("cd '" + home.WorkDir() + "' && " + TmuxSession::QuotedBinary(), 80, 25);
    ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
    // The pair the file holds is the one in force.
    ASSERT_TRUE(tmux.WaitForBackground(1, 1, old.terminal_bg)) << "expected " << old.line << tmux.Text();
    OpenSetupMenu(tmux);
    ASSERT_TRUE(tmux.WaitForBackground(kSetupBarRow, 30, kMenuBarBackground)) << tmux.Text();
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(CounterShows(tmux, 1)) << tmux.Text();
    for (int position = 2; position <= k + 1; ++position) {
      tmux.SendKeys({"Space"});
      ASSERT_TRUE(CounterShows(tmux, position)) << tmux.Text();
    }
    const pid_t program = tmux.ProgramPid();
    tmux.SendKeys({"Enter"});
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    KillNow(tmux, program);

    const std::string now = ReadBytes(fs::path(home.WorkDir()) / kSettings);
    ASSERT_TRUE(now == old.line || now == chosen.line)
        << "after a kill " << delay << " us after ENTER the settings file holds \"" << now << "\"";
    // A temporary file left by a kill between its creation and the rename
    // is never taken for the settings file: it has a name of its own, and
    // the next round checks which pair is read.
    for (const auto& entry : fs::directory_iterator(home.WorkDir())) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == kSettings || name.starts_with(".tarnveld.ini.new")) << name;
    }
    if (now == chosen.line) {
      old = chosen;
      ++stored;
    }
  }
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(home.WorkDir())) leftovers += entry.path().filename() != kSettings;
  RecordProperty("rounds_with_the_new_line", stored);
  RecordProperty("leftover_temporary_files", leftovers);
}

INSTANTIATE_TEST_SUITE_P(E2e, ColourKill,
                         ::testing::Values(ColourKillCase{"Seed1", 1}, ColourKillCase{"Seed2", 2},
                                           ColourKillCase{"Seed3", 3}),
                         [](const ::testing::TestParamInfo<ColourKillCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tv::e2e
