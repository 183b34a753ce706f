// The settings file as the real program meets it: something other than a
// regular file of that name (a link to an endless device, a FIFO nobody
// writes) and an unreadable pair all start in light grey on black, at once
// and without growing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kLightGrey = 7;
constexpr int kBlack = 0;
// A sanitizer build holds some tens of megabytes; a settings file read
// whole from /dev/zero grows by gigabytes.
constexpr long kSmallMemoryKilobytes = 64 * 1024;

struct SettingsCase {
  const char* name;
  void (*place)(const TmuxSession& tmux);
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

std::string SettingsPath(const TmuxSession& tmux) { return tmux.WorkDir() + "/tarnveld.ini"; }

const SettingsCase kCases[] = {
    {"LinkToDevZero", [](const TmuxSession& tmux) { ASSERT_EQ(symlink("/dev/zero", SettingsPath(tmux).c_str()), 0); }},
    {"Fifo", [](const TmuxSession& tmux) { ASSERT_EQ(mkfifo(SettingsPath(tmux).c_str(), 0600), 0); }},
    {"EqualColours", [](const TmuxSession& tmux) { tmux.WriteFile("tarnveld.ini", "3,3\r\n"); }},
};

class SettingsFileE2e : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFileE2e, StartsInLightGreyOnBlack) {
  TmuxSession tmux;
  GetParam().place(tmux);
  tmux.Start();
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  const pid_t pid = tmux.ProgramPid();
  ASSERT_GT(pid, 0);
  EXPECT_LT(ProcessResidentKilobytes(pid), kSmallMemoryKilobytes);
  const auto cells = tmux.Cells();
  const PaneCell item = cells.at(MenuItemRow(2) - 1).at(kMenuBarColumn - 1);
  EXPECT_EQ(item.fg, kLightGrey);
  EXPECT_EQ(item.bg, kBlack);
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsFileE2e, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SettingsCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace tv::e2e
