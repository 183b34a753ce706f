// The motor sizing's tables of the 2023 edition of the US electrical code
// (NEC 2023): the voltage list, the full-load currents, the protective device
// percentages and the standard device ratings. The conductor is sized from
// Table 310.16 (ampacity.h), which the pipe and wire sizing shares.
#pragma once

#include <array>
#include <string_view>

#include "codes/edition.h"

namespace tv::codes_2023 {

// The built-in voltages with the 200 and 208 V columns of Table 430.248
// between them, in the order of the voltage list.
inline constexpr std::array<std::string_view, 8> kVoltageTexts = {"110", "115", "120", "200",
                                                                  "208", "220", "230", "240"};
inline constexpr std::array<int, 8> kVoltages = {110, 115, 120, 200, 208, 220, 230, 240};

// NEC 2023 Table 430.248, Full-Load Currents in Amperes, Single-Phase
// Alternating-Current Motors, in the rows of the horsepower list. The table
// lets the 115 V column serve 110 to 120 V and the 230 V column 220 to 240 V.
inline constexpr std::array<codes::FullLoadRow, 12> kTable430_248 = {{
    {4.4f, 2.5f, 2.4f, 2.2f},  // 1/6 hp
    {5.8f, 3.3f, 3.2f, 2.9f},  // 1/4 hp
    {7.2f, 4.1f, 4.0f, 3.6f},  // 1/3 hp
    {9.8f, 5.6f, 5.4f, 4.9f},  // 1/2 hp
    {13.8f, 7.9f, 7.6f, 6.9f},  // 3/4 hp
    {16, 9.2f, 8.8f, 8.0f},  // 1 hp
    {20, 11.5f, 11.0f, 10},  // 1 1/2 hp
    {24, 13.8f, 13.2f, 12},  // 2 hp
    {34, 19.6f, 18.7f, 17},  // 3 hp
    {56, 32.2f, 30.8f, 28},  // 5 hp
    {80, 46.0f, 44.0f, 40},  // 7 1/2 hp
    {100, 57.5f, 55.0f, 50},  // 10 hp
}};

// The device menu's items in the words of Table 430.52(C)(1), in the order
// of the built-in menu: the time-delay fuse of the built-in table is the
// table's dual-element fuse.
inline constexpr std::array<std::string_view, 4> kDeviceTexts = {
    "Non Timedelay Fuse        ", "Dual Element Fuse         ", "Instantaneous Trip Breaker",
    "Inverse Time Cct. Breaker "};

// NEC 2023 Table 430.52(C)(1), the row of single-phase motors: the largest
// rating of the branch-circuit short-circuit and ground-fault device as a
// share of the full-load current (3 for 300 %), in the order of the device
// menu: non-time-delay fuse, dual-element (time-delay) fuse, instantaneous
// trip breaker, inverse time breaker. The table has no code letters.
inline constexpr std::array<float, 4> kTable430_52C1SinglePhase = {3, 1.75f, 8, 2.5f};

// NEC 2023 Table 240.6(A), Standard Ampere Ratings for Fuses and Inverse Time
// Circuit Breakers. Since 2023 it starts at 10 A for breakers as well.
inline constexpr std::array<int, 38> kTable240_6A = {
    10,  15,  20,  25,  30,  35,  40,  45,  50,   60,   70,   80,   90,   100,  110,  125,  150,  175,  200,
    225, 250, 300, 350, 400, 450, 500, 600, 700, 800, 1000, 1200, 1600, 2000, 2500, 3000, 4000, 5000, 6000};

}  // namespace tv::codes_2023
