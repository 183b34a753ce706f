// The second page of the pipe and wire selector under an edition with a
// sizing chain: its questions, then for THW and THHN the sets and size, the
// grounding conductor, the raceway and trade size, the drop and the rule
// that governs, and the protective device.
#include "calc/pipe_wire/pipe_wire_chain.h"

#include <string>
#include <vector>

#include "format/number_text.h"
#include "sizing/circuit/circuit_selection.h"
#include "calc/pipe_wire/pipe_wire_status.h"
#include "ui/field_entry.h"
#include "ui/screen_primitives.h"

namespace tv::pipe_wire {

namespace {

using circuit::CircuitAnswer;
using circuit::CircuitRequest;
using circuit::InsulationAnswer;
using codes::Insulation;

constexpr int kPromptCol = 15;
constexpr int kRacewayRow = 8;
// Below the first page's circuit and ambient, which stay on rows 9 and 10.
constexpr Pos kRacewayList{11, 33};
constexpr int kRacewayListRows = 10;
constexpr int kRacewayListWidth = 10;

// The result's table: a label, then a column for each insulation.
constexpr int kLabelCol = 4;
constexpr int kThwCol = 27;
constexpr int kThhnCol = 54;
constexpr int kColumnWidth = 25;


std::string Digit(int value) { return std::to_string(value); }

// Amperes as the result shows them: the number text without its blanks.
std::string AmpsText(float amps) {
  std::string text = NumberText(amps);
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text + " A";
}

// The prompt shows the default, which an empty answer keeps: the field then
// shows it too, so the page reads as the sizing took it.
int AskWithDefault(App& app, const Field& field, int fallback, const std::function<bool(int)>& accept) {
  const float typed = AskNumberUntil(app, field, [&](float value) {
    if (value == 0) return true;
    const int whole = static_cast<int>(value);
    return static_cast<float>(whole) == value && accept(whole);
  });
  if (typed != 0) return static_cast<int>(typed);
  PrintAt(app, {field.at.row, field.at.col + static_cast<int>(field.prompt.size()) + 1},
          NumberText(static_cast<float>(fallback)));
  return fallback;
}

int AskRaceway(App& app) {
  const codes::CircuitTables& tables = *app.edition().circuit;
  PrintAt(app, {kRacewayRow, kPromptCol}, "Raceway .................................. :");
  std::vector<std::string> names;
  for (const codes::ChainRaceway& raceway : tables.raceways) names.push_back(" " + std::string(raceway.name));
  app.screen().ShowCursor(false);
  const int choice = PickList(app,
                              {.at = kRacewayList, .frame = MenuFrame::kSingle, .rows = kRacewayListRows,
                               .width = kRacewayListWidth, .title = " Raceway "},
                              names)
                         .choice;
  app.UsePair();
  ClearBlock(app, {kRacewayList.row, 2, 22, 79});
  PrintAt(app, {kRacewayRow, kPromptCol + 45}, names[static_cast<std::size_t>(choice - 1)].substr(1));
  return choice - 1;
}

std::string RacewayText(const InsulationAnswer& a, std::string_view raceway) {
  if (a.trade_size.empty()) return "no " + std::string(raceway) + " holds them";
  return std::string(a.trade_size) + " \" " + std::string(raceway) + (a.sets > 1 ? " each" : "");
}

std::string DropText(float percent) {
  std::string text = FormatMask("##.##", {static_cast<double>(percent)});
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text + " %";
}

struct TableRow {
  std::string_view label;
  std::string (*value)(const InsulationAnswer&, const CircuitRequest&, std::string_view raceway);
};

constexpr TableRow kRows[] = {
    {"Sets x Size ....... :",
     [](const InsulationAnswer& a, const CircuitRequest& r, std::string_view) {
       return Digit(a.sets) + " x " + a.size + " " + std::string(MaterialWord(r.aluminum));
     }},
    {"EGC ............... :",
     [](const InsulationAnswer& a, const CircuitRequest&, std::string_view) {
       if (a.grounding.empty()) return std::string("none");
       return a.grounding + (a.grounding_increased ? " (increased)" : "");
     }},
    {"Raceway ........... :",
     [](const InsulationAnswer& a, const CircuitRequest&, std::string_view raceway) {
       return RacewayText(a, raceway);
     }},
    {"Voltage Drop ...... :",
     [](const InsulationAnswer& a, const CircuitRequest&, std::string_view) {
       return DropText(a.working.drop_percent);
     }},
};

constexpr int kHeadingRow = 12;
constexpr int kGovernsRow = 17;
constexpr int kDeviceRow = 20;

void ShowInsulation(App& app, const CircuitRequest& r, const InsulationAnswer& a, Insulation type, int col,
                    std::string_view raceway) {
  PrintAt(app, {kHeadingRow, col}, codes::InsulationName(type));
  if (a.out_of_range) {
    PrintAt(app, {kHeadingRow + 1, col}, "out of program range");
    return;
  }
  int row = kHeadingRow + 1;
  for (const TableRow& table_row : kRows) {
    std::string value = table_row.value(a, r, raceway);
    value.resize(std::min<std::size_t>(value.size(), kColumnWidth));
    PrintAt(app, {row++, col}, value);
  }
}

}  // namespace

CircuitRequest AskChain(App& app, const WireRequest& first) {
  CircuitRequest r = circuit::RequestOf(first);
  // The first page's answers give way to the second's; its circuit and
  // ambient stay above them.
  app.UsePair();
  ClearBlock(app, {4, 2, 8, 79});

  r.continuous = AskLetterOf(app, {{4, kPromptCol}, "Is The Load Continuous [Y/N] ............. :", 1}, "YN") == 'Y';
  // A design load no standard rating holds is refused at once: nothing
  // more is asked for it.
  const circuit::CircuitAnswer device = circuit::SizeCircuit(r, app.edition());
  if (device.refused) return r;

  const int own = circuit::OwnCurrentCarrying(r.circuit, r.nonlinear);
  const std::string conductors_prompt = "Current-Carrying Conductors In Raceway (" + Digit(own) + ") :";
  r.current_carrying =
      AskWithDefault(app, {{5, kPromptCol}, conductors_prompt, 2}, own, [own](int n) { return n >= own; });

  // The default of the terminals follows the protective device, which the
  // load and its being continuous decide.
  const int by_device = device.terminal_column;
  const std::string terminals_prompt = "Terminal Rating, 60 Or 75 Degrees C (" + Digit(by_device) + ") . :";
  r.terminals = AskWithDefault(app, {{6, kPromptCol}, terminals_prompt, 2}, by_device,
                               [](int degrees) { return degrees == 60 || degrees == 75; });

  r.grounding =
      AskLetterOf(app, {{7, kPromptCol}, "Equipment Grounding Conductor [Y/N] ...... :", 1}, "YN") == 'Y';
  r.raceway = AskRaceway(app);
  return r;
}

bool ShowChainResult(App& app, const CircuitRequest& r, const CircuitAnswer& answer) {
  app.UsePair();
  if (answer.refused) {
    PrintAt(app, {kHeadingRow + 1, kLabelCol},
            "No standard protective device holds a design load of " + AmpsText(answer.design_amps) + ".");
    ShowStatusAt(app, 12, kNoHandOverStatus);
    return false;
  }
  const std::string_view raceway = app.edition().circuit->raceways[static_cast<std::size_t>(r.raceway)].name;
  int row = kHeadingRow + 1;
  for (const TableRow& table_row : kRows) PrintAt(app, {row++, kLabelCol}, table_row.label);
  ShowInsulation(app, r, answer.by.thw, Insulation::kThw, kThwCol, raceway);
  ShowInsulation(app, r, answer.by.thhn, Insulation::kThhn, kThhnCol, raceway);

  PrintAt(app, {kGovernsRow, kLabelCol}, "Rule That Governs . :");
  int governs_row = kGovernsRow;
  for (Insulation type : codes::kInsulations) {
    const InsulationAnswer& a = answer.by[type];
    if (a.out_of_range) continue;
    PrintAt(app, {governs_row++, kThwCol}, std::string(codes::InsulationName(type)) + ": " + a.governs);
  }
  PrintAt(app, {kDeviceRow, kLabelCol}, "Design Load ....... :");
  PrintAt(app, {kDeviceRow, kThwCol}, AmpsText(answer.design_amps));
  PrintAt(app, {kDeviceRow + 1, kLabelCol}, "OCPD .............. :");
  PrintAt(app, {kDeviceRow + 1, kThwCol}, std::to_string(answer.protective_device) + " A");

  const bool offered = !answer.by.thw.out_of_range || !answer.by.thhn.out_of_range;
  if (offered) {
    ShowStatusAt(app, 3, kResultStatus);
  } else {
    ShowStatusAt(app, 12, kNoHandOverStatus);
  }
  return offered;
}

}  // namespace tv::pipe_wire
