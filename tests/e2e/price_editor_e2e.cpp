// The price file editor in the real program: reached through the setup item
// of the main menu, one price typed and stored, and the file's bytes read
// after the program has quit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kSetupItem = 8;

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

TEST(PriceEditorE2e, AStoredPriceIsInTheFileAfterTheProgramQuits) {
  const std::string first = WireRecord("12", "Copper", "THW", std::string("\x5C\x8F\x42\x3E", 4));  // .19
  const std::string second = WireRecord("10", "Copper", "THW", std::string("\x9A\x99\x99\x3E", 4));  // .3
  TmuxSession tmux;
  tmux.WriteFile("wire.dat", first + second);
  tmux.Start(80, 25);
  ASSERT_TRUE(ChooseMenuItem(tmux, kSetupItem)) << tmux.Text();

  // The setup menu's second item leads to the editor.
  ASSERT_TRUE(tmux.WaitForText("Modify Database Prices")) << tmux.Text();
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(tmux.WaitForBackground(9, 30, kMenuBarBackground)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForRow(2, "MODIFY COSTCOMP DATABASE FILES")) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("Select File To Modify")) << tmux.Text();
  tmux.SendKeys({"Enter"});  // the bar starts on "Wire Price Data File"

  ASSERT_TRUE(tmux.WaitForRow(18, "12 Copper THW Wire  .19")) << tmux.Text();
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

}  // namespace
}  // namespace tv::e2e
