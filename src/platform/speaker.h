// Tones and the console bell. A clock tick is 1/18.2 second.
#pragma once

namespace tv {

inline constexpr double kTicksPerSecond = 18.2;

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Tone(int hertz, double ticks) = 0;
  virtual void Bell() = 0;
};

}  // namespace tv
