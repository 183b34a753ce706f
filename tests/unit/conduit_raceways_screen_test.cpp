// The conduit selector's page of raceways where the edition has those of
// the sizing chain (the 2023 tables): after the conductors, the smallest
// trade size of each of the twelve raceways of Chapter 9 Table 4 that holds
// them, or that none does.
#include <string>

#include "calc/calculators.h"
#include "platform/keyboard.h"
#include "support/app_fixture.h"

namespace tv {
namespace {

class ConduitRacewaysScreen : public testing::AppTest {
 protected:
  void SetUp() override { app.code = CodeSet::k2023; }

  // Records `quantity` in grid row `row` of the first column (TFN, THHN,
  // THWN), going down from the cursor's row.
  void Record(int down, const std::string& quantity) {
    for (int i = 0; i < down; ++i) keys().Extended(key::kDown);
    keys().Type(quantity + "\r");
  }
  bool Run() {
    return testing::RunsToReturn([&] { ConduitSelector(app); });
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
};

// The mixed fill: ten 12, five 10 and three 8 THHN, 18 conductors
// of .3483 in2 (Table 5: .0133, .0211, .0366) at 40 %. The 40 % columns of
// Table 4 decide each: PVC-80 1" allows .275, 1 1/4" .495; EMT 1" .346;
// LFNC-B, LFMC 1" .349; RMC 1" .355; IMC 1" .384; PVC-A 1" .434; PVC-EB is
// made from 2" up. EMT's own result stays below the list.
TEST_F(ConduitRacewaysScreen, EveryRacewayAfterTheConductors) {
  const auto type_fill = [&] {
    head.keyboard() = ScriptedKeyboard();
    Record(3, "10");  // row 4: 12 AWG; ENTER goes on to row 5
    Record(0, "5");
    Record(0, "3");
    keys().Extended(key::kCtrlEnd);
  };
  type_fill();
  EXPECT_FALSE(Run());  // the conductors first, as ever
  EXPECT_EQ(Band(6), "      10          12        TFN,THHN,THWN        0.0133         0.1330");

  type_fill();
  keys().Type("x");
  EXPECT_FALSE(Run());
  EXPECT_EQ(BandRows(5, 11),
            "      SMALLEST TRADE SIZE OF EACH RACEWAY THAT HOLDS THEM\n"
            "    EMT ......... 1 1/4 \"                LFMC ........ 1 \"\n"
            "    ENT ......... 1 1/4 \"                RMC ......... 1 \"\n"
            "    FMC ......... 1 1/4 \"                PVC-80 ...... 1 1/4 \"\n"
            "    IMC ......... 1 \"                    PVC-40 ...... 1 1/4 \"\n"
            "    LFNC-A ...... 1 1/4 \"                PVC-A ....... 1 \"\n"
            "    LFNC-B ...... 1 \"                    PVC-EB ...... 2 \"\n");
  EXPECT_EQ(Band(21), "                    REQUIRED TRADE SIZE CONDUIT = 1 1/4 \" EMT");
}

// Two 2000 kcmil RHH with cover (3.3719 in2 each) at 31 %: 6.7438 in2, past
// every 4" raceway; IMC, RMC, PVC-80 and PVC-40 need 6" (5" allows 6.609,
// 6.266, 5.535, 6.126), PVC-EB 5" (6.881). EMT's result is still too large.
TEST_F(ConduitRacewaysScreen, ARacewayNoSizeOfWhichHoldsThemSaysSo) {
  for (int i = 0; i < 14; ++i) keys().Extended(key::kDown);
  for (int i = 0; i < 7; ++i) keys().Extended(key::kRight);
  keys().Type("2\r").Extended(key::kCtrlEnd).Type("x");
  EXPECT_FALSE(Run());
  EXPECT_EQ(BandRows(6, 11),
            "    EMT ......... none holds them        LFMC ........ none holds them\n"
            "    ENT ......... none holds them        RMC ......... 6 \"\n"
            "    FMC ......... none holds them        PVC-80 ...... 6 \"\n"
            "    IMC ......... 6 \"                    PVC-40 ...... 6 \"\n"
            "    LFNC-A ...... none holds them        PVC-A ....... none holds them\n"
            "    LFNC-B ...... none holds them        PVC-EB ...... 5 \"\n");
  EXPECT_EQ(Text(20, 14, 47), "Total Conductor Area Is Too Large For 1 Conduit");
}

}  // namespace
}  // namespace tv
