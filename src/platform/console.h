// The program's handle on the machine: the screen model and the backends that
// show it, read keys and make sounds.
#pragma once

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"

namespace tv {

class Console {
 public:
  Console(Display& display, Keyboard& keyboard, Speaker& speaker)
      : display_(display), keyboard_(keyboard), speaker_(speaker) {}

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Speaker& speaker() { return speaker_; }

  // Shows the screen as it stands, then blocks until a key press is there.
  KeyPress ReadKey() {
    display_.Present(screen_);
    return keyboard_.Read();
  }
  void Pause(int milliseconds) { display_.Pause(screen_, milliseconds); }
  // True when the user has typed ahead: a key press is there to be read.
  bool KeyWaiting() { return keyboard_.KeyWaiting(); }

 private:
  Screen screen_;
  Display& display_;
  Keyboard& keyboard_;
  Speaker& speaker_;
};

}  // namespace tv
