// The voltage drop calculator under the 2023 tables: it takes the
// resistances of Chapter 9 Table 8, stranded uncoated copper and aluminum
// from its own column, from 14 AWG up. Expected resistances were typed from
// the AndrewTing89/CEC-Lang transcription of NFPA 70 (2023),
// data/NEC_2023/nec_tables_unified.json; the built-in look-up is that of
// voltage_drop_test.
#include "calc/voltage_drop/voltage_drop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/calculators.h"
#include "codes/edition.h"
#include "support/app_fixture.h"

namespace tv {
namespace {

const codes::Edition& Edition2023() { return codes::EditionOf(CodeSet::k2023); }

// Walks the rows in order: the edition's look-up must find the typed text exactly when the row
// holds a copper value, and both resistances must then match. Comparing with EXPECT_EQ rather than
// a tolerance demands the same float as the literal, so 3.14f passes and a value reckoned close to
// it does not.
TEST(VoltageDropLookUp2023, TakesBothColumnsOfTable8) {
  struct Case {
    const char* typed;
    // Empty means the size must be refused. Both are filled or both empty in a row: the check of
    // has_value() looks at copper alone, and aluminum is dereferenced on the strength of it.
    std::optional<float> copper, aluminum;
  };
  const std::vector<Case> cases = {
      {"14", 3.14f, 5.17f},         {"12", 1.98f, 3.25f},       {"8", .778f, 1.28f},
      {"0", .122f, .201f},          {"1/0", .122f, .201f},      {"4/0", .0608f, .100f},
      {"250", .0515f, .0847f},      {"1000", .0129f, .0212f},   {"2000", .00643f, .0106f},
      // Table 8's 18 and 16 AWG are fixture wire, not in the sizes it takes.
      {"18", {}, {}},  {"16", {}, {}},  {"250 mcm", {}, {}},  {"00", {}, {}},  {"", {}, {}},  {" 12", {}, {}},
  };
  for (const Case& c : cases) {
    const std::optional<voltage_drop::ConductorOhms> ohms = voltage_drop::LookUpConductor(c.typed, Edition2023());
    // Has to be an ASSERT: were a refused size found after all, going on would dereference the
    // empty c.copper below. A mismatch ends the whole test, so later rows are not tried.
    ASSERT_EQ(ohms.has_value(), c.copper.has_value()) << '"' << c.typed << '"';
    if (!ohms) continue;
    EXPECT_EQ(ohms->copper, *c.copper) << c.typed;
    EXPECT_EQ(ohms->aluminum, *c.aluminum) << c.typed;
  }
}

// The built-in tables keep their own copper table, aluminum reckoned from it,
// and their prompt.
TEST(VoltageDropLookUp2023, BuiltInTablesAreAsBefore) {
  const codes::Edition& builtin = codes::EditionOf(CodeSet::kBuiltIn);
  const std::optional<voltage_drop::ConductorOhms> twelve = voltage_drop::LookUpConductor("12", builtin);
  ASSERT_TRUE(twelve.has_value());
  EXPECT_EQ(twelve->copper, 1.93f);
  // Expected value comes from the same reckoning the arithmetic test pins at 3.17485 for 1.93, so
  // this shows that the built-in set derives aluminum from copper. The 2023 set gives 3.25 for the
  // same size, from its own column.
  EXPECT_EQ(twelve->aluminum, voltage_drop::ConductorResistance(1.93f, voltage_drop::Material::kAluminum));
  EXPECT_TRUE(voltage_drop::LookUpConductor("18", builtin).has_value());
  EXPECT_EQ(voltage_drop::SizePrompt(builtin), "Enter Wire Size (18 to 4/0  or  250 to 2000) :");
  // The two prompts differ in their lowest size and are equally long, so the answer field stands
  // at the same column under either set.
  EXPECT_EQ(voltage_drop::SizePrompt(Edition2023()), "Enter Wire Size (14 to 4/0  or  250 to 2000) :");
}

// 100 ft of 12 AWG aluminum carrying 12 A single phase from 120 V:
// 2 x 100 x 3.25 x 12 / 1000 = 7.80 V, 6.50 %.
constexpr const char* kAluminumTwelve2023 =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                           VOLTAGE DROP CALCULATOR                   NEC 2023 ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║  Is The Load Single Phase?  [Y/N]:  Y                                        ║\n"
    "║  Enter Length Of Run in FEET ... :  100                                      ║\n"
    "║  Enter The Source Voltage ...... :  120                  Single Phase,       ║\n"
    "║  Enter Amperage of Load ........ :  12                   Aluminum Wire       ║\n"
    "║  Enter Wire Size (14 to 4/0  or  250 to 2000) :  12                          ║\n"
    "║  Enter [C] Copper or [A] Aluminum .. :  A                                    ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                   ╔════════════════════════════════════╗                     ║\n"
    "║                   ║                                    ║                     ║\n"
    "║                   ║  Voltage Drop  :   7.80   Volts    ║                     ║\n"
    "║                   ║                                    ║                     ║\n"
    "║                   ║  Volts at Load : 112.20   Volts    ║                     ║\n"
    "║                   ║                                    ║                     ║\n"
    "║                   ║  Percent Drop  :   6.50   Percent  ║                     ║\n"
    "║                   ║                                    ║                     ║\n"
    "║                   ╚════════════════════════════════════╝                     ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║        Press ESC For Main Menu          ENTER For Another Calculation        ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

// Runs the calculator's screen with the 2023 set chosen through app.code, whereas the look-up
// tests above hand the edition over directly.
class VoltageDrop2023Screen : public testing::AppTest {
 protected:
  void SetUp() override { app.code = CodeSet::k2023; }
  // Queues the whole script before the calculator starts, since nothing feeds it keys during the
  // call. The result is true when the calculator returned by itself, as after ESC, and false when
  // the script ran out while it still waited for a key.
  bool Run(std::string_view script) {
    keys().Type(script);
    return testing::RunsToReturn([&] { VoltageDropCalculator(app); });
  }
};

// The same answers under the built-in tables give 7.62 V, from 3.17485 instead of 3.25, so 7.80 V
// on the screen proves that the column reached the result.
TEST_F(VoltageDrop2023Screen, AluminumTakesItsOwnColumn) {
  // No ESC ends the script, so false is right here: the calculator is waiting below a finished
  // result.
  EXPECT_FALSE(Run("Y\r100\r120\r12\r12\rA\r"));
  EXPECT_EQ(Rows(1, 25), kAluminumTwelve2023);
}

// 18 AWG is refused under 2023: the field is asked again, empty.
TEST_F(VoltageDrop2023Screen, EighteenIsAskedAgain) {
  EXPECT_FALSE(Run("Y\r100\r120\r12\r18\r"));
  // The prompt is 46 characters from column 4, so after one blank the bracket stands at column 51.
  // The four blanks inside it show that the typed 18 was wiped.
  EXPECT_EQ(Text(8, 4, 56), "Enter Wire Size (14 to 4/0  or  250 to 2000) : [    ]   ");
  // The material question belongs on row 9; blanks there show that the refused size did not let
  // the calculation move on.
  EXPECT_TRUE(Text(9, 4, 30).find_first_not_of(' ') == std::string::npos);
}

}  // namespace
}  // namespace tv
