// The price file editor's screens: the file menu and the walk through one
// file's records with the price field.
#include "calc/prices/price_editor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "cost/price_files.h"
#include "cost/price_lock.h"
#include "format/number_parse.h"
#include "format/number_text.h"
#include "platform/files.h"
#include "ui/box_chars.h"
#include "ui/keys.h"
#include "ui/light_bar_menu.h"
#include "ui/screen_primitives.h"

namespace tv {

namespace {

using price_editor::RecordDescription;

constexpr std::string_view kTitle = "MODIFY COSTCOMP DATABASE FILES";
constexpr std::array<std::string_view, 4> kFileItems = {"Wire Price Data File", "Conduit Price Data File",
                                                        "Fittings Price Data File", "Quit to Main Menu"};
constexpr std::array<const cost::PriceFileLayout*, 3> kItemFiles = {&cost::kWireFile, &cost::kConduitFile,
                                                                    &cost::kFittingsFile};
constexpr int kQuitItem = 4;

constexpr std::array<std::string_view, 10> kKeyTable = {
    "KEYPRESS:          ACTION:",
    "---------------------------------------------",
    "0-9 or .           Inputs New Price",
    "BACKSPACE          Clears Price Field",
    "ENTER              Accepts New Price",
    "UP ARROW           Previous Item in File",
    "DOWN ARROW         Next Item in File",
    "HOME               First Item in File.",
    "END                Last Item in File",
    "ESC                Quit Modifying This File",
};

constexpr int kRecordRow = 18;
constexpr int kFrameRight = 60;  // the message frame's right side
constexpr int kDescriptionCol = 25;
constexpr std::size_t kTypedLimit = 6;
constexpr std::string_view kPriceKeys = "1234567890.";
// Below the message frame, where the file menu's "Press any key" stands.
constexpr int kNoticeRow = 21;
constexpr std::string_view kReopenedNotice = "The file changed: enter the price again";
constexpr std::string_view kGoneNotice = "The file changed: the price was not stored";
constexpr std::string_view kBusyNotice = "Files in use: the price was not stored";
constexpr std::size_t kNoticeWidth = std::max({kReopenedNotice.size(), kGoneNotice.size(), kBusyNotice.size()});
// The message frame's inside, between its sides at columns 20 and 60.
constexpr int kInsideLeft = 21;
constexpr int kInsideRight = kFrameRight - 1;

// Paints the file menu and returns the item chosen; the menu box and the
// status line are erased again and the message frame drawn.
int ChooseFile(App& app) {
  // The title stands at column 26, one left of where centring puts it.
  PaintFullScreen(app, "");
  app.screen().SetColours(app.TitleColours().fg, app.TitleColours().bg);
  PrintAt(app, {2, 26}, kTitle);
  app.UsePair();
  ShowStatus(app, kMenuStatus);
  const int item =
      LightBarMenu(app, {.at = {8, 25}, .frame = MenuFrame::kDouble, .title = "Select File To Modify"}, kFileItems);
  app.UsePair();
  ClearStatus(app);
  for (int row = 8; row <= 15; ++row) PrintAt(app, {row, 25}, std::string(30, ' '));
  DrawFrame(app, {17, 20, 19, kFrameRight});
  return item;
}

void ReportAndWait(App& app, std::string_view message) {
  app.con.speaker().Bell();
  PrintAt(app, {kRecordRow, kDescriptionCol}, message);
  PrintAt(app, {21, 25}, "Press any key to continue ...");
  app.con.ReadKey();
}

// One file open for editing: the current record, its price column and the
// typed text.
class RecordWalk {
 public:
  RecordWalk(App& app, cost::EditablePriceFile& file) : app_(app), file_(file) {}

  void Run() {
    for (int i = 0; i < static_cast<int>(kKeyTable.size()); ++i) PrintAt(app_, {5 + i, 18}, kKeyTable[i]);
    Show();
    for (;;) {
      const KeyPress key = app_.con.ReadKey();
      if (!key.IsExtended() && kPriceKeys.find(char(key.First())) != std::string_view::npos) {
        Type(char(key.First()));
        continue;
      }
      switch (MeaningOf(key, KeyReading::kFirstChar)) {
        case KeyMeaning::kBackspace:
          ClearField();
          continue;
        case KeyMeaning::kEsc:
          app_.screen().ShowCursor(false);
          return;
        case KeyMeaning::kEnter:
          Accept();
          continue;
        default: break;
      }
      const std::size_t last = file_.RecordCount();
      switch (MeaningOf(key, KeyReading::kLastChar)) {
        case KeyMeaning::kHome: GoTo(1); break;
        case KeyMeaning::kEnd: GoTo(std::max<std::size_t>(last, 1)); break;
        case KeyMeaning::kDown:
          if (r_ < last) GoTo(r_ + 1);
          break;
        case KeyMeaning::kUp:
          if (r_ > 1) GoTo(r_ - 1);
          break;
        default: break;
      }
    }
  }

 private:
  void GoTo(std::size_t r) {
    r_ = r;
    Show();
  }

