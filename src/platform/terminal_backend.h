// The terminal session seen through the program's Display, Keyboard and
// Speaker interfaces, to be wired into a Console.
#pragma once

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/terminal_session.h"

namespace tv {

class TerminalDisplay final : public Display {
 public:
  explicit TerminalDisplay(TerminalSession& session) : session_(session) {}
  void Present(Screen& screen) override { session_.Present(screen); }
  void Pause(Screen& screen, int milliseconds) override { session_.Pause(screen, milliseconds); }

 private:
  TerminalSession& session_;
};

class TerminalKeyboard final : public Keyboard {
 public:
  explicit TerminalKeyboard(TerminalSession& session) : session_(session) {}
  KeyPress Read() override { return session_.ReadKey(); }
  bool KeyWaiting() override { return session_.KeyWaiting(); }

 private:
  TerminalSession& session_;
};

// A terminal has no tone generator: every tone and the console bell become
// the terminal bell.
class TerminalSpeaker final : public Speaker {
 public:
  explicit TerminalSpeaker(TerminalSession& session) : session_(session) {}
  void Tone(int, double) override { session_.RequestBell(); }
  void Bell() override { session_.RequestBell(); }

 private:
  TerminalSession& session_;
};

}  // namespace tv
