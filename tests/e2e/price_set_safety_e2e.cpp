// tarnveld-prices and tarnveld-job where more than one run, or more than one
// user, meets the same price folder: a journal another user planted moves
// nothing, two imports at once leave one whole set, a job priced during
// imports is priced from one whole set, and check reads a file of any
// length in the same memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/e2e_command_folder.h"
#include "support/e2e_programs.h"
#include "support/second_user.h"

namespace {

namespace fs = std::filesystem;
using tv::e2e::Program;
using tv::e2e::QuotedProgram;
using tv::e2e::SecondUser;
using tv::e2e::ShellQuote;

// Pairs of imports and jobs among imports: enough to meet the window
// between two renames many times over, few enough for every run of the
// suite (more were run by hand).
constexpr int kImportPairs = 40;
constexpr int kJobsDuringImports = 40;

constexpr const char* kPriceFiles[] = {"WIRE.DAT", "CONDUIT.DAT", "FITTINGS.DAT"};

class PriceSetSafetyE2e : public tv::e2e::CommandFolderTest {
 protected:
  int Tool(const std::string& folder, const std::string& args) {
    const int status = RunInFolder("cd " + ShellQuote(folder) + " && " + QuotedProgram(Program::kPrices) + " " +
                                   args + " >" + ShellQuote((dir_ / "out.txt").string()) + " 2>&1");
    out_ = TakeFile("out.txt");
    return status;
  }
  // The three price files of a folder, one after the other.
  std::string SetIn(const fs::path& folder) {
    std::string set;
    for (const char* name : kPriceFiles) set += ReadFile(folder / name) + '\x1f';
    return set;
  }
  // Two sets of price CSVs, every price of the second other than the first's,
  // and the price files each imports to.
  void MakeTwoSets() {
    fs::create_directories(dir_ / "a");
    fs::copy(TARNVELD_EXAMPLE_PRICES, dir_ / "a");
    fs::create_directories(dir_ / "b");
    for (const char* csv : {"wire.csv", "conduit.csv", "fittings.csv"}) {
      ASSERT_EQ(RunInFolder("sed 's/,\\([0-9.]*\\)$/,9\\1/' a/" + std::string(csv) + " >b/" + csv), 0);
    }
    for (const char* set : {"a", "b"}) {
      const fs::path made = dir_ / (std::string("made-") + set);
      fs::create_directories(made);
      ASSERT_EQ(Tool(made, std::string("import ") + ShellQuote((dir_ / set).string())), 0) << out_;
    }
    set_a_ = SetIn(dir_ / "made-a");
    set_b_ = SetIn(dir_ / "made-b");
    ASSERT_NE(set_a_, set_b_);
    fs::create_directories(dir_ / "shop");
  }
  std::string ImportCommand(const std::string& set) const {
    return QuotedProgram(Program::kPrices) + " import " + ShellQuote((dir_ / set).string()) + " >/dev/null 2>&1";
  }

