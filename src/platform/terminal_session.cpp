#define NCURSES_NOMACROS
#include "platform/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/terminal_painter.h"
#include "platform/terminal_size.h"
#include "platform/terminal_string.h"
#include "platform/terminal_type.h"
#include "platform/write_all.h"

namespace tv {
namespace {

constexpr int kEscDelayMs = 25;

// std::terminate may come while curses owns the terminal; the message that
// follows should land on a restored one.
TerminalSession* terminating_session = nullptr;
std::terminate_handler previous_terminate = nullptr;

void RestoreThenTerminate() {
  if (terminating_session != nullptr) terminating_session->Restore();
  if (previous_terminate != nullptr) previous_terminate();
  std::abort();
}

bool InForeground() { return tcgetpgrp(STDIN_FILENO) == getpgrp(); }

// Ctrl-S and Ctrl-Q would stop and start the terminal's output behind the
// program's back; while the program owns the terminal they are keys like any
// other. The shell's modes, which curses puts back, keep them.
void TurnOffFlowControl() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0) def_prog_mode();
}

}  // namespace

TerminalSession::TerminalSession() {
  have_shell_modes_ = tcgetattr(STDIN_FILENO, &shell_modes_) == 0;
  // The screen size comes from the terminal, not from a LINES or COLUMNS
  // left over in the environment.
  use_tioctl(TRUE);
  if (const auto problem = TerminalTypeProblem()) {
    throw std::runtime_error(std::string(kUnsupportedMode) + "\n" + *problem);
  }
  curses_ = newterm(nullptr, stdout, stdin);
  if (curses_ == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string(kUnsupportedMode) + "\nTARNVELD cannot drive this terminal (TERM=" +
                             (term != nullptr ? term : "") + ").");
  }
  set_term(curses_);
  active_ = true;
  if (const auto problem = SizeProblem(COLS, LINES)) {
    Restore();
    throw std::runtime_error(std::string(kUnsupportedMode) + "\n" + *problem);
  }
  ArmCrashRestore(TerminalString("sgr0") + TerminalString("cnorm") + TerminalString("rmkx") + TerminalString("rmcup"),
                  have_shell_modes_ ? &shell_modes_ : nullptr);
  terminating_session = this;
  previous_terminate = std::set_terminate(RestoreThenTerminate);

  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  TurnOffFlowControl();
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscDelayMs);
  if (has_colors()) start_color();

  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  has_bell_ = !TerminalString("bel").empty();
  painter_ = std::make_unique<TerminalPainter>(unicode_);
  keys_ = PrepareKeyCodes();
}

TerminalSession::~TerminalSession() { Restore(); }

void TerminalSession::Restore() {
  if (!active_) return;
  active_ = false;
  DisarmCrashRestore();
  if (terminating_session == this) {
    std::set_terminate(previous_terminate);
    terminating_session = nullptr;
  }
  if (painter_) painter_->HandBack();
  curs_set(1);
  endwin();
  signals_.Uninstall();
}

void TerminalSession::Finish(const Screen& screen) {
  if (!active_) return;
  const bool alternate_screen = !TerminalString("rmcup").empty();
  const int rows = too_small_ ? 0 : RowsShown(LINES);
  Restore();
  if (!alternate_screen) {
    // The screen is still there; only step below it.
    WriteAll(STDOUT_FILENO, "\n");
    return;
  }
  std::string out;
  painter_->WriteLines(screen, rows, out);
  WriteAll(STDOUT_FILENO, out);
}

void TerminalSession::Present(Screen& screen) {
  model_ = &screen;
  if (bell_pending_) {
    bell_pending_ = false;
    if (has_bell_) beep();
  }
  if (too_small_) return;
  painter_->Paint(screen);
}

void TerminalSession::Pause(Screen& screen, int milliseconds) {
  Present(screen);
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return;
    pollfd fd{signals_.fd(), POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) > 0) ServiceSignals();
  }
}

