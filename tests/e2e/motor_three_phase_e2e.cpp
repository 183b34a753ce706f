// Three-phase motors and the motor feeder in the real program, started with
// --code 2023: a 7 1/2 hp, 230 V branch circuit on an inverse time breaker
// (22 A, 27.50 A, 55 A stepped up to 60 A, a 10 AWG grounding conductor),
// then the feeder of 7 1/2, 10, 10 and 15 hp at 208 V (200 A). Every menu
// item is found by its text; every key waits for its prompt.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kBarCol = 30;  // a cell inside the bars of the lists and menus

::testing::AssertionResult BarOn(TmuxSession& tmux, int row, int col = kBarCol) {
  if (tmux.WaitForBackground(row, col, kMenuBarBackground)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no bar on row " << row << "\n" << tmux.Text();
}

::testing::AssertionResult Shows(TmuxSession& tmux, int row, int col, const std::string& text) {
  const int width = static_cast<int>(text.size());
  if (tmux.WaitFor([&] { return tmux.TextAt(row, col, width) == text; })) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no \"" << text << "\" at " << row << "," << col << "\n" << tmux.Text();
}

// The row among `first`..`last` whose text from `col` begins with `text`.
std::optional<int> RowOf(TmuxSession& tmux, int first, int last, int col, const std::string& text) {
  for (int row = first; row <= last; ++row) {
    if (tmux.TextAt(row, col, int(text.size())) == text) return row;
  }
  return std::nullopt;
}

// Moves a list's bar down from `from` to `to` one step at a time, then ENTER.
::testing::AssertionResult ChooseRow(TmuxSession& tmux, int from, int to, int col = kBarCol) {
  for (int row = from; row <= to; ++row) {
    if (row > from) tmux.SendKeys({"Down"});
    ::testing::AssertionResult on = BarOn(tmux, row, col);
    if (!on) return on;
  }
  tmux.SendKeys({"Enter"});
  return ::testing::AssertionSuccess();
}

// A one-row list right of its label: Down until `text` shows, then ENTER.
::testing::AssertionResult ChooseInRow(TmuxSession& tmux, int row, int col, const std::string& first,
                                       const std::string& wanted) {
  ::testing::AssertionResult shown = Shows(tmux, row, col, first);
  if (!shown) return shown;
  for (int step = 0; step < 8 && tmux.TextAt(row, col, int(wanted.size())) != wanted; ++step) {
    tmux.SendKeys({"Down"});
    tmux.WaitFor([&] { return tmux.TextAt(row, col, int(first.size())) != first; });
  }
  shown = Shows(tmux, row, col, wanted);
  if (!shown) return shown;
  tmux.SendKeys({"Enter"});
  return ::testing::AssertionSuccess();
}

void StartMotors2023(TmuxSession& tmux) {
  tmux.StartCommand(TmuxSession::QuotedBinary() + " --code 2023", 80, 25);
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  std::optional<int> item;
  for (int i = 1; i <= kQuitItem && !item; ++i) {
    if (tmux.TextAt(MenuItemRow(i), 17, 18) == "Motor Calculations") item = i;
  }
  ASSERT_TRUE(item) << tmux.Text();
  ASSERT_TRUE(ChooseMenuItem(tmux, *item)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("Mark All Functions To Be Performed For This Motor.")) << tmux.Text();
}

// The horsepower list's item `hp_text` (as the list shows it), found by
// scrolling; the list's first row is row 6.
::testing::AssertionResult ChooseHorsepower(TmuxSession& tmux, const std::string& hp_text) {
  ::testing::AssertionResult shown = Shows(tmux, 5, 33, "Select HP");
  if (!shown) return shown;
  for (int row = 6; row <= 19; ++row) {
    ::testing::AssertionResult on = BarOn(tmux, row);
    if (!on) return on;
    if (tmux.TextAt(row, 32, int(hp_text.size())) == hp_text) {
      tmux.SendKeys({"Enter"});
      return ::testing::AssertionSuccess();
    }
    tmux.SendKeys({"Down"});
  }
  return ::testing::AssertionFailure() << "no " << hp_text << " in the list\n" << tmux.Text();
}

::testing::AssertionResult ChooseInverseBreaker(TmuxSession& tmux) {
  ::testing::AssertionResult shown = Shows(tmux, 6, 30, "Select Overcurrent Type");
  if (!shown) return shown;
  const std::optional<int> row = RowOf(tmux, 8, 11, 28, "Inverse Time Cct. Breaker");
  if (!row) return ::testing::AssertionFailure() << "no inverse time breaker\n" << tmux.Text();
  return ChooseRow(tmux, 8, *row);
}

TEST(MotorThreePhaseE2e, SizesAThreePhaseBranchCircuitThenAFeeder) {
  TmuxSession tmux;
  StartMotors2023(tmux);

  // Mark the conductor and the device, found by their texts.
  const std::optional<int> conductor = RowOf(tmux, 10, 14, 24, "  Motor Conductor Sizing");
  const std::optional<int> device = RowOf(tmux, 10, 14, 24, "  Fuse or Breaker Sizing");
  ASSERT_TRUE(conductor && device) << tmux.Text();
  ASSERT_TRUE(BarOn(tmux, *conductor));
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(Shows(tmux, *conductor, 23, ">"));
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(BarOn(tmux, *device));
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(Shows(tmux, *device, 23, ">"));
  tmux.SendKeys({"Enter"});

  ASSERT_TRUE(Shows(tmux, 4, 27, "[ Motor Nameplate Data ]"));
  ASSERT_TRUE(ChooseInRow(tmux, 8, 20, " 1 ", " 3 "));
  ASSERT_TRUE(ChooseInRow(tmux, 8, 35, " 115 ", " 230 "));
  ASSERT_TRUE(ChooseHorsepower(tmux, "7.5"));
  ASSERT_TRUE(Shows(tmux, 8, 62, "[     ]"));
  tmux.Type("22");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(Shows(tmux, 10, 29, "[    ]"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(Shows(tmux, 10, 57, "[  ]"));
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(ChooseInverseBreaker(tmux));

  ASSERT_TRUE(tmux.WaitForRow(24, "Press ESC for Menu")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(8, 13, 40), "PHASE: 3       VOLTS: 230       HP: 7.5 ") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(15, 7, 52), "CONDUCTOR: 22 Amps x 125 % =  27.50 Amps:   # 10 Cu.") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(18, 7, 52), "INVERSE TIME CCT. BREAKER: 22 Amps x 250 % =   55.00") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(19, 35, 28), "Next Standard Size = 60 Amps") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(20, 7, 44), "EQUIPMENT GROUND: 60 Amps Device:   # 10 Cu.") << tmux.Text();

  // ESC: the function list; the feeder is chosen by its text.
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Mark All Functions To Be Performed For This Motor.")) << tmux.Text();
  const std::optional<int> feeder = RowOf(tmux, 10, 14, 24, "  Motor Feeder Sizing");
  ASSERT_TRUE(feeder) << tmux.Text();
  ASSERT_TRUE(ChooseRow(tmux, 10, *feeder));

  ASSERT_TRUE(Shows(tmux, 4, 29, "[ Motor Feeder Data ]"));
  ASSERT_TRUE(ChooseInRow(tmux, 6, 20, " 1 ", " 3 "));
  ASSERT_TRUE(ChooseInRow(tmux, 6, 35, " 115 ", " 208 "));
  ASSERT_TRUE(Shows(tmux, 6, 53, "[ ]"));
  tmux.Type("4");
  tmux.SendKeys({"Enter"});
  for (const char* hp : {"7.5", "10", "10", "15"}) {
    ASSERT_TRUE(ChooseHorsepower(tmux, hp));
    ASSERT_TRUE(ChooseInverseBreaker(tmux));
  }

  ASSERT_TRUE(tmux.WaitForRow(24, "Press ESC for Menu")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(13, 48, 19), "46.2 Amps  125 Amps") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(18, 4, 72),
            "CONDUCTOR: 46.2 Amps x 125 % + 85.8 Amps =  143.55 Amps:   # 1/0 Cu. THW")
      << tmux.Text();
  EXPECT_EQ(tmux.TextAt(20, 4, 43), "DEVICE: 125 Amps + 85.8 Amps =  210.80 Amps") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(21, 13, 34), "Standard Size Not Above = 200 Amps") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(22, 4, 44), "EQUIPMENT GROUND: 200 Amps Device:   # 6 Cu.") << tmux.Text();

  // ESC, then the list's last item back to the main menu.
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Mark All Functions To Be Performed For This Motor.")) << tmux.Text();
  const std::optional<int> leave = RowOf(tmux, 10, 14, 24, "  Return to Main Menu");
  ASSERT_TRUE(leave) << tmux.Text();
  ASSERT_TRUE(ChooseRow(tmux, 10, *leave));
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e
