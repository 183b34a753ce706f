// The price files of an import replaced all or none: a rename that fails
// puts the old files back at once, and a run killed between the renames is
// undone by the next run of the tool.
#include "cost/replacement_set.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "cost/price_lock.h"
#include "cost/prices_tool.h"
#include "format/quoted_text.h"
#include "support/price_fixtures.h"

using tv::testing::FileText;
using tv::testing::WriteFile;

namespace tv::cost {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string> kOld = {
    {"CONDUIT.DAT", "old conduit"}, {"FITTINGS.DAT", "old fittings"}, {"WIRE.DAT", "old wire"}};
const std::map<std::string, std::string> kNew = {
    {"CONDUIT.DAT", "new conduit"}, {"FITTINGS.DAT", "new fittings"}, {"WIRE.DAT", "new wire"}};

// The folder's visible files and their content; the journal and any copy or
// staged content left behind show up too, the lock file does not.
std::map<std::string, std::string> Folder() {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name != kPriceLockFile) out[name] = FileText(entry.path().string());
  }
  return out;
}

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

class ReplacementCut : public testing::ScratchDirTest, public ::testing::WithParamInterface<CutCase> {
 protected:
  // Stages the new set and commits it with the second commit cut; true when
  // the run itself said the old files are back.
  bool CommitCut(std::ostream& err) {
    int commits = 0;
    const Cut cut = GetParam().cut;
    ReplacementSet set({.commit = [&](const StagedReplacement& staged) {
      if (++commits == 2) {
        if (cut == Cut::kKilled) _exit(9);
        return WriteResult{"Input/output error", WriteResult::Refusal::kFailed};
      }
      return CommitReplacement(staged);
    }});
    for (const char* name : {"WIRE.DAT", "CONDUIT.DAT", "FITTINGS.DAT"}) {
      if (!set.Add(std::string("./") + name, kNew.at(name), err)) return false;
    }
    return set.Commit(err);
  }
};

TEST_P(ReplacementCut, LeavesTheOldSetAfterTheNextRunAtTheLatest) {
  auto before = kOld;
  if (!GetParam().conduit_there) before.erase("CONDUIT.DAT");
  for (const auto& [name, content] : before) WriteFile(name, content);
  if (GetParam().wire_linked) {
    fs::create_hard_link("WIRE.DAT", "wire.bak");
    before["wire.bak"] = kOld.at("WIRE.DAT");
  }

  if (GetParam().cut == Cut::kFails) {
    std::ostringstream err;
    EXPECT_FALSE(CommitCut(err));
    EXPECT_EQ(err.str(), "\"./CONDUIT.DAT\": cannot replace (Input/output error)\n"
                         "The old files were put back: nothing was changed.\n");
    EXPECT_EQ(Folder(), before);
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
  EXPECT_TRUE(fs::exists(std::string(kReplacementJournal)));

  // The next run, whatever its command, first puts the old set back.
  std::ostringstream out, err;
  RunPricesTool({"check"}, out, err);
  EXPECT_TRUE(err.str().starts_with("An import cut short was undone: \"WIRE.DAT\" ")) << err.str();
  EXPECT_EQ(Folder(), before);
  if (GetParam().wire_linked) {
    EXPECT_EQ(fs::hard_link_count("WIRE.DAT"), 2u);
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

TEST(ReplacementSetTest, ACommitThatGoesThroughLeavesNothingBehind) {
  testing::ScratchDirectory dir;
  WriteFile("WIRE.DAT", std::string("old wire"));
  std::ostringstream err;
  ReplacementSet set;
  ASSERT_TRUE(set.Add("./WIRE.DAT", "new wire", err));
  ASSERT_TRUE(set.Add("./CONDUIT.DAT", "new conduit", err));
  ASSERT_TRUE(set.Commit(err)) << err.str();
  EXPECT_EQ(Folder(), (std::map<std::string, std::string>{{"CONDUIT.DAT", "new conduit"}, {"WIRE.DAT", "new wire"}}));
  EXPECT_EQ(err.str(), "");
}

TEST(ReplacementSetTest, AJournalThatCannotBeReadStopsEveryCommandAndIsKept) {
  testing::ScratchDirectory dir;
  WriteFile(std::string(kReplacementJournal), std::string("something else"));
  std::ostringstream out, err;
  EXPECT_EQ(RunPricesTool({"import", "in"}, out, err), 1);
  EXPECT_TRUE(err.str().starts_with(QuotedName(kReplacementJournal) + ": ")) << err.str();
  EXPECT_EQ(FileText(std::string(kReplacementJournal)), "something else");
}

}  // namespace
}  // namespace tv::cost
