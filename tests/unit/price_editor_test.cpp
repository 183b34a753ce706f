// The price file editor on small price files made here: the file menu, a
// missing file, the record walk and its keys, and the bytes on disk after a
// stored price.
#include "calc/prices/price_editor.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cost/price_lock.h"
#include "cost/price_records.h"
#include "support/app_fixture.h"
#include "support/price_fixtures.h"

namespace tv {
namespace {

using Raw = std::vector<std::uint8_t>;

constexpr auto Wire = testing::WireBytes;
constexpr auto Cat = testing::Records;

Raw ThreeWires() {
  return Cat({Wire("12", "Copper", "THW", 0.19f), Wire("10", "Copper", "THW", 0.3f),
              Wire("250 mcm", "Aluminum", "THHN", 3.15f)});
}

// Bytes 25 to 28 of record k: its price.
Raw PriceBytesOf(const Raw& file, std::size_t k) {
  const auto at = file.begin() + static_cast<std::ptrdiff_t>((k - 1) * 29 + 25);
  return Raw(at, at + 4);
}

// ---- texts -----------------------------------------------------------------

TEST(PriceEditorText, DescriptionsDropThePaddingOfEveryField) {
  const Raw wire = Wire("250 mcm", "Aluminum", "THHN", 1);
  EXPECT_EQ(price_editor::RecordDescription(cost::kWireFile, wire), "250 mcm Aluminum THHN Wire ");
  const auto conduit = cost::ConduitRecord{cost::TextField<10>::Padded("1 1/4"),
                                           cost::TextField<10>::Padded("E.M.T."), 1}
                           .ToBytes();
  EXPECT_EQ(price_editor::RecordDescription(cost::kConduitFile, conduit), "1 1/4 E.M.T. conduits ");
  const auto fitting = cost::FittingRecord{cost::TextField<10>::Padded("3/4"),
                                           cost::TextField<20>::Padded("Galvanized Connector"), 1}
                           .ToBytes();
  EXPECT_EQ(price_editor::RecordDescription(cost::kFittingsFile, fitting), "3/4 Galvanized Connector ");
}

// ---- the screens -----------------------------------------------------------

class PriceEditorScreen : public testing::AppTest {
 protected:
  // From the file menu: the item's number of Downs, then ENTER.
  PriceEditorScreen& Choose(int item) {
    for (int i = 1; i < item; ++i) keys().Extended(key::kDown);
    keys().Enter();
    return *this;
  }
  // ESC out of a file, then "Quit to Main Menu".
  void Leave() {
    keys().Esc();
    Choose(4);
  }
  bool Run() {
    return testing::RunsToReturn([&] { PriceFileEditor(app); });
  }
  std::string RecordLine() { return Text(18, 21, 39); }
  // The price files are those of the fixture's folder.
  void WriteFile(const std::string& name, const Raw& bytes) const { testing::WriteFile(files, name, bytes); }
  Raw FileBytes(const std::string& name) const { return testing::FileBytes(files, name); }
};

TEST_F(PriceEditorScreen, QuitReturnsWithTheMenuBoxErasedAndTheMessageFrameDrawn) {
  keys().Extended(key::kUp);  // wraps to "Quit to Main Menu"
  keys().Enter();
  ASSERT_TRUE(Run());
  EXPECT_EQ(Text(2, 26, 30), "MODIFY COSTCOMP DATABASE FILES");
  EXPECT_EQ(AttrAt(2, 26), ColourByte(app.TitleColours()));
  // The menu box is erased once an item is chosen, and the message frame drawn.
  EXPECT_EQ(Body(16, 20),
            "\n"
            "                  \u2554" + testing::Repeat("\u2550", 39) + "\u2557\n"
            "                  \u2551                                       \u2551\n"
            "                  \u255A" + testing::Repeat("\u2550", 39) + "\u255D\n"
            "\n");
  EXPECT_EQ(Body(8, 15), std::string(8, '\n'));
  EXPECT_EQ(Text(24, 2, 78), std::string(78, ' '));
}

TEST_F(PriceEditorScreen, FileMenuBoxAndStatusLine) {
  app.pair = {14, 1};  // so that the bar's attribute differs from the swapped pair's
  // The first key press of the menu ends the script: the menu is on screen.
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(8, 15),
            "                       \u2554" + testing::Repeat("\u2550", 28) + "\u2557\n"
            "                       \u2551    Select File To Modify   \u2551\n"
            "                       \u2560" + testing::Repeat("\u2550", 28) + "\u2563\n"
            "                       \u2551  Wire Price Data File      \u2551\n"
            "                       \u2551  Conduit Price Data File   \u2551\n"
            "                       \u2551  Fittings Price Data File  \u2551\n"
            "                       \u2551  Quit to Main Menu         \u2551\n"
            "                       \u255A" + testing::Repeat("\u2550", 28) + "\u255D\n");
  // The bar on the first item, the rest in the colour pair.
  EXPECT_EQ(Attrs(11, 11), std::string(25, '.') + std::string(28, 'B') + "\n");
  EXPECT_EQ(Text(2, 26, 30), "MODIFY COSTCOMP DATABASE FILES");
  EXPECT_EQ(Attrs(2, 2), std::string(25, '.') + std::string(30, 'W') + "\n");
  EXPECT_EQ(Text(24, 9, 63), "Press ARROW keys To Move Selection Bar          ENTER To Select");
}

TEST_F(PriceEditorScreen, AMissingFileIsReportedWithTheBellAndNeverCreated) {
  WriteFile("WIRE.DAT", ThreeWires());
  Choose(2);
  keys().Press('x');
  Choose(4);
  ASSERT_TRUE(Run());
  EXPECT_EQ(tones(), (std::vector<RecordedTone>{{0, 0}}));
  EXPECT_EQ(testing::Names(files), std::vector<std::string>{"WIRE.DAT"});
}

TEST_F(PriceEditorScreen, AMissingFileMessageWaitsForAKey) {
  Choose(3);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(18, 25, 28), "File Not Found: FITTINGS.DAT");
  EXPECT_EQ(Text(21, 25, 29), "Press any key to continue ...");
  EXPECT_EQ(tones().size(), 1u);
}

