// The CSV form of a price file, for preparing prices outside the program:
// UTF-8, a header row of the field names, one row per record, double quotes
// only around a field that needs them, text without its padding blanks and
// the price in the shortest decimal form that reads back to the same 32-bit
// value. Export always writes exactly this form, so a CSV already in it comes
// back byte for byte from an import and an export.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cost/price_records.h"

namespace tv::cost {

// The CSV text of a file's whole records. Problems are added as
// "record k: ..." (or about the trailing bytes); the text is nullopt when a
// record holds a character the CSV form cannot carry (a control code), and
// is still written for a price that is not usable (import will refuse it).
std::optional<std::string> ExportCsv(Bytes file, const PriceFileLayout& layout,
                                     std::vector<std::string>& problems);

// The price file's bytes from its CSV text, or nullopt with every refused
// row added to problems as "line n: ...".
std::optional<std::vector<std::uint8_t>> ImportCsv(std::string_view csv, const PriceFileLayout& layout,
                                                   std::vector<std::string>& problems);

// The longest row an import reads: a price row holds a few dozen
// characters, so a longer one is a file of another kind (or one line that
// never ends), refused without reading it on.
inline constexpr std::size_t kCsvRowLimit = std::size_t{64} << 10;

// ImportCsv a piece at a time, for a CSV too large to hold whole: the text
// is let go row by row, and only the records' bytes grow. Problems are the
// same as ImportCsv's; a header row of another form (UTF-16, semicolons) is
// one problem and ends the reading.
class CsvImporter {
 public:
  explicit CsvImporter(const PriceFileLayout& layout);
  ~CsvImporter();
  CsvImporter(const CsvImporter&) = delete;
  CsvImporter& operator=(const CsvImporter&) = delete;

  void Feed(std::string_view piece);
  // After the last piece: the price file's bytes, or nullopt with every
  // problem added.
  std::optional<std::vector<std::uint8_t>> Finish(std::vector<std::string>& problems);

 private:
  struct Rows;
  void TakeRows(bool at_end);
  void TakeHeader(std::size_t line, const std::vector<std::string>& fields);
  void TakeRecord(std::size_t line, const std::vector<std::string>& fields);

  const PriceFileLayout* layout_;
  std::unique_ptr<Rows> rows_;
  std::string header_;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::string> problems_;
  bool header_seen_ = false;
  bool good_ = true;
  bool stopped_ = false;  // a fault that makes the rest unreadable
};

// Quotes only a field that would not read back otherwise; a leading blank is
// quoted too, as spreadsheet programs drop it from a bare field.
void AppendCsvField(std::string& out, std::string_view text);

struct CsvRow {
  std::size_t line;  // where the row starts
  std::vector<std::string> fields;
};

// Splits CSV text (UTF-8, an optional BOM, CR LF or LF) into rows; rows that
// hold nothing but blanks and commas are skipped. On a syntax fault adds one problem, "line
// n: ...", and returns nullopt.
std::optional<std::vector<CsvRow>> ParseRows(std::string_view text, std::vector<std::string>& problems);

// ParseRows a piece at a time, for a CSV too large to hold whole: a row is
// handed out once it is complete and its text is then let go, so the memory
// held is that of the longest row. Rows of nothing but blanks and commas
// are skipped.
class CsvRowStream {
 public:
  CsvRowStream();
  ~CsvRowStream();
  CsvRowStream(const CsvRowStream&) = delete;
  CsvRowStream& operator=(const CsvRowStream&) = delete;

  enum class Got { kRow, kNeedMore, kEnd, kFault };
  void Feed(std::string_view piece);
  // The next row. kNeedMore: the text fed so far ends inside a row and more
  // is to come (`at_end` false). kFault: a syntax fault, added to problems
  // as "line n: ...".
  Got Next(CsvRow& row, bool at_end, std::vector<std::string>& problems);
  // The bytes fed and not yet handed out as rows.
  std::size_t Pending() const;

 private:
  struct Reader;
  std::unique_ptr<Reader> reader_;
};

// Where a header row shows a file of another form than the CSV form (UTF-16
// text, fields separated by semicolons), the one message that says so, for
// every reader of a CSV; nullopt otherwise. `header` is the header row the
// reader expects, for the message.
std::optional<std::string> OtherFormProblem(const std::vector<std::string>& fields, std::string_view header);

// A record's text in UTF-8, for messages (control codes as their glyphs).
std::string ShownText(std::string_view cp437);

// The shortest decimal form that reads back to the same 32-bit value.
std::string PriceText(float price);

}  // namespace tv::cost
