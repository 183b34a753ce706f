// What a key press means to the screen reading it. The screens read keys in
// three ways, and this is the one place that knows them.
#pragma once

#include "platform/keyboard.h"

namespace tv {

enum class KeyMeaning {
  kEnter,
  kEsc,
  kBackspace,
  kSpace,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPgUp,
  kPgDn,
  kCtrlEnd,
  kOther,  // a character or extended key with no meaning of its own here
};

enum class KeyReading {
  // WaitKey and the light-bar menus take the last character of a key press,
  // so a letter stands in for the extended key with its code: "H" is Up,
  // "P" Down, "K" Left, "M" Right, "G" HOME, "O" END, "I" PGUP, "Q" PGDN and
  // "u" CTRL-END.
  kLastChar,
  // The pick list and the conduit grid tell extended keys and characters
  // apart: "H" is just a letter there.
  kExact,
  // The entry fields take the first character: every extended key is 0.
  kFirstChar,
};

KeyMeaning MeaningOf(const KeyPress& key, KeyReading reading);

}  // namespace tv
