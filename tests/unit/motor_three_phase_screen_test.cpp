// The motor screens under the 2023 tables with three-phase motors: the
// phase chooser that opens the nameplate, the scrolling list of the
// horsepowers a voltage's column lists, the grounding conductor's result
// line, and the motor feeder's screen with its working. The figures are the
// change request's worked examples (Tables 430.250, 430.52(C)(1), 240.6(A)
// and 250.122 of NEC 2023).
#include <gtest/gtest.h>

#include <string>

#include "calc/calculators.h"
#include "support/app_fixture.h"
#include "support/motor_screen_fixture.h"
#include "ui/screen_primitives.h"

namespace tv {
namespace {

// Drives the motor calculator by keyboard and compares the text it leaves on the screen. A test
// first queues its keystrokes with Mark, Choose and keys(), then calls Run, which works through
// MotorCalculations, and last reads rows with Body. Keys must therefore be queued before Run and
// in the order the screens ask for them. Run gives false where a test stops on a screen still in
// use, and true where the user has left the calculator.
constexpr int kThreePhase = 2;                    // item of the phase chooser
// These positions belong to the three-phase list. The 2023 single-phase list is longer and has 208
// V as item 5 and 230 V as item 7, so the constants cannot be used there.
constexpr int k208 = 3, k230 = 4, k460 = 5;       // items of the three-phase voltage list
constexpr int kInverseBreaker = 4;                // item of the device menu
constexpr int kFeederItem = 4;                    // item of the function list

// Puts the 2023 edition in place for its tests and for the feeder fixture derived from it.
// GoogleTest builds a new fixture for each test, so queued keys and the chosen edition do not
// carry over through it.
class MotorThreePhaseScreen : public testing::MotorScreenTest {
 protected:
  // Has to be set before Run, since the phase chooser these tests answer first belongs to the 2023
  // nameplate.
  MotorThreePhaseScreen() { app.code = CodeSet::k2023; }
  // A three-phase nameplate: volts and horsepower items, FLA, SF and TR.
  void AnswerThreePhase(int volts, int hp, const std::string& fla) {
    // Answers in the order the fields are asked. The hp argument is an item of the list for the
    // chosen voltage, not a horsepower: item 8 is 7.5 hp and item 13 is 30 hp.
    Choose(kThreePhase);
    Choose(volts);
    Choose(hp);
    // Enter closes a field, so this types the FLA, a service factor of 1.15, and then a bare Enter
    // that leaves the temperature rise empty. The 1.15 is what makes the overload factor 125
    // percent.
    keys().Type(fla + "\r1.15\r\r");
  }
  bool Run() { return testing::RunsToReturn([&] { MotorCalculations(app); }); }
};

// No key is queued, so the function list is seen as it first opens.
TEST_F(MotorThreePhaseScreen, TheFunctionListOffersTheFeederBeforeTheWayOut) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(9, 15), 
            "                    ╔════════════════════════════════╦═╗\n"
            "                    ║   Motor Conductor Sizing       ║↓║\n"
            "                    ║   Fuse or Breaker Sizing       ║ ║\n"
            "                    ║   Overload Protection Sizing   ║ ║\n"
            "                    ║   Motor Feeder Sizing          ║ ║\n"
            "                    ║   Return to Main Menu          ║ ║\n"
            "                    ╚════════════════════════════════╩═╝\n");
}

// The chooser is moved down once without Enter, so it is still open: 3 is the second entry, which
// is why kThreePhase is 2, and the later fields are blank.
TEST_F(MotorThreePhaseScreen, ThePhaseIsAskedFirstInAOneRowChooser) {
  Mark({1});
  keys().Extended(key::kDown);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(7, 9), 
            "        ║                                                           ║\n"
            "        ║  PHASE:  3  ↑   VOLTS:           HP:         FLA:         ║\n"
            "        ║                                                           ║\n");
}

TEST_F(MotorThreePhaseScreen, ThreePhaseVoltagesRunTo575) {
  Mark({1});
  Choose(kThreePhase);
  // Five steps down from the first entry reach the sixth, 575 V, one past k460.
  for (int i = 0; i < 5; ++i) keys().Extended(key::kDown);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(8, 8), 
            "        ║  PHASE: 3       VOLTS:  575  ↑   HP:         FLA:         ║\n");
}