  std::string out_, set_a_, set_b_;
};

// A journal planted by another user in a sticky folder names root's files
// outside it: root's check moves none of them, fails and names the journal.
// One the user's own that names paths up and out of the folder (as one
// unpacked with an archive) is refused the same way.
TEST_F(PriceSetSafetyE2e, APlantedJournalMovesNothing) {
  std::string why;
  auto other = SecondUser::Make(why);
  if (!other) GTEST_SKIP() << why;
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  fs::create_directories(dir_ / "outside");
  std::ofstream(dir_ / "outside" / "keep") << "root's file";
  std::ofstream(dir_ / "outside" / "second") << "root's second file";
  const fs::path shared = dir_ / "shared";
  fs::create_directories(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const std::string outside = (dir_ / "outside").string();
  const std::string planted = std::string("tarnveld-prices journal 1\nreplacing\n") + outside + "/keep" + '\0' + '\0' +
                              outside + "/second" + '\0' + "renamed" + '\0';
  std::ofstream(dir_ / "journal", std::ios::binary) << planted;
  fs::permissions(dir_ / "journal", fs::perms::others_read, fs::perm_options::add);
  ASSERT_EQ(other->Run("cp " + ShellQuote((dir_ / "journal").string()) + " " +
                       ShellQuote((shared / ".tarnveld-prices.journal").string())),
            0);

  EXPECT_NE(Tool(shared, "check"), 0);
  EXPECT_TRUE(out_.starts_with("\".tarnveld-prices.journal\": the record of a replacement cut short is owned by "
                               "another user, so it is not acted on: nothing was renamed or removed."))
      << out_;
  EXPECT_EQ(ReadFile(dir_ / "outside" / "keep"), "root's file");
  EXPECT_EQ(ReadFile(dir_ / "outside" / "second"), "root's second file");
  EXPECT_TRUE(fs::exists(shared / ".tarnveld-prices.journal"));

  const fs::path unpacked = dir_ / "unpacked";
  fs::create_directories(unpacked);
  const std::string up_and_out =
      std::string("tarnveld-prices journal 1\nreplacing\n../outside/keep") + '\0' + '\0' + "../outside/second" + '\0' +
      "renamed" + '\0';
  std::ofstream(unpacked / ".tarnveld-prices.journal", std::ios::binary) << up_and_out;
  EXPECT_NE(Tool(unpacked, "check"), 0);
  EXPECT_TRUE(out_.starts_with("\".tarnveld-prices.journal\": the record of a replacement cut short names "
                               "\"../outside/keep\""))
      << out_;
  EXPECT_EQ(ReadFile(dir_ / "outside" / "keep"), "root's file");
  EXPECT_EQ(ReadFile(dir_ / "outside" / "second"), "root's second file");
}

// Two imports of two different sets at once, again and again: one waits for
// the other, and what stands after them is one of the two sets, whole.
TEST_F(PriceSetSafetyE2e, TwoImportsAtOnceLeaveOneWholeSet) {
  MakeTwoSets();
  int mixed = 0;
  for (int pair = 0; pair < kImportPairs; ++pair) {
    ASSERT_EQ(RunInFolder("cd shop && { " + ImportCommand("a") + " & " + ImportCommand("b") + " & wait; }"), 0);
    const std::string set = SetIn(dir_ / "shop");
    if (set != set_a_ && set != set_b_) ++mixed;
  }
  EXPECT_EQ(mixed, 0) << "of " << kImportPairs << " pairs";
  EXPECT_EQ(Tool(dir_ / "shop", "check"), 0) << out_;
}

// Jobs priced while imports of two sets follow one another: each job's
// bill is that of one set or of the other, never of a mix.
TEST_F(PriceSetSafetyE2e, AJobPricedDuringImportsIsPricedFromOneWholeSet) {
  MakeTwoSets();
  const std::string job = QuotedProgram(Program::kJob) + " size " +
                          ShellQuote(std::string(TARNVELD_EXAMPLE_JOBS) + "/small-office.csv");
  std::string bills[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(RunInFolder(std::string("cd made-") + "ab"[i] + " && " + job + " >../bill.txt"), 0);
    bills[i] = TakeFile("bill.txt");
  }
  ASSERT_NE(bills[0], bills[1]);
  ASSERT_EQ(RunInFolder("cd shop && " + ImportCommand("a")), 0);

  // The importer stops when told to, and on its own once the test's folder
  // is gone.
  ASSERT_EQ(RunInFolder("cd shop && { while [ ! -e ../stop ] && [ -d ../a ]; do " + ImportCommand("a") + "; " +
                        ImportCommand("b") + "; done; } >/dev/null 2>&1 & echo $! >" + ShellQuote((dir_ / "importer.pid").string())),
            0);
  int mixed = 0, failed = 0;
  for (int n = 0; n < kJobsDuringImports; ++n) {
    if (RunInFolder("cd shop && " + job + " >../bill.txt 2>/dev/null") != 0) ++failed;
    const std::string bill = TakeFile("bill.txt");
    if (bill != bills[0] && bill != bills[1]) ++mixed;
  }
  std::ofstream(dir_ / "stop") << "";
  ASSERT_EQ(RunInFolder("while kill -0 $(cat importer.pid) 2>/dev/null; do sleep 0.05; done"), 0);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(mixed, 0) << "of " << kJobsDuringImports << " jobs";
}

// A price file of 6 GiB that holds nothing (a sparse file) is checked in
// the memory of its look-ups, under a limit far below its length.
TEST_F(PriceSetSafetyE2e, CheckOfAHugeSparseFileRunsInBoundedMemory) {
  if (tv::e2e::ProgramsHaveAddressSanitizer()) {
    GTEST_SKIP() << "the address sanitizer's shadow memory needs more address space than the limit allows";
  }
  ASSERT_EQ(RunInFolder("truncate -s 6G WIRE.DAT"), 0);
  const int status = RunInFolder("ulimit -v 1000000 && " + QuotedProgram(Program::kPrices) + " check >out.txt 2>&1");
  out_ = TakeFile("out.txt");
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(out_.starts_with("WIRE.DAT: no record for 14 Copper THW\n")) << out_.substr(0, 400);
  EXPECT_NE(out_.find("CONDUIT.DAT: not found in the current directory\n"), std::string::npos);
  EXPECT_EQ(out_.find("bad_alloc"), std::string::npos);
}

}  // namespace
