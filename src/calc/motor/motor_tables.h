// The motor calculator's lists: the functions, the horsepowers and the code
// letters. The figures behind them are the edition's (codes/edition.h).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tv::motor {

// The function list, in the order of its items 1 to 4.
inline constexpr std::array<std::string_view, 4> kFunctionTexts = {
    "  Motor Conductor Sizing", "  Fuse or Breaker Sizing", "  Overload Protection Sizing",
    "  Return to Main Menu"};
// Where the tables in force size motor feeders, the feeder comes before the
// way out.
inline constexpr std::array<std::string_view, 5> kFunctionTextsWithFeeder = {
    "  Motor Conductor Sizing", "  Fuse or Breaker Sizing", "  Overload Protection Sizing",
    "  Motor Feeder Sizing", "  Return to Main Menu"};

struct HorsepowerRow {
  std::string_view text;  // as the horsepower menu shows it
  float hp;
};

// The rows of the editions' full-load tables.
inline constexpr std::array<HorsepowerRow, 12> kHorsepowerTable = {{
    {" .17 (1/6)", .17f},
    {" .25 (1/4)", .25f},
    {" .33 (1/3)", .33f},
    {" .5  (1/2)", .5f},
    {" .75 (3/4)", .75f},
    {" 1  ", 1},
    {" 1.5", 1.5f},
    {" 2  ", 2},
    {" 3  ", 3},
    {" 5  ", 5},
    {" 7.5", 7.5f},
    {" 10 ", 10},
}};

// The horsepower menu's items.
inline constexpr std::array<std::string_view, 12> kHorsepowerTexts = [] {
  std::array<std::string_view, 12> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kHorsepowerTable[i].text;
  return texts;
}();

// The code letter list, in the order of the CodeGroup items 1 to 4.
inline constexpr std::array<std::string_view, 4> kCodeLetterTexts = {
    "No Code Letter", "Letter F to V ", "Letter B to E ", "Letter A      "};

}  // namespace tv::motor
