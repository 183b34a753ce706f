// The CSV form of the price files: what export writes, that import reads it
// back to the same bytes, and every row import refuses, by line.
#include "cost/price_csv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tv::cost {
namespace {

using Raw = std::vector<std::uint8_t>;

Raw Cat(std::initializer_list<std::string_view> text_parts) {
  Raw out;
  for (std::string_view p : text_parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(PriceCsvExport, WritesHeaderAndRowsWithoutPaddingAndShortestPrices) {
  // 0.19 is 0x3E428F5C, 12.5 is 0x41480000.
  const Raw file = Cat({"12        Copper    THW  ", "\x5C\x8F\x42\x3E",
                        "250 mcm   Aluminum  THHN ", std::string_view("\x00\x00\x48\x41", 4)});
  std::vector<std::string> problems;
  EXPECT_EQ(ExportCsv(file, kWireFile, problems),
            "Size,Material,Insulation,Price\n"
            "12,Copper,THW,0.19\n"
            "250 mcm,Aluminum,THHN,12.5\n");
  EXPECT_TRUE(problems.empty());
}

TEST(PriceCsvExport, QuotesOnlyFieldsThatNeedItAndReadsBackToTheSameBytes) {
  const Raw file = Cat({" 1/2      E,M,T.    ", std::string_view("\x00\x00\x00\x00", 4),  //
                        "3/4\"      \xF8" "C        ", std::string_view("\x00\x00\x80\x3F", 4)});
  std::vector<std::string> problems;
  const auto csv = ExportCsv(file, kConduitFile, problems);
  ASSERT_TRUE(csv);
  EXPECT_EQ(*csv,
            "Size,Type,Price\n"
            "\" 1/2\",\"E,M,T.\",0\n"
            "\"3/4\"\"\",\u00B0C,1\n");
  EXPECT_EQ(ImportCsv(*csv, kConduitFile, problems), file);
  EXPECT_TRUE(problems.empty());
}

TEST(PriceCsvExport, NamesAPartialRecordAndAnUnusablePriceButStillWrites) {
  const Raw file = Cat({"1/2       E.M.T. Sweep        ", std::string_view("\x00\x00\xC0\xFF", 4),  // -NaN
                        "1/2  "});
  std::vector<std::string> problems;
  EXPECT_EQ(ExportCsv(file, kFittingsFile, problems), "Size,Description,Price\n1/2,E.M.T. Sweep,-nan\n");
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "record 1: price -nan is not a finite number of 0 or more; import will refuse it",
                          "the last 5 bytes form no whole record of 34 and are left out"}));
}

TEST(PriceCsvExport, RefusesAControlCodeTheCsvFormCannotCarry) {
  const Raw file = Cat({"1/2       E.M.T.\t   ", std::string_view("\x00\x00\x80\x3F", 4)});
  std::vector<std::string> problems;
  EXPECT_FALSE(ExportCsv(file, kConduitFile, problems));
  EXPECT_EQ(problems, std::vector<std::string>{
                          "record 1: Type holds the control code 9, which the CSV form cannot carry"});
}

TEST(PriceCsvText, PricesTakeTheShortestDecimalThatReadsBackTheSameValue) {
  EXPECT_EQ(PriceText(0.1f), "0.1");
  EXPECT_EQ(PriceText(0.19f), "0.19");
  EXPECT_EQ(PriceText(12.5f), "12.5");
  EXPECT_EQ(PriceText(0.0f), "0");
  EXPECT_EQ(PriceText(1e7f), "10000000");
  EXPECT_EQ(PriceText(0.00001f), "0.00001");
}

TEST(PriceCsvImport, AcceptsCrLfABomAndEmptyLines) {
  std::vector<std::string> problems;
  const auto bytes = ImportCsv("\xEF\xBB\xBFSize,Type,Price\r\n\r\n3/4,P.V.C.,0.55\r\n\n", kConduitFile, problems);
  EXPECT_EQ(bytes, Cat({"3/4       P.V.C.    ", "\xCD\xCC\x0C\x3F"}));
  EXPECT_TRUE(problems.empty());
}

