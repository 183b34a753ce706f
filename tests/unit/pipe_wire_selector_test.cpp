#include "calc/pipe_wire/pipe_wire_selector.h"

#include <map>
#include <optional>

#include "calc/calculators.h"
#include "shell/main_menu.h"
#include "support/app_fixture.h"
#include "support/edition_columns.h"
#include "support/price_fixtures.h"
#include "ui/screen_primitives.h"

namespace tv {
namespace {

using testing::AppTest;
using testing::ByEdition;
using testing::ForEachEdition;
using testing::kNoSuchCase;
using testing::Repeat;
using testing::RunsToReturn;

// One calculation's answers as typed; the temperature is the list row picked.
struct Answers {
  std::string percent = "3";
  std::string material = "C";
  std::string amps = "100";
  std::string volts = "480";
  std::string length = "200";
  std::string circuit = "2";
  std::string nonlinear = "";  // typed only for circuit 3
  int temperature = 2;         // 26-30 degrees
};

constexpr const char* kStatus =
    "ESC for main menu     ENTER for another calculation    CTRL-END for costcomp";
constexpr const char* kOutOfRangeStatus =
    "ESC for Main Menu              ENTER for Another Calculation";
constexpr const char* kOutOfRange = "Required conductor size is out of program range.";

class PipeWireSelectorScreen : public AppTest {
 protected:
  // The selector is entered from the main menu, whose frame stays.
  void SetUp() override { DrawFrame(app, kWholeScreen, Dividers::kTitleAndStatus); }

  void TypeCalculation(const Answers& a) {
    keys().Type(a.percent + "\r" + a.material + "\r" + a.amps + "\r" + a.volts + "\r" + a.length +
                "\r" + a.circuit + "\r");
    if (a.circuit == "3") keys().Type(a.nonlinear + "\r");
    for (int i = 1; i < a.temperature; ++i) keys().Extended(key::kDown);
    keys().Enter();
  }

  // Runs the selector with a receiver that records every hand-over and keeps
  // the result on screen; true when it returned by itself.
  bool Run() {
    return RunsToReturn([&] {
      PipeWireSelector(app, [&](App&, const WireSelection& s) {
        handed_over.push_back(s);
        return NextStep::kBack;
      });
    });
  }

  // The bracketed empty field of `width` characters whose "[" is at col.
  std::string EmptyField(int width) { return "[" + std::string(width, ' ') + "]"; }