// The 230 V column has 21 entries, so 20 steps down end on 200 hp. The window shows 14 of them,
// which means the first seven, from .5 to 5 hp, have scrolled off the top.
TEST_F(MotorThreePhaseScreen, TheHorsepowerListScrollsThroughTheColumnAt230Volts) {
  Mark({1});
  Choose(kThreePhase);
  Choose(k230);
  for (int i = 0; i < 20; ++i) keys().Extended(key::kDown);  // to 200 hp, the column's last
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(4, 21), 
            "        ╔════════════════[ Motor Nameplate Data ]═══════════════════╗\n"
            "        ║                  ╔══ Select HP ═══╦═╗                     ║\n"
            "        ║  MOTOR TYPE: Indu║  7.5           ║ ║ETHOD: Full Voltage  ║\n"
            "        ║                  ║  10            ║ ║                     ║\n"
            "        ║  PHASE: 3       V║  15            ║ ║        FLA:         ║\n"
            "        ║                  ║  20            ║ ║                     ║\n"
            "        ║  SERVICE FACTOR: ║  25            ║ ║. RISE:              ║\n"
            "        ║                  ║  30            ║ ║                     ║\n"
            "        ║                  ║  40            ║ ║                     ║\n"
            "        ╚══════════════════║  50            ║ ║═════════════════════╝\n"
            "                           ║  60            ║ ║\n"
            "                           ║  75            ║ ║\n"
            "                           ║  100           ║ ║\n"
            "                           ║  125           ║ ║\n"
            "                           ║  150           ║ ║\n"
            "                           ║  200           ║↑║\n"
            "                           ╚════════════════╩═╝\n"
            "\n");
}

// The list is built from the chosen voltage's column, so at 115 V it has five entries and its
// frame shrinks to fit them instead of scrolling.
TEST_F(MotorThreePhaseScreen, At115VoltsTheListEndsAt2Hp) {
  Mark({1});
  Choose(kThreePhase);
  Choose(1);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(4, 12), 
            "        ╔════════════════[ Motor Nameplate Data ]═══════════════════╗\n"
            "        ║                  ╔══ Select HP ═══╦═╗                     ║\n"
            "        ║  MOTOR TYPE: Indu║  .5  (1/2)     ║↓║ETHOD: Full Voltage  ║\n"
            "        ║                  ║  .75 (3/4)     ║ ║                     ║\n"
            "        ║  PHASE: 3       V║  1             ║ ║        FLA:         ║\n"
            "        ║                  ║  1.5           ║ ║                     ║\n"
            "        ║  SERVICE FACTOR: ║  2             ║ ║. RISE:              ║\n"
            "        ║                  ╚════════════════╩═╝                     ║\n"
            "        ║                                                           ║\n");
}

// 7 1/2 hp at 230 V with an inverse time breaker.
TEST_F(MotorThreePhaseScreen, SevenAndAHalfHpAt230VoltsShowsTheGroundingConductor) {
  // Marking three functions has them share one nameplate, which is why the keys for it are queued
  // once.
  Mark({1, 2, 3});
  AnswerThreePhase(k230, 8, "22");
  // The device menu comes after the nameplate is complete. The choice gives 22 x 2.5 = 55 A,
  // raised to 60, and that 60 A device, not the motor current, decides the grounding conductor.
  Choose(kInverseBreaker);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(2, 24), 
            "                                MOTOR CALCS                          NEC 2023\n"
            "══════════════════════════════════════════════════════════════════════════════\n"
            "        ╔════════════════[ Motor Nameplate Data ]═══════════════════╗\n"
            "        ║                                                           ║\n"
            "        ║  MOTOR TYPE: Induction        START METHOD: Full Voltage  ║\n"
            "        ║                                                           ║\n"
            "        ║  PHASE: 3       VOLTS: 230       HP: 7.5     FLA:  22     ║\n"
            "        ║                                                           ║\n"
            "        ║  SERVICE FACTOR:  1.15      ° C. TEMP. RISE:              ║\n"
            "        ║                                                           ║\n"
            "        ║                                                           ║\n"
            "        ╚═══════════════════════════════════════════════════════════╝\n"
            "\n"
            "     CONDUCTOR: 22 Amps x 125 % =  27.50 Amps:   # 10 Cu. THW\n"
            "                                                   10 Cu. THHN\n"
            "\n"
            "     INVERSE TIME CCT. BREAKER: 22 Amps x 250 % =   55.00 Amps\n"
            "                                 Next Standard Size = 60 Amps\n"
            "     EQUIPMENT GROUND: 60 Amps Device:   # 10 Cu.\n"
            "     OVERLOAD:  22 Amps x 125 % =  27.50 Amperes.\n"
            "\n"
            "══════════════════════════════════════════════════════════════════════════════\n"
            "                             Press ESC for Menu\n");
}

