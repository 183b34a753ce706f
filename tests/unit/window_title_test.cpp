#include "ui/window_title.h"

#include "support/app_fixture.h"
#include "ui/windows.h"

namespace tv {
namespace {

struct PlaceCase {
  const char* name;
  TitlePlace place;
  const char* text;
  Pos first;  // where the first character lands
  bool down;  // written downwards
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

// A window 7 rows by 34 columns at (5, 23), the colour set-up's.
class WindowTitlePlaces : public testing::AppTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(WindowTitlePlaces, TextLandsOnTheBorder) {
  const PlaceCase& c = GetParam();
  OpenWindow(app, {.at = {5, 23}, .height = 7, .width = 34, .attr = 0x1E, .frame = WindowFrame::kDoubleTop});
  screen().Locate(20, 5);
  WindowTitle(app, c.place, c.text);
  const std::string text = c.text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int row = c.first.row + (c.down ? static_cast<int>(i) : 0);
    const int col = c.first.col + (c.down ? 0 : static_cast<int>(i));
    EXPECT_EQ(CharAt(row, col), text[i]) << "character " << i;
    EXPECT_EQ(AttrAt(row, col), 0x1E) << "character " << i;
  }
  const int after_row = c.down ? c.first.row + static_cast<int>(text.size()) : c.first.row;
  const int after_col = c.down ? c.first.col : c.first.col + static_cast<int>(text.size());
  EXPECT_NE(CharAt(after_row, after_col), text.back()) << "nothing written past the text";
  EXPECT_EQ(screen().Row(), 20) << "the cursor stays";
  EXPECT_EQ(screen().Col(), 5) << "the cursor stays";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowTitlePlaces,
    ::testing::Values(PlaceCase{"TopLeft", TitlePlace::kTopLeft, "[ Color set-up ]", {5, 25}, false},
                      PlaceCase{"TopCentreEven", TitlePlace::kTopCentre, "abcd", {5, 38}, false},
                      PlaceCase{"TopCentreHalfDown", TitlePlace::kTopCentre, "abc", {5, 38}, false},
                      PlaceCase{"TopCentreHalfUp", TitlePlace::kTopCentre, "abcde", {5, 38}, false},
                      PlaceCase{"TopRight", TitlePlace::kTopRight, "xyz", {5, 52}, false},
                      PlaceCase{"BottomLeft", TitlePlace::kBottomLeft, "xyz", {11, 25}, false},
                      PlaceCase{"BottomCentre", TitlePlace::kBottomCentre, "abcd", {11, 38}, false},
                      PlaceCase{"BottomRightCounter", TitlePlace::kBottomRight, "[ 1 of 106 ]", {11, 43}, false},
                      PlaceCase{"BottomRightLongCounter", TitlePlace::kBottomRight, "[ 106 of 106 ]", {11, 41},
                                false},
                      PlaceCase{"LeftDownHalfUp", TitlePlace::kLeftDown, "ab", {8, 23}, true},
                      PlaceCase{"LeftDownWhole", TitlePlace::kLeftDown, "abc", {7, 23}, true},
                      PlaceCase{"RightDownHalfDown", TitlePlace::kRightDown, "abcd", {6, 56}, true}),
    [](const ::testing::TestParamInfo<PlaceCase>& p) { return std::string(p.param.name); });

TEST(WindowTitleNowhere, WithoutAWindowOrAPlaceNothingIsWritten) {
  const testing::ScratchFolder files;
  HeadlessConsole h(files.folder());
  App app(h.console());
  const std::string blank = h.screen().ToString();
  WindowTitle(app, TitlePlace::kTopLeft, "title");
  EXPECT_EQ(h.screen().ToString(), blank);
  OpenWindow(app, {.at = {5, 23}, .height = 7, .width = 34, .attr = 15, .frame = WindowFrame::kDoubleTop});
  const std::string framed = h.screen().ToString();
  WindowTitle(app, static_cast<TitlePlace>(9), "title");
  WindowTitle(app, static_cast<TitlePlace>(0), "title");
  EXPECT_EQ(h.screen().ToString(), framed);
}

}  // namespace
}  // namespace tv
