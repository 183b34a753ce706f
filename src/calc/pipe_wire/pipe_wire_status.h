// The status bands of the pipe and wire selector's results: with the
// hand-over to the cost comparator, and without it (no result to hand over).
#pragma once

#include <string_view>

namespace tv::pipe_wire {

inline constexpr std::string_view kResultStatus =
    "ESC for main menu     ENTER for another calculation    CTRL-END for costcomp";
inline constexpr std::string_view kNoHandOverStatus =
    "ESC for Main Menu              ENTER for Another Calculation";

}  // namespace tv::pipe_wire
