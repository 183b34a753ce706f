// The price file editor in the real program: reached through the setup item
// of the main menu, one price typed and stored, and the file's bytes read
// after the program has quit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/e2e_programs.h"
#include "support/second_user.h"
#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kSetupItem = MainMenuItem("Setup - Color and Database Prices");

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A wire record: the three text fields padded with blanks, then the price's
// four bytes, least significant first.
std::string WireRecord(const std::string& size, const std::string& material, const std::string& insulation,
                       const std::string& price_bytes) {
  return Padded(size, 10) + Padded(material, 10) + Padded(insulation, 5) + price_bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the program and opens the wire file in the editor: the setup
// menu's second item leads to it, and the bar starts on "Wire Price Data
// File". True once the first record (or what row 18 shows instead) is shown.
bool OpenTheWireFile(TmuxSession& tmux, const std::string& shown = "12 Copper THW Wire  .19") {
  tmux.Start(80, 25);
  if (!ChooseMenuItem(tmux, kSetupItem) || !tmux.WaitForText("Modify Database Prices")) return false;
  tmux.SendKeys({"Down"});
  if (!tmux.WaitForBackground(9, 30, kMenuBarBackground)) return false;
  tmux.SendKeys({"Enter"});
  if (!tmux.WaitForRow(2, "MODIFY COSTCOMP DATABASE FILES") || !tmux.WaitForText("Select File To Modify")) {
    return false;
  }
  tmux.SendKeys({"Enter"});
  return tmux.WaitForRow(18, shown);
}

TEST(PriceEditorE2e, AStoredPriceIsInTheFileAfterTheProgramQuits) {
  const std::string first = WireRecord("12", "Copper", "THW", std::string("\x5C\x8F\x42\x3E", 4));  // .19
  const std::string second = WireRecord("10", "Copper", "THW", std::string("\x9A\x99\x99\x3E", 4));  // .3
  TmuxSession tmux;
  tmux.WriteFile("wire.dat", first + second);
  ASSERT_TRUE(OpenTheWireFile(tmux)) << tmux.Text();
  tmux.Type("12.5");
  ASSERT_TRUE(tmux.WaitForRow(18, "12 Copper THW Wire  12.5")) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForRow(18, "10 Copper THW Wire  .3")) << tmux.Text();

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Select File To Modify")) << tmux.Text();
  tmux.SendKeys({"Up"});  // wraps to "Quit to Main Menu"
  tmux.SendKeys({"Enter"});
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();

  const std::string stored = WireRecord("12", "Copper", "THW", std::string("\x00\x00\x48\x41", 4));  // 12.5
  EXPECT_EQ(ReadFile(tmux.WorkDir() + "/wire.dat"), stored + second);
}

// An import replaces the wire file while the editor shows it: a price typed
// then never goes silently into the old file, which no name leads to any
// more. The screen says the file changed and shows the record from the new
// file, and the price typed again reaches the file under the name.
TEST(PriceEditorE2e, AFileReplacedByAnImportWhileShownLosesNoEdit) {
  TmuxSession tmux;
  tmux.WriteFile("WIRE.DAT", WireRecord("12", "Copper", "THW", std::string("\x5C\x8F\x42\x3E", 4)) +   // .19
                                 WireRecord("10", "Copper", "THW", std::string("\x9A\x99\x99\x3E", 4)));  // .3
  ASSERT_TRUE(OpenTheWireFile(tmux)) << tmux.Text();

  std::filesystem::create_directory(tmux.WorkDir() + "/csv");
  std::ofstream(tmux.WorkDir() + "/csv/wire.csv") << "Size,Material,Insulation,Price\n12,Copper,THW,0.25\n";
  std::ofstream(tmux.WorkDir() + "/csv/conduit.csv") << "Size,Type,Price\n";
  std::ofstream(tmux.WorkDir() + "/csv/fittings.csv") << "Size,Description,Price\n";
  const std::string import =
      "cd '" + tmux.WorkDir() + "' && " + QuotedProgram(Program::kPrices) + " import csv >/dev/null 2>&1";
  ASSERT_EQ(std::system(import.c_str()), 0);

  tmux.Type("7.5");
  tmux.SendKeys({"Enter"});
  const std::string price_75("\x00\x00\xF0\x40", 4);
  const std::string stored = WireRecord("12", "Copper", "THW", price_75);
  ASSERT_TRUE(tmux.WaitFor([&] {
    return tmux.Row(21).find("The file changed") != std::string::npos ||
           ReadFile(tmux.WorkDir() + "/WIRE.DAT") == stored;
  })) << tmux.Text();
  if (tmux.Row(21).find("The file changed") != std::string::npos) {
    // The record again, from the new file, and the price typed once more.
    ASSERT_TRUE(tmux.WaitForRow(18, "12 Copper THW Wire  .25")) << tmux.Text();
    tmux.Type("7.5");
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(tmux.WaitFor([&] { return ReadFile(tmux.WorkDir() + "/WIRE.DAT") == stored; })) << tmux.Text();
  }
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Select File To Modify")) << tmux.Text();
  tmux.SendKeys({"Up"});
  tmux.SendKeys({"Enter"});
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
  EXPECT_EQ(ReadFile(tmux.WorkDir() + "/WIRE.DAT"), stored);
}

// In a folder another user may write to (through its group), that user's
// WIRE.DAT link to a file of root's own is not followed by root's editor:
// the file is refused, and the file the link points to stays as it was.
TEST(PriceEditorE2e, AnotherUsersLinkIsRefusedAndItsTargetStays) {
  std::string why;
  auto other = SecondUser::Make(why);
  if (!other) GTEST_SKIP() << why;
  TmuxSession tmux;
  tmux.LetOtherUsersIn();
  const std::string work = tmux.WorkDir();
  ASSERT_EQ(chown(work.c_str(), 0, other->gid()), 0);
  std::filesystem::permissions(work, std::filesystem::perms::owner_all | std::filesystem::perms::group_all |
                                         std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  const std::string roots = WireRecord("12", "Copper", "THW", std::string("\x5C\x8F\x42\x3E", 4));
  tmux.WriteFile("roots-prices", roots);
  std::filesystem::permissions(work + "/roots-prices",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_EQ(other->Run("ln -s " + ShellQuote(work + "/roots-prices") + " " + ShellQuote(work + "/WIRE.DAT")), 0);

  ASSERT_TRUE(OpenTheWireFile(tmux, "Can't Write File: WIRE.DAT")) << tmux.Text();
  EXPECT_NE(tmux.Row(24).find("WIRE.DAT is a link owned by another user: it is not followed"), std::string::npos)
      << tmux.Text();
  tmux.Type("5");
  ASSERT_TRUE(tmux.WaitForText("Select File To Modify")) << tmux.Text();
  EXPECT_EQ(ReadFile(work + "/roots-prices"), roots);
}

}  // namespace
}  // namespace tv::e2e
