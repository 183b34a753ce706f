// The kit's shared conventions: what a key means to each kind of screen, the
// end-of-calculation wait, the ask-until-valid fields and the full-screen
// painter every calculator starts from.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/app_fixture.h"
#include "ui/field_entry.h"
#include "ui/keys.h"
#include "ui/screen_primitives.h"

namespace tv {
namespace {

using testing::AppTest;

TEST(KeyMeanings, EachReadingTellsLettersAndExtendedKeysApartItsOwnWay) {
  struct Case {
    const char* name;
    KeyPress key;
    KeyMeaning last_char, exact, first_char;
  };
  using M = KeyMeaning;
  const Case cases[] = {
      {"ENTER", KeyPress::Char(13), M::kEnter, M::kEnter, M::kEnter},
      {"ESC", KeyPress::Char(27), M::kEsc, M::kEsc, M::kEsc},
      {"BACKSPACE", KeyPress::Char(8), M::kBackspace, M::kBackspace, M::kBackspace},
      {"SPACE", KeyPress::Char(32), M::kSpace, M::kSpace, M::kSpace},
      {"Up", KeyPress::Extended(72), M::kUp, M::kUp, M::kOther},
      {"H stands in for Up", KeyPress::Char('H'), M::kUp, M::kOther, M::kOther},
      {"P stands in for Down", KeyPress::Char('P'), M::kDown, M::kOther, M::kOther},
      {"G stands in for HOME", KeyPress::Char('G'), M::kHome, M::kOther, M::kOther},
      {"O stands in for END", KeyPress::Char('O'), M::kEnd, M::kOther, M::kOther},
      {"lower-case h is nothing", KeyPress::Char('h'), M::kOther, M::kOther, M::kOther},
      {"CTRL-END", KeyPress::Extended(117), M::kCtrlEnd, M::kCtrlEnd, M::kOther},
      {"u stands in for CTRL-END", KeyPress::Char('u'), M::kCtrlEnd, M::kOther, M::kOther},
      {"PGDN", KeyPress::Extended(81), M::kPgDn, M::kPgDn, M::kOther},
      {"F1", KeyPress::Extended(59), M::kOther, M::kOther, M::kOther},
      {"an unknown key", KeyPress::Extended(255), M::kOther, M::kOther, M::kOther},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeaningOf(c.key, KeyReading::kLastChar), c.last_char) << c.name;
    EXPECT_EQ(MeaningOf(c.key, KeyReading::kExact), c.exact) << c.name;
    EXPECT_EQ(MeaningOf(c.key, KeyReading::kFirstChar), c.first_char) << c.name;
  }
}

class EndOfCalculation : public AppTest {};

TEST_F(EndOfCalculation, OnlyEnterEscAndAnOfferedHandOverAnswer) {
  struct Case {
    const char* name;
    std::vector<KeyPress> keys;
    EndKeys options;
    NextStep expected;
  };
  const KeyPress enter = KeyPress::Char(13), esc = KeyPress::Char(27), ctrl_end = KeyPress::Extended(117);
  const Case cases[] = {
      {"ENTER", {enter}, {}, NextStep::kAnotherCalculation},
      {"ESC goes back", {esc}, {}, NextStep::kBack},
      {"ESC straight to the main menu", {esc}, {.on_esc = NextStep::kMainMenu}, NextStep::kMainMenu},
      {"other keys are ignored", {KeyPress::Char('x'), KeyPress::Extended(59), KeyPress::Char(' '), enter}, {},
       NextStep::kAnotherCalculation},
      {"CTRL-END ignored unless offered", {ctrl_end, KeyPress::Char('u'), esc}, {}, NextStep::kBack},
      {"CTRL-END offered", {ctrl_end}, {.hand_over = true}, NextStep::kHandOver},
      {"u stands in for it", {KeyPress::Char('u')}, {.hand_over = true}, NextStep::kHandOver},
  };
  for (const Case& c : cases) {
    HeadlessConsole h(files.folder());
    App a(h.console());
    for (const KeyPress& k : c.keys) h.keyboard().Push(k);
    EXPECT_EQ(WaitEndOfCalculation(a, c.options), c.expected) << c.name;
    EXPECT_TRUE(h.speaker().tones.empty()) << c.name << ": an ignored key makes no sound";
  }
}

class AskUntilValid : public AppTest {
 protected:
  AskUntilValid() { app.pair = {14, 1}; }
  static constexpr Field kField{{6, 4}, "Size ... :", 4};
};

TEST_F(AskUntilValid, ANumberIsAskedAgainWithAnEmptyFieldUntilAccepted) {
  keys().Type("0\r-3\r\r12\r");
  int asked = 0;
  const float value = AskNumberUntil(app, kField, [&](float v) {
    ++asked;
    return v > 0;
  });
  EXPECT_EQ(value, 12);
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(Rows(6, 6), "   Size ... :  12\n");
  EXPECT_TRUE(tones().empty()) << "a refused answer has no sound";
}

TEST_F(AskUntilValid, ALetterIsUpperCasedAndOnlyOneOfTheAllowedIsTaken) {
  keys().Type("x\r\rYN\ry\r");  // YN does not fit the one-letter field: Y then a beep
  EXPECT_EQ(AskLetterOf(app, {{6, 4}, "Single? :", 1}, "YN"), 'Y');
  EXPECT_EQ(tones().size(), 1u) << "the full field beeps once";
}

TEST_F(AskUntilValid, TextIsAskedAgainUntilTheParserFindsIt) {
  // A size found in a table; the parser sees exactly what was typed.
  std::vector<std::string> seen;
  keys().Type("1/0 \r0000\r2/0\r");
  const int index = AskTextUntil(app, kField, [&](const std::string& text) -> std::optional<int> {
    seen.push_back(text);
    if (text == "2/0") return 13;
    return std::nullopt;
  });
  EXPECT_EQ(index, 13);
  EXPECT_EQ(seen, (std::vector<std::string>{"1/0 ", "0000", "2/0"}));
  EXPECT_EQ(Rows(6, 6), "   Size ... :  2/0\n");
}

class FullScreen : public AppTest {};

TEST_F(FullScreen, PaintsFrameAndWhiteTitleAndLeavesThePairSet) {
  app.pair = {14, 1};
  screen().Locate(10, 10);
  screen().Print("left over");
  PaintFullScreen(app, "MOTOR CALCS ");
  EXPECT_EQ(Rows(1, 4),
            "╔══════════════════════════════════════════════════════════════════════════════╗\n"
            "║                                MOTOR CALCS                                   ║\n"
            "╠══════════════════════════════════════════════════════════════════════════════╣\n"
            "║                                                                              ║\n");
  EXPECT_EQ(Line(10), "║" + std::string(78, ' ') + "║");
  EXPECT_EQ(Attrs(1, 3),
            "\n"
            ".................................WWWWWWWWWWWW\n"
            "\n");
  EXPECT_EQ(screen().Attr(), ColourByte(app.pair));
  EXPECT_FALSE(screen().CursorVisible());
}

TEST_F(FullScreen, AttrsMarksFieldsAndTheBar) {
  app.pair = {14, 1};  // on 7 on 0 the swapped pair would be the bar's own 112
  app.UsePair();
  screen().Clear();
  keys().Type("12");
  EXPECT_FALSE(testing::RunsToReturn([&] { InputNumber(app, {{3, 1}, "N:", 3}); }));
  PutText(app, {4, 2}, kHighlightAttr, "bar");
  PutText(app, {4, 6}, 0x4E, "x");
  EXPECT_EQ(Attrs(3, 4),
            "...fffff\n"
            ".BBB.?\n");
}

}  // namespace
}  // namespace tv