  std::vector<WireSelection> handed_over;
};

// Waiting in a field: what the script typed so far, where the field waits.
struct FieldCase {
  std::string name;
  std::string typed;
  int row, bracket, width;
};

TEST_F(PipeWireSelectorScreen, RefusedAnswersAreAskedAgainWithAnEmptyField) {
  const std::string to_current = "3\rC\r";
  const std::string to_circuit = "3\rC\r100\r480\r200\r";
  const FieldCase cases[] = {
      {"first prompt", "", 4, 60, 3},
      {"P 0.5 refused", "0.5\r", 4, 60, 3},
      {"P empty refused", "\r", 4, 60, 3},
      {"P 1 accepted", "1\r", 5, 60, 1},
      {"material other letter", "3\rx\r", 5, 60, 1},
      {"material empty", "3\r\r", 5, 60, 1},
      {"material c accepted", "3\rc\r", 6, 60, 3},
      {"material a accepted", "3\ra\r", 6, 60, 3},
      {"current empty", to_current + "\r", 6, 60, 3},
      {"current zero", to_current + "0\r", 6, 60, 3},
      {"current negative", to_current + "-5\r", 6, 60, 3},
      {"voltage empty", to_current + "100\r\r", 7, 60, 3},
      {"length empty", to_current + "100\r480\r\r", 8, 60, 4},
      {"length accepted", to_circuit, 15, 59, 1},
      {"circuit 5", to_circuit + "5\r", 15, 59, 1},
      {"circuit 0", to_circuit + "0\r", 15, 59, 1},
      {"circuit empty", to_circuit + "\r", 15, 59, 1},
      {"circuit 3 asks nonlinear", to_circuit + "3\r", 19, 70, 1},
      {"nonlinear other letter", to_circuit + "3\rx\r", 19, 70, 1},
      {"nonlinear empty", to_circuit + "3\r\r", 19, 70, 1},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    head.keyboard() = ScriptedKeyboard();
    keys().Type(c.typed);
    EXPECT_FALSE(Run());
    EXPECT_EQ(Text(c.row, c.bracket, c.width + 2), EmptyField(c.width));
    EXPECT_EQ(screen().Row(), c.row);
    EXPECT_EQ(screen().Col(), c.bracket + 1);
  }
}

TEST_F(PipeWireSelectorScreen, PromptsStandAtTheirPlaces) {
  keys().Type("3\rC\r100\r480\r200\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(2, 24, 33), "PIPE & WIRE SELECTOR And COSTCOMP");
  EXPECT_EQ(Text(2, 2, 22), std::string(22, ' '));
  EXPECT_EQ(Body(4, 15),
            "             Enter Desired PERCENT Of Voltage Drop .... :  3\n"
            "             (C)opper Or (A)luminum Conductors ........ :  C\n"
            "             Enter Amperage Of Load ................... :  100\n"
            "             Enter Source Voltage ..................... :  480\n"
            "             Enter Length Of Run in Feet .............. :  200\n"
            "\n"
            "  (1) Single Phase Circuit\n"
            "  (2) 3 Phase 3 Wire Circuit (3 phase conductors)\n"
            "  (3) 3 Phase 4 Wire Circuit (3 phase and neutral)\n"
            "  (4) Single Phase 3 Wire Cct. (2 phase and neutral from a 4 wire wye system)\n"
            "\n"
            "                     Enter Number Of Circuit Selection : [ ]\n");
  EXPECT_EQ(Text(4, 80, 1), "║");
}

TEST_F(PipeWireSelectorScreen, CircuitThreeAsksAboutNonlinearLoads) {
  keys().Type("3\rC\r100\r480\r200\r3\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(17, 19),
            "                     Will the major portion of this circuit\n"
            "                     consist of electric-discharge lighting,\n"
            "                     data processing, or similar equipment [Y/N] :  [ ]\n");
}

struct HeadingCase {
  std::string circuit, nonlinear;
  int column;
  std::string heading;
};

TEST_F(PipeWireSelectorScreen, ChosenCircuitHeadsTheTemperatureList) {
  const HeadingCase cases[] = {
      {"1", "", 18, "Single Phase Circuit"},
      {"2", "", 18, "3 Phase 3 Wire Circuit (3 phase conductors)"},
      {"3", "n", 18, "3 Phase 4 Wire Circuit (3 phase and neutral)"},
      {"4", "", 6, "Single Phase 3 Wire Cct. (2 phase and neutral from a 4 wire wye system)"},
  };
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE(c.circuit);
    head.keyboard() = ScriptedKeyboard();
    keys().Type("3\rC\r100\r480\r200\r" + c.circuit + "\r");
    if (c.circuit == "3") keys().Type(c.nonlinear + "\r");
    EXPECT_FALSE(Run());  // waits in the temperature list
    EXPECT_EQ(BodyRow(9), std::string(c.column - 2, ' ') + c.heading);
    for (int row = 10; row <= 19; ++row) {
      EXPECT_EQ(Text(row, 2, 23), std::string(23, ' ')) << row;
      EXPECT_EQ(Text(row, 52, 28), std::string(28, ' ')) << row;
    }
    // The list box spans rows 10 to 21, columns 25 to 51.
    EXPECT_EQ(Text(10, 25, 1), "┌");
    EXPECT_EQ(Text(10, 28, 21), " Ambient Temperature ");
    EXPECT_EQ(Text(11, 26, 23), " 21-25°C       70-77°F ");
    EXPECT_EQ(AttrAt(11, 26), 112);
    EXPECT_EQ(Text(20, 26, 23), " 71-80°C     160-176°F ");
    EXPECT_EQ(Text(21, 51, 1), "┘");
  }
}

TEST_F(PipeWireSelectorScreen, WorkedExampleResultScreen) {
  app.pair = {14, 1};
  DrawFrame(app, kWholeScreen, {14, 1}, Dividers::kTitleAndStatus);
  TypeCalculation({});
  keys().Esc();
  EXPECT_TRUE(Run());
  EXPECT_EQ(Body(9, 24),
            "                3 Phase 3 Wire Circuit (3 phase conductors)\n"
            "                26-30°C       79-86°F\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "            Three 3 Copper THW Conductors in 1 1/4 \" Conduit\n"
            "            Three 3 Copper THHN Conductors in 1 \" Conduit\n" +
                Repeat("═", 78) + "\n" + " " + kStatus + "\n");
  EXPECT_EQ(Text(9, 80, 1), "║");
  EXPECT_EQ(Text(21, 80, 1), "║");
  EXPECT_EQ(AttrAt(2, 24), 0x1F) << "title in white on the pair's background";
  EXPECT_EQ(AttrAt(21, 14), 0x1E);
  EXPECT_EQ(AttrAt(24, 3), 0x1E);
  EXPECT_EQ(screen().Fg(), 14);
  EXPECT_EQ(screen().Bg(), 1);
  EXPECT_TRUE(app.windows.empty());
}

// A calculation and the two result rows 21 and 22 from column 14 (empty for
// no line) or the out-of-range message.
struct ResultCase {
  std::string name;
  Answers answers;
  std::string thw, thhn;
  bool out_of_range = false;
};

std::vector<ResultCase> ResultCases() {
  auto with = [](auto change) {
    Answers a;
    change(a);
    return a;
  };
  // P 1, V 120, L 90, I 10: the voltage drop decides the size and differs by
  // circuit (single phase 2, three phase 1.732, four wire half of single phase).
  auto circuit = [&](std::string number, std::string nonlinear) {
    return with([=](Answers& a) {
      a.percent = "1", a.amps = "10", a.volts = "120", a.length = "90";
      a.circuit = number, a.nonlinear = nonlinear;
    });
  };
  return {
      {"worked example", {}, "Three 3 Copper THW Conductors in 1 1/4 \" Conduit",
       "Three 3 Copper THHN Conductors in 1 \" Conduit"},
      {"lower-case c", with([](Answers& a) { a.material = "c"; }),
       "Three 3 Copper THW Conductors in 1 1/4 \" Conduit",
       "Three 3 Copper THHN Conductors in 1 \" Conduit"},
      {"current on a bound takes the row, one more the next", with([](Answers& a) { a.amps = "101"; }),
       "Three 2 Copper THW Conductors in 1 1/4 \" Conduit",
       "Three 3 Copper THHN Conductors in 1 \" Conduit"},
      {"circuit 1 two conductors in list B", circuit("1", ""),
       "Two 6 Copper THW Conductors in 1 \" Conduit", "Two 6 Copper THHN Conductors in 3/4 \" Conduit"},
      {"circuit 2", circuit("2", ""), "Three 8 Copper THW Conductors in 3/4 \" Conduit",
       "Three 8 Copper THHN Conductors in 1/2 \" Conduit"},
      {"circuit 4 as circuit 2", circuit("4", ""), "Three 8 Copper THW Conductors in 3/4 \" Conduit",
       "Three 8 Copper THHN Conductors in 1/2 \" Conduit"},
      {"circuit 3 linear", circuit("3", "n"), "Four 10 Copper THW Conductors in 3/4 \" Conduit",
       "Four 10 Copper THHN Conductors in 1/2 \" Conduit"},
      {"circuit 3 nonlinear takes 1.25", circuit("3", "Y"),
       "Four 8 Copper THW Conductors in 1 \" Conduit", "Four 8 Copper THHN Conductors in 3/4 \" Conduit"},
      {"copper may be 14",
       with([](Answers& a) { a.percent = "10", a.amps = "10", a.length = "10"; }),
       "Three 14 Copper THW Conductors in 1/2 \" Conduit",
       "Three 14 Copper THHN Conductors in 1/2 \" Conduit"},
      {"aluminum starts at 12",
       with([](Answers& a) { a.material = "A", a.percent = "10", a.amps = "10", a.length = "10"; }),
       "Three 12 Aluminum THW Conductors in 1/2 \" Conduit",
       "Three 12 Aluminum THHN Conductors in 1/2 \" Conduit"},
      {"lower-case a", with([](Answers& a) { a.material = "a", a.percent = "10", a.amps = "10", a.length = "10"; }),
       "Three 12 Aluminum THW Conductors in 1/2 \" Conduit",
       "Three 12 Aluminum THHN Conductors in 1/2 \" Conduit"},
      {"71-80 degrees has no THW", with([](Answers& a) { a.temperature = 10; }), "",
       "Three 4/0 Copper THHN Conductors in 2 \" Conduit"},
      {"71-80 degrees with THHN beyond its last ampacity",
       with([](Answers& a) { a.amps = "400", a.temperature = 10; }), "", "", true},
      {"I 1 at 21-25 degrees is below the first row",
       with([](Answers& a) { a.amps = "1", a.temperature = 1; }), "", "", true},
      {"circular mils below 1",
       with([](Answers& a) {
         a.percent = "999", a.amps = "1", a.volts = "999", a.length = "1", a.circuit = "1";
       }),
       "", "", true},
      {"circular mils above 2000000",
       with([](Answers& a) { a.percent = "1", a.volts = "100", a.length = "9999", a.circuit = "1"; }),
       "", "", true},
      // THW 1000 mcm fits the 4 inch size, THHN 1250 mcm only the first
      // area past it: both are out of range and no THW line is left behind.
      {"THHN conduit past the 4 inch size",
       with([](Answers& a) { a.percent = "1", a.volts = "100", a.length = "503", a.temperature = 1; }),
       "", "", true},
  };
}

TEST_F(PipeWireSelectorScreen, ResultLines) {
  for (const ResultCase& c : ResultCases()) {
    SCOPED_TRACE(c.name);
    head.keyboard() = ScriptedKeyboard();
    handed_over.clear();
    TypeCalculation(c.answers);
    keys().Extended(key::kCtrlEnd).Esc();
    EXPECT_TRUE(Run());
    if (c.out_of_range) {
      EXPECT_EQ(BodyRow(21), std::string(14, ' ') + kOutOfRange);
      EXPECT_EQ(BodyRow(22), "");
      EXPECT_EQ(BodyRow(24), std::string(10, ' ') + kOutOfRangeStatus);
      EXPECT_TRUE(handed_over.empty()) << "CTRL-END is not offered";
    } else {
      EXPECT_EQ(Text(21, 2, 78), std::string(12, ' ') + c.thw + std::string(66 - c.thw.size(), ' '));
      EXPECT_EQ(Text(22, 2, 78), std::string(12, ' ') + c.thhn + std::string(66 - c.thhn.size(), ' '));
      EXPECT_EQ(BodyRow(24), std::string(" ") + kStatus);
      ASSERT_EQ(handed_over.size(), 1u);
      EXPECT_EQ(handed_over[0].thw_shown, !c.thw.empty());
      EXPECT_EQ(handed_over[0].thhn_shown, !c.thhn.empty());
    }
    EXPECT_EQ(Text(24, 80, 1), "║");
  }
}

TEST_F(PipeWireSelectorScreen, HandOverRecordHoldsTheShownResult) {
  struct Case {
    Answers answers;
    WireSelection expected;
  };
  Answers hot;
  hot.temperature = 10;
  Answers aluminum_single;
  aluminum_single.material = "a", aluminum_single.percent = "10", aluminum_single.amps = "10";
  aluminum_single.length = "10", aluminum_single.circuit = "1";
  const Case cases[] = {
      {{}, {"Copper", 3, 200, true, "3", "1 1/4", true, "3", "1"}},
      {hot, {"Copper", 3, 200, false, "", "", true, "4/0", "2"}},
      {aluminum_single, {"Aluminum", 2, 10, true, "12", "1/2", true, "12", "1/2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.thhn_size);
    head.keyboard() = ScriptedKeyboard();
    handed_over.clear();
    TypeCalculation(c.answers);
    keys().Extended(key::kCtrlEnd).Esc();
    EXPECT_TRUE(Run());
    ASSERT_EQ(handed_over.size(), 1u);
    EXPECT_TRUE(handed_over[0] == c.expected);
  }
}

TEST_F(PipeWireSelectorScreen, LetterUHandsOverLikeCtrlEndAndTheResultStays) {
  TypeCalculation({});
  keys().Type("u");
  EXPECT_FALSE(Run());
  ASSERT_EQ(handed_over.size(), 1u);
  EXPECT_EQ(handed_over[0].thw_conduit, "1 1/4");
  EXPECT_EQ(Text(21, 14, 48), "Three 3 Copper THW Conductors in 1 1/4 \" Conduit");
  EXPECT_EQ(BodyRow(24), std::string(" ") + kStatus);
}

TEST_F(PipeWireSelectorScreen, OtherKeysOnTheResultAreIgnored) {
  TypeCalculation({});
  keys().Type("xU ").Extended(key::kDown).Extended(key::kEnd);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(handed_over.empty());
  EXPECT_EQ(Text(22, 14, 45), "Three 3 Copper THHN Conductors in 1 \" Conduit");
}

TEST_F(PipeWireSelectorScreen, OutOfRangeRefusesCtrlEndAfterAnEarlierOffer) {
  Answers tiny;
  tiny.amps = "1", tiny.temperature = 1;
  TypeCalculation({});
  keys().Enter();
  TypeCalculation(tiny);
  keys().Extended(key::kCtrlEnd).Type("u").Esc();
  EXPECT_TRUE(Run());
  EXPECT_TRUE(handed_over.empty());
  EXPECT_EQ(BodyRow(21), std::string(14, ' ') + kOutOfRange);
}

TEST_F(PipeWireSelectorScreen, EnterStartsAFreshCalculation) {
  TypeCalculation({});
  keys().Enter();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(2, 24, 33), "PIPE & WIRE SELECTOR And COSTCOMP");
  EXPECT_EQ(BodyRow(4), "             Enter Desired PERCENT Of Voltage Drop .... : [   ]");
  for (int row = 5; row <= 24; ++row) {
    if (row == 23) continue;
    EXPECT_EQ(BodyRow(row), "") << row;
  }
}

TEST_F(PipeWireSelectorScreen, ReceiverDecidesWhatFollowsTheHandOver) {
  struct Case {
    NextStep after;
    bool returns;
  };
  for (const Case c : {Case{NextStep::kMainMenu, true}, Case{NextStep::kAnotherCalculation, false}}) {
    head.keyboard() = ScriptedKeyboard();
    TypeCalculation({});
    keys().Extended(key::kCtrlEnd);
    int calls = 0;
    const bool returned = RunsToReturn([&] {
      PipeWireSelector(app, [&](App&, const WireSelection&) {
        ++calls;
        return c.after;
      });
    });
    EXPECT_EQ(returned, c.returns);
    EXPECT_EQ(calls, 1);
    if (!c.returns) {
      EXPECT_EQ(Text(4, 60, 5), "[   ]") << "a new calculation waits for P";
    }
  }
}

// Without price files the comparator names them and, after any key, the
// selector is left for the main menu.
TEST_F(PipeWireSelectorScreen, EntryFromTheMainMenuHandsCtrlEndToTheCostComparator) {
  // The fixture's folder holds no price files.
  TypeCalculation({});
  keys().Extended(key::kCtrlEnd).Press('x');
  EXPECT_TRUE(RunsToReturn([&] { PipeWireSelectorAndCostComparator(app); }));
  EXPECT_EQ(Text(2, 27, 27), "PIPE & WIRE COST COMPARATOR");
  EXPECT_EQ(Text(10, 15, 25), "Can't Find File: WIRE.DAT");
  EXPECT_TRUE(app.windows.empty());
  EXPECT_EQ(screen().Attr(), MakeAttr(app.pair.fg, app.pair.bg));
}

TEST(PipeWireSizing, WorkedExampleSizes) {
  pipe_wire::WireRequest r;
  r.percent = 3, r.amps = 100, r.volts = 480, r.length = 200, r.circuit = 2, r.temperature = 2;
  const pipe_wire::WireSizing s = pipe_wire::SizeWires(r, codes::EditionOf(CodeSet::kBuiltIn));
  EXPECT_EQ(s.thw.size, "3");
  EXPECT_EQ(s.thw.size_index, 7);
  EXPECT_EQ(s.thw.conduit, "1 1/4");
  EXPECT_EQ(s.thhn.size, "3");
  EXPECT_EQ(s.thhn.conduit, "1");
  EXPECT_FALSE(s.OutOfRange());
}

TEST(PipeWireSizing, ConduitLookUp) {
  struct Case {
    float area;
    int conductors;
    int position;  // from 1 in the trade sizes, 0 for none
  };
  const Case cases[] = {
      {.12f, 3, 1},  {.1201f, 3, 2}, {.09f, 2, 1},   {.1f, 2, 2},  {.6f, 4, 4},
      {.47f, 2, 4},  {5.09f, 3, 10}, {5.1f, 3, 0},   {6.0f, 3, 0},  // a fit at 6.38 has no size
      {3.94f, 2, 10}, {4.0f, 2, 0},
  };
  const codes::Edition& built_in = codes::EditionOf(CodeSet::kBuiltIn);
  for (const codes::RacewayFill* raceway : built_in.wire.raceways) {
    for (const Case& c : cases) {
      EXPECT_EQ(pipe_wire::SmallestTradeSize(*raceway, c.area, c.conductors) + 1, c.position)
          << c.area << " n " << c.conductors;
    }
  }
}

TEST(PipeWireSizing, TemperatureTextsAreTwentyOneCharacters) {
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(pipe_wire::TemperatureText(row, codes::EditionOf(CodeSet::kBuiltIn)).size(), 21u) << row;
  EXPECT_EQ(pipe_wire::TemperatureText(1, codes::EditionOf(CodeSet::kBuiltIn)), "21-25\xF8" "C       70-77\xF8" "F");
  EXPECT_EQ(pipe_wire::TemperatureText(10, codes::EditionOf(CodeSet::kBuiltIn)), "71-80\xF8" "C     160-176\xF8" "F");
}


// ---- each edition's sizes -----------------------------------------------------

// The row (from 1) of the edition's ambient list whose band holds `celsius`;
// 0 where none does. The same ambient stands at other rows in the two lists
// (26-30 C is row 2 of the built-in list and row 5 of the 2023 one).
int AmbientRow(const codes::Edition& edition, int celsius) {
  const auto bands = edition.wire.ambient_bands;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (bands[i].low_celsius <= celsius && celsius <= bands[i].high_celsius) return int(i) + 1;
  }
  return 0;
}

// The worked request of these cases: copper, 3 %, 480 V, 10 ft, circuit 1.
pipe_wire::WireRequest ShortSinglePhaseRun(float amps, int temperature_row) {
  pipe_wire::WireRequest r;
  r.percent = 3, r.amps = amps, r.volts = 480, r.length = 10, r.circuit = 1, r.temperature = temperature_row;
  return r;
}

struct Sizes {
  std::string thw, thw_conduit, thhn, thhn_conduit;  // "" for a type not sized
};

struct SizingCase {
  std::string name;
  float amps;
  int celsius;  // the ambient
  bool at_240_volts = false;
  bool aluminum = false;
  ByEdition<std::optional<Sizes>> sizes;  // built-in, 2023
};

std::vector<SizingCase> SizingCases() {
  return {
      //       THW, its conduit, THHN, its conduit:  built-in | 2023
      // 148 A: 1 AWG THHN carries 145 A at 90 C under 2023, and the
      // terminals hold it to 1/0 at 75 C anyway.
      {"148 A", 148, 28, false, false,
       {Sizes{"1/0", "1 1/2", "1", "1 1/4"}, Sizes{"1/0", "1 1/4", "1/0", "1 1/4"}}},
      // 52 A: 8 AWG THHN carries 55 A at 90 C but only 50 A at the 75 C terminals.
      {"52 A at 240 V", 52, 28, true, false,
       {Sizes{"6", "1", "8", "1/2"}, Sizes{"6", "3/4", "6", "3/4"}}},
      // 40 A hot (61-70 C built-in, 61-65 C 2023): built-in 40 x 3.03 =
      // 121.2 A; 2023 40 / .47 = 85.1 A on THW, 40 / .65 = 61.5 A on THHN.
      {"40 A at 63 C", 40, 63, false, false,
       {Sizes{"1", "1 1/4", "6", "3/4"}, Sizes{"3", "1", "6", "3/4"}}},
      // The cold bands raise the ampacity, 1/0 THW carries 150 x 1.20 = 180 A,
      // but not at the terminals: THHN stays 3/0, whose 75 C ampacity is 200 A.
      // The built-in list starts at 21 C.
      {"180 A at 10 C or less", 180, 10, false, false, {kNoSuchCase, Sizes{"1/0", "1 1/4", "3/0", "1 1/2"}}},
      {"181 A at 10 C or less", 181, 10, false, false, {kNoSuchCase, Sizes{"2/0", "1 1/2", "3/0", "1 1/2"}}},
      // The small-conductor limits hold under 2023 although Table 310.16
      // gives 14 AWG copper 20 and 25 A, 12 AWG aluminum 20 and 25 A.
      {"15 A copper", 15, 28, false, false, {kNoSuchCase, Sizes{"14", "1/2", "14", "1/2"}}},
      {"16 A copper", 16, 28, false, false, {kNoSuchCase, Sizes{"12", "1/2", "12", "1/2"}}},
      {"16 A aluminum", 16, 28, false, true, {kNoSuchCase, Sizes{"10", "1/2", "10", "1/2"}}},
      // No 2023 75 C factor above 70 C: THW is not sized, THHN is (20 / .50 = 40 A).
      {"71-75 C has no THW", 20, 73, false, false, {kNoSuchCase, Sizes{"", "", "8", "1/2"}}},
  };
}

TEST(PipeWireSizing, SizesUnderEachEdition) {
  for (const SizingCase& c : SizingCases()) {
    SCOPED_TRACE(c.name);
    ForEachEdition(c.sizes, [&](const codes::Edition& edition, const Sizes& expected) {
      pipe_wire::WireRequest request = ShortSinglePhaseRun(c.amps, AmbientRow(edition, c.celsius));
      ASSERT_NE(request.temperature, 0) << "no band of the list holds " << c.celsius << " C";
      if (c.at_240_volts) request.volts = 240;
      request.aluminum = c.aluminum;
      const pipe_wire::WireSizing s = pipe_wire::SizeWires(request, edition);
      EXPECT_EQ(s.thw.out_of_range, expected.thw.empty());
      if (!expected.thw.empty()) {
        EXPECT_EQ(s.thw.size, expected.thw);
        EXPECT_EQ(s.thw.conduit, expected.thw_conduit);
      }
      EXPECT_EQ(s.thhn.size, expected.thhn);
      EXPECT_EQ(s.thhn.conduit, expected.thhn_conduit);
    });
  }
}

// Over a grid of loads, runs and ambients, every edition, both metals and
// every circuit: a small conductor is never chosen for a load above its
// overcurrent limit (copper 14, 12 and 10 AWG at 15, 20 and 30 A, aluminum
// 12 and 10 at 15 and 25 A, on the load with the nonlinear 125 %), and the
// drop at the size chosen is never above the percentage asked.
TEST(PipeWireSizing, NoSmallConductorAboveItsLimitAndNoDropAboveTheLimitAsked) {
  const std::map<std::string, float> copper_limits = {{"14", 15}, {"12", 20}, {"10", 30}};
  const std::map<std::string, float> aluminum_limits = {{"12", 15}, {"10", 25}};
  int sized = 0;
  for (const codes::Edition* edition : codes::Editions()) {
    for (int row = 1; row <= pipe_wire::AmbientRowCount(*edition); ++row) {
      for (bool aluminum : {false, true}) {
        for (int circuit = 1; circuit <= 4; ++circuit) {
          for (float amps = 1; amps <= 60; amps += 0.5f) {
            for (float feet : {10.0f, 75.0f, 210.0f, 600.0f}) {
              pipe_wire::WireRequest r;
              r.percent = amps < 30 ? 3 : 2, r.aluminum = aluminum, r.amps = amps, r.volts = circuit == 1 ? 120 : 208;
              r.length = feet, r.circuit = circuit, r.nonlinear = circuit == 3 && int(amps) % 2 == 0;
              r.temperature = row;
              const pipe_wire::WireSizing s = pipe_wire::SizeWires(r, *edition);
              const float load = r.nonlinear ? amps * 1.25f : amps;
              for (const pipe_wire::InsulationSizing* t : {&s.thw, &s.thhn}) {
                if (t->out_of_range) continue;
                ++sized;
                const auto& limits = aluminum ? aluminum_limits : copper_limits;
                if (const auto limit = limits.find(t->size); limit != limits.end()) {
                  ASSERT_LE(load, limit->second) << edition->name << " row " << row << " " << amps << " A "
                                                 << t->size << (aluminum ? " Al" : " Cu") << " circuit " << circuit;
                }
                ASSERT_LE(t->working.drop_percent, r.percent * (1 + 1e-6f))
                    << edition->name << " row " << row << " " << amps << " A " << feet << " ft circuit "
                    << circuit << " " << t->size;
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(sized, 10000) << "the grid reaches sizes, not only out-of-range answers";
}

// Table 5 of 2023 lists THHN up to 1000 kcmil. 600 A single phase at 480 V
// over 10 ft, 30 C: the terminals' 75 C column (1000 kcmil 545 A, 1250
// kcmil 590 A, 1500 kcmil 625 A) holds THHN to 1500 kcmil, of which the
// table lists no THHN: out of range. THW 1500 kcmil is listed (2.1695 sq
// in; two of them fit 4" EMT, 14.753 x 31 %).
TEST(PipeWireSizing, THHNWithoutAnAreaInThe2023TablesIsOutOfRange) {
  const pipe_wire::WireSizing s = pipe_wire::SizeWires(ShortSinglePhaseRun(600, 5), codes::EditionOf(CodeSet::k2023));
  EXPECT_TRUE(s.thhn.out_of_range) << s.thhn.size;
  EXPECT_FALSE(s.thw.out_of_range);
  EXPECT_EQ(s.thw.size, "1500 mcm");
  EXPECT_EQ(s.thw.conduit, "4");
}

TEST(PipeWireSizing, WorkingOfThe2023Tables) {
  const pipe_wire::WireSizing hot = pipe_wire::SizeWires(ShortSinglePhaseRun(40, 12), codes::EditionOf(CodeSet::k2023));
  EXPECT_FLOAT_EQ(hot.thw.working.temperature_factor, .47f);
  EXPECT_FLOAT_EQ(hot.thw.working.design_amps, 40 / .47f);
  EXPECT_FLOAT_EQ(hot.thw.working.k, 12.9f);
  EXPECT_EQ(hot.thw.working.terminal_amps, 0.0f) << "the terminal limit is THHN's";
  EXPECT_FLOAT_EQ(hot.thhn.working.design_amps, 40 / .65f);
  EXPECT_EQ(hot.thhn.working.terminal_amps, 40.0f);
  // Two 3 AWG THW (Table 5: .1134) in 1" EMT (Table 4: .864, 31 %).
  EXPECT_FLOAT_EQ(hot.thw.working.conductor_area, 2 * .1134f);
  EXPECT_EQ(hot.thw.working.fill_percent, 31.0f);
  EXPECT_FLOAT_EQ(hot.thw.working.allowed_area, .864f * .31f);

  pipe_wire::WireRequest aluminum = ShortSinglePhaseRun(40, 5);
  aluminum.aluminum = true, aluminum.circuit = 2;
  const pipe_wire::WireSizing three = pipe_wire::SizeWires(aluminum, codes::EditionOf(CodeSet::k2023));
  EXPECT_FLOAT_EQ(three.thw.working.k, 21.2f);
  EXPECT_EQ(three.thhn.working.fill_percent, 40.0f);
  EXPECT_EQ(pipe_wire::SizeWires(aluminum, codes::EditionOf(CodeSet::kBuiltIn)).thw.working.k, 17.0f);
}

// An edition with a sizing chain shows the chain's page and result in place
// of these lines: the same request is worked there (pipe_wire_chain_screen_test).
TEST_F(PipeWireSelectorScreen, ResultLinesNameTheEditionsRaceway) {
  struct Shown {
    int temperature;  // the row of 26-30 C in the edition's list
    std::string fahrenheit;
    std::string thw, thhn;
  };
  const ByEdition<std::optional<Shown>> shown = {
      Shown{2, "79-86", "Two 1/0 Copper THW Conductors in 1 1/2 \" Conduit",
            "Two 1 Copper THHN Conductors in 1 1/4 \" Conduit"},
      testing::kNoSuchCase,
  };
  ForEachEdition(shown, [&](const codes::Edition& edition, const Shown& c) {
    head.keyboard() = ScriptedKeyboard();
    app.code = edition.set;
    Answers a;
    a.amps = "148", a.length = "10", a.circuit = "1", a.temperature = c.temperature;
    TypeCalculation(a);
    keys().Esc();
    EXPECT_TRUE(Run());
    EXPECT_EQ(Body(9, 10), "                Single Phase Circuit\n"
                           "                26-30°C       " + c.fahrenheit + "°F\n");
    EXPECT_EQ(Body(21, 22), "            " + c.thw + "\n            " + c.thhn + "\n");
  });
}

TEST_F(PipeWireSelectorScreen, The2023AmbientListPagesThroughSixteenBands) {
  app.code = CodeSet::k2023;
  keys().Type("3\rC\r100\r480\r200\r2\r");
  EXPECT_FALSE(Run());
  std::string first_page;
  for (int row = 11; row <= 20; ++row) first_page += Text(row, 26, 23) + "\n";
  EXPECT_EQ(first_page,
            " ≤10°C           ≤50°F \n"
            " 11-15°C       51-59°F \n"
            " 16-20°C       60-68°F \n"
            " 21-25°C       69-77°F \n"
            " 26-30°C       78-86°F \n"
            " 31-35°C       87-95°F \n"
            " 36-40°C      96-104°F \n"
            " 41-45°C     105-113°F \n"
            " 46-50°C     114-122°F \n"
            " 51-55°C     123-131°F \n");

  // PAGE DOWN stops at the last full page, bands 7 to 16, with the bar on
  // its first line.
  head.keyboard() = ScriptedKeyboard();
  keys().Type("3\rC\r100\r480\r200\r2\r").Extended(key::kPgDn);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(11, 26, 23), " 36-40°C      96-104°F ");
  EXPECT_EQ(AttrAt(11, 26), 112);
  EXPECT_EQ(Text(20, 26, 23), " 81-85°C     177-185°F ");

  head.keyboard() = ScriptedKeyboard();
  keys().Type("3\rC\r100\r480\r200\r2\r").Extended(key::kPgDn).Extended(key::kDown).Enter();
  EXPECT_FALSE(Run());  // waits on the result
  EXPECT_EQ(BodyRow(10), "                41-45°C     105-113°F");
}

}  // namespace
}  // namespace tv
