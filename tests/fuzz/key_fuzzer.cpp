#include "fuzz/key_fuzzer.h"

#include <unistd.h>

#include <atomic>
#include <deque>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "cost/price_records.h"
#include "format/number_text.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "shell/main_menu.h"
#include "shell/startup.h"
#include "ui/app.h"

namespace tv::fuzz {

namespace {

// Thrown by the fuzzing keyboard when the run's keys are spent.
struct RunSpent {};

std::atomic<bool> non_finite_seen{false};
void NoteNonFinite(std::string_view) { non_finite_seen = true; }

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  std::size_t start = 0;
  while (start < s.size() && s[start] == ' ') ++start;
  return s.substr(start);
}

// The price files' record lengths; the last four bytes of a whole record are
// its price, everything else (a partial record at the end included) is text.
struct GuardedFile {
  std::string name;
  std::size_t record = 0;
  std::string bytes;
};

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

std::string UpperCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

class PriceFileGuard {
 public:
  explicit PriceFileGuard(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      if (!entry.is_regular_file()) continue;
      const std::string upper = UpperCase(entry.path().filename().string());
      for (const cost::PriceFileLayout* layout : cost::kPriceFiles)
        if (upper == UpperCase(std::string(layout->file_name)))
          files_.push_back({entry.path().string(), layout->record_length, ReadAll(entry.path())});
    }
  }

  // Length and text bytes never change; price bytes only with ENTER. The
  // bytes are compared after every ENTER and every 64th key, the length
  // after every key.
  std::string Check(bool last_key_was_enter) {
    const bool compare_bytes = last_key_was_enter || ++checks_ % 64 == 0;
    for (GuardedFile& f : files_) {
      std::error_code ec;
      const auto size = std::filesystem::file_size(f.name, ec);
      if (ec || size != f.bytes.size()) return f.name + " changed its length";
      if (!compare_bytes) continue;
      const std::string now = ReadAll(f.name);
      if (now == f.bytes) continue;
      if (now.size() != f.bytes.size()) return f.name + " changed its length";
      const std::size_t whole = now.size() / f.record * f.record;
      for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] == f.bytes[i]) continue;
        const bool price = i < whole && i % f.record >= f.record - 4;
        if (!price) return f.name + " changed a text byte at offset " + std::to_string(i);
        if (!last_key_was_enter) return f.name + " changed a price without ENTER";
      }
      f.bytes = now;
    }
    return "";
  }

 private:
  std::vector<GuardedFile> files_;
  long checks_ = 0;
};

bool MainMenuPainted(const Screen& s) {
  return s.RowText(2, 23, 34) == "  TARNVELD ELECTRICAL CALCULATOR  " && s.RowText(7, 32, 9) == "MAIN MENU";
}

// Key presses chosen with a bias toward answers a screen takes, so that deep
// screens are reached often, and every other kind of key now and then.
class KeyChooser {
 public:
  explicit KeyChooser(std::uint64_t seed) : rng_(seed) {}

  // `restless` after many keys on one screen: leaving keys come more often,
  // so that one deep screen does not take the whole run.
  KeyPress Next(const Screen& screen, bool restless) {
    if (!planned_.empty()) {
      const KeyPress key = planned_.front();
      planned_.pop_front();
      return key;
    }
    // The main menu: every item about as often, Quit seldom, so that the
    // first items do not take most of the run.
    if (MainMenuPainted(screen) && !screen.CursorVisible() && Roll() < 90) {
      // Quit is the last item.
      const int item =
          Roll() < 3 ? kMainMenuQuitItem : std::uniform_int_distribution<int>(1, kMainMenuQuitItem - 1)(rng_);
      for (int i = 1; i < item; ++i) planned_.push_back(KeyPress::Extended(key::kDown));
      planned_.push_back(KeyPress::Char(key::kEnter));
      return Next(screen, false);
    }
    // A result that offers CTRL-END (the cost comparator, the conduit
    // calculation) takes it often.
    if (!screen.CursorVisible() && screen.RowText(24, 2, 78).find("CTRL-END") != std::string::npos && Roll() < 30) {
      return KeyPress::Extended(key::kCtrlEnd);
    }
    if (restless && Roll() < 25) {
      static constexpr std::uint8_t kLeaving[] = {key::kEsc, key::kEsc, key::kEnter, key::kSpace};
      if (Roll() < 15) return KeyPress::Extended(key::kCtrlEnd);
      return KeyPress::Char(Pick(kLeaving));
    }
    const bool in_field = screen.CursorVisible();
    return in_field ? FieldKey(screen) : ScreenKey();
  }

