// The colour set-up's candidate pairs and the counter shown with each, apart
// from its screen so that the order can be checked on its own.
#pragma once

#include <array>
#include <string>

#include "platform/files.h"
#include "ui/app.h"

namespace tv::setup {

struct CandidatePair {
  int fg;
  int bg;
  friend constexpr bool operator==(const CandidatePair&, const CandidatePair&) = default;
};

// The pairs in the order the set-up offers them: for each foreground the
// backgrounds 0 to 6, the foreground's own number skipped in favour of the next
// one. That is why 6 alone is offered on 7, and why the first five foregrounds
// get one pair fewer than the rest.
inline constexpr std::array<CandidatePair, 106> kCandidatePairs = {{
    {0, 1},  {0, 2},  {0, 3},  {0, 4},  {0, 5},  {0, 6},
    {1, 0},  {1, 2},  {1, 3},  {1, 4},  {1, 5},  {1, 6},
    {2, 0},  {2, 1},  {2, 3},  {2, 4},  {2, 5},  {2, 6},
    {3, 0},  {3, 1},  {3, 2},  {3, 4},  {3, 5},  {3, 6},
    {4, 0},  {4, 1},  {4, 2},  {4, 3},  {4, 5},  {4, 6},
    {5, 0},  {5, 1},  {5, 2},  {5, 3},  {5, 4},  {5, 6},
    {6, 0},  {6, 1},  {6, 2},  {6, 3},  {6, 4},  {6, 5},  {6, 7},
    {7, 0},  {7, 1},  {7, 2},  {7, 3},  {7, 4},  {7, 5},  {7, 6},
    {8, 0},  {8, 1},  {8, 2},  {8, 3},  {8, 4},  {8, 5},  {8, 6},
    {9, 0},  {9, 1},  {9, 2},  {9, 3},  {9, 4},  {9, 5},  {9, 6},
    {10, 0}, {10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6},
    {11, 0}, {11, 1}, {11, 2}, {11, 3}, {11, 4}, {11, 5}, {11, 6},
    {12, 0}, {12, 1}, {12, 2}, {12, 3}, {12, 4}, {12, 5}, {12, 6},
    {13, 0}, {13, 1}, {13, 2}, {13, 3}, {13, 4}, {13, 5}, {13, 6},
    {14, 0}, {14, 1}, {14, 2}, {14, 3}, {14, 4}, {14, 5}, {14, 6},
    {15, 0}, {15, 1}, {15, 2}, {15, 3}, {15, 4}, {15, 5}, {15, 6},
}};

// "[ 1 of 106 ]" for position 1: the text on the window's bottom border.
std::string CounterText(int position);

// The settings file's line for a pair: "14,1" and CR LF.
std::string SettingsLine(int fg, int bg);

// Stores the pair in the settings file of the App's folder, replacing it
// whole; the code tables' line it holds (the App's stored settings) is kept.
// A save that succeeds becomes the App's stored settings.
WriteResult SaveColourPair(App& app, int fg, int bg);

}  // namespace tv::setup
