// Price files that are wrong in every way a folder allows, through the real
// program: the cost comparator behind a pipe and wire selection, and the
// price editor behind the setup menu. Whatever the files hold, the program
// answers every key, never shows "nan" or "inf", and writes nothing but the
// price the user stored.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/e2e_programs.h"
#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kSetupItem = MainMenuItem("Setup - Color and Database Prices");
constexpr int kRecordRow = 18;
constexpr const char* kSetpriv = "/usr/bin/setpriv";

// The three price files as the file menu lists them.
struct PriceFile {
  const char* name;
  std::size_t record_length;  // the price is its last four bytes
};
constexpr std::array<PriceFile, 3> kFiles = {{{"WIRE.DAT", 29}, {"CONDUIT.DAT", 24}, {"FITTINGS.DAT", 34}}};

// 2.5 as stored, least significant byte first.
const std::string kTypedPrice = "2.5";
const std::string kTypedPriceBytes("\x00\x00\x20\x40", 4);

// ---- the folder ------------------------------------------------------------

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(fs::file_size(path), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every entry of the folder: a regular file by its bytes, anything else by
// its kind (a FIFO is never opened here, which would wait for a writer).
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot(const std::string& dir) {
  Snapshot out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const fs::file_status st = entry.symlink_status();
    if (fs::is_regular_file(st)) {
      out[name] = ReadBytes(entry.path());
    } else if (fs::is_directory(st)) {
      out[name] = "<directory>";
    } else if (fs::is_fifo(st)) {
      out[name] = "<fifo>";
    } else {
      out[name] = "<other>";
    }
  }
  return out;
}

// Names and sizes, and the first differing byte of each file that differs.
std::string Difference(const Snapshot& expected, const Snapshot& actual) {
  std::string out;
  for (const auto& [name, bytes] : expected) {
    const auto it = actual.find(name);
    if (it == actual.end()) {
      out += name + " is gone\n";
    } else if (it->second != bytes) {
      const auto at = std::mismatch(bytes.begin(), bytes.end(), it->second.begin(), it->second.end());
      out += name + " changed: " + std::to_string(bytes.size()) + " bytes before, " +
             std::to_string(it->second.size()) + " after, first difference at byte " +
             std::to_string(at.first - bytes.begin()) + "\n";
    }
  }
  for (const auto& [name, bytes] : actual) {
    if (!expected.contains(name)) out += name + " appeared\n";
  }
  return out;
}

int ImportExamplePrices(const std::string& dir) {
  const std::string command =
      "cd '" + dir + "' && " + QuotedProgram(Program::kPrices) + " import '" TARNVELD_EXAMPLE_PRICES "' >/dev/null";
  return std::system(command.c_str());
}

// Every record's price replaced by the next of `prices` in turn.
void SetPrices(const fs::path& path, std::size_t record_length, const std::vector<std::string>& prices) {
  std::string bytes = ReadBytes(path);
  for (std::size_t k = 0; (k + 1) * record_length <= bytes.size(); ++k) {
    bytes.replace((k + 1) * record_length - 4, 4, prices[k % prices.size()]);
  }
  WriteBytes(path, bytes);
}

std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::string out(count, '\0');
  for (std::size_t i = 0; i < count; i += 8) {
    const std::uint64_t bits = random();
    for (std::size_t j = i; j < i + 8 && j < count; ++j) out[j] = static_cast<char>(bits >> (8 * (j - i)));
  }
  return out;
}

// ---- the cases -------------------------------------------------------------

// What the editor does with one of the three files when its item is chosen.
enum class Editing { kWalk, kNotFound, kCantWrite };

