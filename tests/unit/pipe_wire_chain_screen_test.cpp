// The pipe and wire selector's second page and result where the edition has
// a sizing chain (the 2023 tables): its questions with their defaults, the
// result of each insulation and what CTRL-END hands over.
#include <string>
#include <vector>

#include "calc/pipe_wire/pipe_wire_selector.h"
#include "platform/keyboard.h"
#include "support/app_fixture.h"
#include "ui/screen_primitives.h"

namespace tv {
namespace {

using testing::AppTest;
using testing::RunsToReturn;

// The first page's answers, then the second's; an empty answer is ENTER
// alone. The ambient and the raceway are the rows picked in their lists.
struct ChainAnswers {
  std::string percent = "3";
  std::string material = "C";
  std::string amps = "20";
  std::string volts = "120";
  std::string length = "150";
  std::string circuit = "1";
  std::string nonlinear = "";
  int temperature = 5;  // 26-30 degrees
  std::string continuous = "N";
  std::string conductors = "";
  std::string terminals = "";
  std::string grounding = "Y";
  int raceway = 1;  // EMT
};

class PipeWireChainScreen : public AppTest {
 protected:
  void SetUp() override {
    DrawFrame(app, kWholeScreen, Dividers::kTitleAndStatus);
    app.code = CodeSet::k2023;
  }

  void TypeFirstPage(const ChainAnswers& a) {
    keys().Type(a.percent + "\r" + a.material + "\r" + a.amps + "\r" + a.volts + "\r" + a.length + "\r" +
                a.circuit + "\r");
    if (a.circuit == "3") keys().Type(a.nonlinear + "\r");
    for (int i = 1; i < a.temperature; ++i) keys().Extended(key::kDown);
    keys().Enter();
  }
  void TypeSecondPage(const ChainAnswers& a) {
    keys().Type(a.continuous + "\r" + a.conductors + "\r" + a.terminals + "\r" + a.grounding + "\r");
    for (int i = 1; i < a.raceway; ++i) keys().Extended(key::kDown);
    keys().Enter();
  }
  void TypeCalculation(const ChainAnswers& a) {
    TypeFirstPage(a);
    TypeSecondPage(a);
  }

  bool Run() {
    return RunsToReturn([&] {
      PipeWireSelector(app, [&](App&, const WireSelection& s) {
        handed_over.push_back(s);
        return NextStep::kBack;
      });
    });
  }

