// The pipe and wire selector's screens over the pipe and wire sizing; CTRL-END
// on a result hands its selection to a receiver.
#pragma once

#include <functional>

#include "sizing/pipe_wire/wire_sizing.h"
#include "ui/app.h"
#include "ui/screen_primitives.h"

namespace tv {

// The receiver of a hand-over answers what follows it: kAnotherCalculation
// starts a new selection with empty fields, kMainMenu leaves the selector,
// kBack returns to the result's keys.
using HandOver = std::function<NextStep(App&, const WireSelection&)>;

// The selector with the given receiver of CTRL-END. PipeWireSelector(App&)
// uses a receiver that keeps the result on screen.
void PipeWireSelector(App& app, const HandOver& hand_over);

}  // namespace tv
