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
// The figures agree cell by cell with the public transcriptions of
// AndrewTing89/CEC-Lang (data/NEC_2023/nec_tables_unified.json) and
// urdans/edtools (src/eecalcs/loads/MotorProperties.java.txt).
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
// trip breaker, inverse time breaker. The table has no code letters. The
// same shares in AndrewTing89/CEC-Lang's transcription of the 2023 table.
inline constexpr std::array<float, 4> kTable430_52C1SinglePhase = {3, 1.75f, 8, 2.5f};

// NEC 2023 Table 430.52(C)(1), the row of AC polyphase motors other than
// wound-rotor (squirrel cage, other than design B energy-efficient): the
// same shares as single-phase motors, in the order of the device menu.
inline constexpr std::array<float, 4> kTable430_52C1Polyphase = {3, 1.75f, 8, 2.5f};

// The voltage columns of Table 430.250, in the order of the three-phase
// voltage list (the 2300 V column is not sized).
inline constexpr std::array<std::string_view, 6> kThreePhaseVoltageTexts = {"115", "200", "208",
                                                                            "230", "460", "575"};
inline constexpr std::array<int, 6> kThreePhaseVoltages = {115, 200, 208, 230, 460, 575};

// NEC 2023 Table 430.250, Full-Load Current, Three-Phase Alternating-Current
// Motors, induction type squirrel cage and wound rotor, in amperes; 0 where
// the column lists none (115 V above 2 hp, 200 to 230 V above 200 hp).
// Values from two public transcriptions that agree in every cell:
// AndrewTing89/CEC-Lang data/NEC_2023/nec_tables_unified.json ("Table
// 430.250") and urdans/edtools src/eecalcs/loads/MotorProperties.java.txt
// (its 2020 table, the same figures).
inline constexpr std::array<codes::ThreePhaseRow, 27> kTable430_250 = {{
    // text         hp       115    200    208    230    460    575 V
    {" .5  (1/2)", .5f, {4.4f, 2.5f, 2.4f, 2.2f, 1.1f, .9f}},
    {" .75 (3/4)", .75f, {6.4f, 3.7f, 3.5f, 3.2f, 1.6f, 1.3f}},
    {" 1  ", 1, {8.4f, 4.8f, 4.6f, 4.2f, 2.1f, 1.7f}},
    {" 1.5", 1.5f, {12, 6.9f, 6.6f, 6, 3, 2.4f}},
    {" 2  ", 2, {13.6f, 7.8f, 7.5f, 6.8f, 3.4f, 2.7f}},
    {" 3  ", 3, {0, 11, 10.6f, 9.6f, 4.8f, 3.9f}},
    {" 5  ", 5, {0, 17.5f, 16.7f, 15.2f, 7.6f, 6.1f}},
    {" 7.5", 7.5f, {0, 25.3f, 24.2f, 22, 11, 9}},
    {" 10 ", 10, {0, 32.2f, 30.8f, 28, 14, 11}},
    {" 15 ", 15, {0, 48.3f, 46.2f, 42, 21, 17}},
    {" 20 ", 20, {0, 62.1f, 59.4f, 54, 27, 22}},
    {" 25 ", 25, {0, 78.2f, 74.8f, 68, 34, 27}},
    {" 30 ", 30, {0, 92, 88, 80, 40, 32}},
    {" 40 ", 40, {0, 120, 114, 104, 52, 41}},
    {" 50 ", 50, {0, 150, 143, 130, 65, 52}},
    {" 60 ", 60, {0, 177, 169, 154, 77, 62}},
    {" 75 ", 75, {0, 221, 211, 192, 96, 77}},
    {" 100", 100, {0, 285, 273, 248, 124, 99}},
    {" 125", 125, {0, 359, 343, 312, 156, 125}},
    {" 150", 150, {0, 414, 396, 360, 180, 144}},
    {" 200", 200, {0, 552, 528, 480, 240, 192}},
    {" 250", 250, {0, 0, 0, 0, 302, 242}},
    {" 300", 300, {0, 0, 0, 0, 361, 289}},
    {" 350", 350, {0, 0, 0, 0, 414, 336}},
    {" 400", 400, {0, 0, 0, 0, 477, 382}},
    {" 450", 450, {0, 0, 0, 0, 515, 412}},
    {" 500", 500, {0, 0, 0, 0, 590, 472}},
}};

// NEC 2023 Table 240.6(A), Standard Ampere Ratings for Fuses and Inverse Time
// Circuit Breakers. Since 2023 it starts at 10 A for breakers as well.
inline constexpr std::array<int, 38> kTable240_6A = {
    10,  15,  20,  25,  30,  35,  40,  45,  50,   60,   70,   80,   90,   100,  110,  125,  150,  175,  200,
    225, 250, 300, 350, 400, 450, 500, 600, 700, 800, 1000, 1200, 1600, 2000, 2500, 3000, 4000, 5000, 6000};

}  // namespace tv::codes_2023
