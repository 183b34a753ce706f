#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <ostream>
#include <string>

#include "support/scratch_folder.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

struct ResolveCase {
  const char* name;
  std::function<void(const ScratchFolder& dir)> arrange;
  std::string asked;
  std::optional<std::string> found;
};
void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.name; }

class ResolveFileNameCases : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveFileNameCases, FindsTheEntryWhateverItsCase) {
  const ScratchFolder dir;
  GetParam().arrange(dir);
  EXPECT_EQ(ResolveFileName(dir.folder(), GetParam().asked), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ResolveFileNameCases,
    ::testing::Values(
        ResolveCase{"ExactName", [](const ScratchFolder& dir) { dir.Write("tarnveld.ini", "x"); }, "tarnveld.ini", "tarnveld.ini"},
        ResolveCase{"UpperCaseOnDisk", [](const ScratchFolder& dir) { dir.Write("TARNVELD.INI", "x"); }, "tarnveld.ini",
                    "TARNVELD.INI"},
        ResolveCase{"LowerCaseOnDisk", [](const ScratchFolder& dir) { dir.Write("wire.dat", "x"); }, "WIRE.DAT", "wire.dat"},
        ResolveCase{"ExactPreferredOverOtherCase",
                    [](const ScratchFolder& dir) {
                      dir.Write("TARNVELD.INI", "x");
                      dir.Write("tarnveld.ini", "y");
                    },
                    "tarnveld.ini", "tarnveld.ini"},
        ResolveCase{"SeveralSpellingsFirstInByteOrder",
                    [](const ScratchFolder& dir) {
                      dir.Write("Tarnveld.Ini", "x");
                      dir.Write("tARNVELD.INI", "y");
                      dir.Write("TARNVELD.INI", "z");
                    },
                    "tarnveld.ini", "TARNVELD.INI"},
        ResolveCase{"DanglingLinkCounts", [](const ScratchFolder& dir) { fs::create_symlink("nowhere/colours", dir.At("tarnveld.ini")); },
                    "tarnveld.ini", "tarnveld.ini"},
        ResolveCase{"DanglingLinkInOtherCase", [](const ScratchFolder& dir) { fs::create_symlink("nowhere/colours", dir.At("TARNVELD.INI")); },
                    "tarnveld.ini", "TARNVELD.INI"},
        ResolveCase{"Absent", [](const ScratchFolder&) {}, "tarnveld.ini", std::nullopt},
        ResolveCase{"OnlyALongerName", [](const ScratchFolder& dir) { dir.Write("tarnveld.ini.bak", "x"); }, "tarnveld.ini",
                    std::nullopt},
        ResolveCase{"EmptyName", [](const ScratchFolder&) {}, "", std::nullopt},
        ResolveCase{"NameWithAFolder",
                    [](const ScratchFolder& dir) {
                      fs::create_directory(dir.At("sub"));
                      dir.Write("sub/tarnveld.ini", "x");
                    },
                    "sub/tarnveld.ini", std::nullopt}),
    [](const ::testing::TestParamInfo<ResolveCase>& p) { return std::string(p.param.name); });

class ReplaceFileTest : public ::testing::Test {
 protected:
  const ScratchFolder dir;
};

TEST_F(ReplaceFileTest, CreatesTheFileWhenAbsent) {
  const WriteResult result = ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n");
  EXPECT_TRUE(result.ok()) << result.reason;
  EXPECT_EQ(dir.Read("tarnveld.ini"), "14,1\r\n");
  EXPECT_EQ(dir.Listing(), "tarnveld.ini\n") << "no new file left beside it";
}

TEST_F(ReplaceFileTest, ReplacesALongerContentWhole) {
  dir.Write("tarnveld.ini", "15,6\r\nand a long tail of old bytes");
  EXPECT_TRUE(ReplaceFile(dir.folder(), "tarnveld.ini", "0,1\r\n").ok());
  EXPECT_EQ(dir.Read("tarnveld.ini"), "0,1\r\n");
  EXPECT_EQ(dir.Listing(), "tarnveld.ini\n");
}

TEST_F(ReplaceFileTest, KeepsTheNameTheFileAlreadyHas) {
  dir.Write("TARNVELD.INI", "7,0\r\n");
  EXPECT_TRUE(ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n").ok());
  EXPECT_EQ(dir.Listing(), "TARNVELD.INI\n") << "no second file under the asked spelling";
  EXPECT_EQ(dir.Read("TARNVELD.INI"), "14,1\r\n");
}

TEST_F(ReplaceFileTest, KeepsTheFilesPermissions) {
  dir.Write("tarnveld.ini", "7,0\r\n");
  fs::permissions(dir.At("tarnveld.ini"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n").ok());
  EXPECT_EQ(fs::status(dir.At("tarnveld.ini")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ReplaceFileTest, ALinkStaysAndTheFileItPointsToIsReplaced) {
  fs::create_directory(dir.At("store"));
  dir.Write("store/colours", "7,0\r\n");
  fs::create_symlink("store/colours", dir.At("middle"));
  fs::create_symlink("middle", dir.At("TARNVELD.INI"));  // a chain, found in another case
  EXPECT_TRUE(ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n").ok());
  EXPECT_EQ(fs::read_symlink(dir.At("TARNVELD.INI")), "middle");
  EXPECT_EQ(fs::read_symlink(dir.At("middle")), "store/colours");
  EXPECT_EQ(dir.Read("store/colours"), "14,1\r\n");
  EXPECT_EQ(dir.Listing(), "TARNVELD.INI\nmiddle\nstore\n");
  EXPECT_EQ(fs::directory_iterator(dir.At("store"))->path().filename(), "colours");
}

TEST_F(ReplaceFileTest, ALinkToAFileNotYetThereCreatesIt) {
  fs::create_directory(dir.At("store"));
  fs::create_symlink((dir.path() / "store/colours").string(), dir.At("tarnveld.ini"));
  EXPECT_TRUE(ReplaceFile(dir.folder(), "tarnveld.ini", "3,5\r\n").ok());
  EXPECT_TRUE(fs::is_symlink(dir.At("tarnveld.ini")));
  EXPECT_EQ(dir.Read("store/colours"), "3,5\r\n");
}

TEST_F(ReplaceFileTest, ALeftoverFromAKilledRunIsSteppedAround) {
  dir.Write(".tarnveld.ini.new", "half");
  EXPECT_TRUE(ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n").ok());
  EXPECT_EQ(dir.Read("tarnveld.ini"), "14,1\r\n");
  EXPECT_EQ(dir.Read(".tarnveld.ini.new"), "half");
  EXPECT_EQ(dir.Listing(), ".tarnveld.ini.new\ntarnveld.ini\n");
}

TEST_F(ReplaceFileTest, ManyLeftoversNeverStopASave) {
  // Saves killed between writing and renaming leave their new files behind.
  dir.Write(".tarnveld.ini.new", "half");
  for (int i = 1; i <= 150; ++i) dir.Write(".tarnveld.ini.new" + std::to_string(i), "half");
  const WriteResult result = ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n");
  EXPECT_TRUE(result.ok()) << result.reason;
  EXPECT_EQ(dir.Read("tarnveld.ini"), "14,1\r\n");
}

TEST_F(ReplaceFileTest, ANewFileGetsWhatTheUmaskAllows) {
  const mode_t before = umask(022);
  EXPECT_TRUE(ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n").ok());
  umask(before);
  struct stat st{};
  ASSERT_EQ(stat(dir.At("tarnveld.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// What the readers make of the entry of a name: only a regular file is read,
// and nothing waits for a FIFO's writer.
struct ReadCase {
  const char* name;
  std::function<void(const ScratchFolder& dir)> arrange;
  std::optional<std::string> content;  // nullopt: not there, as if absent
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadingCases : public ::testing::TestWithParam<ReadCase> {
 protected:
  // Runs a reader on a thread of its own. A reader still waiting after a
  // while fails the case and is released by a writer opening the FIFO, so
  // that the run goes on.
  template <typename Result>
  Result WithoutWaiting(const char* what, std::function<Result()> reader) {
    auto result = std::async(std::launch::async, std::move(reader));
    if (result.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
      ADD_FAILURE() << what << " waits for a writer";
      const int fd = open(dir.At("WIRE.DAT").c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
    }
    return result.get();
  }

  const ScratchFolder dir;
};

TEST_P(ReadingCases, OnlyARegularFileIsThereToRead) {
  GetParam().arrange(dir);
  EXPECT_EQ(WithoutWaiting<bool>("CanOpenForReading", [&] { return CanOpenForReading(dir.folder(), "wire.dat"); }),
            GetParam().content.has_value());
  EXPECT_EQ(WithoutWaiting<std::optional<std::string>>("ReadWholeFile",
                                                       [&] { return ReadWholeFile(dir.folder(), "wire.dat"); }),
            GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadingCases,
    ::testing::Values(
        ReadCase{"ARegularFile", [](const ScratchFolder& dir) { dir.Write("WIRE.DAT", std::string("12\0\x7f", 4)); },
                 std::string("12\0\x7f", 4)},
        ReadCase{"AnEmptyFile", [](const ScratchFolder& dir) { dir.Write("WIRE.DAT", ""); }, ""},
        ReadCase{"AFileLongerThanOneRead",
                 [](const ScratchFolder& dir) { dir.Write("WIRE.DAT", std::string(200000, 'x') + "end"); },
                 std::string(200000, 'x') + "end"},
        ReadCase{"Absent", [](const ScratchFolder&) {}, std::nullopt},
        ReadCase{"ADirectory", [](const ScratchFolder& dir) { fs::create_directory(dir.At("WIRE.DAT")); }, std::nullopt},
        ReadCase{"AFifo", [](const ScratchFolder& dir) { ASSERT_EQ(mkfifo(dir.At("WIRE.DAT").c_str(), 0644), 0); }, std::nullopt},
        ReadCase{"ALinkToADevice", [](const ScratchFolder& dir) { fs::create_symlink("/dev/null", dir.At("WIRE.DAT")); }, std::nullopt}),
    [](const ::testing::TestParamInfo<ReadCase>& p) { return std::string(p.param.name); });

struct FailureCase {
  const char* name;
  std::function<void(const ScratchFolder& dir)> arrange;
  std::string reason;
  std::string listing;  // the directory afterwards: nothing added, nothing lost
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ReplaceFileFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReplaceFileFailures, LeavesEverythingAsItWasAndSaysWhy) {
  const ScratchFolder dir;
  GetParam().arrange(dir);
  const WriteResult result = ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n");
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.reason, GetParam().reason);
  EXPECT_EQ(dir.Listing(), GetParam().listing);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplaceFileFailures,
    ::testing::Values(
        FailureCase{"ADirectoryOfThatName", [](const ScratchFolder& dir) { fs::create_directory(dir.At("tarnveld.ini")); }, "Is a directory",
                    "tarnveld.ini\n"},
        FailureCase{"ADirectoryInOtherCase", [](const ScratchFolder& dir) { fs::create_directory(dir.At("Tarnveld.INI")); }, "Is a directory",
                    "Tarnveld.INI\n"},
        FailureCase{"AFifo", [](const ScratchFolder& dir) { ASSERT_EQ(mkfifo(dir.At("tarnveld.ini").c_str(), 0644), 0); }, "Not a regular file",
                    "tarnveld.ini\n"},
        FailureCase{"ALinkToADevice", [](const ScratchFolder& dir) { fs::create_symlink("/dev/null", dir.At("tarnveld.ini")); },
                    "Not a regular file", "tarnveld.ini\n"},
        FailureCase{"ALinkIntoAMissingFolder", [](const ScratchFolder& dir) { fs::create_symlink("gone/colours", dir.At("tarnveld.ini")); },
                    "No such file or directory", "tarnveld.ini\n"},
        FailureCase{"ALinkToItself", [](const ScratchFolder& dir) { fs::create_symlink("tarnveld.ini", dir.At("tarnveld.ini")); },
                    "Too many levels of symbolic links", "tarnveld.ini\n"}),
    [](const ::testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.name); });

TEST(ReplaceFileNames, ANameWithAFolderOrNoNameIsRefused) {
  const ScratchFolder dir;
  fs::create_directory(dir.At("sub"));
  EXPECT_EQ(ReplaceFile(dir.folder(), "sub/tarnveld.ini", "x").reason, "Invalid argument");
  EXPECT_EQ(ReplaceFile(dir.folder(), "", "x").reason, "Invalid argument");
  EXPECT_EQ(dir.Listing(), "sub\n");
  EXPECT_TRUE(fs::is_empty(dir.At("sub")));
}

TEST_F(ReplaceFileTest, AWriteProtectedFileIsKept) {
  dir.Write("tarnveld.ini", "7,0\r\n");
  fs::permissions(dir.At("tarnveld.ini"), fs::perms::owner_read);
  if (geteuid() != 0) {
    EXPECT_EQ(ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n").reason, "Permission denied");
  } else {
    // Permissions do not stop root: the write is tried by a child that has
    // become nobody, in a folder it may write to, on a file it may not.
    fs::permissions(dir.path(), fs::perms::all);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
      _exit(ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n").reason == "Permission denied" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "could not become nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write-protected file was not refused with \"Permission denied\"";
  }
  EXPECT_EQ(dir.Read("tarnveld.ini"), "7,0\r\n");
  EXPECT_EQ(dir.Listing(), "tarnveld.ini\n");
}

// ---- links of other users and files that keep their owner --------------------

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// Runs `save` in a child that has become nobody; its result is the child's.
bool AsNobody(const std::function<bool()>& save) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNogroup) != 0 || setuid(kNobody) != 0) _exit(2);
    _exit(save() ? 0 : 1);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct stat StatOf(const char* path) {
  struct stat st {};
  EXPECT_EQ(lstat(path, &st), 0) << path;
  return st;
}

struct LinkCase {
  const char* name;
  std::function<void(const ScratchFolder& dir)> arrange;  // tarnveld.ini a link, "elsewhere/colours" what it may reach
  bool followed;
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinksOfOtherUsers : public ::testing::TestWithParam<LinkCase> {};

// A link is followed only when the user saving or the owner of its folder made
// it; any other link may have been planted to make the save overwrite a file
// elsewhere, or create one where it points.
TEST_P(LinksOfOtherUsers, AreFollowedOnlyWhenTheUserOrTheFoldersOwnerMadeThem) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a link to another user takes root";
  const ScratchFolder dir;
  fs::create_directory(dir.At("elsewhere"));
  dir.Write("elsewhere/colours", "7,0\r\n");
  GetParam().arrange(dir);
  const std::string before = dir.Listing();
  const WriteResult result = ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n");
  if (GetParam().followed) {
    EXPECT_TRUE(result.ok()) << result.reason;
  } else {
    EXPECT_EQ(result.reason, "Link owned by another user");
    EXPECT_EQ(result.refusal, WriteResult::Refusal::kForeignLink);
    EXPECT_EQ(dir.Listing(), before);
  }
  const bool written = dir.Read("elsewhere/colours") == "14,1\r\n" ||
                       dir.Read("elsewhere/new") == "14,1\r\n";
  EXPECT_EQ(written, GetParam().followed);
  if (!GetParam().followed) {
    EXPECT_EQ(dir.Read("elsewhere/colours"), "7,0\r\n");
  }
}

void LinkOwnedBy(const char* target, const std::string& link, uid_t owner) {
  fs::create_symlink(target, link);
  ASSERT_EQ(lchown(link.c_str(), owner, static_cast<gid_t>(-1)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LinksOfOtherUsers,
    ::testing::Values(
        LinkCase{"NobodysLinkToAFileElsewhere", [](const ScratchFolder& dir) { LinkOwnedBy("elsewhere/colours", dir.At("tarnveld.ini"), kNobody); },
                 false},
        LinkCase{"NobodysDanglingLink", [](const ScratchFolder& dir) { LinkOwnedBy("elsewhere/new", dir.At("tarnveld.ini"), kNobody); }, false},
        LinkCase{"NobodysLinkInOtherCase", [](const ScratchFolder& dir) { LinkOwnedBy("elsewhere/colours", dir.At("TARNVELD.INI"), kNobody); },
                 false},
        LinkCase{"NobodysLinkFurtherOnTheChain",
                 [](const ScratchFolder& dir) {
                   LinkOwnedBy("elsewhere/colours", dir.At("middle"), kNobody);
                   fs::create_symlink("middle", dir.At("tarnveld.ini"));
                 },
                 false},
        LinkCase{"OwnLink", [](const ScratchFolder& dir) { fs::create_symlink("elsewhere/colours", dir.At("tarnveld.ini")); }, true},
        LinkCase{"NobodysLinkInNobodysFolder",
                 [](const ScratchFolder& dir) {
                   fs::create_directory(dir.At("shared"));
                   ASSERT_EQ(chown(dir.At("shared").c_str(), kNobody, kNogroup), 0);
                   LinkOwnedBy("../elsewhere/colours", dir.At("shared/colours"), kNobody);
                   fs::create_symlink("shared/colours", dir.At("tarnveld.ini"));
                 },
                 true}),
    [](const ::testing::TestParamInfo<LinkCase>& p) { return std::string(p.param.name); });

struct InPlaceCase {
  const char* name;
  std::function<void(const ScratchFolder& dir)> arrange;  // tarnveld.ini is there, holding "15,6\r\nold tail"
  bool as_nobody;
};
void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.name; }

class FilesThatKeepTheirOwner : public ::testing::TestWithParam<InPlaceCase> {};

// Where renaming a new file over the old one would give the file another
// owner, group or mode, split its names, or cannot be done in the folder, the
// file is rewritten where it stands: the same file, cut to its new length.
TEST_P(FilesThatKeepTheirOwner, AreRewrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "files of other users take root to make";
  const ScratchFolder dir;
  dir.Write("tarnveld.ini", "15,6\r\nold tail");
  GetParam().arrange(dir);
  const struct stat before = StatOf(dir.At("tarnveld.ini").c_str());
  const auto save = [&] { return ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n").ok(); };
  EXPECT_TRUE(GetParam().as_nobody ? AsNobody(save) : save());
  EXPECT_EQ(dir.Read("tarnveld.ini"), "14,1\r\n");
  const struct stat after = StatOf(dir.At("tarnveld.ini").c_str());
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_nlink, before.st_nlink);
  EXPECT_EQ(dir.Listing().find(".tarnveld.ini.new"), std::string::npos) << "no new file left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Files, FilesThatKeepTheirOwner,
    ::testing::Values(
        InPlaceCase{"AnotherUsersFile", [](const ScratchFolder& dir) { ASSERT_EQ(chown(dir.At("tarnveld.ini").c_str(), kNobody, kNogroup), 0); }, false},
        InPlaceCase{"AnotherGroupsFile", [](const ScratchFolder& dir) { ASSERT_EQ(chown(dir.At("tarnveld.ini").c_str(), 0, kNogroup), 0); }, false},
        InPlaceCase{"AFileWithASecondName", [](const ScratchFolder& dir) { fs::create_hard_link(dir.At("tarnveld.ini"), dir.At("colours.bak")); }, false},
        InPlaceCase{"AWritableFileInAFolderThatIsNot",
                    [](const ScratchFolder& dir) {
                      ASSERT_EQ(chown(dir.At("tarnveld.ini").c_str(), kNobody, kNogroup), 0);
                      fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
                    },
                    true}),
    [](const ::testing::TestParamInfo<InPlaceCase>& p) { return std::string(p.param.name); });

TEST(FilesThatKeepTheirOwner, BothNamesOfAFileSeeTheNewContent) {
  const ScratchFolder dir;
  dir.Write("tarnveld.ini", "15,6\r\n");
  fs::create_hard_link(dir.At("tarnveld.ini"), dir.At("colours.bak"));
  EXPECT_TRUE(ReplaceFile(dir.folder(), "tarnveld.ini", "14,1\r\n").ok());
  EXPECT_EQ(dir.Read("colours.bak"), "14,1\r\n");
}

}  // namespace
}  // namespace tv
