// A curses screen over pipes and files instead of a terminal, so tests can
// feed it raw terminal bytes and read back what it sends.
#pragma once

#include <clocale>
#include <cstdio>
#include <string>

struct screen;

namespace tv::testing {

class CursesScreen {
 public:
  // A screen for terminal type `term` of 80 x 25 in `locale` (ncurses takes
  // its character set from the locale when the screen is made).
  explicit CursesScreen(const char* term, const char* locale = "C.UTF-8");
  ~CursesScreen();
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

  bool ok() const { return screen_ != nullptr; }
  // Bytes for curses to read, as a terminal would send them.
  void Feed(const std::string& bytes);
  // Everything curses has written since the last call.
  std::string TakeOutput();
  // The descriptor curses writes to, for a painter of this screen.
  int output_fd() const;

 private:
  std::string saved_locale_;
  int input_[2] = {-1, -1};
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  long taken_ = 0;
  struct screen* screen_ = nullptr;
};

}  // namespace tv::testing
