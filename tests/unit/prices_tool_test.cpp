// tarnveld-prices over small files made here: import writes the three price
// files or none, export gives the same CSV back, check names what the cost
// comparator will not find.
#include "cost/prices_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "calc/pipe_wire/pipe_wire_selector.h"
#include "codes/conductor_sizes.h"
#include "cost/csv_folder.h"
#include "cost/price_check.h"
#include "cost/price_lock.h"
#include "cost/price_lookups.h"
#include "format/quoted_text.h"
#include "support/price_fixtures.h"
#include "tarnveld_version.h"

namespace tv::cost {
namespace {

constexpr const char* kWireCsv =
    "Size,Material,Insulation,Price\n"
    "12,Copper,THW,0.19\n"
    "250 mcm,Aluminum,THHN,3.15\n";
constexpr const char* kConduitCsv =
    "Size,Type,Price\n"
    "3/4,E.M.T.,0.8\n";
constexpr const char* kFittingsCsv =
    "Size,Description,Price\n"
    "3/4,E.M.T. Connector,0.6\n"
    "\" 1\",\"Odd, \"\"quoted\"\"\",1.25\n";

class PricesToolTest : public testing::ScratchDirTest {
 protected:
  void WriteCsvs(const std::string& folder, const char* wire, const char* conduit, const char* fittings) {
    std::filesystem::create_directory(At(folder));
    WriteFile(folder + "/wire.csv", std::string(wire));
    WriteFile(folder + "/conduit.csv", std::string(conduit));
    WriteFile(folder + "/fittings.csv", std::string(fittings));
  }
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunPricesTool(args, Folder(), out, err);
  }
  std::ostringstream out, err;
};

TEST_F(PricesToolTest, ImportWritesTheRecordsAndExportGivesBackTheSameCsv) {
  WriteCsvs("in", kWireCsv, kConduitCsv, kFittingsCsv);
  ASSERT_EQ(Run({"import", At("in")}), 0) << err.str();
  EXPECT_EQ(out.str(), "WIRE.DAT: 2 records\nCONDUIT.DAT: 1 records\nFITTINGS.DAT: 2 records\n");
  EXPECT_EQ(FileText("CONDUIT.DAT"), std::string("3/4       E.M.T.    \xCD\xCC\x4C\x3F", 24));
  EXPECT_EQ(FileBytes("WIRE.DAT").size(), 58u);
  EXPECT_EQ(FileText("FITTINGS.DAT").substr(34, 30), " 1        Odd, \"quoted\"       ");

  ASSERT_EQ(Run({"export", At("out")}), 0) << err.str();
  EXPECT_EQ(FileText("out/wire.csv"), kWireCsv);
  EXPECT_EQ(FileText("out/conduit.csv"), kConduitCsv);
  EXPECT_EQ(FileText("out/fittings.csv"), kFittingsCsv);
}

TEST_F(PricesToolTest, ImportReplacesAnExistingFileUnderTheNameItHas) {
  WriteFile("wire.dat", std::string(29, 'x'));
  WriteCsvs("in", kWireCsv, kConduitCsv, kFittingsCsv);
  ASSERT_EQ(Run({"import", At("in")}), 0) << err.str();
  EXPECT_EQ(Names(), (std::vector<std::string>{"CONDUIT.DAT", "FITTINGS.DAT", "in", "wire.dat"}));
  EXPECT_EQ(FileText("wire.dat").substr(0, 25), "12        Copper    THW  ");
}

TEST_F(PricesToolTest, ImportKeepsALinkAndReplacesTheFileItPointsTo) {
  std::filesystem::create_directory(At("shared"));
  WriteFile("shared/wire-prices", std::string(29, 'x'));
  std::filesystem::create_symlink("shared/wire-prices", At("Wire.Dat"));
  WriteCsvs("in", kWireCsv, kConduitCsv, kFittingsCsv);
  ASSERT_EQ(Run({"import", At("in")}), 0) << err.str();
  EXPECT_TRUE(std::filesystem::is_symlink(At("Wire.Dat")));
  EXPECT_EQ(FileText("shared/wire-prices").substr(0, 25), "12        Copper    THW  ");
  EXPECT_EQ(testing::Names(dir_), (std::vector<std::string>{"CONDUIT.DAT", "FITTINGS.DAT", "Wire.Dat", "in",
                                                           "shared"}));
}

// A price file planted as a link by another user is not followed: the file
// it points to stays as it was, and so does every other.
TEST_F(PricesToolTest, ALinkOfAnotherUserIsNotFollowedAndNothingIsWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a link to another user takes root";
  std::filesystem::create_directory(At("shared"));
  WriteFile("shared/wire-prices", std::string(29, 'x'));
  std::filesystem::create_symlink("shared/wire-prices", At("WIRE.DAT"));
  ASSERT_EQ(lchown(At("WIRE.DAT").c_str(), 65534, 65534), 0);
  WriteCsvs("in", kWireCsv, kConduitCsv, kFittingsCsv);
  EXPECT_EQ(Run({"import", At("in")}), 1);
  EXPECT_EQ(err.str(), QuotedName(At("WIRE.DAT")) + ": a link owned by another user, not followed\nNothing was written.\n");
  EXPECT_EQ(FileText("shared/wire-prices"), std::string(29, 'x'));
  EXPECT_EQ(Names(), (std::vector<std::string>{"WIRE.DAT", "in", "shared"}));
}

TEST_F(PricesToolTest, ANameTakenByAFolderIsLeftAloneAndNothingIsWritten) {
  std::filesystem::create_directory(At("conduit.dat"));
  WriteCsvs("in", kWireCsv, kConduitCsv, kFittingsCsv);
  EXPECT_EQ(Run({"import", At("in")}), 1);
  EXPECT_EQ(err.str(), QuotedName(At("conduit.dat")) + ": not a regular file, left alone\nNothing was written.\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"conduit.dat", "in"}));
}

TEST_F(PricesToolTest, ARefusedRowWritesNoFileAtAllAndNamesFileAndLine) {
  const std::string old_wire(29, 'x');
  WriteFile("wire.dat", old_wire);
  WriteCsvs("in", kWireCsv, "Size,Type,Price\n3/4,E.M.T.,0.8\n1,E.M.T.,-1\n", kFittingsCsv);
  EXPECT_EQ(Run({"import", At("in")}), 1);
  EXPECT_EQ(err.str(),
            "tarnveld-prices: " + QuotedName(At("in/conduit.csv")) + ":3: Price \"-1\" is not a finite number of 0 or more\n"
            "Nothing was written.\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"in", "wire.dat"}));
  EXPECT_EQ(FileText("wire.dat"), old_wire);
}

TEST_F(PricesToolTest, AMissingCsvWritesNothing) {
  std::filesystem::create_directory(At("in"));
  WriteFile("in/wire.csv", std::string("Size,Material,Insulation,Price\n"));  // no warning when nothing is written
  EXPECT_EQ(Run({"import", At("in")}), 1);
  EXPECT_EQ(err.str(),
            QuotedName(At("in/conduit.csv")) + ": cannot be read (No such file or directory)\n" +
                QuotedName(At("in/fittings.csv")) + ": cannot be read (No such file or directory)\n"
                "Nothing was written.\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"in"});
}

// The files there are exported; each missing one is named, and the run does
// not count as done.
TEST_F(PricesToolTest, ExportWritesTheFilesThereAreAndNamesTheMissingOnes) {
  WriteFile("WIRE.DAT", std::string());
  EXPECT_EQ(Run({"export", At("out")}), 1);
  EXPECT_EQ(err.str(),
            "CONDUIT.DAT: not found in the current directory, so no conduit.csv is written\n"
            "FITTINGS.DAT: not found in the current directory, so no fittings.csv is written\n");
  EXPECT_EQ(out.str(), QuotedName(At("out/wire.csv")) + "\n");
  EXPECT_EQ(FileText("out/wire.csv"), "Size,Material,Insulation,Price\n");
  EXPECT_EQ(testing::Names(dir_), (std::vector<std::string>{"WIRE.DAT", "out"}));
  EXPECT_FALSE(Exists("out/conduit.csv"));

  std::filesystem::remove_all(At("out"));
  std::filesystem::remove(At("WIRE.DAT"));
  EXPECT_EQ(Run({"export", At("out")}), 1);
  EXPECT_TRUE(err.str().ends_with("Nothing was written.\n")) << err.str();
  EXPECT_FALSE(Exists("out"));
}

// What a new user's CSV folder may hold: names in other letter cases, a
// sheet not yet filled in, rows of empty cells at the end.
TEST_F(PricesToolTest, ImportTakesCsvNamesInAnyCaseAndWarnsOfAHeaderOnlyFile) {
  std::filesystem::create_directory(At("in"));
  WriteFile("in/WIRE.CSV", std::string(kWireCsv) + ",,,\n , , ,\n");
  WriteFile("in/Conduit.Csv", std::string("Size,Type,Price\n"));
  WriteFile("in/fittings.csv", std::string(kFittingsCsv));
  ASSERT_EQ(Run({"import", At("in")}), 0) << err.str();
  EXPECT_EQ(err.str(), QuotedName(At("in/Conduit.Csv")) +
                           ": warning: no records below the header row, so CONDUIT.DAT is written empty\n");
  EXPECT_EQ(out.str(), "WIRE.DAT: 2 records\nCONDUIT.DAT: 0 records\nFITTINGS.DAT: 2 records\n");
  EXPECT_TRUE(FileText("CONDUIT.DAT").empty());
}

struct UnreadableCase {
  const char* name;
  std::function<void(const std::string& path)> arrange;  // in/wire.csv, at `path`, is made unreadable
  std::string reason;
};
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class ImportOfUnreadableCsv : public PricesToolTest, public ::testing::WithParamInterface<UnreadableCase> {};

// Only a regular file is read, opened without waiting for a FIFO's writer;
// the message says why, and nothing is written.
TEST_P(ImportOfUnreadableCsv, SaysWhyAndWritesNothing) {
  WriteCsvs("in", kWireCsv, kConduitCsv, kFittingsCsv);
  std::filesystem::remove(At("in/wire.csv"));
  GetParam().arrange(At("in/wire.csv"));
  EXPECT_EQ(Run({"import", At("in")}), 1);
  EXPECT_EQ(err.str(), QuotedName(At("in/wire.csv")) + ": cannot be read (" + GetParam().reason + ")\nNothing was written.\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"in"});
}

INSTANTIATE_TEST_SUITE_P(
    Prices, ImportOfUnreadableCsv,
    ::testing::Values(
        UnreadableCase{"Absent", [](const std::string&) {}, "No such file or directory"},
        UnreadableCase{"AFifo", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); },
                       "not a regular file but a FIFO"},
        UnreadableCase{"ALinkToAnEndlessDevice",
                       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
                       "not a regular file but a device"},
        UnreadableCase{"ADirectory", [](const std::string& path) { std::filesystem::create_directory(path); },
                       "not a regular file but a directory"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& p) { return std::string(p.param.name); });

TEST_F(PricesToolTest, AFileOverTheSizeLimitIsNotReadOn) {
  WriteFile("big.csv", std::string(kWireCsv));
  std::string seen;
  EXPECT_EQ(ReadInPieces(At("big.csv"), [&](std::string_view piece) { seen += piece; }, 10),
            "larger than the 10 bytes a price CSV may hold");
  EXPECT_EQ(ReadInPieces(At("big.csv"), [&](std::string_view piece) { seen += piece; }), std::nullopt);
  EXPECT_EQ(seen, kWireCsv);
}

// "export csv" typed for "import csv" must not lose the edits in csv/.
TEST_F(PricesToolTest, ExportReplacesNoCsvAlreadyThereUnlessForced) {
  WriteCsvs("in", kWireCsv, kConduitCsv, kFittingsCsv);
  ASSERT_EQ(Run({"import", At("in")}), 0) << err.str();
  std::filesystem::create_directory(At("out"));
  WriteFile("out/Conduit.CSV", std::string("edited"));
  EXPECT_EQ(Run({"export", At("out")}), 1);
  EXPECT_EQ(err.str(),
            QuotedName(At("out/Conduit.CSV")) + ": already there, so it is not replaced (export --force replaces it)\n"
            "Nothing was written.\n");
  EXPECT_EQ(testing::Names(dir_), (std::vector<std::string>{"CONDUIT.DAT", "FITTINGS.DAT", "WIRE.DAT", "in", "out"}));
  EXPECT_EQ(FileText("out/Conduit.CSV"), "edited");
  EXPECT_FALSE(Exists("out/wire.csv"));

  for (const std::vector<std::string>& args : {std::vector<std::string>{"export", "--force", At("out")},
                                              std::vector<std::string>{"export", At("out"), "--force"}}) {
    ASSERT_EQ(Run(args), 0) << err.str();
    EXPECT_EQ(FileText("out/Conduit.CSV"), kConduitCsv) << "replaced under the name it has";
    EXPECT_FALSE(Exists("out/conduit.csv"));
    EXPECT_EQ(FileText("out/wire.csv"), kWireCsv);
  }
  EXPECT_EQ(Run({"export", "--force"}), 2);
  EXPECT_EQ(Run({"export", At("out"), "again"}), 2);
}

TEST_F(PricesToolTest, ExportOfAPriceImportWillRefuseWritesItAndExitsOne) {
  WriteFile("WIRE.DAT", testing::WireBytes("12", "Copper", "THW", -2.5f));
  WriteFile("CONDUIT.DAT", std::string());
  WriteFile("FITTINGS.DAT", std::string());
  EXPECT_EQ(Run({"export", At("out")}), 1);
  EXPECT_EQ(err.str(),
            "tarnveld-prices: WIRE.DAT: record 1: price -2.5 is not a finite number of 0 or more; import will refuse "
            "it\n");
  EXPECT_EQ(FileText("out/wire.csv"), "Size,Material,Insulation,Price\n12,Copper,THW,-2.5\n");
}

TEST_F(PricesToolTest, VersionAndHelpAnswerTheFirstOption) {
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(out.str(), "tarnveld-prices " TARNVELD_VERSION "\n");
  EXPECT_EQ(Run({"--version", "--help"}), 0);
  EXPECT_EQ(out.str(), "tarnveld-prices " TARNVELD_VERSION "\n");
  EXPECT_EQ(Run({"--help", "--version"}), 0);
  EXPECT_TRUE(out.str().starts_with("usage: tarnveld-prices import DIR"));
  EXPECT_EQ(err.str(), "");
}

TEST_F(PricesToolTest, AWrongCommandLineIsExitStatusTwo) {
  EXPECT_EQ(Run({}), 2);
  EXPECT_EQ(Run({"import"}), 2);
  EXPECT_EQ(Run({"check", "x"}), 2);
  EXPECT_NE(err.str().find("Try 'tarnveld-prices --help'.\n"), std::string::npos);
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_TRUE(out.str().starts_with("usage: tarnveld-prices import DIR"));
}

// ---- check -----------------------------------------------------------------

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

long CountStarting(const std::vector<std::string>& lines, const std::string& start) {
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(PriceCheck, NamesShadowedRecordsUnusablePricesAndATrailingPartialRecord) {
  const auto file = Bytes(std::string(
      "12        Copper    THW  \x00\x00\x80\x3F"   // 1
      "12        Copper    THWN \x00\x00\x80\x3F"   // 2: shadowed by 1 for 12 Copper THW
      "10        Copper    THW  \x00\x00\xC0\x7F"   // 3: NaN
      "8         Copper    THW  \x00\x00\x80\xBF"   // 4: -1
      " 6        Copper    THW  \x00\x00\x80\x3F"   // 5: a leading blank, matches nothing
      "6         Copper",                            // 16 bytes of a record
      5 * 29 + 16));
  const auto report = CheckPriceFile(kWireFile, file);
  EXPECT_TRUE(Has(report, "WIRE.DAT record 2: shadowed by record 1, which matches 12 Copper THW first"));
  EXPECT_TRUE(Has(report, "WIRE.DAT record 3: price nan is not a finite number of 0 or more, so the "
                          "comparator treats the record as missing"));
  EXPECT_TRUE(Has(report, "WIRE.DAT record 4: price -1 is not a finite number of 0 or more, so the "
                          "comparator treats the record as missing"));
  EXPECT_TRUE(Has(report, "WIRE.DAT: the last 16 bytes form no whole record of 29 bytes and are never read"));
  EXPECT_TRUE(Has(report, "WIRE.DAT: no record for 6 Copper THW"));
  EXPECT_FALSE(Has(report, "WIRE.DAT: no record for 12 Copper THW"));
  EXPECT_FALSE(Has(report, "WIRE.DAT: no record for 8 Copper THW"));
  EXPECT_EQ(CountStarting(report, "WIRE.DAT record 5"), 1);
}

// The comparator leaves out an item whose extended price at the most a
// selection brings (39996 feet of wire, 9999 of conduit, 99 fittings)
// overflows a 32-bit price; a record whose size misses a look-up by a blank
// or a few characters is found by none.
TEST(PriceCheck, NamesPricesThatOverflowTheBillAndSizesThatNearlyMatch) {
  const auto wire = Bytes(std::string(
      "12        Copper    THW  \x00\x00\x80\x3F"   // 1: 1, fine
      "10        Copper    THW  \x00\x00\x00\x78"   // 2: 2^113, overflows at 39996 feet
      " 14       Copper    THW  \x00\x00\x80\x3F"   // 3: a leading blank
      "14 AWG    Copper    THHN \x00\x00\x80\x3F"   // 4: more after the size
      "1250 mcm  Copper    THW  \x00\x00\x80\x3F"   // 5: a size of its own, fine
      "No.8      Copper    THW  \x00\x00\x80\x3F",  // 6: nothing like a size: only "no record"
      6 * 29));
  const auto report = CheckPriceFile(kWireFile, wire);
  EXPECT_TRUE(Has(report, "WIRE.DAT record 2: price 1.03846e+34 for 39996 feet of wire, "
                          "the most a selection brings, is more than a price can hold, so the comparator leaves "
                          "the item out of such a bill"));
  EXPECT_TRUE(Has(report, "WIRE.DAT record 3: Size \" 14\" is found by no look-up, which compares the size "
                          "exactly; was \"14\" meant?"));
  EXPECT_TRUE(Has(report, "WIRE.DAT record 4: Size \"14 AWG\" is found by no look-up, which compares the size "
                          "exactly; was \"14\" meant?"));
  EXPECT_EQ(CountStarting(report, "WIRE.DAT record 1:"), 0);
  EXPECT_EQ(CountStarting(report, "WIRE.DAT record 5:"), 0);
  EXPECT_EQ(CountStarting(report, "WIRE.DAT record 6:"), 0);

  // 2^127 fits one fitting yet not 99 of them; 2^120 fits 99.
  const auto fittings = Bytes(std::string(
      "1/2       E.M.T. Coupling     \x00\x00\x00\x7F"
      "3/4       E.M.T. Coupling     \x00\x00\x80\x7B"
      "1/2\"      E.M.T. Sweep        \x00\x00\x80\x3F",
      3 * 34));
  const auto fitting_report = CheckPriceFile(kFittingsFile, fittings);
  EXPECT_EQ(CountStarting(fitting_report, "FITTINGS.DAT record 1: price "), 1);
  EXPECT_EQ(CountStarting(fitting_report, "FITTINGS.DAT record 2:"), 0);
  EXPECT_TRUE(Has(fitting_report, "FITTINGS.DAT record 3: Size \"1/2\"\" is found by no look-up, which compares "
                                  "the size exactly; was \"1/2\" meant?"));
}

// The sizes asked for are the selector's own names up to 1250 kcmil, where
// HandedOverSizesEndWhereTheBuiltInSelectorFillsNoFourInchConduit ties them
// to the selector's tables.
TEST(PriceCheck, AsksForEveryWireSizeUpTo1250McmButAluminumFourteen) {
  const auto report = CheckPriceFile(kWireFile, {});
  EXPECT_EQ(CountStarting(report, "WIRE.DAT: no record for "), 98);
  EXPECT_TRUE(Has(report, "WIRE.DAT: no record for 14 Copper THHN"));
  EXPECT_TRUE(Has(report, "WIRE.DAT: no record for 12 Aluminum THW"));
  EXPECT_TRUE(Has(report, "WIRE.DAT: no record for 1250 mcm Aluminum THHN"));
  EXPECT_FALSE(Has(report, "WIRE.DAT: no record for 14 Aluminum THW"));   // aluminum starts at 12
  EXPECT_FALSE(Has(report, "WIRE.DAT: no record for 1500 mcm Copper THW"));  // never fits 4"
}

TEST(PriceCheck, AsksForEveryConduitAndFittingButNoGalvanizedConnector) {
  const auto conduit = CheckPriceFile(kConduitFile, {});
  EXPECT_EQ(CountStarting(conduit, "CONDUIT.DAT: no record for "), 30);
  EXPECT_TRUE(Has(conduit, "CONDUIT.DAT: no record for 3 1/2 Galvanized"));
  const auto fittings = CheckPriceFile(kFittingsFile, {});
  EXPECT_EQ(CountStarting(fittings, "FITTINGS.DAT: no record for "), 80);
  EXPECT_TRUE(Has(fittings, "FITTINGS.DAT: no record for 1/2 E.M.T. Connector"));
  EXPECT_TRUE(Has(fittings, "FITTINGS.DAT: no record for 4 P.V.C. Sweep"));
  EXPECT_FALSE(Has(fittings, "FITTINGS.DAT: no record for 1/2 Galvanized Connector"));
}

// Two conductors are the fewest a selection has: a size is handed over only
// while two of it fit the built-in 4" conduit.
TEST(PriceCheck, HandedOverSizesEndWhereTheBuiltInSelectorFillsNoFourInchConduit) {
  const auto fits_four_inch = [](std::string_view size) {
    const codes::Edition& built_in = codes::EditionOf(CodeSet::kBuiltIn);
    for (codes::Insulation insulation : codes::kInsulations) {
      const float two = 2 * pipe_wire::ConductorArea(size, insulation, built_in);
      if (pipe_wire::SmallestTradeSize(*built_in.wire.raceways[0], two, 2) >= 0) return true;
    }
    return false;
  };
  ASSERT_EQ(kHandedOverSizes.data(), codes::kConductorSizes.data()) << "the selector's own names, smallest first";
  for (std::size_t i = 0; i < codes::kConductorSizes.size(); ++i) {
    EXPECT_EQ(fits_four_inch(codes::kConductorSizes[i]), i < kHandedOverSizes.size()) << codes::kConductorSizes[i];
  }
}

TEST_F(PricesToolTest, CheckExitsOneAndNamesMissingFiles) {
  WriteFile("CONDUIT.DAT", std::string());
  WriteFile("fittings.dat", std::string());
  EXPECT_EQ(Run({"check"}), 1);
  EXPECT_TRUE(out.str().starts_with("WIRE.DAT: not found in the current directory\n"
                                    "CONDUIT.DAT: no record for 1/2 E.M.T.\n"));
}

// While another run holds the price files, the tool waits a few seconds,
// then says who holds them and stops without writing.
TEST_F(PricesToolTest, APriceSetHeldByAnotherRunIsWaitedForThenLeftAlone) {
  WriteCsvs("in", kWireCsv, kConduitCsv, kFittingsCsv);
  std::string why;
  auto held = LockPriceFiles(Folder(), FileLock::Kind::kShared, why);
  ASSERT_TRUE(held) << why;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Run({"import", At("in")}), 1);
  EXPECT_GE(std::chrono::steady_clock::now() - start, kPriceLockWait);
  EXPECT_EQ(err.str(), "The price files here are in use (unit_tests, process " + std::to_string(getpid()) +
                           "), so nothing was done; try again when it has finished.\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"in"});
  EXPECT_EQ(Run({"check"}), 1) << "a reader beside a reader";
  EXPECT_TRUE(out.str().starts_with("WIRE.DAT: not found")) << out.str();
}

// One line that never ends is refused once it is longer than any price row,
// without being read again and again: the time and the memory stay those of
// the file's length.
TEST_F(PricesToolTest, ALineLongerThanAnyPriceRowIsRefused) {
  std::string endless = "Size,Material,Insulation,Price\n12,Copper,THW,";
  endless += std::string(std::size_t{32} << 20, '1');
  WriteCsvs("in", "", kConduitCsv, kFittingsCsv);
  WriteFile("in/wire.csv", endless);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Run({"import", At("in")}), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(err.str(), "tarnveld-prices: " + QuotedName(At("in/wire.csv")) +
                           ":2: a row longer than 65536 bytes, which no price row comes near\n"
                           "Nothing was written.\n");
}

}  // namespace
}  // namespace tv::cost
