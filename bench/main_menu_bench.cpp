// Key press cost in the main menu: the time from a key to the painted model
// on the headless backend, and the bytes the terminal backend sends for one
// bar move compared with painting the whole screen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/screen.h"
#include "platform/terminal_painter.h"
#include "shell/startup.h"
#include "terminal/curses_fixture.h"
#include "ui/app.h"

namespace tv {
namespace {

constexpr int kKeysPerRun = 1000;

// The whole program from start-up, driven by Down keys until they run out;
// each key moves the bar and repaints the ten item lines.
void BM_MainMenuKeyToModel(benchmark::State& state) {
  std::int64_t keys = 0;
  for (auto _ : state) {
    HeadlessConsole head(kCurrentFolder);
    for (int i = 0; i < kKeysPerRun; ++i) head.Extended(key::kDown);
    App app(head.console());
    try {
      RunTarnveld(app);
    } catch (const ScriptExhausted&) {
    }
    benchmark::DoNotOptimize(head.screen().At(9, 20));
    keys += kKeysPerRun;
  }
  state.counters["per_key"] = benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate |
                                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_MainMenuKeyToModel)->Unit(benchmark::kMillisecond);

// Shows every update through the terminal painter into a curses screen that
// writes to a file, and records how many bytes each update sent.
class MeasuringDisplay final : public Display {
 public:
  MeasuringDisplay(testing::CursesScreen& term, TerminalPainter& painter) : term_(term), painter_(painter) {}
  void Present(Screen& screen) override {
    painter_.Paint(screen);
    bytes.push_back(term_.TakeOutput().size());
  }
  void Pause(Screen& screen, int) override { Present(screen); }
  std::vector<std::size_t> bytes;

 private:
  testing::CursesScreen& term_;
  TerminalPainter& painter_;
};

void BM_TerminalBytesPerBarMove(benchmark::State& state) {
  // The nine moves from the first item to the last.
  constexpr int kMoves = 9;
  double first_paint = 0, repaint = 0, per_move = 0;
  for (auto _ : state) {
    testing::CursesScreen term("xterm-256color");
    if (!term.ok()) {
      state.SkipWithError("no xterm-256color terminal description");
      return;
    }
    TerminalPainter painter(true, term.output_fd());
    MeasuringDisplay display(term, painter);
    ScriptedKeyboard keyboard;
    RecordingSpeaker speaker;
    for (int i = 0; i < kMoves; ++i) keyboard.Push(KeyPress::Extended(key::kDown));
    Console console(display, keyboard, speaker, kCurrentFolder);
    App app(console);
    try {
      RunTarnveld(app);
    } catch (const ScriptExhausted&) {
    }
    // The first update paints the menu on a blank terminal; each later one
    // shows one bar move (the last one the move after the final key).
    first_paint = static_cast<double>(display.bytes.front());
    std::size_t moves = 0;
    for (std::size_t i = 1; i < display.bytes.size(); ++i) moves += display.bytes[i];
    per_move = static_cast<double>(moves) / static_cast<double>(display.bytes.size() - 1);
    painter.Repaint(console.screen());
    repaint = static_cast<double>(term.TakeOutput().size());
  }
  state.counters["bytes_first_paint"] = first_paint;
  state.counters["bytes_full_repaint"] = repaint;
  state.counters["bytes_per_bar_move"] = per_move;
  state.counters["move_to_repaint_ratio"] = per_move / repaint;
}
BENCHMARK(BM_TerminalBytesPerBarMove)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv

BENCHMARK_MAIN();