 private:
  int Roll() { return std::uniform_int_distribution<int>(0, 99)(rng_); }
  template <std::size_t N>
  std::uint8_t Pick(const std::uint8_t (&from)[N]) {
    return from[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng_)];
  }
  KeyPress AnyExtended() {
    static constexpr std::uint8_t kScans[] = {72, 80, 75, 77, 71, 79, 73, 81, 117, 59, 60, 61, 62, 63, 64, 65,
                                              66, 67, 133, 134, 82, 83, 15, 115, 116, 141, 145, 119, 132, 118, 255};
    return KeyPress::Extended(Pick(kScans));
  }
  KeyPress AnyPrintable() {
    return KeyPress::Char(static_cast<std::uint8_t>(std::uniform_int_distribution<int>(32, 126)(rng_)));
  }

  // The cursor stands in a bracketed field, or in a grid cell (the conduit
  // selector's), which is left only by CTRL-END or ESC.
  static bool InBrackets(const Screen& screen) {
    for (int c = screen.Col() - 1; c >= 1; --c) {
      const std::uint8_t ch = screen.At(screen.Row(), c).ch;
      if (ch == '[') return true;
      if (ch == ']') return false;
    }
    return false;
  }

  // CTRL-END comes seldom, so that a calculation often lists ten or more
  // conductors and its list needs the pager.
  KeyPress GridKey() {
    const int r = std::uniform_int_distribution<int>(0, 999)(rng_);
    if (r < 470) return KeyPress::Char(static_cast<std::uint8_t>('0' + std::uniform_int_distribution<int>(0, 9)(rng_)));
    if (r < 700) return KeyPress::Char(key::kEnter);
    if (r < 900) {
      static constexpr std::uint8_t kMoves[] = {key::kUp, key::kDown, key::kLeft, key::kRight};
      return KeyPress::Extended(Pick(kMoves));
    }
    if (r < 915) return KeyPress::Extended(key::kCtrlEnd);
    if (r < 945) return KeyPress::Char(key::kBackspace);
    if (r < 970) return AnyExtended();
    if (r < 990) return AnyPrintable();
    return KeyPress::Char(key::kEsc);
  }

  KeyPress FieldKey(const Screen& screen) {
    if (!InBrackets(screen)) return GridKey();
    // A one-letter field: "[" just before the cursor and "]" just after it.
    const int row = screen.Row(), col = screen.Col();
    const bool letter_field = screen.At(row, col - 1).ch == '[' && screen.At(row, col + 1).ch == ']';
    const int r = Roll();
    if (letter_field && r < 60) {
      static constexpr std::uint8_t kLetters[] = {'Y', 'N', 'C', 'A', 'E', 'G', 'P', 'y', 'n', 'c', 'a', 'S', 'I'};
      return KeyPress::Char(Pick(kLetters));
    }
    if (r < 62) {
      static constexpr std::uint8_t kDigits[] = {'0', '1', '1', '2', '2', '3', '4', '5', '6', '8', '1', '2'};
      return KeyPress::Char(Pick(kDigits));
    }
    if (r < 66) return KeyPress::Char('.');
    if (r < 68) return KeyPress::Char('-');
    if (r < 88) return KeyPress::Char(key::kEnter);
    if (r < 92) return KeyPress::Char(key::kBackspace);
    if (r < 96) return AnyPrintable();
    if (r < 99) return AnyExtended();
    return KeyPress::Char(key::kEsc);
  }

  KeyPress ScreenKey() {
    const int r = Roll();
    if (r < 28) return KeyPress::Extended(key::kDown);
    if (r < 36) return KeyPress::Extended(key::kUp);
    if (r < 58) return KeyPress::Char(key::kEnter);
    if (r < 66) return KeyPress::Char(key::kSpace);
    if (r < 71) return KeyPress::Char(key::kEsc);
    if (r < 75) return KeyPress::Extended(key::kCtrlEnd);
    if (r < 77) {
      static constexpr std::uint8_t kStandIns[] = {'u', 'H', 'P', 'G', 'O'};
      return KeyPress::Char(Pick(kStandIns));
    }
    if (r < 83) {
      static constexpr std::uint8_t kPaging[] = {key::kPgDn, key::kPgUp, key::kHome, key::kEnd, key::kLeft, key::kRight};
      return KeyPress::Extended(Pick(kPaging));
    }
    if (r < 91) return AnyExtended();
    if (r < 96) {
      static constexpr std::uint8_t kDigits[] = {'1', '2', '3', '4', '5', '6'};
      return KeyPress::Char(Pick(kDigits));
    }
    return AnyPrintable();
  }

  std::mt19937_64 rng_;
  std::deque<KeyPress> planned_;
};

