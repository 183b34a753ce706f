// The motor calculator's screen tests: the calculator starts on the main
// menu's full-screen frame, and its lists are answered by their items.
#pragma once

#include <initializer_list>

#include "platform/keyboard.h"
#include "support/app_fixture.h"
#include "ui/screen_primitives.h"

namespace tv::testing {

class MotorScreenTest : public AppTest {
 protected:
  MotorScreenTest() { PaintFullScreen(app, "  TARNVELD ELECTRICAL CALCULATOR  "); }

  // Marks the function items (ascending) with SPACE and presses ENTER on the
  // last one marked.
  void Mark(std::initializer_list<int> items) {
    int at = 1;
    for (int item : items) {
      for (; at < item; ++at) keys().Extended(key::kDown);
      keys().Press(' ');
    }
    keys().Enter();
  }
  // Moves a list's or menu's bar down from item 1 to `item` and presses ENTER.
  void Choose(int item) {
    for (int i = 1; i < item; ++i) keys().Extended(key::kDown);
    keys().Enter();
  }
};

}  // namespace tv::testing