// 30 hp at 460 V: the breaker's 100 A is itself a standard rating.
TEST_F(MotorThreePhaseScreen, ThirtyHpAt460Volts) {
  // Overload sizing is not marked, so its line is missing from the rows checked below.
  Mark({1, 2});
  AnswerThreePhase(k460, 13, "40");
  Choose(kInverseBreaker);
  EXPECT_FALSE(Run());
  // As 40 x 2.5 = 100 is already a standard rating, the line for the next size stays blank and the
  // grounding conductor is chosen from the 100 A itself.
  EXPECT_EQ(Body(15, 22), 
            "     CONDUCTOR: 40 Amps x 125 % =  50.00 Amps:   # 8 Cu. THW\n"
            "                                                   8 Cu. THHN\n"
            "\n"
            "     INVERSE TIME CCT. BREAKER: 40 Amps x 250 % =  100.00 Amps\n"
            "\n"
            "     EQUIPMENT GROUND: 100 Amps Device:   # 8 Cu.\n"
            "\n"
            "\n");
}

class MotorFeederScreen : public MotorThreePhaseScreen {
 protected:
  // The feeder of the worked example: 7 1/2, 10, 10 and 15 hp at 208 V,
  // three-phase, each on an inverse time breaker.
  void FourMotorsAt208() {
    // The feeder has its own data screen, so its item is chosen directly in the function list
    // instead of being marked with the others.
    Choose(kFeederItem);
    Choose(kThreePhase);
    Choose(k208);
    keys().Type("4\r");
    // Items 8, 9, 9 and 10 are 7.5, 10, 10 and 15 hp. The loop must supply as many motors as the
    // count typed above; otherwise later keys would answer the wrong question.
    for (int hp : {8, 9, 9, 10}) {
      Choose(hp);
      Choose(kInverseBreaker);
    }
  }
};

TEST_F(MotorFeederScreen, FourMotorsAt208VoltsWithTheWorking) {
  FourMotorsAt208();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(2, 24), 
            "                                MOTOR CALCS                          NEC 2023\n"
            "══════════════════════════════════════════════════════════════════════════════\n"
            "        ╔══════════════════[ Motor Feeder Data ]════════════════════╗\n"
            "        ║                                                           ║\n"
            "        ║  PHASE: 3       VOLTS: 208       MOTORS:  4               ║\n"
            "        ║  AMBIENT: 30° C        CURRENT-CARRYING CONDUCTORS: 3     ║\n"
            "        ╚═══════════════════════════════════════════════════════════╝\n"
            "  MOTOR   HP     BRANCH DEVICE                TABLE FLC  RATING\n"
            "    1     7.5    Inverse Time Cct. Breaker    24.2 Amps  70 Amps\n"
            "    2     10     Inverse Time Cct. Breaker    30.8 Amps  80 Amps\n"
            "    3     10     Inverse Time Cct. Breaker    30.8 Amps  80 Amps\n"
            "    4     15     Inverse Time Cct. Breaker    46.2 Amps  125 Amps\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "  CONDUCTOR: 46.2 Amps x 125 % + 85.8 Amps =  143.55 Amps:   # 1/0 Cu. THW\n"
            "                                                               1/0 Cu. THHN\n"
            "  DEVICE: 125 Amps + 85.8 Amps =  210.80 Amps\n"
            "           Standard Size Not Above = 200 Amps\n"
            "  EQUIPMENT GROUND: 200 Amps Device:   # 6 Cu.\n"
            "══════════════════════════════════════════════════════════════════════════════\n"
            "                             Press ESC for Menu\n");
  // The finished screen must leave no window open and, with valid answers throughout, sound no
  // tone.
  EXPECT_TRUE(app.windows.empty());
  EXPECT_TRUE(tones().empty());
}

TEST_F(MotorFeederScreen, TheMotorCountIsAskedAgainOutsideOneToEight) {
  Choose(kFeederItem);
  Choose(kThreePhase);
  Choose(k208);
  // Tries one count above the range and one below it. After both, the field is empty and waiting
  // again, and no motor has been asked for.
  keys().Type("9\r0\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(6, 6), 
            "        ║  PHASE: 3       VOLTS: 208       MOTORS: [ ]              ║\n");
}

TEST_F(MotorFeederScreen, EscAfterTheFeederBringsTheFunctionListBack) {
  FourMotorsAt208();
  // Queued after the last motor's device, so it answers the finished feeder screen and not one of
  // its questions.
  keys().Esc();
  Choose(5);  // Return to Main Menu
  // True here because leaving through the list's last item ends MotorCalculations itself.
  EXPECT_TRUE(Run());
}

}  // namespace
}  // namespace tv
