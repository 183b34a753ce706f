// The motor calculator's built-in tables: the nameplate choices, full-load
// currents, power factor multipliers, protective device multipliers, standard
// device ratings and the copper ampacity steps.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tv::motor {

// The function list, in the order of its items 1 to 4.
inline constexpr std::array<std::string_view, 4> kFunctionTexts = {
    "  Motor Conductor Sizing", "  Fuse or Breaker Sizing", "  Overload Protection Sizing",
    "  Return to Main Menu"};

inline constexpr std::array<std::string_view, 6> kVoltageTexts = {"110", "115", "120",
                                                                  "220", "230", "240"};
inline constexpr std::array<int, 6> kVoltages = {110, 115, 120, 220, 230, 240};

struct HorsepowerRow {
  std::string_view text;  // as the horsepower menu shows it
  float hp;
  float flc;  // full-load amperes at 110 to 120 V; half of it at 220 to 240 V
};

inline constexpr std::array<HorsepowerRow, 12> kHorsepowerTable = {{
    {" .17 (1/6)", .17f, 4.4f},
    {" .25 (1/4)", .25f, 5.8f},
    {" .33 (1/3)", .33f, 7.2f},
    {" .5  (1/2)", .5f, 9.8f},
    {" .75 (3/4)", .75f, 13.8f},
    {" 1  ", 1, 16},
    {" 1.5", 1.5f, 20},
    {" 2  ", 2, 24},
    {" 3  ", 3, 34},
    {" 5  ", 5, 56},
    {" 7.5", 7.5f, 80},
    {" 10 ", 10, 100},
}};

// The horsepower menu's items.
inline constexpr std::array<std::string_view, 12> kHorsepowerTexts = [] {
  std::array<std::string_view, 12> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kHorsepowerTable[i].text;
  return texts;
}();

// The code letter list, in the order of its items 1 to 4.
enum class CodeGroup { kNoLetter = 1, kFtoV = 2, kBtoE = 3, kA = 4 };
inline constexpr std::array<std::string_view, 4> kCodeLetterTexts = {
    "No Code Letter", "Letter F to V ", "Letter B to E ", "Letter A      "};

struct PowerFactorRow {
  int percent;
  float multiplier;
};

// An empty field reads as 0 and counts as a power factor of 100.
inline constexpr std::array<PowerFactorRow, 7> kPowerFactorTable = {{
    {0, 1},
    {100, 1},
    {95, 1.05f},
    {90, 1.11f},
    {85, 1.18f},
    {80, 1.25f},
    {75, 1.33f},
}};

// The device menu, in the order of its items 1 to 4.
enum class DeviceType { kNonTimeDelayFuse = 1, kTimeDelayFuse = 2, kInstantTripBreaker = 3,
                        kInverseTimeBreaker = 4 };

struct DeviceRow {
  std::string_view text;  // as the device menu shows it
  // Share of the full-load current (1 = 100 %): without a code letter or
  // with F to V, with B to E, with A.
  float no_letter_f_to_v, b_to_e, a;
};

inline constexpr std::array<DeviceRow, 4> kDeviceTable = {{
    {"Non Timedelay Fuse        ", 3, 2.5f, 1.5f},
    {"Time Delay Fuse           ", 1.75f, 1.75f, 1.5f},
    {"Instantaneous Trip Breaker", 7, 7, 7},
    {"Inverse Time Cct. Breaker ", 2.5f, 2, 1.5f},
}};

// The device menu's items.
inline constexpr std::array<std::string_view, 4> kDeviceTexts = [] {
  std::array<std::string_view, 4> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kDeviceTable[i].text;
  return texts;
}();

inline constexpr std::array<int, 32> kStandardRatings = {
    15,  20,  25,  30,  35,  40,  45,  50,  60,  70,   80,   90,   100,  110,  125,  150,
    175, 200, 225, 250, 300, 350, 400, 450, 500, 600, 700, 800, 1000, 1200, 1600, 2000};

// A fuse for a current this small or smaller is sized at this rating.
inline constexpr int kSmallestFuse = 10;

struct AmpacityStep {
  std::string_view size;
  float thw, thhn;  // copper, amperes
};

inline constexpr std::array<AmpacityStep, 16> kAmpacitySteps = {{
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

inline constexpr std::string_view kOutOfThwRange = "Out of THW Range";
inline constexpr std::string_view kOutOfThhnRange = "Out of THHN Range";

}  // namespace tv::motor
