// Ctrl-P in the real program: the screen as the terminal shows it is added
// to tarnveld-screens.txt in the working directory, and the terminal hears
// the bell for it and nothing else.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/second_user.h"
#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

std::string WithoutTrailingBlanks(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Each cell's colours as "fg/bg ", row by row, to compare two captures.
std::string Colours(const std::vector<std::vector<PaneCell>>& cells) {
  std::string out;
  for (const auto& row : cells) {
    for (const PaneCell& cell : row) out += std::to_string(cell.fg) + "/" + std::to_string(cell.bg) + " ";
    out += '\n';
  }
  return out;
}

TEST(ScreensFileE2e, CtrlPOnTheMainMenuAddsTheMenuAsTheTerminalShowsIt) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(tmux.WaitForText("ENTER To Select")) << tmux.Text();
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  const std::vector<std::string> pane = tmux.Lines();
  const auto cells = tmux.Cells();
  ASSERT_EQ(pane.size(), 25u);

  tmux.StartOutputLog();
  tmux.SendKeys({"C-p"});
  ASSERT_TRUE(tmux.WaitFor([&] { return !tmux.OutputLog().empty(); })) << "no bell after Ctrl-P";
  const std::string path = tmux.WorkDir() + "/tarnveld-screens.txt";
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  // The header, the 25 rows the pane shows, an empty line, and no more.
  const std::vector<std::string> lines = LinesOf(file);
  ASSERT_EQ(lines.size(), 27u) << file;
  EXPECT_TRUE(lines[0].starts_with("TARNVELD screen of ")) << lines[0];
  for (std::size_t r = 0; r < pane.size(); ++r) {
    EXPECT_EQ(lines[r + 1], WithoutTrailingBlanks(pane[r])) << "row " << r + 1;
  }
  EXPECT_EQ(lines[26], "");
  EXPECT_TRUE(file.ends_with("\n\n"));

  // Nothing was drawn: the bell alone reached the terminal, and the menu
  // still takes its keys.
  EXPECT_EQ(tmux.OutputLog(), "\a");
  EXPECT_EQ(tmux.Lines(), pane);
  EXPECT_EQ(Colours(tmux.Cells()), Colours(cells));
  tmux.SendKeys({"Down"});
  EXPECT_TRUE(WaitForMenuBar(tmux, 2)) << tmux.Text();
}

// In a folder another user may write to (through its group), that user's
// tarnveld-screens.txt link to a file of root's own is not followed: Ctrl-P
// is refused with the bell, and the file the link points to stays.
TEST(ScreensFileE2e, CtrlPRefusesAnotherUsersLinkAndItsTargetStays) {
  std::string why;
  auto other = SecondUser::Make(why);
  if (!other) GTEST_SKIP() << why;
  TmuxSession tmux;
  tmux.LetOtherUsersIn();
  const std::string work = tmux.WorkDir();
  ASSERT_EQ(chown(work.c_str(), 0, other->gid()), 0);
  std::filesystem::permissions(work, std::filesystem::perms::owner_all | std::filesystem::perms::group_all |
                                         std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  tmux.WriteFile("roots-file", "root's own\n");
  std::filesystem::permissions(work + "/roots-file",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_EQ(other->Run("ln -s " + ShellQuote(work + "/roots-file") + " " + ShellQuote(work + "/tarnveld-screens.txt")),
            0);
  tmux.Start();
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  tmux.StartOutputLog();
  tmux.SendKeys({"C-p"});
  ASSERT_TRUE(tmux.WaitFor([&] { return !tmux.OutputLog().empty(); })) << "no bell after Ctrl-P";
  std::ifstream in(work + "/roots-file", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "root's own\n");
  EXPECT_TRUE(std::filesystem::is_symlink(work + "/tarnveld-screens.txt"));
}

}  // namespace
}  // namespace tv::e2e
