// Cost to operate and Ohm's law. Every intermediate result is kept as a
// 32-bit real, in the order the results are derived.
#include "calc/general/general.h"

#include <cmath>

namespace tv::general {
namespace {

constexpr float kWattsPerKilowatt = 1000.0f;

bool Known(float value) { return value != 0; }

bool AllFinite(const OhmsValues& v) {
  return std::isfinite(v.power) && std::isfinite(v.voltage) && std::isfinite(v.current) &&
         std::isfinite(v.resistance);
}

}  // namespace

std::optional<CostToOperate> ComputeCost(const CostRequest& request) {
  if (!(request.watts > 0 && request.hours_per_day > 0 && request.days > 0 && request.price > 0)) {
    return std::nullopt;
  }
  CostToOperate result;
  result.hours = request.hours_per_day * request.days;
  result.kilowatts = request.watts / kWattsPerKilowatt;
  result.energy = result.kilowatts * result.hours;
  result.cost = result.energy * request.price;
  return result;
}

int KnownCount(const OhmsValues& values) {
  return int(Known(values.power)) + int(Known(values.voltage)) + int(Known(values.current)) +
         int(Known(values.resistance));
}

OhmsValues SolveOhmsLaw(const OhmsValues& known) {
  OhmsValues v = known;
  const bool p = Known(v.power), e = Known(v.voltage), i = Known(v.current), r = Known(v.resistance);
  // Every divisor is a known value, so not 0, except the current derived from
  // P and V, which only a power far below the voltage could round to 0.
  if (p && e) {
    v.current = v.power / v.voltage;
    if (v.current != 0) v.resistance = v.voltage / v.current;
  } else if (p && i) {
    v.voltage = v.power / v.current;
    v.resistance = v.voltage / v.current;
  } else if (p && r) {
    const float squared = v.power / v.resistance;
    if (squared >= 0) {
      v.current = std::sqrt(squared);
      v.voltage = v.current * v.resistance;
    }
  } else if (e && i) {
    v.resistance = v.voltage / v.current;
    v.power = v.voltage * v.current;
  } else if (e && r) {
    v.current = v.voltage / v.resistance;
    v.power = v.voltage * v.current;
  } else if (i && r) {
    v.voltage = v.current * v.resistance;
    v.power = v.voltage * v.current;
  }
  // A product beyond the range of a real is no answer either.
  if (!AllFinite(v)) return known;
  return v;
}

}  // namespace tv::general
