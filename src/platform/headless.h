// The headless backend: keys come from a script, tones are recorded, and the
// screen model is inspected directly. Every unit and screen test runs on it.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace tv {

// Thrown by the scripted keyboard when a test's keys run out, so a screen
// that waits for more keys than the test gave ends the test instead of hanging.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the scripted keys ran out") {}
};

class ScriptedKeyboard final : public Keyboard {
 public:
  KeyPress Read() override;
  // Every key still in the script counts as typed ahead.
  bool KeyWaiting() override { return !keys_.empty(); }
  void Push(KeyPress key) { keys_.push_back(key); }
  bool Empty() const { return keys_.empty(); }
  std::size_t Remaining() const { return keys_.size(); }

 private:
  std::deque<KeyPress> keys_;
};

struct RecordedTone {
  int hertz;   // 0 for the console bell
  double ticks;
  friend bool operator==(const RecordedTone&, const RecordedTone&) = default;
};

class RecordingSpeaker final : public Speaker {
 public:
  void Tone(int hertz, double ticks) override { tones.push_back({hertz, ticks}); }
  void Bell() override { tones.push_back({0, 0}); }
  std::vector<RecordedTone> tones;
};

class CountingDisplay final : public Display {
 public:
  void Present(Screen& screen) override {
    ++presents;
    screen.MarkClean();
  }
  void Pause(Screen& screen, int milliseconds) override {
    Present(screen);
    paused_ms += milliseconds;
  }
  int presents = 0;
  int paused_ms = 0;
};

// A console wired to the three headless parts, with helpers for scripting keys.
class HeadlessConsole {
 public:
  // `folder` holds the program's files, as on a real console.
  explicit HeadlessConsole(std::string folder) : console_(display_, keyboard_, speaker_, std::move(folder)) {}

  Console& console() { return console_; }
  Screen& screen() { return console_.screen(); }
  ScriptedKeyboard& keyboard() { return keyboard_; }
  RecordingSpeaker& speaker() { return speaker_; }
  CountingDisplay& display() { return display_; }

  // Each character of `text` as one key press ('\r' is ENTER, '\x1b' ESC,
  // '\b' BACKSPACE).
  HeadlessConsole& Type(std::string_view text);
  HeadlessConsole& Press(std::uint8_t ch) { keyboard_.Push(KeyPress::Char(ch)); return *this; }
  HeadlessConsole& Extended(std::uint8_t scan) { keyboard_.Push(KeyPress::Extended(scan)); return *this; }
  HeadlessConsole& Enter() { return Press(13); }
  HeadlessConsole& Esc() { return Press(27); }

 private:
  CountingDisplay display_;
  ScriptedKeyboard keyboard_;
  RecordingSpeaker speaker_;
  Console console_;
};

}  // namespace tv
