#include "ui/window_title.h"

#include "format/number_text.h"
#include "ui/cells.h"

namespace tv {

namespace {

// The start of a text of `length` centred on a border of `span` cells from
// `first`: first + span / 2 - length / 2, a half going to the even cell number
// (so it depends on where the window stands, not only on its size).
int CentredStart(int first, int span, int length) {
  return static_cast<int>(RoundHalfEven(first + span / 2.0 - length / 2.0));
}

}  // namespace

void WindowTitle(App& app, TitlePlace place, std::string_view text) {
  if (app.windows.empty()) return;
  const OpenedWindow& w = app.windows.back();
  const int n = static_cast<int>(text.size());
  const int width = w.area.Cols(), height = w.area.Rows();
  const int top = w.area.top, bottom = w.area.bottom, left = w.area.left, right = w.area.right;
  switch (place) {
    case TitlePlace::kTopLeft:
      return PutText(app, {top, left + 2}, w.attr, text);
    case TitlePlace::kTopCentre:
      return PutText(app, {top, CentredStart(left, width, n)}, w.attr, text);
    case TitlePlace::kTopRight:
      return PutText(app, {top, left + width - n - 2}, w.attr, text);
    case TitlePlace::kBottomLeft:
      return PutText(app, {bottom, left + 2}, w.attr, text);
    case TitlePlace::kBottomCentre:
      return PutText(app, {bottom, CentredStart(left, width, n)}, w.attr, text);
    case TitlePlace::kBottomRight:
      return PutText(app, {bottom, left + width - n - 2}, w.attr, text);
    case TitlePlace::kLeftDown:
      return PutTextDown(app, {CentredStart(top, height, n), left}, w.attr, text);
    case TitlePlace::kRightDown:
      return PutTextDown(app, {CentredStart(top, height, n), right}, w.attr, text);
  }
}

}  // namespace tv
