// The motor calculator's lists: the functions and the code letters. The
// horsepowers are the motor sizing's (sizing/motor/motor_sizing.h), the
// figures behind them the edition's (codes/edition.h).
#pragma once

#include <array>
#include <string_view>

#include "sizing/motor/motor_sizing.h"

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

// The code letter list, in the order of the CodeGroup items 1 to 4.
inline constexpr std::array<std::string_view, 4> kCodeLetterTexts = {
    "No Code Letter", "Letter F to V ", "Letter B to E ", "Letter A      "};

}  // namespace tv::motor
