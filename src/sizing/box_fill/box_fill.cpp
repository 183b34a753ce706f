// The device box fill and pull box arithmetic. Every intermediate result is
// kept as a 32-bit real, as the results are shown from.
#include "sizing/box_fill/box_fill.h"

namespace tv::box_fill {
namespace {

// A pull's largest conduit counts this many diameters more than its own.
constexpr float kLargestConduitExtra = 5.0f;

float Count(bool yes) { return yes ? 1.0f : 0.0f; }

}  // namespace

bool HasConductors(const ConductorQuantities& quantities) {
  float sum = 0;
  for (const float quantity : quantities) sum += quantity;
  return sum > 0;
}

bool IsYes(std::string_view answer) { return answer == "Y" || answer == "y"; }

DeviceBoxFill FillDeviceBox(const DeviceBoxRequest& request, const codes::Edition& edition) {
  DeviceBoxFill fill;
  // Walking from the smallest size up leaves the largest present one's allowance.
  for (int i = 0; i < kConductorSizeCount; ++i) {
    const float quantity = request.quantities[std::size_t(i)];
    if (quantity < 1) continue;
    const float allowance = edition.box_fill.allowances[std::size_t(i)];
    const float volume = quantity * allowance;
    fill.conductors += volume;
    fill.allowance = allowance;
  }
  const float a = fill.allowance;
  const float fittings =
      Count(request.hickeys) + Count(request.cable_clamps) + Count(request.fixture_studs);
  const float grounding = Count(request.grounding) + Count(request.isolated_ground);
  const float straps = request.straps * edition.box_fill.allowances_per_strap;
  const float k = straps + fittings + grounding;
  fill.straps = straps * a;
  fill.fittings = fittings * a;
  fill.grounding = grounding * a;
  fill.total = fill.conductors + k * a;
  return fill;
}

std::string_view StraightPullLength(int choice) {
  if (choice < 1 || choice > kTradeSizeCount) return {};
  return kTradeSizes[std::size_t(choice - 1)].straight_pull_length;
}

std::optional<float> AnglePullSize(const ConduitQuantities& quantities) {
  std::array<float, kTradeSizeCount> elements{};
  for (std::size_t i = 0; i < elements.size(); ++i) {
    elements[i] = quantities[i] * kTradeSizes[i].diameter;
  }
  int largest = -1;
  for (int i = kTradeSizeCount - 1; i >= 0; --i) {
    if (elements[std::size_t(i)] > 0) {
      largest = i;
      break;
    }
  }
  if (largest < 0) return std::nullopt;
  const float diameter = kTradeSizes[std::size_t(largest)].diameter;
  elements[std::size_t(largest)] += kLargestConduitExtra * diameter;
  float size = 0;
  for (const float element : elements) size += element;
  return size;
}

}  // namespace tv::box_fill
