// The pipe and wire selector's second page, where the edition has a sizing
// chain: the questions of the chain after the ambient, and its result.
#pragma once

#include "sizing/circuit/circuit_sizing.h"
#include "sizing/pipe_wire/wire_sizing.h"
#include "ui/app.h"

namespace tv::pipe_wire {

// The answers of the first page, then the second page's: whether the load is
// continuous, the current-carrying conductors in the raceway, the terminal
// rating, whether a grounding conductor runs and the raceway.
circuit::CircuitRequest AskChain(App& app, const WireRequest& first_page);

// The result below the questions, with the status band's keys; true when
// it offers the hand-over.
bool ShowChainResult(App& app, const circuit::CircuitRequest& request, const circuit::CircuitAnswer& answer);

}  // namespace tv::pipe_wire
