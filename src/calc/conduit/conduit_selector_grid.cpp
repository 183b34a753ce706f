// The conduit selector's entry screen and its grid editor. The grid reads key
// presses itself and tells extended keys from characters, so the letter "u"
// is not CTRL-END here and the letters "H" and "P" do not move the cursor.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "calc/conduit/conduit_selector.h"
#include "ui/cells.h"
#include "ui/keys.h"
#include "ui/box_chars.h"
#include "ui/screen_primitives.h"

namespace tv::conduit {

namespace {

constexpr int kFirstGridScreenRow = 6;  // grid row r sits on screen row r + 5
constexpr int kCellWidth = 4;
constexpr int kLeftLabelCol = 2;
constexpr int kRightLabelCol = 74;
constexpr int kLabelHighlightWidth = 6;
constexpr double kRefusedDigitTicks = 0.5;

std::string Chr(int code) { return std::string(1, static_cast<char>(code)); }

void PaintEntryScreen(App& app) {
  app.UsePair();
  app.screen().Clear();
  DrawSplitFrame(app);
  CenterText(app, 1, app.TitleColours(), " CONDUIT SELECTOR ");
  app.UsePair();

  const std::string thin = Chr(box::kThinVertical);
  const std::string side = Chr(box::kDouble.vertical);
  PrintAt(app, {2, 2}, "      | TFN, |   T,  |  THW, |  RHH, " + thin + "  TFN, |    T, |  THW, |  RHH, |  WIRE");
  PrintAt(app, {3, 1},
          side + " WIRE | THHN |  TF,  |  RHH, |  RHW  " + thin + "  THHN |   TF  |  RHH, |  RHW  |  SIZE  " + side);
  PrintAt(app, {4, 2}, " SIZE | THWN |  TW,  |  RHW  |w/cover" + thin + "  THWN |   TW  |  RHW  |w/cover|  MCM");
  PrintAt(app, {5, 2}, std::string(78, '-'));

  for (int row = 1; row <= kGridRows; ++row) {
    const GridRowLabels& labels = kGridRowLabels[static_cast<std::size_t>(row - 1)];
    const int screen_row = row + kFirstGridScreenRow - 1;
    PrintAt(app, {screen_row, kLeftLabelCol}, labels.left);
    PrintAt(app, {screen_row, 39}, thin);
    PrintAt(app, {screen_row, kRightLabelCol}, labels.right);
  }

  PrintAt(app, {22, 4},
          Chr(24) + " " + Chr(25) + " " + Chr(26) + " " + Chr(27) +
              "  To Move            ESC To Abort            ENTER To Record Entry");
  ShowStatusAt(app, 29, "CTRL-END To Calculate");
}

// The cursor's cell, the highlights around it and the count of characters
// typed into it since it was highlighted.
class GridEditor {
 public:
  GridEditor(App& app, QuantityGrid& grid) : app_(app), grid_(grid) {}

  bool Run() {
    ShowHighlights();
    for (;;) {
      const KeyPress key = app_.con.ReadKey();
      const std::uint8_t ch = key.First();
      if (!key.IsExtended() && ch >= '0' && ch <= '9') {
        TypeDigit(static_cast<char>(ch));
        continue;
      }
      switch (MeaningOf(key, KeyReading::kExact)) {
        case KeyMeaning::kRight: Move(0, 1); break;
        case KeyMeaning::kLeft: Move(0, -1); break;
        case KeyMeaning::kDown: Move(1, 0); break;
        case KeyMeaning::kUp: Move(-1, 0); break;
        // Typing not followed by ENTER is dropped: only recordings count.
        case KeyMeaning::kCtrlEnd: return true;
        case KeyMeaning::kBackspace: Backspace(); break;
        case KeyMeaning::kEnter: RecordAndAdvance(); break;
        case KeyMeaning::kEsc: return false;
        default:
          // Any other extended key drops the unrecorded typing; other
          // characters are ignored.
          if (key.IsExtended()) ShowHighlights();
          break;
      }
    }
  }

