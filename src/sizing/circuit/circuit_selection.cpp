/*
 * Converts at both ends of the sizing chain: wire sizing answers become its request, and its
 * answer becomes the selection to be priced.
 */
#include "sizing/circuit/circuit_selection.h"

namespace tv::circuit {

CircuitRequest RequestOf(const pipe_wire::WireRequest& wire) {
  return {.percent = wire.percent,
          .aluminum = wire.aluminum,
          .amps = wire.amps,
          .volts = wire.volts,
          .length = wire.length,
          .circuit = wire.circuit,
          .nonlinear = wire.nonlinear,
          .temperature = wire.temperature};
}

WireSelection SelectionOf(const CircuitRequest& request, const CircuitAnswer& answer) {
  WireSelection w;
  w.material = pipe_wire::MaterialWord(request.aluminum);
  // Counts one set without its grounding conductor: 2 for circuit 1, 4 for circuit 3, otherwise 3.
  w.conductor_count = CircuitConductors(request.circuit);
  w.run_length = request.length;
  w.raceway = request.raceway;
  const InsulationAnswer& thw = answer.by.thw;
  w.thw_shown = !answer.refused && !thw.out_of_range;
  if (w.thw_shown) {
    w.thw_size = thw.size;
    // Can be left unset on a shown type: finding no trade size that fits does not put the type out
    // of range.
    w.thw_conduit = thw.trade_size;
    w.thw_sets = thw.sets;
    w.thw_grounding = thw.grounding;
  }
  const InsulationAnswer& thhn = answer.by.thhn;
  // Decided apart from THW, so one type can be shown without the other.
  w.thhn_shown = !answer.refused && !thhn.out_of_range;
  if (w.thhn_shown) {
    w.thhn_size = thhn.size;
    w.thhn_conduit = thhn.trade_size;
    w.thhn_sets = thhn.sets;
    w.thhn_grounding = thhn.grounding;
  }
  return w;
}

}  // namespace tv::circuit
