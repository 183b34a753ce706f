#include "ui/keys.h"

namespace tv {

namespace {

KeyMeaning OfCharacter(std::uint8_t c) {
  switch (c) {
    case key::kEnter: return KeyMeaning::kEnter;
    case key::kEsc: return KeyMeaning::kEsc;
    case key::kBackspace: return KeyMeaning::kBackspace;
    case key::kSpace: return KeyMeaning::kSpace;
    default: return KeyMeaning::kOther;
  }
}

KeyMeaning OfScanCode(std::uint8_t scan) {
  switch (scan) {
    case key::kUp: return KeyMeaning::kUp;
    case key::kDown: return KeyMeaning::kDown;
    case key::kLeft: return KeyMeaning::kLeft;
    case key::kRight: return KeyMeaning::kRight;
    case key::kHome: return KeyMeaning::kHome;
    case key::kEnd: return KeyMeaning::kEnd;
    case key::kPgUp: return KeyMeaning::kPgUp;
    case key::kPgDn: return KeyMeaning::kPgDn;
    case key::kCtrlEnd: return KeyMeaning::kCtrlEnd;
    default: return KeyMeaning::kOther;
  }
}

}  // namespace

KeyMeaning MeaningOf(const KeyPress& key, KeyReading reading) {
  switch (reading) {
    case KeyReading::kLastChar: {
      const KeyMeaning as_char = OfCharacter(key.Last());
      return as_char != KeyMeaning::kOther ? as_char : OfScanCode(key.Last());
    }
    case KeyReading::kExact: return key.IsExtended() ? OfScanCode(key.Last()) : OfCharacter(key.First());
    case KeyReading::kFirstChar: return OfCharacter(key.First());
  }
  return KeyMeaning::kOther;
}

}  // namespace tv