TEST(PriceCsvImport, AHeaderOnlyFileHasNoRecords) {
  std::vector<std::string> problems;
  EXPECT_EQ(ImportCsv("Size,Type,Price\n", kConduitFile, problems), Raw{});
}

// Spreadsheet programs end a sheet with rows of empty cells: like an empty
// line, they are no record.
TEST(PriceCsvImport, RowsOfOnlyCommasOrBlanksAreEmptyLines) {
  std::vector<std::string> problems;
  const auto bytes = ImportCsv("Size,Type,Price\n,,\n3/4,P.V.C.,0.55\n , ,\t\n,,\r\n  \n", kConduitFile, problems);
  EXPECT_EQ(bytes, Cat({"3/4       P.V.C.    ", "\xCD\xCC\x0C\x3F"}));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// Fed a byte at a time, as a file read in pieces may split a row anywhere
// (inside quotes, between CR and LF, inside a doubled quote or the BOM), the
// import reads the same records and names the same lines.
TEST(PriceCsvImport, PiecesSplitAnywhereReadAsTheWholeText) {
  const std::string csv =
      "\xEF\xBB\xBFSize,Description,Price\r\n"
      "\" 1\",\"Odd, \"\"quoted\"\"\",1.25\r\n"
      "\"3/4\",\"two\nlines\",1\n"
      "1/2,E.M.T. Connector,0.6\r\n"
      "1/2,E.M.T. Sweep,x\r";
  std::vector<std::string> whole_problems;
  const auto whole = ImportCsv(csv, kFittingsFile, whole_problems);
  CsvImporter importer(kFittingsFile);
  for (char c : csv) importer.Feed(std::string_view(&c, 1));
  std::vector<std::string> problems;
  EXPECT_EQ(importer.Finish(problems), whole);
  EXPECT_EQ(problems, whole_problems);
  EXPECT_EQ(problems, (std::vector<std::string>{"line 3: Description holds U+000A, a character the record cannot hold",
                                                "line 6: Price \"x\\x0D\" is not a number"}));

  CsvImporter good(kFittingsFile);
  const std::string rows = "Size,Description,Price\n\" 1\",\"Odd, \"\"quoted\"\"\",1.25\n";
  for (char c : rows) good.Feed(std::string_view(&c, 1));
  EXPECT_EQ(good.Finish(problems), ImportCsv(rows, kFittingsFile, problems));
}

struct Refusal {
  const char* name;
  std::string csv;
  std::vector<std::string> problems;
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class PriceCsvRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(PriceCsvRefusalTest, RefusesTheRowAndNamesItsLine) {
  std::vector<std::string> problems;
  EXPECT_FALSE(ImportCsv(GetParam().csv, kConduitFile, problems));
  EXPECT_EQ(problems, GetParam().problems);
}

const std::string kHead = "Size,Type,Price\n1/2,E.M.T.,0.45\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, PriceCsvRefusalTest,
    ::testing::Values(
        Refusal{"MissingField", kHead + "3/4,E.M.T.\n",
                {"line 3: a field is missing (2 fields where Size,Type,Price are 3)"}},
        Refusal{"ExtraField", kHead + "3/4,E.M.T.,0.8,\n",
                {"line 3: an extra field (4 fields where Size,Type,Price are 3)"}},
        Refusal{"TextLongerThanItsField", kHead + "3/4,Galvanized Steel,3\n",
                {"line 3: Type \"Galvanized Steel\" has 16 characters, more than its 10"}},
        Refusal{"TextTooLongInCodePage437", kHead + "3/4,\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0,3\n",
                {"line 3: Type \"\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\" has 11 "
                 "characters, more than its 10"}},
        Refusal{"CharacterOutsideTheCodePage", kHead + "3/4,\u20AC,3\n",
                {"line 3: Type holds U+20AC, a character the record cannot hold"}},
        Refusal{"ControlCode", kHead + "3/4,E.M.T.\t,3\n",
                {"line 3: Type holds U+0009, a character the record cannot hold"}},
        Refusal{"NotUtf8", kHead + "3/4,E.M.T.\xE9,3\n", {"line 3: Type is not valid UTF-8"}},
        Refusal{"PriceNotANumber", kHead + "3/4,E.M.T.,$0.80\n", {"line 3: Price \"$0.80\" is not a number"}},
        Refusal{"PriceWithAComma", kHead + "3/4,E.M.T.,\"0,80\"\n", {"line 3: Price \"0,80\" is not a number"}},
        Refusal{"PriceEmpty", kHead + "3/4,E.M.T.,\n", {"line 3: Price \"\" is not a number"}},
        Refusal{"PriceNegative", kHead + "3/4,E.M.T.,-0.8\n",
                {"line 3: Price \"-0.8\" is not a finite number of 0 or more"}},
        Refusal{"PriceNotFinite", kHead + "3/4,E.M.T.,inf\n3/4,P.V.C.,nan\n",
                {"line 3: Price \"inf\" is not a finite number of 0 or more",
                 "line 4: Price \"nan\" is not a finite number of 0 or more"}},
        Refusal{"PriceBeyondThirtyTwoBits", kHead + "3/4,E.M.T.,1e39\n",
                {"line 3: Price \"1e39\" is out of the range of a 32-bit price"}},
        Refusal{"WrongHeader", "Size,Kind,Price\n1/2,E.M.T.,0.45\n",
                {"line 1: the header row must read Size,Type,Price"}},
        // A file of another form is one message naming the likely cause, not
        // one per line.
        Refusal{"SemicolonSeparated", "Size;Type;Price\n1/2;E.M.T.;0,45\n3/4;E.M.T.;0,8\n",
                {"line 1: the fields are separated by semicolons, where the CSV form takes commas "
                 "(Size,Type,Price)"}},
        Refusal{"Utf16LittleEndian",
                std::string("\xFF\xFES\0i\0z\0e\0,\0T\0y\0p\0e\0,\0P\0r\0i\0c\0e\0\n\0" "1\0,\0" "2\0,\0" "3\0\n\0", 44),
                {"line 1: the file looks like UTF-16 text, which the CSV form is not; save it as UTF-8"}},
        Refusal{"Utf16WithoutAByteOrderMark", std::string("S\0i\0z\0e\0,\0T\0y\0p\0e\0\n\0" "1\0,\0" "2\0\n\0", 26),
                {"line 1: the file looks like UTF-16 text, which the CSV form is not; save it as UTF-8"}},
        // A message quotes at most 40 characters of a field, control codes
        // and stray bytes escaped.
        Refusal{"LongFieldQuotedInPart", kHead + "3/4,E.M.T.," + std::string(100, '9') + "x\n",
                {"line 3: Price \"" + std::string(40, '9') + "...\" is not a number"}},
        Refusal{"ControlCodesEscaped", kHead + "3/4,E.M.T.,\"1\x1B[2J\x07\xE9\u00B0\"\n",
                {"line 3: Price \"1\\x1B[2J\\x07\\xE9\u00B0\" is not a number"}},
        Refusal{"QuoteNeverClosed", kHead + "3/4,\"E.M.T.,0.8\n1,E.M.T.,1\n",
                {"line 3: a double quote that is never closed"}},
        Refusal{"QuoteInsideABareField", kHead + "3/4\",E.M.T.,0.8\n",
                {"line 3: a double quote inside a field that does not start with one"}},
        // A quoted line break: the rows after it keep their line numbers.
        Refusal{"LineBreakInAField", kHead + "\"3/4\n\",E.M.T.,0.8\n1,E.M.T.,-1\n",
                {"line 3: Size holds U+000A, a character the record cannot hold",
                 "line 5: Price \"-1\" is not a finite number of 0 or more"}}),
    [](const ::testing::TestParamInfo<Refusal>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tv::cost