bool TerminalSession::KeyWaiting() {
  ServiceSignals();
  while (!waiting_) {
    const TerminalInput input = TakeInput(keys_);
    switch (input.kind) {
      case TerminalInput::kKey:
        // As in ReadKey: keys typed while the screen cannot be shown are dropped.
        if (!too_small_) waiting_ = input.key;
        continue;
      case TerminalInput::kResize:
      case TerminalInput::kRepaint:
        AfterResize();
        continue;
      case TerminalInput::kNothing:
        return false;
    }
  }
  return true;
}

KeyPress TerminalSession::ReadKey() {
  if (waiting_) {
    const KeyPress key = *waiting_;
    waiting_.reset();
    return key;
  }
  // Standard input at end of file polls as ready forever with nothing to
  // read; a terminal that went away must end the program, not spin.
  int ready_but_empty = 0;
  for (;;) {
    ServiceSignals();
    // Curses may hold bytes it has already read, so ask it before polling.
    const TerminalInput input = TakeInput(keys_);
    switch (input.kind) {
      case TerminalInput::kKey:
        // Keys typed while the screen cannot be shown would act unseen.
        if (!too_small_) return input.key;
        continue;
      case TerminalInput::kResize:
      case TerminalInput::kRepaint:
        AfterResize();
        continue;
      case TerminalInput::kNothing:
        break;
    }
    if (ready_but_empty >= 3) EndBySignal(SIGHUP);
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;  // EINTR: the pipe has the signal
    if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) EndBySignal(SIGHUP);
    int pending = 0;
    const bool empty = (fds[0].revents & POLLIN) != 0 && ioctl(STDIN_FILENO, FIONREAD, &pending) == 0 && pending == 0;
    ready_but_empty = empty ? ready_but_empty + 1 : 0;
  }
}

void TerminalSession::ServiceSignals() {
  for (int sig : signals_.Drain()) {
    if (IsEndingSignal(sig)) EndBySignal(sig);
    switch (sig) {
      case SIGTSTP:
        Suspend();
        break;
      case SIGCONT:
        // Also after a stop we did not see coming (SIGSTOP), or one whose
        // handler gave the terminal back (SIGTTIN, SIGTTOU).
        Resume();
        break;
      case SIGWINCH:
        FollowTerminalSize();
        AfterResize();
        break;
      default:
        break;
    }
  }
}

void TerminalSession::EndBySignal(int sig) {
  Restore();
  std::fflush(stdout);
  EndByDefaultAction(sig);
}

void TerminalSession::Suspend() {
  painter_->HandBack();
  endwin();
  signals_.StopSelf(SIGTSTP);
  Resume();
}

void TerminalSession::Resume() {
  if (!InForeground()) {
    // Continued in the background (bg): stop again until brought to the
    // foreground, as the terminal would stop a program that used it.
    if (isendwin()) {
      signals_.StopSelf(SIGTTOU);
    } else {
      raise(SIGTTOU);  // its handler gives the terminal back first
    }
    if (!InForeground()) return;
  }
  // The terminal may show anything and be in any mode by now; after endwin,
  // wrefresh takes curses back to program mode.
  if (TerminalGivenBackByHandler() && !isendwin()) {
    painter_->HandBack();
    endwin();
  }
  FollowTerminalSize();
  AfterResize();
  NoteTerminalRetaken();
}

void TerminalSession::FollowTerminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
}

void TerminalSession::AfterResize() {
  if (SizeProblem(COLS, LINES)) {
    too_small_ = true;
    ShowTooSmall();
    return;
  }
  too_small_ = false;
  werase(stdscr);
  if (model_ != nullptr) {
    painter_->Repaint(*model_);
  } else {
    clearok(curscr, TRUE);
    wrefresh(stdscr);
  }
}

void TerminalSession::ShowTooSmall() {
  painter_->HandBack();
  werase(stdscr);
  wattrset(stdscr, A_NORMAL);
  const std::vector<std::string> lines = TooSmallLines(COLS, LINES);
  for (int i = 0; i < static_cast<int>(lines.size()) && i < LINES; ++i) {
    mvwaddnstr(stdscr, i, 0, lines[static_cast<std::size_t>(i)].c_str(), COLS);
  }
  curs_set(0);
  clearok(curscr, TRUE);
  wrefresh(stdscr);
}

}  // namespace tv
