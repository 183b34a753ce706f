// The built-in tables of the motor sizing: the voltage list, the full-load
// currents, the power factor multipliers, the protective device multipliers
// by code letter, the standard device ratings and the copper ampacity steps.
#pragma once

#include <array>
#include <string_view>

#include "codes/edition.h"

namespace tv::codes_builtin {

inline constexpr std::array<std::string_view, 6> kVoltageTexts = {"110", "115", "120",
                                                                  "220", "230", "240"};
inline constexpr std::array<int, 6> kVoltages = {110, 115, 120, 220, 230, 240};

// Full-load amperes of the horsepower list's rows at 110 to 120 V; half of
// it at 220 to 240 V. The built-in voltages have no 200 or 208 V column.
constexpr codes::FullLoadRow FullLoadAt115(float flc) { return {flc, 0, 0, flc / 2}; }
inline constexpr std::array<codes::FullLoadRow, 12> kFullLoad = {{
    FullLoadAt115(4.4f),  // 1/6
    FullLoadAt115(5.8f),  // 1/4
    FullLoadAt115(7.2f),  // 1/3
    FullLoadAt115(9.8f),  // 1/2
    FullLoadAt115(13.8f), // 3/4
    FullLoadAt115(16),    // 1
    FullLoadAt115(20),    // 1 1/2
    FullLoadAt115(24),    // 2
    FullLoadAt115(34),    // 3
    FullLoadAt115(56),    // 5
    FullLoadAt115(80),    // 7 1/2
    FullLoadAt115(100),   // 10
}};

inline constexpr std::array<std::string_view, 4> kDeviceTexts = {
    "Non Timedelay Fuse        ", "Time Delay Fuse           ", "Instantaneous Trip Breaker",
    "Inverse Time Cct. Breaker "};

// Without a code letter or with F to V, with B to E, with A.
inline constexpr std::array<codes::DeviceMultipliers, 4> kDevices = {{
    {3, 2.5f, 1.5f},
    {1.75f, 1.75f, 1.5f},
    {7, 7, 7},
    {2.5f, 2, 1.5f},
}};

// An empty field reads as 0 and counts as a power factor of 100.
inline constexpr std::array<codes::PowerFactorRow, 7> kPowerFactors = {{
    {0, 1},
    {100, 1},
    {95, 1.05f},
    {90, 1.11f},
    {85, 1.18f},
    {80, 1.25f},
    {75, 1.33f},
}};

inline constexpr std::array<int, 32> kStandardRatings = {
    15,  20,  25,  30,  35,  40,  45,  50,  60,  70,   80,   90,   100,  110,  125,  150,
    175, 200, 225, 250, 300, 350, 400, 450, 500, 600, 700, 800, 1000, 1200, 1600, 2000};

// A fuse for a current this small or smaller is sized at this rating.
inline constexpr int kSmallestFuse = 10;

inline constexpr std::array<codes::MotorConductorStep, 16> kAmpacitySteps = {{
    {"14", 20, 25},
    {"12", 25, 30},
    {"10", 35, 40},
    {"8", 50, 55},
    {"6", 65, 75},
    {"4", 85, 95},
    {"3", 100, 110},
    {"2", 115, 130},
    {"1", 130, 150},
    {"1/0", 150, 170},
    {"2/0", 175, 195},
    {"3/0", 200, 225},
    {"4/0", 230, 260},
    {"250 mcm", 255, 290},
    {"300 mcm", 285, 320},
    {"350 mcm", 310, 350},
}};

}  // namespace tv::codes_builtin
