#include "ui/field_entry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "format/number_text.h"
#include "ui/light_bar_menu.h"

namespace tv {

namespace {

constexpr int kFullFieldHertz = 1000;
constexpr double kFullFieldTicks = 1.5;

// The number formed by the longest leading part of the text that reads as one:
// an optional "-", digits, an optional point and more digits. "1.2.3" is 1.2;
// "", "-" and "." are 0. Parsed without regard to the locale.
float LeadingNumber(const std::string& text) {
  std::size_t end = 0;
  if (end < text.size() && text[end] == '-') ++end;
  std::size_t digits = 0;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, ++digits;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, ++digits;
  }
  if (digits == 0) return 0.0f;
  float value = 0.0f;
  const auto result = std::from_chars(text.data(), text.data() + end, value);
  if (result.ec != std::errc()) return 0.0f;  // beyond the range of a real
  return value;
}

enum class FieldKind { kNumber, kText };

// The shared dialogue of both fields: prompt, bracketed field, typing until
// ENTER, then the field is blanked. Returns the typed text and the field's
// first column (the "[" cell).
std::string RunField(App& app, int row, int col, int fg, int bg, std::string_view prompt, int width,
                     FieldKind kind, int& start) {
  Screen& s = app.screen();
  s.SetColours(fg, bg);
  s.Locate(row, col);
  s.Print(prompt);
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
    const std::uint8_t code = app.con.ReadKey().First();
    if (code == 13) break;
    if (code == 8) {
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

float InputNumber(App& app, int row, int col, int fg, int bg, std::string_view prompt, int width) {
  int start = 0;
  const float value = LeadingNumber(RunField(app, row, col, fg, bg, prompt, width, FieldKind::kNumber, start));
  if (value != 0) {
    app.screen().Locate(row, start);
    app.screen().ShowCursor(false);
    app.screen().Print(NumberText(value));
  }
  return value;
}

std::string InputText(App& app, int row, int col, int fg, int bg, std::string_view prompt, int width) {
  int start = 0;
  std::string text = RunField(app, row, col, fg, bg, prompt, width, FieldKind::kText, start);
  if (!text.empty()) {
    app.screen().Locate(row, start + 1);
    app.screen().ShowCursor(false);
    app.screen().Print(text);
  }
  return text;
}

float AskNumberUntil(App& app, int row, int col, std::string_view prompt, int width,
                     const std::function<bool(float)>& accept) {
  for (;;) {
    const float value = InputNumber(app, row, col, app.pair.fg, app.pair.bg, prompt, width);
    if (accept(value)) return value;
  }
}

char AskLetterOf(App& app, int row, int col, std::string_view prompt, std::string_view allowed) {
  for (;;) {
    const std::string text = InputText(app, row, col, app.pair.fg, app.pair.bg, prompt, 1);
    if (text.size() != 1) continue;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (allowed.find(letter) != std::string_view::npos) return letter;
  }
}

namespace {

constexpr std::uint8_t kOneItemGlyph = 8;
constexpr std::uint8_t kDownGlyph = 25;
constexpr std::uint8_t kUpDownGlyph = 18;
constexpr std::uint8_t kUpGlyph = 24;

int DividerFor(int frame_style) {
  switch (frame_style) {
    case 1: return 5;
    case 2: return 7;
    case 4: return 8;
    case 0: return 0;
    default: return 5;
  }
}

// The running state of one pick list.
class PickListRun {
 public:
  PickListRun(App& app, int top, int left, int item_colour, int frame_colour, int bg, int rows, int width,
              const std::vector<std::string>& items, std::string& marks)
      : app_(app), top_(top), left_(left), item_colour_(item_colour), frame_colour_(frame_colour), bg_(bg),
        count_(static_cast<int>(items.size())), rows_(std::min(rows, count_)), width_(width),
        right_(left + width + 5), items_(items), marks_(marks) {}

  int Run(bool marking) {
    Repaint();
    for (;;) {
      const KeyPress key = app_.con.ReadKey();
      if (!key.IsExtended()) {
        if (key.Last() == key::kSpace && marking) {
          char& m = marks_[static_cast<std::size_t>(cur_ - 1)];
          m = m == '1' ? '0' : '1';
          Repaint();
        } else if (key.Last() == key::kEnter) {
          app_.screen().SetColours(frame_colour_, bg_);
          return cur_;
        } else {
          ErrorTune(app_);
        }
        continue;
      }
      switch (key.Last()) {
        case key::kDown: Step(+1); break;
        case key::kUp: Step(-1); break;
        case key::kHome:
          if (cur_ == 1) {
            ErrorTune(app_);
          } else {
            cur_ = pos_ = first_ = 1;
            Repaint();
          }
          break;
        case key::kEnd:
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
        case key::kPgUp:
          first_ -= rows_;
          if (first_ < 1) {
            first_ = 1;
            ErrorTune(app_);
          }
          cur_ = first_ + pos_ - 1;
          Repaint();
          break;
        case key::kPgDn:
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
  std::string LineText(int k) const {
    const bool marked = marks_[static_cast<std::size_t>(k - 1)] == '1';
    std::string text = marked ? ">" : " ";
    std::string item = items_[static_cast<std::size_t>(k - 1)];
    if (static_cast<int>(item.size()) < width_) item.resize(static_cast<std::size_t>(width_), ' ');
    text += item;
    text += marked ? '<' : ' ';
    return text;
  }

  void Repaint() {
    Screen& s = app_.screen();
    for (int i = 1; i <= rows_; ++i) {
      s.SetColours(item_colour_, bg_);
      s.Locate(top_ + i, left_ + 1);
      s.Print(LineText(first_ + i - 1));
    }
    Highlight();
    Indicator();
  }

  void Highlight() { WriteCells(app_, LineText(cur_), top_ + pos_, left_ + 1, kHighlightAttr); }
  void Normal() { WriteCells(app_, LineText(cur_), top_ + pos_, left_ + 1, ItemAttr(item_colour_, bg_)); }

  void Indicator() {
    Screen& s = app_.screen();
    s.SetColours(frame_colour_, bg_);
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
  int top_, left_, item_colour_, frame_colour_, bg_;
  int count_, rows_, width_, right_;
  const std::vector<std::string>& items_;
  std::string& marks_;
  int cur_ = 1, pos_ = 1, first_ = 1;
  int indicator_row_ = 0;
};

}  // namespace

int PickList(App& app, int top, int left, int item_colour, int frame_colour, int bg, int frame_style, int rows,
             int width, const std::vector<std::string>& items, std::string_view title, std::string& marks) {
  const bool marking = marks == "Y" || marks == "y";
  marks.assign(items.size(), '0');
  if (items.empty()) return 0;
  const int count = static_cast<int>(items.size());
  const int shown = std::clamp(rows, 1, count);
  const int right = left + width + 5;
  const int bottom = top + shown + 1;
  DrawBox(app, top, left, bottom, right, frame_style, frame_colour, bg, frame_style == 0 ? "" : title);
  DrawDivider(app, top, right - 2, bottom, right - 2, DividerFor(frame_style), frame_colour, bg);
  PickListRun run(app, top, left, item_colour, frame_colour, bg, shown, width, items, marks);
  return run.Run(marking);
}

}  // namespace tv
