#include "platform/screen_text.h"

namespace tv {

std::string ScreenText(const Screen& screen) {
  std::string out;
  for (int r = 1; r <= Screen::kRows; ++r) {
    std::string row = screen.RowText(r);
    row.erase(row.find_last_not_of(' ') + 1);
    out += row;
    out += '\n';
  }
  return out;
}

std::string ScreenRecord(const Screen& screen, const std::tm& when) {
  char stamp[32];
  const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &when);
  return "TARNVELD screen of " + std::string(stamp, length) + "\n" + ScreenText(screen) + "\n";
}

}  // namespace tv
