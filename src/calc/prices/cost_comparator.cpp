// The cost comparator's screens: the price file check, the conduit type and
// fitting quantities, and the bill for THW and THHN.
#include "calc/prices/cost_comparator.h"

#include <array>
#include <string>

#include "cost/price_files.h"
#include "cost/price_lock.h"
#include "cost/price_lookups.h"
#include "ui/field_entry.h"

namespace tv {

namespace {

using cost_comparator::PassRequest;
using cost_comparator::Quantities;

constexpr std::string_view kTitle = "PIPE & WIRE COST COMPARATOR";
constexpr std::string_view kPressAnyKey = "Press any key to continue...";
constexpr std::string_view kStatusAsked = "ESC to Abort                    ENTER to Continue";
constexpr std::string_view kStatusBill = "ESC for Main Menu              ENTER for Another Calculation";
constexpr std::string_view kBillHeading =
    "Qty.                 Material                 Price/Unit           Price";

constexpr int kBetweenBellsMs = 250;

struct MissingLine {
  std::string_view file;
  int row;
};

// Asked in the frames on the right of the screen; a threaded type takes no
// connectors.
codes::ConduitType AskType(App& app) {
  DrawFrame(app, {6, 7, 14, 32});
  std::string letters;
  int row = 8;
  for (const codes::ConduitType& type : codes::kConduitTypes) {
    PrintAt(app, {row++, 13}, std::string("(") + type.letter + ") " + std::string(type.price_word));
    letters += type.letter;
  }
  // The field takes only the letters listed, so one of them is found.
  const char letter = AskLetterOf(app, {{12, 9}, "Pick Conduit Type:", 1}, letters);
  return codes::ConduitTypeOfLetter(letter).value_or(codes::kConduitTypes.front());
}

Quantities AskQuantities(App& app, bool takes_connectors) {
  DrawFrame(app, {10, 40, 18, 73});
  Quantities q;
  q.sweeps = InputNumber(app, {{12, 42}, "Qty. of Pre-bent Sweeps :", 2});
  if (takes_connectors) q.connectors = InputNumber(app, {{14, 42}, "Qty. of Connectors .... :", 2});
  q.couplings = InputNumber(app, {{16, 42}, "Qty. of Couplings ..... :", 2});
  return q;
}

void ShowBill(App& app, const cost::PriceIndex& prices, const WireSelection& selection,
              const codes::ConduitType& type, const Quantities& q) {
  app.UsePair();
  ClearBands(app, kBodyBand);
  ClearStatus(app);
  PrintAt(app, {5, 4}, kBillHeading);
  PrintAt(app, {6, 4}, std::string(74, '-'));
  int row = 7;
  const auto print_pass = [&](PassRequest pass) {
    const std::string priced = cost_comparator::PricedTradeSize(selection, pass, type, app.edition()).value_or("");
    pass.conduit = priced;
    for (const std::string& line : cost_comparator::PricePass(prices, selection, pass, type, q).lines) {
      PrintAt(app, {row++, 3}, line);
    }
  };
  if (selection.thw_shown) print_pass({selection.thw_size, selection.thw_conduit, codes::Insulation::kThw});
  ++row;
  if (selection.thhn_shown) print_pass({selection.thhn_size, selection.thhn_conduit, codes::Insulation::kThhn});
}

// A selection of the sizing chain brings its raceway: it is named where the
// conduit type would be asked, and each pass prices its own sets and
// grounding conductor. The bill starts a row higher to hold the grounding
// conductors' lines.
const codes::ChainRaceway& ChosenRaceway(App& app, const WireSelection& selection) {
  return app.edition().circuit->raceways[static_cast<std::size_t>(selection.raceway)];
}

void ShowRaceway(App& app, const codes::ChainRaceway& raceway) {
  DrawFrame(app, {6, 7, 14, 32});
  PrintAt(app, {9, 11}, "Raceway Selected:");
  PrintAt(app, {11, 13}, raceway.name);
}

void ShowChainBill(App& app, const cost::PriceIndex& prices, const WireSelection& selection, const Quantities& q) {
  app.UsePair();
  ClearBands(app, kBodyBand);
  ClearStatus(app);
  PrintAt(app, {4, 4}, kBillHeading);
  PrintAt(app, {5, 4}, std::string(74, '-'));
  int row = 6;
  const auto print_pass = [&](const PassRequest& pass) {
    for (const std::string& line :
         cost_comparator::PriceChainPass(prices, selection, pass, *app.edition().circuit, q).lines) {
      PrintAt(app, {row++, 3}, line);
    }
  };
  if (selection.thw_shown) {
    print_pass({.size = selection.thw_size, .conduit = selection.thw_conduit, .insulation = codes::Insulation::kThw,
                .sets = selection.thw_sets, .grounding = selection.thw_grounding});
  }
  ++row;
  if (selection.thhn_shown) {
    print_pass({.size = selection.thhn_size, .conduit = selection.thhn_conduit,
                .insulation = codes::Insulation::kThhn, .sets = selection.thhn_sets,
                .grounding = selection.thhn_grounding});
  }
}

}  // namespace

bool CheckPriceFiles(App& app, const cost::PriceIndex& prices) {
  constexpr MissingLine kLines[] = {
      {cost::kWireFile.file_name, 10}, {cost::kFittingsFile.file_name, 11}, {cost::kConduitFile.file_name, 12}};
  const auto& missing = prices.Unreadable();
  if (missing.empty()) return true;
  app.UsePair();
  bool rung = false;
  for (const MissingLine& line : kLines) {
    for (const cost::PriceFileLayout* layout : missing) {
      if (layout->file_name != line.file) continue;
      // Bells rung together reach the terminal as one: each file named has
      // its own, after the one before it was heard.
      if (rung) app.con.Pause(kBetweenBellsMs);
      app.con.speaker().Bell();
      rung = true;
      PrintAt(app, {line.row, 15}, "Can't Find File: " + std::string(line.file));
    }
  }
  CenterText(app, 14, app.pair, kPressAnyKey);
  app.con.ReadKey();
  return false;
}

NextStep CostComparator(App& app, const WireSelection& selection) {
  PaintFullScreen(app, kTitle);
  // Read once, here, for the whole bill, as one set: never while an import
  // replaces the files. A file that cannot be read is named as missing
  // before anything is asked.
  std::string holder;
  auto reading = cost::LockPriceFiles(app.folder(), FileLock::Kind::kShared, holder);
  if (!reading) {
    app.UsePair();
    app.con.speaker().Bell();
    PrintAt(app, {10, 15}, "Price files in use: try again when the import is done");
    CenterText(app, 14, app.pair, kPressAnyKey);
    app.con.ReadKey();
    return NextStep::kMainMenu;
  }
  cost::PriceFolder folder_prices(app.folder());
  const cost::PriceIndex prices = cost::PriceIndex::Read(folder_prices);
  reading.reset();
  if (!CheckPriceFiles(app, prices)) return NextStep::kMainMenu;

  const bool chain = selection.raceway >= 0 && app.edition().circuit != nullptr;
  codes::ConduitType type = codes::kConduitTypes.front();
  if (chain) {
    ShowRaceway(app, ChosenRaceway(app, selection));
  } else {
    type = AskType(app);
  }
  const Quantities quantities = AskQuantities(
      app, chain ? cost_comparator::TakesConnectors(ChosenRaceway(app, selection).price_word) : type.takes_connectors);
  ShowStatus(app, kStatusAsked);
  if (WaitEndOfCalculation(app, {.on_esc = NextStep::kMainMenu}) != NextStep::kAnotherCalculation) {
    return NextStep::kMainMenu;
  }

  if (chain) {
    ShowChainBill(app, prices, selection, quantities);
  } else {
    ShowBill(app, prices, selection, type, quantities);
  }
  ShowStatus(app, kStatusBill);
  return WaitEndOfCalculation(app, {.on_esc = NextStep::kMainMenu}) == NextStep::kAnotherCalculation
             ? NextStep::kAnotherCalculation
             : NextStep::kMainMenu;
}

}  // namespace tv
