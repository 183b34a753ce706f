/*
 * Runs curses with a pipe as its keyboard and a temporary file as its display. Feed fills the pipe
 * for curses to read, and TakeOutput returns what the file has gained since `taken_`. A
 * constructor that fails part way leaves `screen_` null, so a test checks ok() before anything
 * else.
 */
#define NCURSES_NOMACROS
#include "terminal/curses_fixture.h"

#include <curses.h>
#include <unistd.h>

namespace tv::testing {

CursesScreen::CursesScreen(const char* term, const char* locale) {
  saved_locale_ = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, locale);
  if (pipe(input_) != 0) return;
  in_ = fdopen(input_[0], "r");
  out_ = std::tmpfile();
  if (in_ == nullptr || out_ == nullptr) return;
  screen_ = newterm(term, out_, in_);
  if (screen_ == nullptr) return;
  set_term(screen_);
  resizeterm(25, 80);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(25);
  if (has_colors()) start_color();
  wrefresh(stdscr);
  // Drops the start-up sequences, so a test's first TakeOutput begins after them.
  TakeOutput();
}

CursesScreen::~CursesScreen() {
  if (screen_ != nullptr) {
    endwin();
    delscreen(screen_);
  }
  if (in_ != nullptr) std::fclose(in_);
  if (input_[1] >= 0) close(input_[1]);
  if (out_ != nullptr) std::fclose(out_);
  std::setlocale(LC_ALL, saved_locale_.c_str());
}

void CursesScreen::Feed(const std::string& bytes) {
  [[maybe_unused]] ssize_t n = write(input_[1], bytes.data(), bytes.size());
}

int CursesScreen::output_fd() const { return out_ != nullptr ? fileno(out_) : -1; }

std::string CursesScreen::TakeOutput() {
  std::fflush(out_);
  const long end = std::ftell(out_);
  std::string bytes(static_cast<std::size_t>(end - taken_), '\0');
  std::fseek(out_, taken_, SEEK_SET);
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), out_);
  bytes.resize(got);
  // Reading moved the offset that writes share; without this, later output could land over earlier
  // bytes.
  std::fseek(out_, end, SEEK_SET);
  taken_ = end;
  return bytes;
}

}  // namespace tv::testing
