// The box calculator's screens, one file each, run from its menu.
#pragma once

#include "ui/app.h"
#include "ui/screen_primitives.h"

namespace tv::box_fill {

// Device box fill calculations until ESC asks for the box menu again; SPACE
// on a result shows the box table over it and brings the result back.
void DeviceBoxFillCalculations(App& app);

// The pull type menu, then straight or angle pulls until ESC asks for the box
// menu again.
void PullBoxCalculations(App& app);

// The metal device box table over the bands of the current full-screen frame,
// until any key is pressed.
void ShowDeviceBoxTable(App& app);

// The box calculator's refusal: one short tone.
inline void RefusalBeep(App& app) { app.con.speaker().Tone(kHighToneHertz, 1.5); }

inline constexpr std::string_view kMenuOrAnother =
    "Press ESC For Menu          ENTER For Another Calculation";

}  // namespace tv::box_fill
