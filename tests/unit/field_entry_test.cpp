#include "ui/field_entry.h"

#include "support/app_fixture.h"

namespace tv {
namespace {

using testing::AppTest;

const RecordedTone kFullBeep{1000, 1.5};

class NumberField : public AppTest {
 protected:
  float Enter(std::string_view typed, int width = 4) {
    keys().Type(typed).Enter();
    return InputNumber(app, {{5, 4}, "Length :", width}, {7, 1});
  }
};

TEST_F(NumberField, ValueIsTheLongestLeadingNumberAndIsShownAsNumberText) {
  struct Case {
    std::string typed;
    float value;
    std::string shown;  // 6 cells from the "[" column (col 4 + 8 + 1 = 13)
  };
  const Case cases[] = {
      {"123", 123, " 123  "},
      {"", 0, "      "},
      {"-", 0, "      "},
      {".", 0, "      "},
      {"-.5", -0.5f, "-.5   "},
      {"1.2.3", 1.2f, " 1.2  "},
      {"5-", 5, " 5    "},     // a "-" after a digit is ignored
      {"0.50", 0.5f, " .5   "},
      {"0", 0, "      "},
  };
  for (const Case& c : cases) {
    HeadlessConsole h(files.folder());
    App a(h.console());
    h.Type(c.typed).Enter();
    EXPECT_FLOAT_EQ(InputNumber(a, {{5, 4}, "Length :", 4}, {7, 1}), c.value) << c.typed;
    EXPECT_EQ(h.screen().RowText(5, 13, 6), c.shown) << c.typed;
    EXPECT_EQ(h.screen().At(5, 13).attr, 0x17) << "the field is back in the colour pair";
  }
}

TEST_F(NumberField, LayoutWhileTyping) {
  keys().Type("12");
  EXPECT_FALSE(testing::RunsToReturn([&] { InputNumber(app, {{5, 4}, "Length :", 4}, {7, 1}); }));
  EXPECT_EQ(Text(5, 4, 16), "Length : [12  ] ");
  EXPECT_EQ(AttrAt(5, 12), 7) << "the column after the prompt keeps what was there";
  EXPECT_EQ(AttrAt(5, 13), 0x71) << "swapped colours";
  EXPECT_EQ(AttrAt(5, 18), 0x71);
  EXPECT_EQ(screen().Col(), 16);
  EXPECT_TRUE(screen().CursorVisible());
}

TEST_F(NumberField, FullFieldBeepsAndPutsTheCursorBack) {
  keys().Type("1234");
  EXPECT_FALSE(testing::RunsToReturn([&] { InputNumber(app, {{5, 4}, "Length :", 3}, {7, 1}); }));
  EXPECT_EQ(Text(5, 13, 5), "[123]");
  EXPECT_EQ(tones(), std::vector<RecordedTone>{kFullBeep});
  EXPECT_EQ(screen().Col(), 17);
}

TEST_F(NumberField, EnterAfterAFullFieldGivesTheValueShownFromTheBracket) {
  EXPECT_FLOAT_EQ(Enter("1234", 3), 123);
  EXPECT_EQ(Text(5, 13, 6), " 123  ");
  EXPECT_FALSE(screen().CursorVisible());
}

TEST_F(NumberField, BackspaceEditsAndDoesNothingOnAnEmptyField) {
  EXPECT_FLOAT_EQ(Enter("\b\b9\b78"), 78);
  EXPECT_TRUE(tones().empty());
}

TEST_F(NumberField, EscCtrlEndLettersAndCursorKeysAreIgnoredSilently) {
  keys().Press('4').Esc().Extended(key::kCtrlEnd).Press('u').Extended(key::kLeft).Press('x').Press('2').Enter();
  EXPECT_FLOAT_EQ(InputNumber(app, {{5, 4}, "Length :", 4}, {7, 1}), 42);
  EXPECT_TRUE(tones().empty());
}

TEST_F(NumberField, EmptyPromptPutsTheBracketOneColumnOn) {
  keys().Type("Y");
  EXPECT_FALSE(testing::RunsToReturn([&] { InputNumber(app, {{19, 22}, "", 1}, {7, 0}); }));
  EXPECT_EQ(Text(19, 23, 3), "[ ]");
}

TEST_F(NumberField, AHugeNumberIsRefusedAsZeroRatherThanOverflowing) {
  // 1e39 does not fit a 32-bit real; it reads as "not a number".
  EXPECT_FLOAT_EQ(Enter(std::string(40, '9'), 40), 0);
}

class TextField : public AppTest {};

TEST_F(TextField, KeepsExactlyWhatWasTypedBlanksAndPunctuationIncluded) {
  keys().Type(" 1/0 ").Esc().Enter();
  EXPECT_EQ(InputText(app, {{8, 4}, "Size :", 6}, {7, 0}), " 1/0 ");
  EXPECT_EQ(Text(8, 11, 8), "  1/0   ");
}

TEST_F(TextField, FullFieldBeeps) {
  keys().Type("yes").Enter();
  EXPECT_EQ(InputText(app, {{4, 4}, "Single?", 1}, {7, 0}), "y");
  EXPECT_EQ(tones(), (std::vector<RecordedTone>{kFullBeep, kFullBeep}));
}

TEST_F(TextField, EmptyEntryLeavesTheFieldBlank) {
  keys().Enter();
  EXPECT_EQ(InputText(app, {{4, 4}, "Q:", 2}, {7, 0}), "");
  EXPECT_EQ(Text(4, 6, 5), "     ");
}

}  // namespace
}  // namespace tv
