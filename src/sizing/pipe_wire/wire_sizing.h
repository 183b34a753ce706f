// The pipe and wire sizing: conductor size and conduit trade size for THW
// and THHN from the allowed voltage drop, the load and the ambient
// temperature, under the tables of an edition, and the selection a result
// hands over to the cost comparator. Nothing of the screen.
#pragma once

#include <string>
#include <string_view>

#include "codes/edition.h"
#include "codes/insulation.h"

namespace tv {

// One selection as the cost comparator prices it. Filled on CTRL-END (or "u")
// from a result that offers it.
struct WireSelection {
  std::string material;      // "Copper" or "Aluminum"
  int conductor_count = 0;   // n: 2, 3 or 4
  float run_length = 0;      // L in feet, as entered
  bool thw_shown = false;    // the THW line is part of the result
  std::string thw_size;      // size designation, e.g. "3" or "250 mcm"
  std::string thw_conduit;   // trade size, e.g. "1 1/4"
  bool thhn_shown = false;
  std::string thhn_size;
  std::string thhn_conduit;
  // A selection of the sizing chain also brings the parallel sets of each
  // type, its equipment grounding conductor ("" where none runs) and the
  // raceway chosen, an index of the edition's chain raceways. A raceway of
  // -1 leaves the conduit type to the comparator, and one set without a
  // grounding conductor prices as it always has.
  int thw_sets = 1;
  std::string thw_grounding;
  int thhn_sets = 1;
  std::string thhn_grounding;
  int raceway = -1;
  friend bool operator==(const WireSelection&, const WireSelection&) = default;
};

namespace pipe_wire {

// The answers of one calculation, already validated.
struct WireRequest {
  float percent = 0;      // P, allowed voltage drop in percent
  bool aluminum = false;  // false for copper
  float amps = 0;         // I
  float volts = 0;        // V
  float length = 0;       // L, one-way run in feet
  int circuit = 1;        // 1 to 4, as in the circuit list
  bool nonlinear = false; // circuit 3 mainly feeding discharge lighting or data processing
  int temperature = 2;    // row of the ambient temperature list, from 1
};

// The figures behind one type's result, for a report that shows the working.
struct SizingWorking {
  float temperature_factor = 0;  // the ambient factor of the type's column
  float load_factor = 1;         // 1.25 for a circuit mainly of nonlinear loads
  float design_amps = 0;         // the current the ampacity column must carry
  float terminal_amps = 0;       // what the 75 degree column must carry at the terminals, 0 without that limit
  float k = 0;                   // the conductor constant of the drop formula
  float circular_mils = 0;       // what the run needs to stay within the drop
  float drop_percent = 0;        // the drop at the size chosen, of the source voltage
  float conductor_area = 0;      // all the conductors together, square inches
  float fill_percent = 0;        // the fill limit of the conduit chosen
  float allowed_area = 0;        // the area that limit allows in the conduit chosen
};

// The result for one insulation type.
struct InsulationSizing {
  std::string size;           // designation, "" when not sized
  int size_index = 0;         // from 1 in the size table, 0 when not sized
  std::string conduit;        // trade size, "" when none was looked up
  bool out_of_range = false;  // no result line for this type
  SizingWorking working;      // filled as far as the sizing got
};

// Both types: .thw and .thhn, or by insulation.
struct WireSizing : codes::PerInsulation<InsulationSizing> {
  // True when both types are out of range: the result shows the out-of-range
  // message and offers no hand-over.
  bool OutOfRange() const { return thw.out_of_range && thhn.out_of_range; }
};

// Sizes both insulation types from the tables of `edition`, the conduit in
// its E.M.T. raceway; the flags are final (a voltage-drop or conduit failure
// of either type marks both).
WireSizing SizeWires(const WireRequest& request, const codes::Edition& edition);

// The result line of one type: "Three 3 Copper THW Conductors in 1 1/4 \" Conduit",
// the raceway named as the edition names the one sized.
std::string ResultLine(const WireRequest& request, const InsulationSizing& sizing, codes::Insulation insulation,
                       const codes::Edition& edition);
// The same with the trade size and the raceway's name given: "Three 3 Copper
// THW Conductors in 1 1/4 \" PVC-40"; an empty trade size says that none up
// to 4 inch holds them.
std::string ResultLine(const WireRequest& request, std::string_view size, codes::Insulation insulation,
                       std::string_view trade_size, std::string_view raceway);

// What a result hands over to the cost comparator: the types it shows, with
// their sizes and trade sizes.
WireSelection SelectionOf(const WireRequest& request, const WireSizing& sizing);

// Conductors of a circuit (1 to 4) and the word the result line uses for them.
int ConductorCount(int circuit);
std::string_view CountWord(int circuit);
std::string_view MaterialWord(bool aluminum);

// The area of one conductor of a size designation ("3", "250 mcm") as the
// sizing under `edition` fills a raceway with it; 0 for a size it does not
// know or the edition lists no area for.
float ConductorArea(std::string_view size, codes::Insulation insulation, const codes::Edition& edition);

// The index (0 to 9, of codes::kTradeSizes) of the smallest trade size from
// `from` up whose allowed fill holds `total_area` for `conductors`
// conductors (an equal area fits); -1 when none up to 4 inch does.
int SmallestTradeSize(const codes::RacewayFill& raceway, float total_area, long conductors, int from = 0);

// The rows of the ambient temperature list, and the row whose band holds a
// whole number of degrees Celsius (0 when none does).
int AmbientRowCount(const codes::Edition& edition);
int AmbientRowOf(int celsius, const codes::Edition& edition);

// The ambient temperature list text of a row (21 characters, with the
// degree sign).
std::string TemperatureText(int row, const codes::Edition& edition);

}  // namespace pipe_wire
}  // namespace tv