// What the user sees as "the screen": its title band, or the conduit grid's
// title on row 1, and the first words of the status band.
std::string ScreenName(const Screen& s, bool window_open) {
  std::string title = Trimmed(s.RowText(2, 2, 78));
  if (title.empty() || title.find_first_not_of("-=") == std::string::npos) title = Trimmed(s.RowText(1, 2, 78));
  std::string status = Trimmed(s.RowText(24, 2, 78)).substr(0, 32);
  std::string name = title.empty() ? "(no title)" : title;
  // Menus drawn over the main menu keep its title: name them by their own.
  for (int row = 5; row <= 9; ++row) {
    const std::string line = Trimmed(s.RowText(row, 2, 78));
    if (line.find("Setup Menu") != std::string::npos) name += " > Setup Menu";
    if (line.find("Select File To Modify") != std::string::npos) name += " > Select File To Modify";
  }
  if (!status.empty()) name += " | " + status;
  if (window_open) name += " [window]";
  return name;
}

class FuzzKeyboard final : public Keyboard {
 public:
  FuzzKeyboard(const KeyFuzzOptions& options, KeyFuzzReport& report, std::atomic<long>& heartbeat,
               PriceFileGuard& guard)
      : options_(options), report_(report), heartbeat_(heartbeat), guard_(guard), chooser_(options.seed) {}

  void Attach(App& app) { app_ = &app; }

  KeyPress Read() override {
    Check();
    if (report_.keys >= options_.keys || report_.findings.size() >= 5) throw RunSpent{};
    const KeyPress key = chooser_.Next(app_->screen(), keys_on_screen_ > 400);
    last_was_enter_ = key == KeyPress::Char(key::kEnter);
    ++report_.keys;
    heartbeat_.store(report_.keys);
    return key;
  }

 private:
  void Find(const std::string& what) {
    report_.findings.push_back("after key " + std::to_string(report_.keys) + " (seed " + std::to_string(options_.seed) +
                               "): " + what + "\n" + app_->screen().ToString());
  }

  void Check() {
    Screen& s = app_->screen();
    const std::string name = ScreenName(s, !app_->windows.empty());
    ++report_.screens[name];
    // How long the user has stayed on one calculator's screens, whatever
    // its fields and results.
    const std::string title = name.substr(0, name.find(" |"));
    keys_on_screen_ = title == last_screen_ ? keys_on_screen_ + 1 : 0;
    last_screen_ = title;
    if (s.OffScreenRequests() != off_screen_seen_) {
      off_screen_seen_ = s.OffScreenRequests();
      Find("a write or cursor place outside 25 x 80 on " + name);
    }
    if (MainMenuPainted(s) && !app_->windows.empty()) Find("the main menu is painted with a window still open");
    const Colours pair = app_->pair;
    if (pair.fg < 0 || pair.fg > 15 || pair.bg < 0 || pair.bg > 7) Find("the colour pair left its range");
    if (non_finite_seen.exchange(false)) Find("a non-finite value reached the number text or a mask on " + name);
    if (const std::string broken = guard_.Check(last_was_enter_); !broken.empty()) Find(broken);
  }

  const KeyFuzzOptions& options_;
  KeyFuzzReport& report_;
  std::atomic<long>& heartbeat_;
  PriceFileGuard& guard_;
  KeyChooser chooser_;
  App* app_ = nullptr;
  long off_screen_seen_ = 0;
  std::string last_screen_;
  long keys_on_screen_ = 0;
  bool last_was_enter_ = false;
};

// Fails the whole run when the program stops asking for keys: a hang.
class Watchdog {
 public:
  Watchdog(std::atomic<long>& heartbeat, int seconds, std::uint64_t seed)
      : thread_([this, &heartbeat, seconds, seed] {
          long last = -1;
          auto since = std::chrono::steady_clock::now();
          while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const long now = heartbeat.load();
            if (now != last) {
              last = now;
              since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(seconds)) {
              std::fprintf(stderr, "key fuzzer: no key asked for in %d s after key %ld (seed %llu): a hang\n", seconds,
                           now, static_cast<unsigned long long>(seed));
              std::abort();
            }
          }
        }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace

KeyFuzzReport RunKeyFuzz(const KeyFuzzOptions& options) {
  KeyFuzzReport report;
  PriceFileGuard guard(options.folder);
  std::atomic<long> heartbeat{0};
  Watchdog watchdog(heartbeat, options.watchdog_seconds, options.seed);
  SetNonFiniteObserver(NoteNonFinite);

  FuzzKeyboard keyboard(options, report, heartbeat, guard);
  CountingDisplay display;
  RecordingSpeaker speaker;
  for (;;) {
    // Every run starts as the program does; Quit ends one and the next begins.
    Console console(display, keyboard, speaker, options.folder);
    App app(console);
    keyboard.Attach(app);
    ++report.program_runs;
    try {
      RunTarnveld(app);
    } catch (const RunSpent&) {
      break;
    } catch (const std::exception& e) {
      report.findings.push_back(std::string("the program stopped: ") + e.what() + "\n" + app.screen().ToString());
      break;
    }
    speaker.tones.clear();
  }
  SetNonFiniteObserver(nullptr);
  return report;
}

}  // namespace tv::fuzz
