#include "ui/field_entry.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "format/number_parse.h"
#include "format/number_text.h"
#include "ui/cells.h"
#include "ui/keys.h"
#include "ui/light_bar_menu.h"

namespace tv {

namespace {

constexpr int kFullFieldHertz = kHighToneHertz;
constexpr double kFullFieldTicks = 1.5;

enum class FieldKind { kNumber, kText };

// The shared dialogue of both fields: prompt, bracketed field, typing until
// ENTER, then the field is blanked. Returns the typed text and the field's
// first column (the "[" cell).
std::string RunField(App& app, const Field& field, Colours colours, FieldKind kind, int& start) {
  const int row = field.at.row, width = field.width, fg = colours.fg, bg = colours.bg;
  Screen& s = app.screen();
  s.SetColours(fg, bg);
  s.Locate(row, field.at.col);
  s.Print(field.prompt);
  start = s.Col() + 1;

  s.Locate(row, start);
  s.ShowCursor(true);
  s.SetColours(bg, fg);
  s.PrintChar('[');
  s.Print(std::string(static_cast<std::size_t>(std::max(width, 0)), ' '));
  s.PrintChar(']');
  s.Locate(row, start + 1);

  std::string typed;
  for (;;) {
    const KeyPress key = app.con.ReadKey();
    const KeyMeaning meaning = MeaningOf(key, KeyReading::kFirstChar);
    const std::uint8_t code = key.First();
    if (meaning == KeyMeaning::kEnter) break;
    if (meaning == KeyMeaning::kBackspace) {
      if (s.Col() > start + 1) {
        s.Locate(row, s.Col() - 1);
        s.PrintChar(' ');
        s.Locate(row, s.Col() - 1);
        if (!typed.empty()) typed.pop_back();
      }
      continue;
    }
    bool accepted = false;
    if (kind == FieldKind::kNumber) {
      if (code == '-') {
        if (s.Col() == start + 1) {
          s.PrintChar(code);
          typed += static_cast<char>(code);
        }
        continue;
      }
      accepted = code == '.' || (code >= '0' && code <= '9');
    } else {
      accepted = code >= 32 && code <= 126;
    }
    if (!accepted) continue;
    if (static_cast<int>(typed.size()) < width) {
      s.PrintChar(code);
      typed += static_cast<char>(code);
    } else {
      app.con.speaker().Tone(kFullFieldHertz, kFullFieldTicks);
      s.Locate(row, start + 1 + static_cast<int>(typed.size()));
    }
  }

  s.SetColours(fg, bg);
  s.Locate(row, start);
  s.ShowCursor(false);
  s.Print(std::string(static_cast<std::size_t>(std::max(width, 0) + 2), ' '));
  return typed;
}

}  // namespace

float InputNumber(App& app, const Field& field) { return InputNumber(app, field, app.pair); }

float InputNumber(App& app, const Field& field, Colours colours) {
  int start = 0;
  const float value = ParseLeadingNumber(RunField(app, field, colours, FieldKind::kNumber, start));
  if (value != 0) {
    app.screen().Locate(field.at.row, start);
    app.screen().ShowCursor(false);
    app.screen().Print(NumberText(value));
  }
  return value;
}

std::string InputText(App& app, const Field& field) { return InputText(app, field, app.pair); }

std::string InputText(App& app, const Field& field, Colours colours) {
  int start = 0;
  std::string text = RunField(app, field, colours, FieldKind::kText, start);
  if (!text.empty()) {
    app.screen().Locate(field.at.row, start + 1);
    app.screen().ShowCursor(false);
    app.screen().Print(text);
  }
  return text;
}

float AskNumberUntil(App& app, const Field& field, const std::function<bool(float)>& accept) {
  for (;;) {
    const float value = InputNumber(app, field);
    if (accept(value)) return value;
  }
}

char AskLetterOf(App& app, const Field& field, std::string_view allowed) {
  return AskTextUntil(app, field, [allowed](const std::string& text) -> std::optional<char> {
    if (text.size() != 1) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (allowed.find(letter) == std::string_view::npos) return std::nullopt;
    return letter;
  });
}

namespace {

constexpr std::uint8_t kOneItemGlyph = 8;
constexpr std::uint8_t kDownGlyph = 25;
constexpr std::uint8_t kUpDownGlyph = 18;
constexpr std::uint8_t kUpGlyph = 24;

// The divider before the scroll indicator column goes with the frame style.
const box::DividerChars* DividerFor(MenuFrame frame) {
  switch (frame) {
    case MenuFrame::kDouble: return &box::kDoubleDown;
    case MenuFrame::kDoubleTop: return &box::kSingleDownDouble;
    case MenuFrame::kSingle: return &box::kSingleDown;
    case MenuFrame::kBlank: return nullptr;
    case MenuFrame::kDoubleSide: break;
  }
  return &box::kDoubleDown;
}

// The running state of one pick list.
class PickListRun {
 public:
  PickListRun(App& app, const PickListOptions& options, ListColours colours, int rows,
              std::span<const std::string_view> items)
      : app_(app), top_(options.at.row), left_(options.at.col), colours_(colours),
        count_(static_cast<int>(items.size())), rows_(rows), width_(options.width),
        right_(options.at.col + options.width + 5), items_(items), marks_(items.size(), false) {}

