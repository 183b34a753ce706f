// Tones and the console bell. A clock tick is 1/18.2 second.
#pragma once

namespace tv {

inline constexpr double kTicksPerSecond = 18.2;

// The pitches of the tones heard in more than one place: the high tone
// answers a full entry field, a refused box size and a saved screen, and
// opens the error tune; the low one is the conduit selector's.
inline constexpr int kHighToneHertz = 1000;
inline constexpr int kLowToneHertz = 900;

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Tone(int hertz, double ticks) = 0;
  virtual void Bell() = 0;
};

}  // namespace tv
