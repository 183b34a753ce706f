// The pipe and wire selector's screens: the dialog of one calculation, the
// result lines and the keys that follow them.
#include "calc/pipe_wire/pipe_wire_selector.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "calc/pipe_wire/pipe_wire_chain.h"
#include "sizing/circuit/circuit_selection.h"
#include "calc/pipe_wire/pipe_wire_status.h"
#include "ui/field_entry.h"
#include "ui/screen_primitives.h"

namespace tv {

namespace {

using namespace pipe_wire;

constexpr std::string_view kTitle = "PIPE & WIRE SELECTOR And COSTCOMP";

struct CircuitText {
  std::string_view line;     // in the circuit list
  std::string_view heading;  // once chosen
};

constexpr CircuitText kCircuits[4] = {
    {"(1) Single Phase Circuit", "Single Phase Circuit"},
    {"(2) 3 Phase 3 Wire Circuit (3 phase conductors)", "3 Phase 3 Wire Circuit (3 phase conductors)"},
    {"(3) 3 Phase 4 Wire Circuit (3 phase and neutral)", "3 Phase 4 Wire Circuit (3 phase and neutral)"},
    {"(4) Single Phase 3 Wire Cct. (2 phase and neutral from a 4 wire wye system)",
     "Single Phase 3 Wire Cct. (2 phase and neutral from a 4 wire wye system)"},
};

// The circuit is typed into a one-character field: of the answers its check
// takes (above 0, at most the count) only the whole numbers 1 up are left,
// so the answer numbers a line of kCircuits. A wider field would let ".5"
// through, and that is circuit 0.
constexpr Field kCircuitField{{15, 23}, "Enter Number Of Circuit Selection :", 1};
constexpr int kCircuitCount = static_cast<int>(std::size(kCircuits));
static_assert(kCircuitField.width == 1 && kCircuitCount <= 9, "one digit numbers every circuit, and only whole ones");

constexpr std::string_view kOutOfRange = "Required conductor size is out of program range.";

// Where the edition has a sizing chain its load may be a feeder's: the load
// field takes four digits, and the volts of the three-phase circuits are
// line-to-line, as its drop formula reads them.
constexpr Field kAmpsField{{6, 15}, "Enter Amperage Of Load ................... :", 3};
constexpr Field kChainAmpsField{{6, 15}, "Enter Amperage Of Load ................... :", 4};
constexpr Field kVoltsField{{7, 15}, "Enter Source Voltage ..................... :", 3};
constexpr Field kChainVoltsField{{7, 15}, "Source Voltage, Line-To-Line If 3 Phase .. :", 3};
static_assert(kVoltsField.prompt.size() == kChainVoltsField.prompt.size(), "the volts field stays where it is");

WireRequest AskRequest(App& app) {
  const bool chain = app.edition().circuit != nullptr;
  WireRequest r;
  r.percent = AskNumberUntil(app, {{4, 15}, "Enter Desired PERCENT Of Voltage Drop .... :", 3},
                        [](float p) { return p >= 1; });
  r.aluminum = AskLetterOf(app, {{5, 15}, "(C)opper Or (A)luminum Conductors ........ :", 1}, "CA") == 'A';
  r.amps = AskNumberUntil(app, chain ? kChainAmpsField : kAmpsField, [](float i) { return i > 0; });
  r.volts = AskNumberUntil(app, chain ? kChainVoltsField : kVoltsField, [](float v) { return v > 0; });
  r.length = AskNumberUntil(app, {{8, 15}, "Enter Length Of Run in Feet .............. :", 4},
                       [](float l) { return l > 0; });

  app.UsePair();
  for (int i = 0; i < kCircuitCount; ++i) PrintAt(app, {10 + i, 4}, kCircuits[i].line);
  r.circuit = static_cast<int>(AskNumberUntil(app, kCircuitField,
                                         [](float c) { return c > 0 && c <= kCircuitCount; }));
  const std::string_view heading = kCircuits[r.circuit - 1].heading;
  app.UsePair();
  if (r.circuit == 4) PrintAt(app, {9, 6}, heading);

  if (r.circuit == 3) {
    PrintAt(app, {17, 23}, "Will the major portion of this circuit");
    PrintAt(app, {18, 23}, "consist of electric-discharge lighting,");
    PrintAt(app, {19, 23}, "data processing, or similar equipment [Y/N] :");
    r.nonlinear = AskLetterOf(app, {{19, 69}, "", 1}, "YN") == 'Y';
  }

  app.UsePair();
  ClearBlock(app, {10, 2, 19, 79});
  if (r.circuit != 4) PrintAt(app, {9, 18}, heading);

  app.screen().ShowCursor(false);
  std::vector<std::string> temperatures;
  for (int row = 1; row <= AmbientRowCount(app.edition()); ++row) temperatures.push_back(TemperatureText(row, app.edition()));
  r.temperature = PickList(app,
                           {.at = {10, 25}, .frame = MenuFrame::kSingle, .rows = 10, .width = 21,
                            .title = " Ambient Temperature "},
                           temperatures)
                      .choice;
  app.UsePair();
  ClearBlock(app, {10, 2, 22, 79});
  PrintAt(app, {10, 18}, temperatures[r.temperature - 1]);
  return r;
}


// Painted from the final flags: a late conduit failure of THHN marks THW out
// of range too, and its line must then not stand beside the message.
void ShowResult(App& app, const WireRequest& r, const WireSizing& s) {
  app.UsePair();
  if (s.OutOfRange()) {
    PrintAt(app, {21, 16}, kOutOfRange);
    ShowStatusAt(app, 12, kNoHandOverStatus);
    return;
  }
  if (!s.thw.out_of_range) PrintAt(app, {21, 14}, ResultLine(r, s.thw, codes::Insulation::kThw, app.edition()));
  if (!s.thhn.out_of_range) PrintAt(app, {22, 14}, ResultLine(r, s.thhn, codes::Insulation::kThhn, app.edition()));
  ShowStatusAt(app, 3, kResultStatus);
}


// The result of one calculation and what CTRL-END hands over from it.
struct Shown {
  bool hand_over_offered = false;
  WireSelection selection;
};

// The first page; then where the edition has a sizing chain, the second
// page and the chain's result, otherwise the result of the wire tables.
Shown AskAndShow(App& app) {
  const WireRequest request = AskRequest(app);
  if (app.edition().circuit != nullptr) {
    const circuit::CircuitRequest chain_request = AskChain(app, request);
    const circuit::CircuitAnswer answer = circuit::SizeCircuit(chain_request, app.edition());
    const bool offered = ShowChainResult(app, chain_request, answer);
    return {offered, circuit::SelectionOf(chain_request, answer)};
  }
  const WireSizing sizing = SizeWires(request, app.edition());
  ShowResult(app, request, sizing);
  return {!sizing.OutOfRange(), SelectionOf(request, sizing)};
}

// One calculation from the cleared bands to the key that ends its result.
NextStep Calculate(App& app, const HandOver& hand_over) {
  PaintFullScreen(app, kTitle);
  const Shown shown = AskAndShow(app);

  for (;;) {
    switch (WaitEndOfCalculation(app, {.hand_over = shown.hand_over_offered})) {
      case NextStep::kAnotherCalculation: return NextStep::kAnotherCalculation;
      case NextStep::kHandOver:
        switch (hand_over(app, shown.selection)) {
          case NextStep::kAnotherCalculation: return NextStep::kAnotherCalculation;
          case NextStep::kMainMenu: return NextStep::kMainMenu;
          default: break;  // back to this result's keys
        }
        break;
      case NextStep::kBack:
      case NextStep::kMainMenu: return NextStep::kMainMenu;
    }
  }
}

}  // namespace

void PipeWireSelector(App& app, const HandOver& hand_over) {
  while (Calculate(app, hand_over) == NextStep::kAnotherCalculation) {
  }
  app.UsePair();
}

}  // namespace tv
