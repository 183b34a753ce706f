// The fixture dialog of the lighting calculator, inside the fixture box on
// the right of its screen.
#pragma once

#include "calc/lighting/lighting.h"
#include "ui/app.h"

namespace tv::lighting {

// Leads the user to a built-in luminaire (its CU looked up for the room) or a
// luminaire of their own, and returns its data; there is no way to cancel.
// The fixture box must already be drawn.
FixtureData SelectFixture(App& app, float rcr, float ce, float rw);

// Blanks the inside of the fixture box.
void ClearFixtureBox(App& app);

}  // namespace tv::lighting
