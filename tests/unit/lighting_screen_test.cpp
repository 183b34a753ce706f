// The lighting calculator driven through its screens with scripted keys: the
// room dialog, the ratio box, the fixture dialog and the result line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/calculators.h"
#include "support/app_fixture.h"

namespace tv {
namespace {

// 20 x 30 ft, ceiling and fixtures at 10, work plane 2.5, 50 footcandles,
// reflectances 80, 50, 20, maintenance factor .8.
constexpr const char* kStandardRoom = "20\r30\r10\r10\r2.5\r50\r80\r50\r20\r.8\r";
// The four-lamp 2 x 4 lay-in: built-in, fluorescent, choice 3.
constexpr const char* kFourLampLayIn = "1\r2\r3\r";

constexpr const char* kStandardScreen =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                             ZONAL CAVITY METHOD                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║ ╔═══════════════════╗ ╔═════════════════════════╗ ╔════════════════════════╗ ║\n"
    "║ ║                   ║ ║                         ║ ║                        ║ ║\n"
    "║ ║ Room Length:  20  ║ ║                         ║ ║   2x4 Lay-In           ║ ║\n"
    "║ ║ Room Width :  30  ║ ║ Sq. Footage =      600  ║ ║   (4 F-40 Lamps)       ║ ║\n"
    "║ ║ Ceiling Ht.:  10  ║ ║                         ║ ║                        ║ ║\n"
    "║ ║ Fixture Ht.:  10  ║ ║ Clg. Cvty. Ratio = 0.0  ║ ║                        ║ ║\n"
    "║ ║ Work Height:  2.5 ║ ║ Clg. Eff. Reflect = .80 ║ ║   CU = .42             ║ ║\n"
    "║ ║ FC Level   :  50  ║ ║                         ║ ║                        ║ ║\n"
    "║ ║                   ║ ║ Rm. Cvty Ratio =   3.1  ║ ║   Lamps/Fixture = 4    ║ ║\n"
    "║ ║ % Clg. Refl.:  80 ║ ║                         ║ ║                        ║ ║\n"
    "║ ║ % Wall Refl.:  50 ║ ║ Fl. Cvty. Ratio  = 1.0  ║ ║   Lumens/Lamp = 2900   ║ ║\n"
    "║ ║ % Fl. Refl. :  20 ║ ║ Fl. Eff. Reflect =  .19 ║ ║                        ║ ║\n"
    "║ ║                   ║ ║                         ║ ║                        ║ ║\n"
    "║ ║ Maint. Factor  .8 ║ ║                         ║ ║                        ║ ║\n"
    "║ ║                   ║ ║                         ║ ║                        ║ ║\n"
    "║ ╚═══════════════════╝ ╚═════════════════════════╝ ╚════════════════════════╝ ║\n"
    "║                                                                              ║\n"
    "║          The Required Number Of 4 Lamp 2x4 Lay-In Fixtures Is ... 8          ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║       Press ESC for Main Menu          ENTER For Another Calculation         ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

class LightingScreen : public testing::AppTest {
 protected:
  bool Run(std::string_view script) {
    keys().Type(script);
    return testing::RunsToReturn([&] { ZonalCavityLighting(app); });
  }

