#include "platform/headless.h"

namespace tv {

KeyPress ScriptedKeyboard::Read() {
  if (keys_.empty()) throw ScriptExhausted();
  KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

HeadlessConsole& HeadlessConsole::Type(std::string_view text) {
  for (char c : text) keyboard_.Push(KeyPress::Char(static_cast<std::uint8_t>(c)));
  return *this;
}

}  // namespace tv
