// The box calculator's arithmetic, apart from its screens: the minimum volume
// of a device box and the minimum size of a junction or pull box.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "codes/edition.h"
#include "sizing/box_fill/box_fill_tables.h"

namespace tv::box_fill {

using ConductorQuantities = std::array<float, kConductorSizeCount>;  // size 18 first

// True when the quantities typed add up to more than 0. A fraction counts
// here although it never makes its size present.
bool HasConductors(const ConductorQuantities& quantities);

// Only "Y" and "y" answer yes; anything else, the empty answer included, is no.
bool IsYes(std::string_view answer);

struct DeviceBoxRequest {
  ConductorQuantities quantities{};
  float straps = 0;
  bool hickeys = false;
  bool cable_clamps = false;
  bool fixture_studs = false;
  bool grounding = false;
  bool isolated_ground = false;
};

struct DeviceBoxFill {
  float allowance = 0;   // of the largest size present; 0 when none is
  float conductors = 0;  // all conductor volumes
  float straps = 0;
  float fittings = 0;    // hickeys, cable clamps and fixture studs
  float grounding = 0;   // grounding and isolated ground conductors
  float total = 0;       // the minimum capacity of the box
};

// Cubic inches for one calculation from the figures of `edition`. A size is
// present from a quantity of 1; with none present the straps, fittings and
// grounding take no allowance. A strap counts as many allowances as the
// edition says.
DeviceBoxFill FillDeviceBox(const DeviceBoxRequest& request, const codes::Edition& edition);

// The straight-pull minimum box length, in inches, for the largest conduit;
// `choice` counts the trade sizes from 1.
std::string_view StraightPullLength(int choice);

using ConduitQuantities = std::array<float, kTradeSizeCount>;  // 1/2 first

// The minimum box dimension of an angle or U pull for the conduits entering
// one side: the largest conduit counts six times its diameter, every other
// conduit its own diameter. Nothing when no trade size has a quantity above 0.
std::optional<float> AnglePullSize(const ConduitQuantities& quantities);

}  // namespace tv::box_fill