TEST_F(PriceEditorScreen, EditingShowsTheKeyTableAndTheFirstRecordWithTheCursorInThePriceField) {
  WriteFile("wire.dat", ThreeWires());
  Choose(1);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(5, 19),
            "                KEYPRESS:          ACTION:\n"
            "                ---------------------------------------------\n"
            "                0-9 or .           Inputs New Price\n"
            "                BACKSPACE          Clears Price Field\n"
            "                ENTER              Accepts New Price\n"
            "                UP ARROW           Previous Item in File\n"
            "                DOWN ARROW         Next Item in File\n"
            "                HOME               First Item in File.\n"
            "                END                Last Item in File\n"
            "                ESC                Quit Modifying This File\n"
            "\n"
            "\n"
            "                  \u2554" + testing::Repeat("\u2550", 39) + "\u2557\n"
            "                  \u2551    12 Copper THW Wire  .19            \u2551\n"
            "                  \u255A" + testing::Repeat("\u2550", 39) + "\u255D\n");
  // The number text's leading blank in column P (44), its first digit in 45.
  EXPECT_EQ(screen().Row(), 18);
  EXPECT_EQ(screen().Col(), 45);
  EXPECT_TRUE(screen().CursorVisible());
}

TEST_F(PriceEditorScreen, AStoredPriceIsOnDiskBeforeTheNextRecordShowsAndNothingElseChanges) {
  const Raw before = ThreeWires();
  WriteFile("WIRE.DAT", before);
  Choose(1);
  keys().Type("12.5\r");
  EXPECT_FALSE(Run());
  Raw expected = before;
  expected[25] = 0x00, expected[26] = 0x00, expected[27] = 0x48, expected[28] = 0x41;
  EXPECT_EQ(FileBytes("WIRE.DAT"), expected);
  EXPECT_EQ(RecordLine(), "    10 Copper THW Wire  .3             ");
}

TEST_F(PriceEditorScreen, EnterWithNothingTypedMovesOnAndChangesNothing) {
  const Raw before = ThreeWires();
  WriteFile("WIRE.DAT", before);
  Choose(1);
  keys().Type("\r.\r0\r");  // ".", "0": not a price greater than 0
  EXPECT_FALSE(Run());
  EXPECT_EQ(FileBytes("WIRE.DAT"), before);
  EXPECT_EQ(RecordLine(), "    250 mcm Aluminum THHN Wire  0      ") << "the last record keeps the typed text";
}

