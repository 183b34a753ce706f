// What a result of the sizing chain hands over to the cost comparator.
#pragma once

#include "sizing/circuit/circuit_sizing.h"
#include "sizing/pipe_wire/wire_sizing.h"

namespace tv::circuit {

// The chain's request of the pipe and wire sizing's answers, the chain's
// own left at their defaults.
CircuitRequest RequestOf(const pipe_wire::WireRequest& wire);

// The types the answer sizes, each with its sets, size, grounding conductor
// and trade size, and the raceway of the request. A refused answer shows
// neither type.
WireSelection SelectionOf(const CircuitRequest& request, const CircuitAnswer& answer);

}  // namespace tv::circuit
