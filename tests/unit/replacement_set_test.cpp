// The price files of an import replaced all or none: a rename that fails
// puts the old files back at once, and a run killed between the renames is
// undone by the next run of the tool.
#include "cost/replacement_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "cost/price_lock.h"
#include "cost/prices_tool.h"
#include "format/quoted_text.h"
#include "support/price_fixtures.h"

namespace tv::cost {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string> kOld = {
    {"CONDUIT.DAT", "old conduit"}, {"FITTINGS.DAT", "old fittings"}, {"WIRE.DAT", "old wire"}};
const std::map<std::string, std::string> kNew = {
    {"CONDUIT.DAT", "new conduit"}, {"FITTINGS.DAT", "new fittings"}, {"WIRE.DAT", "new wire"}};

// The folder's visible files and their content; the journal and any copy or
// staged content left behind show up too, the lock file does not.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == kPriceLockFile) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    out[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

class ReplacementSetTest : public testing::ScratchDirTest {
 protected:
  std::map<std::string, std::string> Contents() const { return cost::Contents(dir_.path()); }
};

// The second commit fails or the run ends there, as by kill -9: no clean-up
// of any kind runs.
enum class Cut { kFails, kKilled };

struct CutCase {
  const char* name;
  Cut cut;
  bool conduit_there;  // CONDUIT.DAT was there before (else it is new)
  bool wire_linked;    // WIRE.DAT has a second name, so it is rewritten in place
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class ReplacementCut : public ReplacementSetTest, public ::testing::WithParamInterface<CutCase> {
 protected:
  // Stages the new set and commits it with the second commit cut; true when
  // the run itself said the old files are back.
  bool CommitCut(std::ostream& err) {
    int commits = 0;
    const Cut cut = GetParam().cut;
    ReplacementSet set(Folder(), {.commit = [&](const StagedReplacement& staged) {
      if (++commits == 2) {
        if (cut == Cut::kKilled) _exit(9);
        return WriteResult{"Input/output error", WriteResult::Refusal::kFailed};
      }
      return CommitReplacement(staged);
    }});
    for (const char* name : {"WIRE.DAT", "CONDUIT.DAT", "FITTINGS.DAT"}) {
      if (!set.Add(At(name), kNew.at(name), err)) return false;
    }
    return set.Commit(err);
  }
};

TEST_P(ReplacementCut, LeavesTheOldSetAfterTheNextRunAtTheLatest) {
  auto before = kOld;
  if (!GetParam().conduit_there) before.erase("CONDUIT.DAT");
  for (const auto& [name, content] : before) WriteFile(name, content);
  if (GetParam().wire_linked) {
    fs::create_hard_link(At("WIRE.DAT"), At("wire.bak"));
    before["wire.bak"] = kOld.at("WIRE.DAT");
  }

  if (GetParam().cut == Cut::kFails) {
    std::ostringstream err;
    EXPECT_FALSE(CommitCut(err));
    EXPECT_EQ(err.str(), QuotedName(At("CONDUIT.DAT")) + ": cannot replace (Input/output error)\n"
                         "The old files were put back: nothing was changed.\n");
    EXPECT_EQ(Contents(), before);
    return;
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::ostringstream err;
    CommitCut(err);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9) << "the run was to end at the second commit";
  EXPECT_EQ(FileText("WIRE.DAT"), "new wire") << "the first file was replaced before the kill";
  EXPECT_TRUE(Exists(std::string(kReplacementJournal)));

  // The next run, whatever its command, first puts the old set back.
  std::ostringstream out, err;
  RunPricesTool({"check"}, Folder(), out, err);
  EXPECT_TRUE(err.str().starts_with("An import cut short was undone: " + QuotedName(At("WIRE.DAT")) + " "))
      << err.str();
  EXPECT_EQ(Contents(), before);
  if (GetParam().wire_linked) {
    EXPECT_EQ(fs::hard_link_count(At("WIRE.DAT")), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Prices, ReplacementCut,
    ::testing::Values(CutCase{"SecondRenameFails", Cut::kFails, true, false},
                      CutCase{"SecondRenameFailsForANewFile", Cut::kFails, false, false},
                      CutCase{"SecondRenameFailsAfterAnInPlaceRewrite", Cut::kFails, true, true},
                      CutCase{"KilledAtTheSecondRename", Cut::kKilled, true, false},
                      CutCase{"KilledAtTheSecondRenameOfANewFile", Cut::kKilled, false, false},
                      CutCase{"KilledAfterAnInPlaceRewrite", Cut::kKilled, true, true}),
    [](const ::testing::TestParamInfo<CutCase>& p) { return std::string(p.param.name); });

TEST_F(ReplacementSetTest, ACommitThatGoesThroughLeavesNothingBehind) {
  WriteFile("WIRE.DAT", std::string("old wire"));
  std::ostringstream err;
  ReplacementSet set(Folder());
  ASSERT_TRUE(set.Add(At("WIRE.DAT"), "new wire", err));
  ASSERT_TRUE(set.Add(At("CONDUIT.DAT"), "new conduit", err));
  ASSERT_TRUE(set.Commit(err)) << err.str();
  EXPECT_EQ(Contents(), (std::map<std::string, std::string>{{"CONDUIT.DAT", "new conduit"}, {"WIRE.DAT", "new wire"}}));
  EXPECT_EQ(err.str(), "");
}

TEST_F(ReplacementSetTest, AJournalThatCannotBeReadStopsEveryCommandAndIsKept) {
  WriteFile(std::string(kReplacementJournal), std::string("something else"));
  std::ostringstream out, err;
  EXPECT_EQ(RunPricesTool({"import", At("in")}, Folder(), out, err), 1);
  EXPECT_TRUE(err.str().starts_with(QuotedName(At(std::string(kReplacementJournal))) + ": ")) << err.str();
  EXPECT_EQ(FileText(std::string(kReplacementJournal)), "something else");
}


std::string JournalOf(std::initializer_list<std::array<std::string, 4>> entries) {
  std::string text = "tarnveld-prices journal 1\nreplacing\n";
  for (const auto& fields : entries) {
    for (const std::string& f : fields) text += f + '\0';
  }
  return text;
}

int Check(const std::string& folder, std::ostringstream& err) {
  std::ostringstream out;
  return RunPricesTool({"check"}, folder, out, err);
}

std::string QuotedJournal(const std::string& folder) {
  return QuotedName(EntryPath(folder, std::string(kReplacementJournal)));
}

// A journal the tool did not write, or one that names what it may not
// hold, moves nothing: not the files outside the folder it names, not the
// price files, not itself.
TEST_F(ReplacementSetTest, OnlyTheNamesOfThisFolderAndTheToolsOwnFilesAreActedOn) {
  fs::create_directory(At("victim"));
  WriteFile("victim/keep", std::string("keep me"));
  WriteFile("victim/planted", std::string("planted"));
  fs::create_directory(At("prices"));
  const std::string prices = At("prices");
  const std::string outside = At("victim");
  struct Case {
    const char* name;
    std::array<std::string, 4> entry;
  };
  const Case cases[] = {
      {"absolute paths", {outside + "/keep", "", outside + "/planted", "renamed"}},
      {"paths up and out", {"../victim/keep", "", "../victim/planted", "renamed"}},
      {"a file that is no price file", {"notes.txt", "", ".notes.txt.oldAbC123", "renamed"}},
      {"a copy outside the folder", {"WIRE.DAT", "", "../victim/planted", "renamed"}},
      {"a copy of another name", {"WIRE.DAT", "", "precious", "renamed"}},
      {"a staged content of another name", {"WIRE.DAT", "../victim/keep", "", "renamed"}},
  };
  for (const Case& c : cases) {
    WriteFile("prices/WIRE.DAT", std::string("old wire"));
    WriteFile("prices/notes.txt", std::string("notes"));
    WriteFile("prices/precious", std::string("precious"));
    WriteFile("prices/" + std::string(kReplacementJournal), JournalOf({c.entry}));
    const auto before = cost::Contents(prices);
    std::ostringstream err;
    EXPECT_EQ(Check(prices, err), 1) << c.name;
    EXPECT_TRUE(err.str().starts_with(QuotedJournal(prices) + ": the record of a replacement cut short names \""))
        << c.name << ": " << err.str();
    EXPECT_NE(err.str().find("nothing was renamed or removed"), std::string::npos) << c.name;
    EXPECT_EQ(cost::Contents(prices), before) << c.name;
    EXPECT_EQ(FileText("victim/keep"), "keep me") << c.name;
    EXPECT_EQ(FileText("victim/planted"), "planted") << c.name;
  }
}

TEST_F(ReplacementSetTest, AJournalThatIsALinkOrAnotherUsersIsNotActedOn) {
  const std::string journal = At(std::string(kReplacementJournal));
  WriteFile("WIRE.DAT", std::string("old wire"));
  WriteFile(".WIRE.DAT.oldAbC123", std::string("planted wire"));
  WriteFile("elsewhere", JournalOf({{"WIRE.DAT", "", ".WIRE.DAT.oldAbC123", "renamed"}}));
  fs::create_symlink("elsewhere", journal);
  std::ostringstream err;
  EXPECT_EQ(Check(Folder(), err), 1);
  EXPECT_TRUE(err.str().starts_with(QuotedJournal(Folder()) +
                                    ": the record of a replacement cut short is a link, so it is not acted on"))
      << err.str();
  EXPECT_EQ(FileText("WIRE.DAT"), "old wire");

  if (geteuid() != 0) GTEST_SKIP() << "a journal of another user takes root to make";
  fs::remove(journal);
  fs::rename(At("elsewhere"), journal);
  ASSERT_EQ(chown(journal.c_str(), 65534, 65534), 0);
  std::ostringstream foreign;
  EXPECT_EQ(Check(Folder(), foreign), 1);
  EXPECT_NE(foreign.str().find("is owned by another user, so it is not acted on"), std::string::npos)
      << foreign.str();
  EXPECT_EQ(FileText("WIRE.DAT"), "old wire");
  EXPECT_EQ(FileText(".WIRE.DAT.oldAbC123"), "planted wire") << "a leftover of another user is not ours";
}

// A removal that fails once the new files stand is said and fails the run:
// a journal that stays would have the next run put the old files back, so
// they are put back at once; a copy of an old file that stays is removed
// by the next run.
TEST(ReplacementJournalTest, ARemovalThatFailsIsSaidAndTheNextRunLeavesAWholeSet) {
  struct Case {
    const char* name;
    std::string refused;  // the start of the name whose removal fails
    std::map<std::string, std::string> after;  // the set once the next run is done
  };
  const Case cases[] = {{"the journal", std::string(kReplacementJournal), kOld}, {"a copy", ".CONDUIT.DAT.old", kNew}};
  for (const Case& c : cases) {
    testing::ScratchFolder dir;
    for (const auto& [name, content] : kOld) testing::WriteFile(dir, name, content);
    std::ostringstream err;
    ReplacementSet set(dir.folder(), {.remove = [&](const std::string& path) {
      return BaseOf(path).starts_with(c.refused) ? EIO : ReplacementOptions::RemoveFile(path);
    }});
    for (const auto& [name, content] : kNew) ASSERT_TRUE(set.Add(dir.At(name), content, err)) << err.str();
    EXPECT_FALSE(set.Commit(err)) << c.name;
    EXPECT_NE(err.str().find("cannot be removed (Input/output error)"), std::string::npos) << c.name << err.str();

    std::ostringstream next;
    EXPECT_EQ(Check(dir.folder(), next), 1) << c.name << ": check reports the files' look-ups";
    EXPECT_EQ(Contents(dir.path()), c.after) << c.name << ": " << next.str();
  }
}

// A step of the undo that fails is named and fails the run; the journal
// stays, and the run after it finishes the undo.
TEST_F(ReplacementSetTest, AnUndoStepThatFailsIsNamedAndTheNextRunFinishesIt) {
  for (const auto& [name, content] : kOld) WriteFile(name, content);
  std::ostringstream err;
  int commits = 0;
  ReplacementSet set(Folder(), {.commit = [&](const StagedReplacement& staged) {
    if (++commits < 2) return CommitReplacement(staged);
    // The first file's name is taken by a folder that is not empty: its
    // old content cannot be renamed back over it.
    fs::remove(At("WIRE.DAT"));
    fs::create_directories(At("WIRE.DAT/in-the-way"));
    return WriteResult{"Input/output error", WriteResult::Refusal::kFailed};
  }});
  for (const char* name : {"WIRE.DAT", "CONDUIT.DAT", "FITTINGS.DAT"}) {
    ASSERT_TRUE(set.Add(At(name), kNew.at(name), err)) << err.str();
  }
  EXPECT_FALSE(set.Commit(err));
  EXPECT_NE(err.str().find(QuotedName(At("WIRE.DAT")) + ": cannot get its old content back (Is a directory)"),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("could not all be put back"), std::string::npos) << err.str();

  std::ostringstream blocked;
  EXPECT_EQ(Check(Folder(), blocked), 1);
  EXPECT_NE(blocked.str().find("could not all be put back"), std::string::npos) << blocked.str();
  EXPECT_EQ(blocked.str().find("as they were before"), std::string::npos) << blocked.str();
  EXPECT_TRUE(Exists(std::string(kReplacementJournal)));

  fs::remove_all(At("WIRE.DAT"));
  std::ostringstream next;
  Check(Folder(), next);
  EXPECT_NE(next.str().find("are as they were before it."), std::string::npos) << next.str();
  EXPECT_EQ(Contents(), kOld);
}

// What killed runs left behind goes with the next run, and only that: the
// tool's own names beside the price files and the journal, the user's own.
TEST_F(ReplacementSetTest, LeftoversOfRunsCutShortAreRemovedAndNothingElse) {
  for (const char* name : {".WIRE.DAT.newAbC123", ".conduit.dat.oldxyz789", "..tarnveld-prices.journal.newQ1w2E3"}) {
    WriteFile(name, std::string("left"));
  }
  const std::map<std::string, std::string> kept = {{".WIRE.DAT.newAbC", "not the pattern"},
                                                   {"WIRE.DAT.newAbC123", "not hidden"},
                                                   {".notes.txt.newAbC123", "another file's"}};
  for (const auto& [name, content] : kept) WriteFile(name, content);
  auto expected = kept;
  if (geteuid() == 0) {
    WriteFile(".FITTINGS.DAT.oldForeig", std::string("another user's"));
    ASSERT_EQ(chown(At(".FITTINGS.DAT.oldForeig").c_str(), 65534, 65534), 0);
    expected[".FITTINGS.DAT.oldForeig"] = "another user's";
  }
  std::ostringstream err;
  Check(Folder(), err);
  EXPECT_TRUE(err.str().starts_with("Removed 3 files left behind by runs of tarnveld-prices cut short.\n"))
      << err.str();
  EXPECT_EQ(Contents(), expected);
}

}  // namespace
}  // namespace tv::cost
