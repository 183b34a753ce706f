// The answers the motor screens share: the phase, the voltage, the
// horsepower and the device type, each asked where its label stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sizing/grounding/grounding_conductor.h"
#include "sizing/motor/motor_sizing.h"
#include "ui/app.h"
#include "ui/screen_primitives.h"
#include "ui/windows.h"

namespace tv::motor {

inline constexpr std::string_view kScrollStatus = "Press ARROW keys To Scroll          ENTER To Select";

// Writes with the cursor hidden, in the colour pair.
void WriteAt(App& app, Pos at, std::string_view text);

WindowOptions PopUp(App& app, Pos at, int height, int width);

// A one-row chooser of 1 and 3 right of the "PHASE:" label at column 13 of
// `row`; the choice is left written there.
Phase AskPhase(App& app, int row);

// The phase's voltage list, one row right of the "VOLTS:" label at column 28
// of `row`; the volts are left written there.
int AskVoltage(App& app, int row, Phase phase);

// The horsepower pop-up: for a single-phase motor the menu of every row, for
// a three-phase motor a scrolling list of the rows the column at `volts`
// lists. Returns the row of the phase's full-load table.
int AskHorsepower(App& app, Phase phase, int volts);

// The horsepower of a row of the phase's table, as a number.
float HorsepowerOf(int hp_item, Phase phase, const codes::Edition& edition);

DeviceType AskDeviceType(App& app);

// The device menu text: trailing blanks dropped, and upper case for a
// heading.
std::string DeviceText(DeviceType type, const codes::Edition& edition);
std::string DeviceHeading(DeviceType type, const codes::Edition& edition);

// The grounding conductor's result line: the device rating it is sized for
// and the copper size, marked where the circuit's conductors limit it.
std::string GroundingLine(const std::optional<grounding::GroundingSizing>& egc);

}  // namespace tv::motor