struct BadFilesCase {
  const char* name;
  // Changes the imported example files in the working directory.
  std::function<void(const fs::path& dir)> arrange;
  // The program runs as an unprivileged user, for whom no permission is
  // waived.
  bool as_nobody = false;
  // The comparator: the files it reports missing, in their order on screen;
  // when none, the two totals of the worked selection's bill.
  std::vector<std::string> missing;
  std::array<std::string, 2> totals = {"", ""};  // "" for one not compared
  // The editor, per file in menu order: what choosing it does, and for a walk
  // the name on disk of the file that a stored price goes to.
  std::array<Editing, 3> editing = {Editing::kWalk, Editing::kWalk, Editing::kWalk};
  std::array<std::string, 3> edited = {"WIRE.DAT", "CONDUIT.DAT", "FITTINGS.DAT"};
};
void PrintTo(const BadFilesCase& c, std::ostream* os) { *os << c.name; }

const std::array<std::string, 2> kExampleTotals = {"$ 1504.00", "$ 1260.50"};
const std::array<std::string, 2> kNothingPriced = {"$    0.00", "$    0.00"};

using Arrange = std::function<void(const fs::path& dir)>;

Arrange EachFile(const std::function<void(const fs::path&, const PriceFile&)>& change) {
  return [change](const fs::path& dir) {
    for (const PriceFile& f : kFiles) change(dir / f.name, f);
  };
}