 private:
  int ScreenRow() const { return row_ + kFirstGridScreenRow - 1; }
  int CellCol() const { return 2 + 8 * col_; }
  int LabelCol() const { return col_ <= kGroupCount ? kLeftLabelCol : 73; }

  void PaintLabel(int fg) {
    Screen& s = app_.screen();
    const std::uint8_t attr = static_cast<std::uint8_t>(ColourByte(fg, app_.pair.bg));
    for (int c = LabelCol(); c < LabelCol() + kLabelHighlightWidth; ++c) {
      s.Put(ScreenRow(), c, s.At(ScreenRow(), c).ch, attr);
    }
  }

  void PrintCell(const std::string& text) {
    app_.screen().Locate(ScreenRow(), CellCol());
    app_.screen().Print(text);
  }

  void UseSwappedPair() { app_.screen().SetColours(app_.pair.bg, app_.pair.fg); }

  void PlaceCursor() {
    app_.screen().Locate(ScreenRow(), CellCol() + count_);
    app_.screen().ShowCursor(true);
  }

  void ShowEmptyCell() {
    UseSwappedPair();
    PrintCell(std::string(kCellWidth, ' '));
    count_ = 0;
    PlaceCursor();
  }

  void ShowCell() {
    if (grid_.Quantity(row_, col_) > 0) {
      UseSwappedPair();
      PrintCell(grid_.Text(row_, col_));
      count_ = kCellWidth;
      PlaceCursor();
    } else {
      ShowEmptyCell();
    }
  }

  void ShowHighlights() {
    PaintLabel(15);
    ShowCell();
  }

  // The cell as it stands when the cursor is elsewhere, and the label back in
  // the ordinary colour.
  void Leave() {
    app_.UsePair();
    const bool counted = grid_.Quantity(row_, col_) > 0;
    PrintCell(counted ? grid_.Text(row_, col_) : std::string(kCellWidth, ' '));
    PaintLabel(app_.pair.fg);
  }

  void TypeDigit(char digit) {
    ++count_;
    if (count_ <= kCellWidth) {
      UseSwappedPair();
      app_.screen().Locate(ScreenRow(), CellCol() + count_ - 1);
      app_.screen().PrintChar(static_cast<std::uint8_t>(digit));
      PlaceCursor();
      return;
    }
    // A fifth digit: the cell starts over empty, the recording stays as it was.
    app_.con.speaker().Tone(kLowToneHertz, kRefusedDigitTicks);
    ShowEmptyCell();
  }

  void Backspace() {
    if (count_ < 1 || count_ > kCellWidth) return;
    --count_;
    UseSwappedPair();
    app_.screen().Locate(ScreenRow(), CellCol() + count_);
    app_.screen().PrintChar(' ');
    PlaceCursor();
  }

  void RecordAndAdvance() {
    std::string text;
    for (int c = CellCol(); c < CellCol() + kCellWidth; ++c) {
      text += static_cast<char>(app_.screen().At(ScreenRow(), c).ch);
    }
    grid_.Record(row_, col_, std::move(text));
    Leave();
    if (++row_ > kGridRows) {
      row_ = 1;
      if (++col_ > kGridCols) col_ = 1;
    }
    ShowHighlights();
  }

  void Move(int rows, int cols) {
    Leave();
    row_ = std::clamp(row_ + rows, 1, kGridRows);
    col_ = std::clamp(col_ + cols, 1, kGridCols);
    ShowHighlights();
  }

  App& app_;
  QuantityGrid& grid_;
  int row_ = 1;
  int col_ = 1;
  int count_ = 0;
};

}  // namespace

bool EditQuantityGrid(App& app, QuantityGrid& grid) {
  grid.Clear();
  PaintEntryScreen(app);
  return GridEditor(app, grid).Run();
}

}  // namespace tv::conduit
