// The program's handle on the machine: the screen model and the backends that
// show it, read keys and make sounds.
#pragma once

#include <string>
#include <utility>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/speaker.h"

namespace tv {

// Where Ctrl-P adds the screen, in the program's folder.
inline constexpr const char* kScreensFile = "tarnveld-screens.txt";

class Console {
 public:
  // `folder` holds the program's files: the settings, the price files and
  // the screens file.
  Console(Display& display, Keyboard& keyboard, Speaker& speaker, std::string folder)
      : display_(display), keyboard_(keyboard), speaker_(speaker), folder_(std::move(folder)) {}

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Speaker& speaker() { return speaker_; }
  const std::string& folder() const { return folder_; }

  // Shows the screen as it stands, then blocks until a key press is there.
  // Ctrl-P is answered here, for every screen alike, and the wait goes on:
  // the screen is added to the screens file and stays as it is.
  KeyPress ReadKey() {
    for (;;) {
      display_.Present(screen_);
      const KeyPress key = keyboard_.Read();
      if (key != KeyPress::Char(key::kCtrlP)) return key;
      SaveScreen();
    }
  }
  void Pause(int milliseconds) { display_.Pause(screen_, milliseconds); }
  // True when the user has typed ahead: a key press is there to be read.
  bool KeyWaiting() { return keyboard_.KeyWaiting(); }

 private:
  // A short high tone when the screen was added, the bell when it could not
  // be (the file left as it was).
  void SaveScreen();

  Screen screen_;
  Display& display_;
  Keyboard& keyboard_;
  Speaker& speaker_;
  std::string folder_;
};

}  // namespace tv
