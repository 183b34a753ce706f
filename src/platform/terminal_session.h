// The program's hold on a real terminal through curses: starts curses on
// standard input and output, shows the screen model, waits for keys without
// using the processor, follows resizes and job control, and gives the
// terminal back on every way out.
#pragma once

#include <termios.h>

#include <memory>
#include <optional>

#include "platform/keyboard.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_signals.h"

struct screen;  // curses' SCREEN

namespace tv {

class Screen;
class TerminalPainter;

class TerminalSession {
 public:
  // Throws std::runtime_error when curses cannot drive the terminal (no
  // description for TERM, or one without cursor addressing) or the terminal
  // is too small (the message is ready to print).
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  void Present(Screen& screen);
  void Pause(Screen& screen, int milliseconds);
  // Blocks until a key press arrives. Ctrl-L repaints the screen from the
  // model and is not passed on. An ending signal (SIGINT, SIGTERM, SIGHUP,
  // SIGQUIT, SIGUSR1, ...) ends the program from here: the terminal is
  // restored, then the same signal ends it with its default action.
  KeyPress ReadKey();
  // True when a key press has arrived and not been read, without waiting.
  // ReadKey returns that key press next.
  bool KeyWaiting();
  // Tones and the bell ring the terminal bell once at the next update, so a
  // tune of several tones is one bell and never holds up a key.
  void RequestBell() { bell_pending_ = true; }

  // Gives the terminal back as it was (cursor shown, colours reset). Safe to
  // call more than once.
  void Restore();
  // Restores, then leaves the model's last screen in the terminal: curses drew
  // on the alternate screen, which the restore has taken away, so the rows are
  // written again onto the normal screen.
  void Finish(const Screen& screen);

 private:
  void ServiceSignals();
  [[noreturn]] void EndBySignal(int sig);
  void Suspend();
  void Resume();
  void FollowTerminalSize();
  void AfterResize();
  void ShowTooSmall();

  termios shell_modes_{};
  bool have_shell_modes_ = false;
  SignalPipe signals_;
  struct screen* curses_ = nullptr;
  std::unique_ptr<TerminalPainter> painter_;
  KeyCodes keys_;
  std::optional<KeyPress> waiting_;  // taken from curses by KeyWaiting, not read yet
  Screen* model_ = nullptr;
  bool unicode_ = false;
  bool has_bell_ = false;
  bool too_small_ = false;
  bool bell_pending_ = false;
  bool active_ = false;
};

}  // namespace tv
