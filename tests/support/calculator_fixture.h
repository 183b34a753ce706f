// A calculator's screen test: keys scripted in a chain, then the calculator
// run from its own menu until it returns or the keys run out.
#pragma once

#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "support/app_fixture.h"

namespace tv::testing {

// `Self` is the fixture deriving from this, so that the chained helpers
// return it with its own helpers; `Entry` the calculator's entry function.
template <typename Self, void (*Entry)(App&)>
class CalculatorScreenTest : public AppTest {
 public:  // the key helpers chain, so they are called on the returned fixture
  Self& Down(int times = 1) {
    for (int i = 0; i < times; ++i) keys().Extended(key::kDown);
    return static_cast<Self&>(*this);
  }
  Self& Type(std::string_view text) {
    keys().Type(text);
    return static_cast<Self&>(*this);
  }
  // Runs the calculator on the keys typed so far (every run starts afresh)
  // and tells whether it returned by itself.
  bool Run() {
    return RunsToReturn([&] { Entry(app); });
  }

  // What stands from (row, col) over `width` cells, blanks around it removed.
  std::string Trimmed(int row, int col, int width) {
    std::string text = Text(row, col, width);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
  }
};

}  // namespace tv::testing
