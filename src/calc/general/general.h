// The general calculator's arithmetic, apart from its screens: the energy cost
// of running a load and Ohm's law from two known values.
#pragma once

#include <optional>

namespace tv::general {

struct CostRequest {
  float watts = 0;
  float hours_per_day = 0;
  float days = 0;
  float price = 0;  // per kilowatt-hour
};

struct CostToOperate {
  float hours = 0;
  float kilowatts = 0;
  float energy = 0;  // kilowatt-hours
  float cost = 0;
};

// Nothing unless all four inputs are above 0.
std::optional<CostToOperate> ComputeCost(const CostRequest& request);

// A value is known when it is not 0; negative values count.
struct OhmsValues {
  float power = 0;       // watts
  float voltage = 0;     // volts
  float current = 0;     // amperes
  float resistance = 0;  // ohms
};

int KnownCount(const OhmsValues& values);

// The two unknown values from the first known pair in the order P and V, P
// and I, P and R, V and I, V and R, I and R; with fewer than two known the
// values come back as they are. Power and resistance of opposite signs have
// no real current: the current and voltage then stay 0. An answer beyond the
// range of a real is no answer either: the values come back as they are.
OhmsValues SolveOhmsLaw(const OhmsValues& known);

}  // namespace tv::general