  // An empty file, or a record that cannot be read, shows no description and
  // no price, and nothing is stored for it.
  void Show() {
    app_.UsePair();
    if (notice_) PrintAt(app_, {kNoticeRow, kDescriptionCol}, std::string(kNoticeWidth, ' '));
    notice_ = false;
    PrintAt(app_, {kRecordRow, 21}, std::string(39, ' '));
    // A long description with a long price runs over the frame's right side:
    // nothing the previous record left there may stand beside this one.
    PrintAt(app_, {kRecordRow, kFrameRight},
            std::string(1, box::kDouble.vertical) + std::string(79 - kFrameRight, ' '));
    record_ = file_.Read(r_);
    // A price that is not a finite number shows as blanks; a negative one,
    // which the comparator leaves out, is shown so that it can be mended.
    std::string price_text;
    if (record_) {
      const float price = cost::RecordPrice(*record_, file_.layout());
      if (std::isfinite(price)) price_text = NumberText(price);
    }
    const auto [col, description] = FittedDescription(price_text);
    PrintAt(app_, {kRecordRow, col}, description);
    price_col_ = app_.screen().Col();
    PrintAt(app_, {kRecordRow, price_col_}, std::string(5, ' '));
    if (!price_text.empty()) PrintAt(app_, {kRecordRow, price_col_}, price_text);
    typed_.clear();
    PlaceCursor();
  }

  // Where the description starts, and the description: a line too long
  // for its column starts at the frame's inside instead, and one too long
  // even there is cut, so that the price shown after it, or the typed price
  // field, never runs past the frame.
  std::pair<int, std::string> FittedDescription(const std::string& price_text) const {
    std::string description = record_ ? RecordDescription(file_.layout(), *record_) : "";
    const int price_width = std::max<int>(static_cast<int>(price_text.size()), 1 + static_cast<int>(kTypedLimit));
    const auto room = [&](int col) { return static_cast<std::size_t>(kInsideRight + 1 - col - price_width); };
    if (description.size() <= room(kDescriptionCol)) return {kDescriptionCol, description};
    if (description.size() > room(kInsideLeft)) description = description.substr(0, room(kInsideLeft) - 1) + ' ';
    return {kInsideLeft, description};
  }

  void PlaceCursor() {
    app_.screen().Locate(kRecordRow, price_col_ + 1);
    app_.screen().ShowCursor(true);
  }

  void ClearField() {
    PrintAt(app_, {kRecordRow, price_col_ + 1}, std::string(kTypedLimit, ' '));
    typed_.clear();
    PlaceCursor();
  }

  // The seventh character is refused with the bell and empties the typed
  // text; what is on screen stays until the next character replaces it.
  void Type(char c) {
    if (typed_.size() >= kTypedLimit) {
      app_.con.speaker().Bell();
      typed_.clear();
      return;
    }
    PrintAt(app_, {kRecordRow, price_col_ + 1}, std::string(kTypedLimit, ' '));
    typed_ += c;
    PrintAt(app_, {kRecordRow, price_col_ + 1}, typed_);
  }

  // The price is on the disk before the next record is shown. On the last
  // record the typed text stays, so more digits extend it.
  void Accept() {
    const float value = ParseLeadingNumber(typed_);
    if (value > 0 && record_) {
      // Held alone while the file is looked at and written, so an import
      // cannot replace it between the two.
      std::string holder;
      const auto lock = cost::LockPriceFiles(app_.folder(), FileLock::Kind::kExclusive, holder);
      if (!lock) {
        Refuse(kBusyNotice);
        return;
      }
      if (!file_.StillNamed()) {
        FileReplaced();
        return;
      }
      if (!file_.WritePrice(r_, value)) {
        app_.con.speaker().Bell();
        Show();
        return;
      }
    }
    if (r_ < file_.RecordCount()) GoTo(r_ + 1);
  }

  // The file was replaced under its name (an import renames a new one over
  // it): the price is not written into the old file, where no one would see
  // it again. The file now under the name is opened and the record shown
  // again from it, with the bell and a line saying why, so the user types the
  // price again; when no file has the name any more, nothing is stored.
  void FileReplaced() {
    const bool reopened = file_.Reopen();
    if (reopened) r_ = std::clamp<std::size_t>(r_, 1, std::max<std::size_t>(file_.RecordCount(), 1));
    Refuse(reopened ? kReopenedNotice : kGoneNotice);
  }

  // The bell, the record shown again and a line saying why the price was
  // not stored.
  void Refuse(std::string_view notice) {
    app_.con.speaker().Bell();
    Show();
    PrintAt(app_, {kNoticeRow, kDescriptionCol}, notice);
    notice_ = true;
    PlaceCursor();
  }

  App& app_;
  cost::EditablePriceFile& file_;
  bool notice_ = false;
  std::size_t r_ = 1;
  std::optional<std::vector<std::uint8_t>> record_;
  int price_col_ = kDescriptionCol;
  std::string typed_;
};

}  // namespace

void PriceFileEditor(App& app) {
  for (;;) {
    const int item = ChooseFile(app);
    if (item < 1 || item == kQuitItem) return;
    const cost::PriceFileLayout& layout = *kItemFiles[static_cast<std::size_t>(item - 1)];
    const std::string name(layout.file_name);
    // Checked before opening, so that opening never creates a file.
    if (!CanOpenForReading(app.folder(), name)) {
      ReportAndWait(app, "File Not Found: " + name);
      continue;
    }
    bool foreign_link = false;
    auto file = cost::EditablePriceFile::Open(app.folder(), layout, &foreign_link);
    if (!file) {
      // As a settings save refused: the reason on the status band.
      if (foreign_link) ShowStatus(app, name + " is a link owned by another user: it is not followed");
      ReportAndWait(app, "Can't Write File: " + name);
      continue;
    }
    RecordWalk(app, *file).Run();
  }
}

}  // namespace tv