  std::string Band(int row) {
    std::string s = Text(row, 2, 78);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  std::string BandRows(int first, int last) {
    std::string out;
    for (int row = first; row <= last; ++row) out += Band(row) + "\n";
    return out;
  }

  std::string Trimmed(int row, int col, int width) {
    std::string text = Text(row, col, width);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
  }

  std::vector<WireSelection> handed_over;
};

constexpr const char* kStatus = " ESC for main menu     ENTER for another calculation    CTRL-END for costcomp";

// The first worked circuit: 20 A at 120 V over 150 ft within 3 %,
// copper, single phase, 30 C, EMT. The drop decides both insulations:
// 2 x 12.9 x 20 x 150 / 26,240 cmil = 2.95 V, 2.46 % of 120 V; the 20 A
// device takes a 12 AWG EGC (Table 250.122), raised with the conductors from
// 12 to 6. Two 6 THW and a 6 THW (3 x .0726 in2) need 1" EMT (.346 at 40 %),
// THHN (3 x .0507) 3/4" (.213).
TEST_F(PipeWireChainScreen, TheDropDecidesA20ABranchAndRaisesItsEgc) {
  TypeCalculation(ChainAnswers{});
  EXPECT_FALSE(Run());
  EXPECT_EQ(BandRows(4, 21),
            "             Is The Load Continuous [Y/N] ............. :  N\n"
            "             Current-Carrying Conductors In Raceway (2) :  2\n"
            "             Terminal Rating, 60 Or 75 Degrees C (60) . :  60\n"
            "             Equipment Grounding Conductor [Y/N] ...... :  Y\n"
            "             Raceway .................................. : EMT\n"
            "                Single Phase Circuit\n"
            "                26-30°C       78-86°F\n"
            "\n"
            "                         THW                        THHN\n"
            "  Sets x Size ....... :  1 x 6 Copper               1 x 6 Copper\n"
            "  EGC ............... :  6 (increased)              6 (increased)\n"
            "  Raceway ........... :  1 \" EMT                    3/4 \" EMT\n"
            "  Voltage Drop ...... :  2.46 %                     2.46 %\n"
            "  Rule That Governs . :  THW: voltage drop\n"
            "                         THHN: voltage drop\n"
            "\n"
            "  Design Load ....... :  20 A\n"
            "  OCPD .............. :  20 A\n");
  EXPECT_EQ(Band(24), kStatus);
}

// The feeder: 400 A continuous, 3 phase 4 wire at 480 V, 100 ft,
// 2 %, EMT. 500 A of design load takes a 500 A device and 75 C terminals;
// one set fails (THW 500 kcmil carries 380 A, THHN's 75 C column 380 A at
// the terminals too), two sets of 250 kcmil pass at the terminals (255 A
// each). 500 A takes a 2 AWG EGC in each raceway; four 250 THW and a 2
// (4 x .4754 + .1333 in2) need 2 1/2" EMT, as do four 250 THHN and a 2.
// The drop: 1.732 x 12.9 x 200 x 100 / 250,000 = 1.79 V, 0.37 % of 480 V.
TEST_F(PipeWireChainScreen, AFeederInParallelSetsNamesTheRuleOfTheSetsAndOfTheSize) {
  ChainAnswers a;
  a.percent = "2", a.amps = "400", a.volts = "480", a.length = "100", a.circuit = "3", a.nonlinear = "N";
  a.continuous = "Y";
  TypeCalculation(a);
  EXPECT_FALSE(Run());
  EXPECT_EQ(BandRows(4, 6),
            "             Is The Load Continuous [Y/N] ............. :  Y\n"
            "             Current-Carrying Conductors In Raceway (3) :  3\n"
            "             Terminal Rating, 60 Or 75 Degrees C (75) . :  75\n");
  EXPECT_EQ(BandRows(12, 21),
            "                         THW                        THHN\n"
            "  Sets x Size ....... :  2 x 250 mcm Copper         2 x 250 mcm Copper\n"
            "  EGC ............... :  2                          2\n"
            "  Raceway ........... :  2 1/2 \" EMT each           2 1/2 \" EMT each\n"
            "  Voltage Drop ...... :  0.37 %                     0.37 %\n"
            "  Rule That Governs . :  THW: sets: ampacity; size: terminals\n"
            "                         THHN: sets: terminals; size: terminals\n"
            "\n"
            "  Design Load ....... :  500 A\n"
            "  OCPD .............. :  500 A\n");

  // CTRL-END hands the sets, the grounding conductor and the raceway over.
  head.keyboard() = ScriptedKeyboard();
  TypeCalculation(a);
  keys().Extended(key::kCtrlEnd);
  EXPECT_FALSE(Run());
  ASSERT_EQ(handed_over.size(), 1u);
  WireSelection expected{.material = "Copper", .conductor_count = 4, .run_length = 100,
                         .thw_shown = true, .thw_size = "250 mcm", .thw_conduit = "2 1/2",
                         .thhn_shown = true, .thhn_size = "250 mcm", .thhn_conduit = "2 1/2",
                         .thw_sets = 2, .thw_grounding = "2", .thhn_sets = 2, .thhn_grounding = "2",
                         .raceway = 0};
  EXPECT_EQ(handed_over[0], expected);
}

// The twelve current-carrying 12 AWG in one raceway at 30 C, 16 A:
// 50 % of 30 A is 15 A, so 12 AWG is refused and 10 AWG (35 A x .5 THW,
// 40 A x .5 THHN) carries it. The further conductors count in the fill: ten
// more 10 AWG besides the circuit's two and a 12 EGC.
TEST_F(PipeWireChainScreen, MoreCurrentCarryingConductorsAdjustTheAmpacity) {
  ChainAnswers a;
  a.amps = "16", a.length = "10", a.conductors = "12";
  TypeCalculation(a);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Band(5), "             Current-Carrying Conductors In Raceway (2) :  12");
  EXPECT_EQ(Band(13), "  Sets x Size ....... :  1 x 10 Copper              1 x 10 Copper");
  EXPECT_EQ(BandRows(17, 18), "  Rule That Governs . :  THW: ampacity\n"
                              "                         THHN: ampacity\n");
}

// Without a grounding conductor the raceway holds the two conductors alone:
// 2 x .0726 in2 of 6 THW and 2 x .0507 of 6 THHN both need 3/4" EMT at 31 %
// (.165; 1/2" allows .094).
TEST_F(PipeWireChainScreen, WithoutAnEgcTheRacewayHoldsTheCircuitAlone) {
  ChainAnswers a;
  a.grounding = "N";
  TypeCalculation(a);
  EXPECT_FALSE(Run());
  EXPECT_EQ(BandRows(14, 15), "  EGC ............... :  none                       none\n"
                              "  Raceway ........... :  3/4 \" EMT                  3/4 \" EMT\n");
}

// Where the defaults come from: the circuit's own current-carrying
// conductors (a nonlinear neutral counts), and 60 C terminals for a device
// of 100 A or less, 75 C above.
TEST_F(PipeWireChainScreen, TheSecondPageShowsItsDefaults) {
  struct Case {
    const char* name;
    std::string circuit, nonlinear, amps, continuous;
    const char* conductors;  // the prompt of row 5
    const char* terminals;   // of row 6
  };
  const Case cases[] = {
      {"single phase, 20 A", "1", "", "20", "N", "(2)", "(60)"},
      {"3 wire, 100 A device", "2", "", "100", "N", "(3)", "(60)"},
      {"4 wire nonlinear, 110 A device", "3", "Y", "101", "N", "(4)", "(75)"},
      {"wye phases and neutral, 80 A continuous: 100 A", "4", "", "80", "Y", "(3)", "(60)"},
      {"81 A continuous: 101.25 A takes 110 A", "2", "", "81", "Y", "(3)", "(75)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    head.keyboard() = ScriptedKeyboard();
    ChainAnswers a;
    a.circuit = c.circuit, a.nonlinear = c.nonlinear, a.amps = c.amps;
    TypeFirstPage(a);
    keys().Type(c.continuous + "\r\r");  // ENTER keeps the conductors
    EXPECT_FALSE(Run());                  // waits on the terminals
    EXPECT_EQ(Text(5, 54, 3), c.conductors);
    EXPECT_EQ(Text(6, 51, 4), c.terminals);
  }
}

// Fewer current-carrying conductors than the circuit's own, or part of
// one, and terminals other than 60 or 75, are asked again; a stated 75 is kept.
TEST_F(PipeWireChainScreen, AnswersOutsideTheRulesAreAskedAgain) {
  ChainAnswers a;
  TypeFirstPage(a);
  keys().Type("N\r1\r.5\r3\r70\r75\rY\r").Enter();
  EXPECT_FALSE(Run());
  EXPECT_EQ(BandRows(5, 6), "             Current-Carrying Conductors In Raceway (2) :  3\n"
                            "             Terminal Rating, 60 Or 75 Degrees C (60) . :  75\n");
  EXPECT_EQ(Band(13), "  Sets x Size ....... :  1 x 6 Copper               1 x 6 Copper");
}

// 4801 A continuous is a design load of 6001.25 A, above the largest
// standard rating (6000 A): refused at once, nothing more is asked and
// nothing is handed over.
TEST_F(PipeWireChainScreen, ADesignLoadNoRatingHoldsIsRefused) {
  ChainAnswers a;
  a.amps = "4801";
  TypeFirstPage(a);
  keys().Type("Y\r").Extended(key::kCtrlEnd);
  EXPECT_FALSE(Run());
  EXPECT_EQ(BandRows(4, 13),
            "             Is The Load Continuous [Y/N] ............. :  Y\n"
            "\n\n\n\n"
            "                Single Phase Circuit\n"
            "                26-30°C       78-86°F\n"
            "\n\n"
            "  No standard protective device holds a design load of 6001.25 A.\n");
  EXPECT_EQ(Band(24), "          ESC for Main Menu              ENTER for Another Calculation");
  EXPECT_TRUE(handed_over.empty());
}

// The first page under these tables: four digits of load, and the volts
// prompt says they are line-to-line for three phases.
TEST_F(PipeWireChainScreen, TheLoadTakesFourDigitsAndTheVoltsAreLineToLine) {
  keys().Type("3\rC\r12345\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(BandRows(6, 7), "             Enter Amperage Of Load ................... :  1234\n"
                            "             Source Voltage, Line-To-Line If 3 Phase .. : [   ]\n");
}

// The raceway list holds the twelve of Table 4; the one picked is named.
// 148 A at 480 V, 10 ft: THW 1/0 (150 A at 75 C), THHN 1/0 (1 AWG carries
// 145 A at 90 C); with a 6 EGC (150 A device) both take 1 1/4" EMT (.4436
// and .4217 in2 against .346 in 1").
TEST_F(PipeWireChainScreen, TheRacewayListHoldsTheTwelve) {
  ChainAnswers a;
  a.amps = "148", a.volts = "480", a.length = "10";
  TypeFirstPage(a);
  keys().Type("N\r\r\rY\r");
  EXPECT_FALSE(Run());
  std::string list;
  for (int row = 12; row <= 21; ++row) list += Trimmed(row, 34, 10) + "\n";
  EXPECT_EQ(list, "EMT\nENT\nFMC\nIMC\nLFNC-A\nLFNC-B\nLFMC\nRMC\nPVC-80\nPVC-40\n");

  head.keyboard() = ScriptedKeyboard();
  a.raceway = 12;
  TypeCalculation(a);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Band(8), "             Raceway .................................. : PVC-EB");

  head.keyboard() = ScriptedKeyboard();
  a.raceway = 1;
  TypeCalculation(a);
  EXPECT_FALSE(Run());
  EXPECT_EQ(BandRows(13, 15), "  Sets x Size ....... :  1 x 1/0 Copper             1 x 1/0 Copper\n"
                              "  EGC ............... :  6                          6\n"
                              "  Raceway ........... :  1 1/4 \" EMT                1 1/4 \" EMT\n");
}

}  // namespace
}  // namespace tv