  // Inside a box: rows first..last of columns left..right, trailing blanks
  // removed.
  std::string Inside(int first, int last, int left, int right) {
    std::string out;
    for (int r = first; r <= last; ++r) out += Trimmed(Text(r, left, right - left + 1)) + '\n';
    return out;
  }
  std::string FixtureBox() { return Inside(6, 18, 54, 77); }
  std::string RatioBox() { return Inside(5, 18, 27, 50); }
  std::string InputBox() { return Inside(5, 18, 5, 22); }
  std::string ResultLine() { return Trimmed(Text(21, 3, 77)); }
  int Bells() {
    int bells = 0;
    for (const RecordedTone& tone : tones()) bells += tone == RecordedTone{0, 0};
    return bells;
  }
};

// Rows 6 to 18 of the fixture box from the given rows' texts.
std::string Box(const std::vector<std::pair<int, std::string>>& lines) {
  std::vector<std::string> rows(13);
  for (const auto& [row, text] : lines) rows[std::size_t(row - 6)] = text;
  std::string out;
  for (const std::string& row : rows) out += row + '\n';
  return out;
}

TEST_F(LightingScreen, StandardCalculationPaintsTheWholeResultScreen) {
  EXPECT_TRUE(Run(std::string(kStandardRoom) + kFourLampLayIn + "\x1b"));
  EXPECT_EQ(Rows(1, 25), kStandardScreen);
  EXPECT_EQ(Attrs(1, 25), "\n" + std::string(30, '.') + std::string(19, 'W') + "\n" + std::string(23, '\n'));
  EXPECT_TRUE(tones().empty());
  EXPECT_FALSE(screen().CursorVisible());
}

TEST_F(LightingScreen, EscAfterIgnoredKeysReturnsWithThePairKept) {
  app.pair = {14, 1};
  keys().Type(std::string(kStandardRoom) + kFourLampLayIn + "x ").Extended(key::kUp).Esc();
  EXPECT_TRUE(testing::RunsToReturn([&] { ZonalCavityLighting(app); }));
  EXPECT_EQ(Rows(1, 25), kStandardScreen);
  EXPECT_EQ(screen().Fg(), 14);
  EXPECT_EQ(screen().Bg(), 1);
  EXPECT_EQ(AttrAt(21, 20), MakeAttr(14, 1));
}

// ---- the room dialog --------------------------------------------------------

struct Question {
  int row;
  const char* prompt;
  int width;
};

constexpr Question kQuestions[] = {
    {6, "Room Length:", 3},   {7, "Room Width :", 3},   {8, "Ceiling Ht.:", 3},
    {9, "Fixture Ht.:", 3},   {10, "Work Height:", 3},  {11, "FC Level   :", 3},
    {13, "% Clg. Refl.:", 2}, {14, "% Wall Refl.:", 2}, {15, "% Fl. Refl. :", 2},
    {17, "Maint. Factor", 2},
};
constexpr int kQuestionCol = 5;

// The standard room's answers before question `index`.
std::string AnswersBefore(std::size_t index) {
  const std::string all = kStandardRoom;
  std::size_t end = 0;
  for (std::size_t i = 0; i < index; ++i) end = all.find('\r', end) + 1;
  return all.substr(0, end);
}
std::string AnswersFrom(std::size_t index) { return std::string(kStandardRoom).substr(AnswersBefore(index).size()); }

struct Refusal {
  const char* name;
  std::size_t question;
  const char* typed;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

const std::vector<Refusal> kRefusals = {
    {"LengthZero", 0, "0"},           {"LengthEmpty", 0, ""},          {"WidthZero", 1, "0"},
    {"WidthNegative", 1, "-30"},      {"CeilingZero", 2, "0"},         {"FixtureAboveCeiling", 3, "11"},
    {"FixtureZero", 3, "0"},          {"WorkAtFixture", 4, "10"},      {"WorkNegative", 4, "-1"},
    {"FootcandlesZero", 5, "0"},      {"CeilingReflOne", 6, "1"},      {"WallReflEmpty", 7, ""},
    {"FloorReflOne", 8, "1"},         {"MaintenanceZero", 9, "0"},     {"MaintenanceTwo", 9, "2"},
};

class LightingRefusal : public LightingScreen, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LightingRefusal, IsAskedAgainInAnEmptyField) {
  const Refusal& c = GetParam();
  const Question& q = kQuestions[c.question];
  EXPECT_FALSE(Run(AnswersBefore(c.question) + c.typed + "\r"));
  const int bracket = kQuestionCol + int(std::string_view(q.prompt).size()) + 1;
  EXPECT_EQ(Text(q.row, kQuestionCol, bracket + q.width + 2 - kQuestionCol),
            std::string(q.prompt) + " [" + std::string(std::size_t(q.width), ' ') + "]");
  EXPECT_EQ(screen().Row(), q.row);
  EXPECT_EQ(screen().Col(), bracket + 1);
  if (c.question + 1 < std::size(kQuestions)) {
    EXPECT_EQ(Trimmed(Text(kQuestions[c.question + 1].row, 4, 19)), "") << "asked before its turn";
  } else {
    EXPECT_EQ(CharAt(4, 25), ' ') << "the ratio box drawn too early";
  }
}

TEST_P(LightingRefusal, ThenTheValidAnswerGoesOn) {
  const Refusal& c = GetParam();
  EXPECT_TRUE(Run(AnswersBefore(c.question) + c.typed + "\r" + AnswersFrom(c.question) + kFourLampLayIn +
                  "\x1b"));
  EXPECT_EQ(Rows(1, 25), kStandardScreen);
}

INSTANTIATE_TEST_SUITE_P(Answers, LightingRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LightingScreen, FixtureMayHangAtTheCeilingAndWorkPlaneOnTheFloor) {
  EXPECT_TRUE(Run("20\r30\r10\r10\r0\r50\r80\r50\r20\r.8\r" + std::string(kFourLampLayIn) + "\x1b"));
  EXPECT_EQ(RatioBox(),
            "\n"
            "\n"
            "Sq. Footage =      600\n"
            "\n"
            "Clg. Cvty. Ratio = 0.0\n"
            "Clg. Eff. Reflect = .80\n"
            "\n"
            "Rm. Cvty Ratio =   4.2\n"
            "\n"
            "Fl. Cvty. Ratio  = 0.0\n"
            "Fl. Eff. Reflect =  .20\n"
            "\n"
            "\n"
            "\n");
  EXPECT_EQ(head.display().paused_ms, 0);  // neither reflectance was looked up
}

// ---- "Calculating..." -------------------------------------------------------

// A display that keeps the ratio box's reflectance rows each time the screen
// is held up for the user to see.
class SnapshotDisplay final : public Display {
 public:
  struct Snapshot {
    std::string ceiling_row, floor_row;
    int ceiling_attr, floor_attr;
  };
  void Present(Screen& screen) override { screen.MarkClean(); }
  void Pause(Screen& screen, int) override {
    snapshots.push_back({screen.RowText(10, 27, 14), screen.RowText(15, 27, 14), screen.At(10, 27).attr,
                         screen.At(15, 27).attr});
  }
  std::vector<Snapshot> snapshots;
};

class LightingCalculating : public ::testing::Test {
 protected:
  LightingCalculating() : console(display, keyboard, speaker, files.folder()), app(console) {}
  void Run(std::string_view keys) {
    for (char c : keys) keyboard.Push(KeyPress::Char(static_cast<std::uint8_t>(c)));
    testing::RunsToReturn([&] { ZonalCavityLighting(app); });
  }
  SnapshotDisplay display;
  ScriptedKeyboard keyboard;
  RecordingSpeaker speaker;
  testing::ScratchFolder files;
  Console console;
  App app;
};

TEST_F(LightingCalculating, BlinksWhileTheFloorIsLookedUpButNotForACeilingWithoutCavity) {
  Run(kStandardRoom);
  ASSERT_EQ(display.snapshots.size(), 1u);
  EXPECT_EQ(display.snapshots[0].floor_row, "Calculating...");
  EXPECT_EQ(display.snapshots[0].floor_attr, MakeAttr(7 + 16, 0));
  EXPECT_EQ(display.snapshots[0].ceiling_row, "Clg. Eff. Refl");
  EXPECT_EQ(console.screen().RowText(15, 27, 23), "Fl. Eff. Reflect =  .19");
}

TEST_F(LightingCalculating, BlinksForBothUnderAHigherCeiling) {
  Run("20\r30\r12\r10\r2.5\r50\r80\r50\r20\r.8\r");
  ASSERT_EQ(display.snapshots.size(), 2u);
  EXPECT_EQ(display.snapshots[0].ceiling_row, "Calculating...");
  EXPECT_EQ(display.snapshots[0].ceiling_attr, MakeAttr(7 + 16, 0));
  EXPECT_EQ(display.snapshots[1].ceiling_row, "Clg. Eff. Refl");
  EXPECT_EQ(display.snapshots[1].floor_row, "Calculating...");
  EXPECT_EQ(console.screen().RowText(9, 27, 22), "Clg. Cvty. Ratio = 0.8");
  EXPECT_EQ(console.screen().RowText(10, 27, 23), "Clg. Eff. Reflect = .67");
  EXPECT_EQ(console.screen().At(10, 27).attr, MakeAttr(7, 0));
  EXPECT_TRUE(speaker.tones.empty());
}

// ---- reflectances outside the table ---------------------------------------

struct OutsideCase {
  const char* name;
  const char* room;
  const char* ceiling_line;
  const char* floor_line;
  int bells;
};

void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

const std::vector<OutsideCase> kOutsideCases = {
    {"WallAbove90TakesTheLastPosition", "20\r30\r10\r10\r2.5\r50\r80\r95\r20\r.8\r", "Clg. Eff. Reflect = .80",
     "Fl. Eff. Reflect =  .25", 1},
    {"FloorBelow10TakesTheFirstGroup", "20\r30\r10\r10\r2.5\r50\r80\r50\r5\r.8\r", "Clg. Eff. Reflect = .80",
     "Fl. Eff. Reflect =  .19", 1},
    // The ceiling's group 7 is not carried over to the floor.
    {"FloorBelow10AfterACeilingLookup", "20\r30\r12\r10\r2.5\r50\r80\r50\r5\r.8\r", "Clg. Eff. Reflect = .67",
     "Fl. Eff. Reflect =  .19", 1},
    {"WallBelow10RingsForBoth", "20\r30\r12\r10\r2.5\r50\r80\r5\r20\r.8\r", "Clg. Eff. Reflect = .57",
     "Fl. Eff. Reflect =  .14", 2},
};

class LightingOutside : public LightingScreen, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(LightingOutside, RingsAndUsesTheNearestRange) {
  const OutsideCase& c = GetParam();
  EXPECT_FALSE(Run(c.room));
  EXPECT_EQ(Text(10, 27, 23), c.ceiling_line);
  EXPECT_EQ(Text(15, 27, 23), c.floor_line);
  EXPECT_EQ(Bells(), c.bells);
}

INSTANTIATE_TEST_SUITE_P(Reflectances, LightingOutside, ::testing::ValuesIn(kOutsideCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the fixture dialog -----------------------------------------------------

TEST_F(LightingScreen, FixtureDialogStartsWithBuiltInOrSpecified) {
  EXPECT_FALSE(Run(kStandardRoom));
  EXPECT_EQ(FixtureBox(), Box({{7, " (1) Use Built-in"},
                               {8, "     Fixture Table"},
                               {10, " (2) Specify Your Own"},
                               {11, "     Fixture"},
                               {14, " Enter Selection .. [ ]"}}));
  EXPECT_EQ(screen().Row(), 14);
  EXPECT_EQ(screen().Col(), 75);
}

TEST_F(LightingScreen, SelectionOutsideTheMenuIsAskedAgain) {
  EXPECT_FALSE(Run(std::string(kStandardRoom) + "3\r0\r\r1\r4\r0\r"));
  EXPECT_EQ(FixtureBox(), Box({{6, " (1) Recessed"},
                               {7, "     Incandescent"},
                               {9, " (2) Fluorescent"},
                               {11, " (3) HID"},
                               {14, " Enter Selection .. [ ]"}}));
}

struct FamilyCase {
  const char* name;
  const char* keys;  // after the room
  std::string box;
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }

const std::vector<FamilyCase> kFamilies = {
    {"Incandescent", "1\r1\r6\r",
     Box({{6, " (1) PAR-38 Open Unit"},
          {8, " (2) PS-25 Fresnelens"},
          {10, " (3) A-23 Low Brightness"},
          {12, " (4) PAR-38 Microgroove"},
          {14, " (5) PAR-38 Ellipsoidal"},
          {16, " Enter Selection .. [ ]"}})},
    {"Fluorescent", "1\r2\r0\r",
     Box({{7, " (1) 2 x 2 Lay-in"},
          {8, "      (2 U-Tubes)"},
          {9, " (2) 2 x 4 Lay-in"},
          {10, "      (2 Lamps)"},
          {11, " (3) 2 x 4 Lay-in"},
          {12, "      (4 Lamps)"},
          {13, " (4) 2 Lamp F48"},
          {15, " (5) 2 Lamp F96"},
          {17, " Enter Selection .. [ ]"}})},
    {"Hid", "1\r3\r4\r",
     Box({{6, " (1) 400 Watt H.P.S."},
          {8, " (2) 400 Watt Mercury"},
          {10, " (3) 400 Watt Mtl Halide"},
          {17, " Enter Selection .. [ ]"}})},
};

class LightingFamily : public LightingScreen, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(LightingFamily, ListsItsLuminairesAndRefusesAChoiceBeyondThem) {
  const FamilyCase& c = GetParam();
  EXPECT_FALSE(Run(std::string(kStandardRoom) + c.keys));
  EXPECT_EQ(FixtureBox(), c.box);
}

INSTANTIATE_TEST_SUITE_P(Families, LightingFamily, ::testing::ValuesIn(kFamilies),
                         [](const auto& p) { return std::string(p.param.name); });

// Each luminaire in the standard room (RCR 3.125, Ce 80, Rw 50).
struct LuminaireCase {
  const char* name;
  const char* keys;  // after the room
  std::string box;
  const char* result;
};

void PrintTo(const LuminaireCase& c, std::ostream* os) { *os << c.name; }

const std::vector<LuminaireCase> kLuminaires = {
    {"EllipsoidalRefusesWattsNotInItsList", "1\r1\r5\r60\r90\r0\r150\r",
     Box({{6, "   PAR-38 ELLIPSOIDAL"},
          {8, "   CU = .42"},
          {10, "   Lamp Wattage :  150"},
          {12, "   Lamps/Fixture = 1"},
          {14, "   Lumens/Lamp = 1740"}}),
     "         The Required Number Of PAR-38 Ellipsoidal Fixtures Is ... 51"},
    {"Ps25LumensLabelStandsFurtherLeft", "1\r1\r2\r",
     Box({{6, "   PS-25"}, {8, "   CU = .52"}, {10, "   Lamps/Fixture = 1"}, {12, " Lumens/Lamp = 2680"}}),
     "         The Required Number Of PS-25 Fixtures Is ... 27"},
    {"A23RefusesSeventyFiveWatts", "1\r1\r3\r75\r200\r",
     Box({{6, "   A-23"},
          {8, "   CU = .47"},
          {10, "   Lamp Wattage :  200"},
          {12, "   Lamps/Fixture = 1"},
          {14, "   LUMENS/Lamp =  4010"}}),
     "         The Required Number Of A.23 Fixtures Is ... 20"},
    {"TwoByTwoUTubes", "1\r2\r1\r",
     Box({{6, "   2x2 Lay-In"},
          {7, "   (2 F-40 U-Tubes)"},
          {10, "   CU = .46"},
          {12, "   Lamps/Fixture = 2"},
          {14, "   Lumens/Lamp = 2500"}}),
     "         The Required Number Of 2x2 2-U-Tube Lay In Fixtures  Is ... 16"},
    {"TwoLampLayIn", "1\r2\r2\r",
     Box({{6, "   2x4 Lay-In"},
          {7, "   (2 F-40 Lamps)"},
          {10, "   CU = .42"},
          {12, "   Lamps/Fixture =  2"},
          {14, "   Lumens/Lamp = 2900"}}),
     "         The Required Number Of 2 Lamp 2x4 Lay-In Fixtures Is ... 15"},
    {"HighPressureSodium", "1\r3\r1\r",
     Box({{6, "   400 Watt H.P.S."}, {8, "   CU = .67"}, {10, "   Lamps/Fixture = 1"}, {12, "   Lumens/Lamp = 50000"}}),
     "         The Required Number Of 400 Watt H.P.S. Fixtures Is ... 1"},
    {"SpecifiedRefusesACuAboveOne", "2\r0\r4\r0\r2900\r65\r0\r1.5\r.65\r",
     Box({{6, "     SPECIFI" "CATION"},  // the own fixture's data sheet heading
          {9, "  # Lamps/Fixture:  4"},
          {11, "  Lumens/Lamp:  2900"},
          {13, "  Fixture CU:  .65"}}),
     "         The Required Number Of Specified Fixtures Is ... 5"},
    {"SpecifiedCuOfOne", "2\r1\r64\r1\r",
     Box({{6, "     SPECIFI" "CATION"},  // the own fixture's data sheet heading
          {9, "  # Lamps/Fixture:  1"},
          {11, "  Lumens/Lamp:  64"},
          {13, "  Fixture CU:  1"}}),
     "         The Required Number Of Specified Fixtures Is ... 586"},
};

class LightingLuminaire : public LightingScreen, public ::testing::WithParamInterface<LuminaireCase> {};

TEST_P(LightingLuminaire, ShowsItsDataAndTheCount) {
  const LuminaireCase& c = GetParam();
  EXPECT_TRUE(Run(std::string(kStandardRoom) + c.keys + "\x1b"));
  EXPECT_EQ(FixtureBox(), c.box);
  EXPECT_EQ(ResultLine(), c.result);
  EXPECT_TRUE(tones().empty());
}

INSTANTIATE_TEST_SUITE_P(Luminaires, LightingLuminaire, ::testing::ValuesIn(kLuminaires),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the count --------------------------------------------------------------

struct CountCase {
  const char* name;
  const char* keys;
  const char* result;
  int bells;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

const std::vector<CountCase> kCounts = {
    // N = .75, which rounding would make 1.
    {"BetweenHalfAndOneIsAnError", "20\r30\r10\r10\r2.5\r50\r80\r50\r20\r.8\r2\r1\r50000\r1\r",
     "           ERROR:Calculation Results In Less Than 1 Fixture", 1},
    {"MoreThanASixteenBitNumberIsShownInFull", "20\r30\r10\r10\r2.5\r50\r80\r50\r20\r1\r2\r1\r1\r.5\r",
     "         The Required Number Of Specified Fixtures Is ... 60000", 0},
    // RCR 1.875 takes the lay-in's row 2, CU .61.
    {"SquareRoom", "40\r40\r10\r10\r2.5\r50\r80\r50\r20\r.8\r" "1\r2\r3\r",
     "         The Required Number Of 4 Lamp 2x4 Lay-In Fixtures Is ... 14", 0},
    // RCR 4.125 takes row 5, CU .42.
    {"LongNarrowRoom", "100\r10\r10\r10\r2.5\r50\r80\r50\r20\r.8\r" "1\r2\r3\r",
     "         The Required Number Of 4 Lamp 2x4 Lay-In Fixtures Is ... 13", 0},
    // The largest room the fields take, the PAR-38 Microgroove at 75 W.
    {"TenMillionOrMoreInTheEFormStaysInsideTheFrame",
     "999\r999\r999\r999\r0\r999\r50\r40\r20\r.1\r1\r1\r4\r75\r",
     "      The Required Number Of PAR-38 Microgroove Fixtures Is ... 2.459004E+07", 0},
    // RCR 15 is beyond every CU table.
    {"RoomCavityBeyondTheTables", "5\r5\r10\r10\r2.5\r50\r80\r50\r20\r.8\r1\r3\r1\r",
     "           ERROR:Room Cavity Ratio Above 10 Is Beyond The Fixture Tables", 1},
};

class LightingCount : public LightingScreen, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LightingCount, ShowsTheResultLine) {
  const CountCase& c = GetParam();
  EXPECT_TRUE(Run(std::string(c.keys) + "\x1b"));
  EXPECT_EQ(ResultLine(), c.result);
  EXPECT_EQ(Bells(), c.bells);
}

INSTANTIATE_TEST_SUITE_P(Rooms, LightingCount, ::testing::ValuesIn(kCounts),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LightingScreen, TheLargestCountKeepsTheFrameAndTheNextRow) {
  EXPECT_TRUE(Run("999\r999\r999\r999\r0\r999\r50\r40\r20\r.1\r1\r1\r4\r75\r\x1b"));
  EXPECT_EQ(Line(21), "║       The Required Number Of PAR-38 Microgroove Fixtures Is ... 2.459004E+07 ║");
  EXPECT_EQ(Line(22), "║" + std::string(78, ' ') + "║");
}

TEST_F(LightingScreen, RatiosTooLargeForTheirFieldStayInsideTheBox) {
  // A room of .01 by .01 ft with a floor cavity of 998 ft: the room and floor
  // cavity ratios are 1000 and 998000; the floor, beyond the table's last
  // row, takes that row (group 1, position 5: 13).
  EXPECT_FALSE(Run(".01\r.01\r999\r999\r998\r50\r80\r50\r20\r.8\r"));
  EXPECT_EQ(Inside(9, 15, 25, 51),
            "║ Clg. Cvty. Ratio = 0.0  ║\n"
            "║ Clg. Eff. Reflect = .80 ║\n"
            "║                         ║\n"
            "║ Rm. Cvty Ratio =  >99.9 ║\n"
            "║                         ║\n"
            "║ Fl. Cvty. Ratio  =>99.9 ║\n"
            "║ Fl. Eff. Reflect =  .13 ║\n");
}

constexpr const char* kSmallRoom = "5\r5\r10\r10\r2.5\r100\r80\r50\r20\r.8\r";  // RCR 15

TEST_F(LightingScreen, BeyondTheTablesABuiltInLuminaireShowsNoCu) {
  EXPECT_FALSE(Run(std::string(kSmallRoom) + "1\r3\r1\r"));
  EXPECT_EQ(Text(12, 27, 22), "Rm. Cvty Ratio =  15.0");
  EXPECT_EQ(FixtureBox(), Box({{6, "   400 Watt H.P.S."},
                               {8, "   CU ="},
                               {10, "   Lamps/Fixture = 1"},
                               {12, "   Lumens/Lamp = 50000"}}));
  EXPECT_EQ(ResultLine(), "           ERROR:Room Cavity Ratio Above 10 Is Beyond The Fixture Tables");
  EXPECT_EQ(Bells(), 1);
}

TEST_F(LightingScreen, BeyondTheTablesASpecifiedFixtureStillCounts) {
  EXPECT_TRUE(Run(std::string(kSmallRoom) + "1\r3\r1\r" + "\r2\r1\r1000\r.5\r\x1b"));
  EXPECT_EQ(ResultLine(), "         The Required Number Of Specified Fixtures Is ... 6");
  EXPECT_EQ(Bells(), 1);
}

TEST_F(LightingScreen, EnterAsksOnlyForAnotherFixtureForTheSameRoom) {
  EXPECT_FALSE(Run(std::string(kStandardRoom) + kFourLampLayIn + "\r"));
  EXPECT_EQ(FixtureBox(), Box({{7, " (1) Use Built-in"},
                               {8, "     Fixture Table"},
                               {10, " (2) Specify Your Own"},
                               {11, "     Fixture"},
                               {14, " Enter Selection .. [ ]"}}));
  EXPECT_EQ(InputBox(),
            "\n"
            "Room Length:  20\n"
            "Room Width :  30\n"
            "Ceiling Ht.:  10\n"
            "Fixture Ht.:  10\n"
            "Work Height:  2.5\n"
            "FC Level   :  50\n"
            "\n"
            "% Clg. Refl.:  80\n"
            "% Wall Refl.:  50\n"
            "% Fl. Refl. :  20\n"
            "\n"
            "Maint. Factor  .8\n"
            "\n");
  EXPECT_EQ(Text(7, 27, 22), "Sq. Footage =      600");
  EXPECT_EQ(Text(12, 27, 22), "Rm. Cvty Ratio =   3.1");
  EXPECT_EQ(Text(15, 27, 23), "Fl. Eff. Reflect =  .19");
  EXPECT_EQ(ResultLine(), "         The Required Number Of 4 Lamp 2x4 Lay-In Fixtures Is ... 8");
  EXPECT_EQ(Line(4), "║ ╔═══════════════════╗ ╔═════════════════════════╗ ╔════════════════════════╗ ║");
}

TEST_F(LightingScreen, SecondFixtureReplacesTheResultLine) {
  EXPECT_TRUE(Run(std::string(kStandardRoom) + kFourLampLayIn + "\r" + "1\r3\r1\r" + "\x1b"));
  EXPECT_EQ(ResultLine(), "         The Required Number Of 400 Watt H.P.S. Fixtures Is ... 1");
  EXPECT_EQ(Text(6, 54, 24), "   400 Watt H.P.S.      ");
  EXPECT_EQ(Text(7, 54, 24), std::string(24, ' '));  // nothing of the lay-in's second heading
}

}  // namespace
}  // namespace tv