  PickResult Run(bool marking) {
    Repaint();
    for (;;) {
      switch (MeaningOf(app_.con.ReadKey(), KeyReading::kExact)) {
        case KeyMeaning::kSpace:
          if (!marking) {
            ErrorTune(app_);
            break;
          }
          marks_[Index(cur_)] = !marks_[Index(cur_)];
          Repaint();
          break;
        case KeyMeaning::kEnter:
          app_.screen().SetColours(colours_.frame, colours_.bg);
          return {cur_, marks_};
        case KeyMeaning::kDown: Step(+1); break;
        case KeyMeaning::kUp: Step(-1); break;
        case KeyMeaning::kHome:
          if (cur_ == 1) {
            ErrorTune(app_);
          } else {
            cur_ = pos_ = first_ = 1;
            Repaint();
          }
          break;
        case KeyMeaning::kEnd:
          if (cur_ == count_) {
            ErrorTune(app_);
          } else {
            cur_ = count_;
            if (count_ > rows_) {
              pos_ = rows_;
              first_ = count_ - rows_ + 1;
            } else {
              pos_ = count_;
              first_ = 1;
            }
            Repaint();
          }
          break;
        case KeyMeaning::kPgUp:
          first_ -= rows_;
          if (first_ < 1) {
            first_ = 1;
            ErrorTune(app_);
          }
          cur_ = first_ + pos_ - 1;
          Repaint();
          break;
        case KeyMeaning::kPgDn:
          first_ += rows_;
          if (first_ > count_ - rows_ + 1) {
            first_ = count_ - rows_ + 1;
            ErrorTune(app_);
          }
          cur_ = first_ + pos_ - 1;
          Repaint();
          break;
        default: ErrorTune(app_); break;
      }
    }
  }

 private:
  static std::size_t Index(int k) { return static_cast<std::size_t>(k - 1); }

  std::string LineText(int k) const {
    const bool marked = marks_[Index(k)];
    std::string text = marked ? ">" : " ";
    std::string item(items_[Index(k)]);
    if (static_cast<int>(item.size()) < width_) item.resize(static_cast<std::size_t>(width_), ' ');
    text += item;
    text += marked ? '<' : ' ';
    return text;
  }

  void Repaint() {
    Screen& s = app_.screen();
    for (int i = 1; i <= rows_; ++i) {
      s.SetColours(colours_.item, colours_.bg);
      s.Locate(top_ + i, left_ + 1);
      s.Print(LineText(first_ + i - 1));
    }
    Highlight();
    Indicator();
  }

  void Highlight() { PutText(app_, {top_ + pos_, left_ + 1}, kHighlightAttr, LineText(cur_)); }
  void Normal() { PutText(app_, {top_ + pos_, left_ + 1}, ItemAttr(colours_.item, colours_.bg), LineText(cur_)); }

  void Indicator() {
    Screen& s = app_.screen();
    s.SetColours(colours_.frame, colours_.bg);
    if (indicator_row_ > 0) {
      s.Locate(top_ + indicator_row_, right_ - 1);
      s.PrintChar(' ');
    }
    int row = 1;
    if (count_ != 1 && !(cur_ == 1 && first_ == 1)) {
      const float per_row = static_cast<float>(count_) / static_cast<float>(rows_);
      const float place = static_cast<float>(cur_) / per_row + 0.5f;
      row = std::max(1, static_cast<int>(std::floor(place)));
    }
    std::uint8_t glyph = kUpDownGlyph;
    if (count_ == 1) glyph = kOneItemGlyph;
    else if (cur_ == 1) glyph = kDownGlyph;
    else if (cur_ == count_) glyph = kUpGlyph;
    s.Locate(top_ + row, right_ - 1);
    s.PrintChar(glyph);
    indicator_row_ = row;
  }

  void Step(int delta) {
    if ((delta > 0 && cur_ == count_) || (delta < 0 && cur_ == 1)) {
      ErrorTune(app_);
      return;
    }
    Normal();
    cur_ += delta;
    pos_ += delta;
    if (pos_ > rows_ || pos_ < 1) {
      pos_ = std::clamp(pos_, 1, rows_);
      first_ += delta;
      Repaint();
      return;
    }
    Highlight();
    Indicator();
  }

  App& app_;
  int top_, left_;
  ListColours colours_;
  int count_, rows_, width_, right_;
  std::span<const std::string_view> items_;
  std::vector<bool> marks_;
  int cur_ = 1, pos_ = 1, first_ = 1;
  int indicator_row_ = 0;
};

}  // namespace

PickResult PickList(App& app, const PickListOptions& options, std::span<const std::string_view> items) {
  if (items.empty()) return {};
  const ListColours colours = options.colours.value_or(ListColours::Of(app.pair));
  const int count = static_cast<int>(items.size());
  const int shown = std::clamp(options.rows, 1, count);
  const int top = options.at.row, left = options.at.col;
  const int right = left + options.width + 5;
  const int bottom = top + shown + 1;
  DrawBox(app, {top, left, bottom, right}, options.frame, colours,
          options.frame == MenuFrame::kBlank ? "" : options.title);
  DrawDivider(app, {top, right - 2}, {bottom, right - 2}, DividerFor(options.frame), colours);
  PickListRun run(app, options, colours, shown, items);
  return run.Run(options.marking);
}

PickResult PickList(App& app, const PickListOptions& options, std::span<const std::string> items) {
  const std::vector<std::string_view> views(items.begin(), items.end());
  return PickList(app, options, views);
}

}  // namespace tv