Arrange EveryPrice(const std::vector<std::string>& prices) {
  return EachFile([prices](const fs::path& p, const PriceFile& f) { SetPrices(p, f.record_length, prices); });
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

const std::string kNaN("\x00\x00\xC0\x7F", 4);
const std::string kNaNWithPayload("\x01\x00\xC0\xFF", 4);  // negative, quiet, payload 1
const std::string kSignallingNaN("\x01\x00\x80\x7F", 4);
const std::string kPlusInfinity("\x00\x00\x80\x7F", 4);
const std::string kMinusInfinity("\x00\x00\x80\xFF", 4);
const std::string kMinusOneAndAHalf("\x00\x00\xC0\xBF", 4);
const std::string kMinusZero("\x00\x00\x00\x80", 4);
const std::string kLargestFloat("\xFF\xFF\x7F\x7F", 4);    // twice it is infinite
const std::string kTenToTheThirty("\xCA\xF2\x49\x71", 4);  // its products stay finite

const std::vector<BadFilesCase>& Cases() {
  static const std::vector<BadFilesCase> cases = {
      {.name = "EmptyFiles",
       .arrange = EachFile([](const fs::path& p, const PriceFile&) { WriteBytes(p, ""); }),
       .totals = kNothingPriced},
      {.name = "TrailingPartialRecords",
       .arrange = EachFile([](const fs::path& p, const PriceFile& f) {
         // The start of a record that the worked selection would find.
         const std::string start = std::string("3         Copper    THW  ").substr(0, f.record_length - 1);
         WriteBytes(p, ReadBytes(p) + start);
       }),
       .totals = kExampleTotals},
      {.name = "AMegabyteOfRandomBytes",
       .arrange = EachFile([](const fs::path& p, const PriceFile& f) {
         WriteBytes(p, RandomBytes(1 << 20, static_cast<unsigned>(f.record_length)));
       }),
       .totals = kNothingPriced},
      {.name = "PricesThatAreNotFiniteOrAreNegative",
       .arrange = EveryPrice({kNaN, kPlusInfinity, kMinusInfinity, kNaNWithPayload, kMinusOneAndAHalf,
                              kSignallingNaN, kLargestFloat}),
       .totals = kNothingPriced},
      {.name = "MinusZeroPrices", .arrange = EveryPrice({kMinusZero}), .totals = kNothingPriced},
      // Amounts too large for their mask are written in full after a "%",
      // whatever the room left on the row: the totals are not compared.
      {.name = "PricesWhoseProductsOverflowTheBillMasks", .arrange = EveryPrice({kTenToTheThirty})},
      {.name = "NamesInOtherLetterCases",
       .arrange =
           [](const fs::path& dir) {
             fs::rename(dir / "WIRE.DAT", dir / "wire.dat");
             fs::rename(dir / "CONDUIT.DAT", dir / "Conduit.Dat");
             fs::rename(dir / "FITTINGS.DAT", dir / "fittings.DAT");
           },
       .totals = kExampleTotals,
       .edited = {"wire.dat", "Conduit.Dat", "fittings.DAT"}},
      // Other files under the same names in small letters, with other prices:
      // the exact names are read and written.
      {.name = "TheExactNameBesideOtherSpellings",
       .arrange = EachFile([](const fs::path& p, const PriceFile& f) {
         const fs::path lower = p.parent_path() / Lower(p.filename().string());
         fs::copy_file(p, lower);
         SetPrices(lower, f.record_length, {kTenToTheThirty});
       }),
       .totals = kExampleTotals},
      {.name = "ADirectoryNamedLikeTheWireFile",
       .arrange =
           [](const fs::path& dir) {
             fs::remove(dir / "WIRE.DAT");
             fs::create_directory(dir / "WIRE.DAT");
           },
       .missing = {"WIRE.DAT"},
       .editing = {Editing::kNotFound, Editing::kWalk, Editing::kWalk}},
      {.name = "AFifoNamedLikeTheConduitFile",
       .arrange =
           [](const fs::path& dir) {
             fs::remove(dir / "CONDUIT.DAT");
             ASSERT_EQ(mkfifo((dir / "CONDUIT.DAT").c_str(), 0644), 0);
           },
       .missing = {"CONDUIT.DAT"},
       .editing = {Editing::kWalk, Editing::kNotFound, Editing::kWalk}},
      // The imported files belong to the test's user, mode 644.
      {.name = "FilesTheUserMayReadButNotWrite",
       .arrange = [](const fs::path&) {},
       .as_nobody = true,
       .totals = kExampleTotals,
       .editing = {Editing::kCantWrite, Editing::kCantWrite, Editing::kCantWrite}},
  };
  return cases;
}

// ---- driving ---------------------------------------------------------------

// A value that is not a number must never reach the screen in any spelling.
void ExpectNoNonFiniteText(const std::string& shown, const std::string& where) {
  const std::string lower = Lower(shown);
  EXPECT_EQ(lower.find("nan"), std::string::npos) << where << "\n" << shown;
  EXPECT_EQ(lower.find("inf"), std::string::npos) << where << "\n" << shown;
}

class BadPriceFiles : public ::testing::TestWithParam<BadFilesCase> {
 protected:
  void SetUp() override {
    if (GetParam().as_nobody && !fs::exists(kSetpriv)) {
      GTEST_SKIP() << kSetpriv << " is missing: the unwritable file case needs it to run as an unprivileged user";
    }
    ASSERT_EQ(ImportExamplePrices(tmux_.WorkDir()), 0);
    GetParam().arrange(tmux_.WorkDir());
    before_ = TakeSnapshot(tmux_.WorkDir());
    if (GetParam().as_nobody) {
      tmux_.LetOtherUsersIn();
      tmux_.StartCommand(std::string(kSetpriv) + " --reuid=nobody --regid=nogroup --clear-groups " +
                             TmuxSession::QuotedBinary(),
                         80, 25);
    } else {
      tmux_.Start(80, 25);
    }
  }

  void Answer(const std::vector<PromptAnswer>& answers) {
    std::string missing;
    ASSERT_TRUE(AnswerPrompts(tmux_, answers, &missing)) << missing << "\n" << tmux_.Text();
  }

  // From the main menu to the file menu of the editor.
  void OpenPriceEditor() {
    // Up from the first item wraps to the last: three steps up to the setup.
    ASSERT_TRUE(WaitForMenuBar(tmux_, 1)) << tmux_.Text();
    for (int item : {kQuitItem, kQuitItem - 1, kSetupItem}) {
      tmux_.SendKeys({"Up"});
      ASSERT_TRUE(WaitForMenuBar(tmux_, item)) << tmux_.Text();
    }
    tmux_.SendKeys({"Enter"});
    ASSERT_TRUE(tmux_.WaitForText("Modify Database Prices")) << tmux_.Text();
    tmux_.SendKeys({"Down"});
    ASSERT_TRUE(tmux_.WaitForBackground(9, 30, kMenuBarBackground)) << tmux_.Text();
    tmux_.SendKeys({"Enter"});
    ASSERT_TRUE(tmux_.WaitForText("Select File To Modify")) << tmux_.Text();
  }

  // In the file menu (bar on its first item): chooses item `item`.
  void ChooseFile(int item) {
    ASSERT_TRUE(tmux_.WaitForBackground(11, 30, kMenuBarBackground)) << tmux_.Text();
    for (int next = 2; next <= item; ++next) {
      tmux_.SendKeys({"Down"});
      ASSERT_TRUE(tmux_.WaitForBackground(10 + next, 30, kMenuBarBackground)) << tmux_.Text();
    }
    tmux_.SendKeys({"Enter"});
  }

  std::string RecordRow() { return tmux_.Row(kRecordRow); }

  // Waits for the record row to differ from `shown` (or, with `same`, to be
  // it again).
  void WaitForRecordRow(const std::string& shown, bool same, const std::string& after) {
    std::string row;
    ASSERT_TRUE(tmux_.WaitFor([&] {
      row = RecordRow();
      return (row == shown) == same;
    })) << after << "\n" << tmux_.Text();
    ExpectNoNonFiniteText(row, after);
  }

  // The walk through one file: END, HOME, Down, Up, then a price typed and
  // stored on the first record; the folder afterwards holds that price in
  // that file and nothing else changed.
  void WalkAndStore(const PriceFile& file, const std::string& on_disk) {
    ASSERT_TRUE(tmux_.WaitForText("ESC                Quit Modifying This File")) << tmux_.Text();
    const std::size_t records = before_.at(on_disk).size() / file.record_length;
    // The record is shown once the cursor stands in its price field.
    ASSERT_TRUE(tmux_.WaitFor([&] { return tmux_.Format("#{cursor_flag} #{cursor_y}") == "1 17"; }))
        << tmux_.Text();
    const std::string first = RecordRow();
    ExpectNoNonFiniteText(first, "the first record");
    if (records >= 2) {
      tmux_.SendKeys({"End"});
      WaitForRecordRow(first, false, "END");
      tmux_.SendKeys({"Home"});
      WaitForRecordRow(first, true, "HOME");
      tmux_.SendKeys({"Down"});
      WaitForRecordRow(first, false, "Down");
      tmux_.SendKeys({"Up"});
      WaitForRecordRow(first, true, "Up");
    }
    tmux_.Type(kTypedPrice);
    ASSERT_TRUE(tmux_.WaitFor([&] { return RecordRow().find(kTypedPrice) != std::string::npos; })) << tmux_.Text();
    const std::string typed = RecordRow();
    tmux_.SendKeys({"Enter"});
    if (records >= 2) WaitForRecordRow(typed, false, "ENTER");
    tmux_.SendKeys({"Escape"});
    ASSERT_TRUE(tmux_.WaitForText("Select File To Modify")) << tmux_.Text();

    // Only the first record's price, and only when there is a first record.
    if (records >= 1) before_[on_disk].replace(file.record_length - 4, 4, kTypedPriceBytes);
    EXPECT_EQ(Difference(before_, TakeSnapshot(tmux_.WorkDir())), "") << "after storing a price in " << on_disk;
  }

  // The editor's message for a file it does not open, and back to the menu.
  void Refused(const std::string& message) {
    ASSERT_TRUE(tmux_.WaitForRow(kRecordRow, message)) << tmux_.Text();
    ASSERT_TRUE(tmux_.WaitForText("Press any key to continue ...")) << tmux_.Text();
    tmux_.SendKeys({"Enter"});
    ASSERT_TRUE(tmux_.WaitForText("Select File To Modify")) << tmux_.Text();
    EXPECT_EQ(Difference(before_, TakeSnapshot(tmux_.WorkDir())), "") << message;
  }

  TmuxSession tmux_;
  Snapshot before_;
};

TEST_P(BadPriceFiles, TheComparatorReportsOrBillsAndWritesNothing) {
  const BadFilesCase& c = GetParam();
  std::string missing;
  ASSERT_TRUE(HandWorkedSelectionToComparator(tmux_, &missing)) << missing << "\n" << tmux_.Text();

  if (!c.missing.empty()) {
    ASSERT_TRUE(tmux_.WaitForRow(14, "Press any key to continue...")) << tmux_.Text();
    std::vector<std::string> named;
    for (int row = 10; row <= 12; ++row) {
      const std::string text = tmux_.TextAt(row, 15, 30);
      if (text.starts_with("Can't Find File: ")) named.push_back(text.substr(17, text.find(' ', 17) - 17));
    }
    EXPECT_EQ(named, c.missing) << tmux_.Text();
    tmux_.SendKeys({"Enter"});
  } else {
    Answer({
        {12, 9, "Pick Conduit Type:", "e"},
        {12, 42, "Qty. of Pre-bent Sweeps :", "2"},
        {14, 42, "Qty. of Connectors .... :", "4"},
        {16, 42, "Qty. of Couplings ..... :", "3"},
    });
    ASSERT_TRUE(tmux_.WaitForRow(24, "ESC to Abort                    ENTER to Continue")) << tmux_.Text();
    tmux_.SendKeys({"Enter"});
    ASSERT_TRUE(tmux_.WaitForRow(24, "ESC for Main Menu              ENTER for Another Calculation"))
        << tmux_.Text();
    const std::vector<std::string> lines = tmux_.Lines();
    std::string screen;
    for (const std::string& line : lines) screen += line + "\n";
    ExpectNoNonFiniteText(screen, "the bill");
    // The two totals end the two passes.
    std::vector<std::string> totals;
    for (const std::string& line : lines) {
      if (line.find("Total Material Cost") != std::string::npos) totals.push_back(line);
    }
    ASSERT_EQ(totals.size(), 2u) << screen;
    for (std::size_t i = 0; i < 2; ++i) {
      if (!c.totals[i].empty()) {
        EXPECT_NE(totals[i].find(c.totals[i]), std::string::npos) << screen;
      }
    }
    tmux_.SendKeys({"Escape"});
  }
  EXPECT_EQ(QuitFromMainMenu(tmux_), 0) << tmux_.Text();
  EXPECT_EQ(Difference(before_, TakeSnapshot(tmux_.WorkDir())), "");
}

TEST_P(BadPriceFiles, TheEditorRefusesOrWritesOnlyTheStoredPrice) {
  const BadFilesCase& c = GetParam();
  OpenPriceEditor();
  for (int item = 1; item <= 3; ++item) {
    SCOPED_TRACE(kFiles[item - 1].name);
    ChooseFile(item);
    switch (c.editing[item - 1]) {
      case Editing::kWalk:
        WalkAndStore(kFiles[item - 1], c.edited[item - 1]);
        break;
      case Editing::kNotFound:
        Refused(std::string("File Not Found: ") + kFiles[item - 1].name);
        break;
      case Editing::kCantWrite:
        Refused(std::string("Can't Write File: ") + kFiles[item - 1].name);
        break;
    }
    if (HasFatalFailure()) return;
  }
  // "Quit to Main Menu" is one Up from the first item.
  ASSERT_TRUE(tmux_.WaitForBackground(11, 30, kMenuBarBackground)) << tmux_.Text();
  tmux_.SendKeys({"Up"});
  ASSERT_TRUE(tmux_.WaitForBackground(14, 30, kMenuBarBackground)) << tmux_.Text();
  tmux_.SendKeys({"Enter"});
  EXPECT_EQ(QuitFromMainMenu(tmux_), 0) << tmux_.Text();
}

INSTANTIATE_TEST_SUITE_P(E2e, BadPriceFiles, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BadFilesCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tv::e2e
