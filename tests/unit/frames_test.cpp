#include "ui/frames.h"

#include "support/app_fixture.h"

namespace tv {
namespace {

using testing::AppTest;

class Frames : public AppTest {
 protected:
  // A patch of 'x' under the frame, so that what it blanks shows.
  void Scribble() {
    for (int row = 1; row <= 8; ++row) PutText(app, {row, 1}, 7, std::string(20, 'x'));
  }
};

TEST_F(Frames, ShapesAndTheInside) {
  struct Case {
    const char* what;
    Rect area;
    FrameOptions options;
    std::string rows;  // rows 1-5, columns 1-8
  };
  const Case cases[] = {
      {"a plain frame leaves the inside", {1, 1, 4, 6}, {.lines = box::kSingle},
       "┌────┐xx\n│xxxx│xx\n│xxxx│xx\n└────┘xx\nxxxxxxxx\n"},
      {"a filled frame blanks it", {1, 1, 4, 6}, {.lines = box::kDoubleSide, .fill = true},
       "╓────╖xx\n║    ║xx\n║    ║xx\n╙────╜xx\nxxxxxxxx\n"},
      {"dividers join the sides", {1, 1, 5, 6}, {.dividers = {2, 4}},
       "╔════╗xx\n╠════╣xx\n║xxxx║xx\n╠════╣xx\n╚════╝xx\n"},
      {"one row high: the top line", {2, 2, 2, 5}, {.lines = box::kSingle, .fill = true},
       "xxxxxxxx\nx┌──┐xxx\nxxxxxxxx\nxxxxxxxx\nxxxxxxxx\n"},
      {"one column wide: the left side", {1, 3, 3, 3}, {.lines = box::kDouble, .fill = true},
       "xx╔xxxxx\nxx║xxxxx\nxx╚xxxxx\nxxxxxxxx\nxxxxxxxx\n"},
  };
  for (const Case& c : cases) {
    Scribble();
    PaintFrame(app, c.area, c.options);
    std::string rows;
    for (int row = 1; row <= 5; ++row) rows += Text(row, 1, 8) + "\n";
    EXPECT_EQ(rows, c.rows) << c.what;
  }
}

TEST_F(Frames, CellsTakeTheAttributeAndTheScreenStateStays) {
  screen().SetColours(3, 2);
  screen().Locate(20, 5);
  PaintFrame(app, {4, 10, 8, 30}, {.attr = 0x1E, .fill = true});
  EXPECT_EQ(AttrAt(4, 10), 0x1E);
  EXPECT_EQ(AttrAt(6, 20), 0x1E);
  EXPECT_EQ(AttrAt(8, 30), 0x1E);
  EXPECT_EQ(screen().Attr(), MakeAttr(3, 2));
  EXPECT_EQ(screen().Row(), 20);
  EXPECT_EQ(screen().Col(), 5);
}

}  // namespace
}  // namespace tv