TEST_F(PriceEditorScreen, OnTheLastRecordTheTypedTextStaysAndFurtherDigitsExtendIt) {
  WriteFile("WIRE.DAT", ThreeWires());
  Choose(1);
  keys().Extended(key::kEnd).Type("3\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(PriceBytesOf(FileBytes("WIRE.DAT"), 3), (Raw{0x00, 0x00, 0x40, 0x40}));  // 3
  EXPECT_EQ(RecordLine(), "    250 mcm Aluminum THHN Wire  3      ") << "not shown again";
}

// The walk goes on in one run: the last record, 3 ENTER, 4 ENTER stores 34.
TEST_F(PriceEditorScreen, ASecondEnterOnTheLastRecordStoresTheLongerText) {
  WriteFile("WIRE.DAT", ThreeWires());
  Choose(1);
  keys().Extended(key::kEnd).Type("3\r4\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(PriceBytesOf(FileBytes("WIRE.DAT"), 3), (Raw{0x00, 0x00, 0x08, 0x42}));  // 34
  EXPECT_EQ(RecordLine(), "    250 mcm Aluminum THHN Wire  34     ");
}

TEST_F(PriceEditorScreen, SixCharactersAreStoredAndASeventhRingsTheBellAndEmptiesTheText) {
  WriteFile("WIRE.DAT", ThreeWires());
  Choose(1);
  keys().Type("123.45\r");
  keys().Type("1234567");
  EXPECT_FALSE(Run());
  EXPECT_EQ(PriceBytesOf(FileBytes("WIRE.DAT"), 1), (Raw{0x66, 0xE6, 0xF6, 0x42}));  // 123.45
  EXPECT_EQ(tones(), (std::vector<RecordedTone>{{0, 0}}));
  // The screen keeps the six characters until the next one replaces them.
  EXPECT_EQ(RecordLine(), "    10 Copper THW Wire  123456         ");
}

TEST_F(PriceEditorScreen, AfterTheBellTheNextDigitStartsANewText) {
  WriteFile("WIRE.DAT", ThreeWires());
  Choose(1);
  keys().Type("12345678\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(PriceBytesOf(FileBytes("WIRE.DAT"), 1), (Raw{0x00, 0x00, 0x00, 0x41}));  // 8
}

TEST_F(PriceEditorScreen, BackspaceClearsTheWholeField) {
  WriteFile("WIRE.DAT", ThreeWires());
  Choose(1);
  keys().Type("12\b");
  EXPECT_FALSE(Run());
  EXPECT_EQ(RecordLine(), "    12 Copper THW Wire                 ");
  EXPECT_EQ(screen().Col(), 45);
}

TEST_F(PriceEditorScreen, AfterBackspaceTheNextDigitStartsANewText) {
  WriteFile("WIRE.DAT", ThreeWires());
  Choose(1);
  keys().Type("12\b5\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(PriceBytesOf(FileBytes("WIRE.DAT"), 1), (Raw{0x00, 0x00, 0xA0, 0x40}));  // 5
}

struct Walk {
  const char* name;
  std::vector<KeyPress> keys;
  const char* shown;  // the description of the record shown last
};
void PrintTo(const Walk& w, std::ostream* os) { *os << w.name; }

class PriceEditorWalk : public PriceEditorScreen, public ::testing::WithParamInterface<Walk> {};

TEST_P(PriceEditorWalk, ShowsTheRecordTheKeysLeadTo) {
  WriteFile("WIRE.DAT", ThreeWires());
  Choose(1);
  for (const KeyPress& k : GetParam().keys) keys().keyboard().Push(k);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(18, 25, 30).substr(0, std::string(GetParam().shown).size()), GetParam().shown);
}

const KeyPress kUpKey = KeyPress::Extended(key::kUp), kDownKey = KeyPress::Extended(key::kDown),
               kHomeKey = KeyPress::Extended(key::kHome), kEndKey = KeyPress::Extended(key::kEnd);

INSTANTIATE_TEST_SUITE_P(
    Keys, PriceEditorWalk,
    ::testing::Values(Walk{"UpOnTheFirstDoesNothing", {kUpKey}, "12 Copper THW Wire"},
                      Walk{"DownGoesOn", {kDownKey}, "10 Copper THW Wire"},
                      Walk{"DownOnTheLastDoesNothing", {kDownKey, kDownKey, kDownKey}, "250 mcm Aluminum"},
                      Walk{"UpGoesBack", {kDownKey, kDownKey, kUpKey}, "10 Copper THW Wire"},
                      Walk{"EndShowsTheLast", {kEndKey}, "250 mcm Aluminum"},
                      Walk{"HomeShowsTheFirst", {kEndKey, kHomeKey}, "12 Copper THW Wire"},
                      Walk{"CapitalGActsAsHome", {kEndKey, KeyPress::Char('G')}, "12 Copper THW Wire"},
                      Walk{"CapitalOActsAsEnd", {KeyPress::Char('O')}, "250 mcm Aluminum"},
                      Walk{"CapitalPActsAsDown", {KeyPress::Char('P')}, "10 Copper THW Wire"},
                      Walk{"SmallGDoesNothing", {kEndKey, KeyPress::Char('g')}, "250 mcm Aluminum"},
                      Walk{"MovingDiscardsTheTypedText",
                           {KeyPress::Char('7'), kDownKey, kUpKey},
                           "12 Copper THW Wire  .19"}),
    [](const ::testing::TestParamInfo<Walk>& p) { return std::string(p.param.name); });

// A long description with a long price runs past the message frame's right
// side; the next record leaves none of it standing.
TEST_F(PriceEditorScreen, NothingOfALongerRecordStaysBesideTheNextOne) {
  WriteFile("WIRE.DAT", Cat({Wire("1250 mcm", "Aluminum", "THHN", 1234.567f), Wire("14", "Copper", "THW", 0.13f)}));
  Choose(1);
  keys().Extended(key::kDown);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(17, 19),
            "                  \u2554" + testing::Repeat("\u2550", 39) + "\u2557\n"
            "                  \u2551    14 Copper THW Wire  .13            \u2551\n"
            "                  \u255A" + testing::Repeat("\u2550", 39) + "\u255D\n");
}

// A record line too long for its column starts at the frame's inside, and
// one too long even there (full 10, 10 and 5 character fields, a price in
// E-notation) is cut: price and typed field always stay inside the frame.
TEST_F(PriceEditorScreen, ALongRecordLineStaysInsideTheFrame) {
  struct Case {
    const char* name;
    testing::RecordBytes record;
    std::string line;  // columns 20 to 60, the frame's sides included
  };
  const Case cases[] = {
      {"moved left, shown whole", Wire("1250 mcm", "Aluminum", "THHN", 1234.567f),
       "\u25511250 mcm Aluminum THHN Wire  1234.567  \u2551"},
      {"cut before the price", Wire("1234567890", "ABCDEFGHIJ", "VWXYZ", 1.766429E-04f),
       "\u25511234567890 ABCDEFGHIJ VW  1.766429E-04 \u2551"},
  };
  for (const Case& c : cases) {
    WriteFile("WIRE.DAT", c.record);
    Choose(1);
    EXPECT_FALSE(Run());
    EXPECT_EQ(Text(18, 20, 41), c.line) << c.name;
  }
}

TEST_F(PriceEditorScreen, EscClosesTheFileAndShowsTheMenuAgain) {
  WriteFile("WIRE.DAT", ThreeWires());
  Choose(1);
  keys().Type("9");
  Leave();
  ASSERT_TRUE(Run());
  EXPECT_EQ(FileBytes("WIRE.DAT"), ThreeWires()) << "a typed text is stored only with ENTER";
  EXPECT_FALSE(screen().CursorVisible());
}

TEST_F(PriceEditorScreen, AnEmptyFileShowsNoRecordAndWritesNothing) {
  WriteFile("CONDUIT.DAT", Raw{});
  Choose(2);
  keys().Type("5\r").Extended(key::kEnd).Type("5\r").Extended(key::kHome).Extended(key::kDown);
  EXPECT_FALSE(Run());
  EXPECT_EQ(RecordLine(), std::string(39, ' '));
  EXPECT_TRUE(FileBytes("CONDUIT.DAT").empty());
}

TEST_F(PriceEditorScreen, APriceThatIsNotFiniteShowsAsBlanksANegativeOneAsItIs) {
  struct Case {
    const char* name;
    Raw price;  // the four bytes of the 32-bit price
    std::string line;
  };
  const Case cases[] = {
      {"NaN", {0x00, 0x00, 0xC0, 0x7F}, "    12 Copper THW Wire                 "},
      {"infinity", {0x00, 0x00, 0x80, 0x7F}, "    12 Copper THW Wire                 "},
      {"minus infinity", {0x00, 0x00, 0x80, 0xFF}, "    12 Copper THW Wire                 "},
      {"-1", {0x00, 0x00, 0x80, 0xBF}, "    12 Copper THW Wire -1              "},
      {"-2.5", {0x00, 0x00, 0x20, 0xC0}, "    12 Copper THW Wire -2.5            "},
  };
  const Raw text = Wire("12", "Copper", "THW", 0);
  for (const Case& c : cases) {
    Raw record(text.begin(), text.begin() + 25);
    record.insert(record.end(), c.price.begin(), c.price.end());
    WriteFile("WIRE.DAT", record);
    Choose(1);
    EXPECT_FALSE(Run()) << c.name;
    EXPECT_EQ(RecordLine(), c.line) << c.name;
  }
}

TEST_F(PriceEditorScreen, ATrailingPartialRecordIsNeverShownOrWritten) {
  const Raw partial = Wire("8", "Copper", "THW", 0.55f);
  const Raw before = Cat({ThreeWires(), Raw(partial.begin(), partial.begin() + 15)});
  WriteFile("WIRE.DAT", before);
  Choose(1);
  keys().Extended(key::kEnd).Extended(key::kDown).Type("7\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(RecordLine().substr(4, 26), "250 mcm Aluminum THHN Wire");
  Raw expected = before;
  expected[2 * 29 + 25] = 0x00, expected[2 * 29 + 26] = 0x00, expected[2 * 29 + 27] = 0xE0,
  expected[2 * 29 + 28] = 0x40;  // 7, in record 3
  EXPECT_EQ(FileBytes("WIRE.DAT"), expected);
}

// The price is written holding the price files alone: while another run
// holds them, ENTER waits a few seconds, then rings the bell, says why and
// stores nothing.
TEST_F(PriceEditorScreen, APriceIsNotStoredWhileAnotherRunHoldsThePriceFiles) {
  const Raw before = ThreeWires();
  WriteFile("WIRE.DAT", before);
  std::string why;
  auto held = cost::LockPriceFiles(files.folder(), FileLock::Kind::kShared, why);
  ASSERT_TRUE(held) << why;
  Choose(1);
  keys().Type("12.5\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(FileBytes("WIRE.DAT"), before);
  EXPECT_EQ(tones(), (std::vector<RecordedTone>{{0, 0}}));
  EXPECT_EQ(Text(21, 25, 38), "Files in use: the price was not stored");
  EXPECT_EQ(RecordLine(), "    12 Copper THW Wire  .19            ") << "the same record, shown again";
}

// Another user's link at the file's name is not followed, as a settings
// save does not follow it: the reason on the status band, nothing written.
TEST_F(PriceEditorScreen, AnotherUsersLinkIsRefusedAndItsFileStays) {
  if (geteuid() != 0) GTEST_SKIP() << "a link of another user takes root to make";
  const Raw before = ThreeWires();
  WriteFile("theirs", before);
  std::filesystem::create_symlink("theirs", files.At("WIRE.DAT"));
  ASSERT_EQ(lchown(files.At("WIRE.DAT").c_str(), 65534, 65534), 0);
  Choose(1);
  keys().Type("12.5\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(18, 25, 26), "Can't Write File: WIRE.DAT");
  EXPECT_EQ(Text(24, 2, 78).find("WIRE.DAT is a link owned by another user: it is not followed"), 8u)
      << Text(24, 2, 78);
  EXPECT_EQ(FileBytes("theirs"), before);
}

}  // namespace
}  // namespace tv
