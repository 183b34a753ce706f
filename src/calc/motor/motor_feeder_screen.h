// The motor feeder's screen, run from the motor calculations' function list.
#pragma once

#include "ui/app.h"

namespace tv::motor {

// Paints the feeder frame over the body, asks the phase, voltage and count
// of motors, then each motor's horsepower and device, and shows the
// feeder's conductor, device and grounding conductor with their working.
// Returns with the results on screen.
void MotorFeederSizing(App& app);

}  // namespace tv::motor
