#include "cost/price_csv.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>

#include "format/quoted_text.h"
#include "platform/cp437.h"

namespace tv::cost {

namespace {

// A record's text holds the printable characters of code page 437; the
// control codes below 32 and 127 are not text.
bool HoldableCode(std::uint8_t code) { return code >= 32 && code != 127; }

std::optional<std::uint8_t> Cp437Code(char32_t cp) {
  const auto code = UnicodeToCp437(cp);
  if (code && !HoldableCode(*code)) return std::nullopt;
  return code;
}

}  // namespace


std::string CodePointName(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}


void AppendCsvField(std::string& out, std::string_view text) {
  const bool needs_quotes =
      text.find_first_of(",\"\r\n") != std::string_view::npos || (!text.empty() && text.front() == ' ');
  if (!needs_quotes) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

namespace {

// A row whose fields hold nothing but blanks (an empty line, or one of only
// commas, as spreadsheet programs leave at the end) is no record.
bool IsBlankRow(const CsvRow& row) {
  for (const auto& field : row.fields) {
    if (field.find_first_not_of(" \t") != std::string::npos) return false;
  }
  return true;
}

// Splits CSV text into rows as it comes in, a piece at a time, so that a
// large file is never held whole. A row is handed out once it is complete;
// the text it came from is then let go.
class RowReader {
 public:
  enum class Got { kRow, kNeedMore, kEnd, kFault };

  // The bytes of the row not yet complete, and the line it starts on.
  std::size_t Pending() const { return text_.size() - start_; }
  std::size_t Line() const { return line_; }

  void Feed(std::string_view piece) {
    if (start_ > 0 && start_ >= text_.size() / 2) {
      text_.erase(0, start_);
      start_ = 0;
    }
    text_ += piece;
  }

  // The next row. kNeedMore: the text so far ends inside a row and more is
  // to come (`at_end` false). kFault: a syntax fault, added to problems.
  Got Next(CsvRow& row, bool at_end, std::vector<std::string>& problems) {
    if (start_ == 0 && !bom_checked_) {
      if (text_.size() < 3 && !at_end) return Got::kNeedMore;
      if (std::string_view(text_).starts_with("\xEF\xBB\xBF")) start_ = 3;
      bom_checked_ = true;
    }
    if (start_ >= text_.size()) return at_end ? Got::kEnd : Got::kNeedMore;
    std::size_t i = start_;
    std::size_t line = line_;
    const std::string_view text = text_;
    // A row can only be judged once its end is in: `more` says the text
    // stops before it.
    const auto more = [&] { return i >= text.size() && !at_end; };
    const auto line_end = [&](std::size_t k) {
      return text[k] == '\n' || (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n');
    };
    row = CsvRow{line, {}};
    for (;;) {
      std::string field;
      if (i < text.size() && text[i] == '"') {
        const std::size_t opened_on = line;
        ++i;
        for (;;) {
          if (more()) return Got::kNeedMore;
          if (i >= text.size()) {
            problems.push_back("line " + std::to_string(opened_on) + ": a double quote that is never closed");
            return Got::kFault;
          }
          if (text[i] == '"') {
            if (i + 1 >= text.size() && !at_end) return Got::kNeedMore;
            if (i + 1 < text.size() && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (text[i] == '\n') ++line;
          field += text[i++];
        }
        if (more() || (i + 1 == text.size() && text[i] == '\r' && !at_end)) return Got::kNeedMore;
        if (i < text.size() && text[i] != ',' && !line_end(i)) {
          problems.push_back("line " + std::to_string(line) + ": text after a closing double quote");
          return Got::kFault;
        }
      } else {
        while (i < text.size() && text[i] != ',' && !line_end(i)) {
          if (text[i] == '"') {
            problems.push_back("line " + std::to_string(line) +
                               ": a double quote inside a field that does not start with one");
            return Got::kFault;
          }
          if (text[i] == '\r' && i + 1 == text.size() && !at_end) return Got::kNeedMore;
          field += text[i++];
        }
        if (more()) return Got::kNeedMore;
      }
      row.fields.push_back(std::move(field));
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      break;
    }
    if (i < text.size()) {
      i += text[i] == '\r' ? 2 : 1;
      ++line;
    }
    start_ = i;
    line_ = line;
    return Got::kRow;
  }

 private:
  std::string text_;
  std::size_t start_ = 0;  // where the next row begins in text_
  std::size_t line_ = 1;
  bool bom_checked_ = false;
};

std::string HeaderText(const PriceFileLayout& layout) {
  std::string header;
  for (const auto& field : layout.TextFields()) {
    header += field.name;
    header += ',';
  }
  header += "Price";
  return header;
}

// The field's bytes in code page 437, padding blanks dropped, or a reason.
std::optional<std::string> FieldBytes(std::string_view utf8, const TextFieldLayout& field, std::string& reason) {
  utf8 = WithoutPadding(utf8);
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto cp = NextCodePoint(utf8, i);
    if (!cp) {
      reason = std::string(field.name) + " is not valid UTF-8";
      return std::nullopt;
    }
    const auto code = Cp437Code(*cp);
    if (!code) {
      reason = std::string(field.name) + " holds " + CodePointName(*cp) + ", a character the record cannot hold";
      return std::nullopt;
    }
    out += static_cast<char>(*code);
  }
  if (out.size() > field.width) {
    reason = std::string(field.name) + " " + QuotedText(utf8) + " has " + std::to_string(out.size()) +
             " characters, more than its " + std::to_string(field.width);
    return std::nullopt;
  }
  return out;
}

std::optional<float> ParsePrice(std::string_view text, std::string& reason) {
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size()) {
    reason = "Price " + QuotedText(text) + " is not a number";
    return std::nullopt;
  }
  if (ec == std::errc::result_out_of_range) {
    reason = "Price " + QuotedText(text) + " is out of the range of a 32-bit price";
    return std::nullopt;
  }
  if (!IsUsablePrice(value)) {
    reason = "Price " + QuotedText(text) + " is not a finite number of 0 or more";
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::vector<CsvRow>> ParseRows(std::string_view text, std::vector<std::string>& problems) {
  RowReader reader;
  reader.Feed(text);
  std::vector<CsvRow> rows;
  for (CsvRow row;;) {
    switch (reader.Next(row, true, problems)) {
      case RowReader::Got::kRow:
        if (!IsBlankRow(row)) rows.push_back(std::move(row));
        break;
      case RowReader::Got::kFault: return std::nullopt;
      case RowReader::Got::kEnd:
      case RowReader::Got::kNeedMore: return rows;
    }
  }
}

std::optional<std::string> OtherFormProblem(const std::vector<std::string>& fields, std::string_view header) {
  std::string text;
  for (std::size_t f = 0; f < fields.size(); ++f) text += (f ? "," : "") + fields[f];
  if (text.find('\0') != std::string::npos || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    return "the file looks like UTF-16 text, which the CSV form is not; save it as UTF-8";
  }
  if (fields.size() == 1 && text.find(';') != std::string::npos) {
    return "the fields are separated by semicolons, where the CSV form takes commas (" + std::string(header) + ")";
  }
  return std::nullopt;
}

struct CsvRowStream::Reader {
  RowReader reader;
};

CsvRowStream::CsvRowStream() : reader_(std::make_unique<Reader>()) {}
CsvRowStream::~CsvRowStream() = default;

void CsvRowStream::Feed(std::string_view piece) { reader_->reader.Feed(piece); }

CsvRowStream::Got CsvRowStream::Next(CsvRow& row, bool at_end, std::vector<std::string>& problems) {
  for (;;) {
    switch (reader_->reader.Next(row, at_end, problems)) {
      case RowReader::Got::kRow:
        if (IsBlankRow(row)) continue;
        return Got::kRow;
      case RowReader::Got::kNeedMore: return Got::kNeedMore;
      case RowReader::Got::kEnd: return Got::kEnd;
      case RowReader::Got::kFault: return Got::kFault;
    }
  }
}

std::size_t CsvRowStream::Pending() const { return reader_->reader.Pending(); }

std::string ShownText(std::string_view cp437) {
  std::string out;
  for (char c : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

std::string PriceText(float price) {
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, price, std::chars_format::fixed);
  if (result.ec != std::errc()) return "?";
  return std::string(buf, result.ptr);
}

std::optional<std::string> ExportCsv(Bytes file, const PriceFileLayout& layout,
                                     std::vector<std::string>& problems) {
  std::string csv = HeaderText(layout);
  csv += '\n';
  bool carried = true;
  const std::size_t count = WholeRecordCount(file.size(), layout);
  for (std::size_t k = 1; k <= count; ++k) {
    const Bytes record = RecordBytes(file, layout, k);
    for (const auto& field : layout.TextFields()) {
      const std::string_view text = WithoutPadding(FieldText(record, field));
      std::string utf8;
      for (char c : text) {
        const auto code = static_cast<std::uint8_t>(c);
        if (!HoldableCode(code)) {
          problems.push_back("record " + std::to_string(k) + ": " + std::string(field.name) +
                             " holds the control code " + std::to_string(code) +
                             ", which the CSV form cannot carry");
          carried = false;
        }
        AppendUtf8(utf8, Cp437ToUnicode(code));
      }
      AppendCsvField(csv, utf8);
      csv += ',';
    }
    const float price = RecordPrice(record, layout);
    if (!IsUsablePrice(price)) {
      problems.push_back("record " + std::to_string(k) + ": price " + PriceText(price) +
                         " is not a finite number of 0 or more; import will refuse it");
    }
    csv += PriceText(price);
    csv += '\n';
  }
  if (const std::size_t rest = file.size() % layout.record_length; rest != 0) {
    problems.push_back("the last " + std::to_string(rest) + " bytes form no whole record of " +
                       std::to_string(layout.record_length) + " and are left out");
  }
  if (!carried) return std::nullopt;
  return csv;
}

struct CsvImporter::Rows {
  RowReader reader;
};

CsvImporter::CsvImporter(const PriceFileLayout& layout)
    : layout_(&layout), rows_(std::make_unique<Rows>()), header_(HeaderText(layout)) {}

CsvImporter::~CsvImporter() = default;

void CsvImporter::Feed(std::string_view piece) {
  // After a fault the rest is not read, so it is not kept either.
  if (stopped_) return;
  rows_->reader.Feed(piece);
  TakeRows(false);
}

std::optional<std::vector<std::uint8_t>> CsvImporter::Finish(std::vector<std::string>& problems) {
  TakeRows(true);
  if (!stopped_ && !header_seen_) problems_.push_back("line 1: no header row (" + header_ + ")");
  problems.insert(problems.end(), problems_.begin(), problems_.end());
  problems_.clear();
  if (!good_ || stopped_ || !header_seen_) return std::nullopt;
  return std::move(bytes_);
}

void CsvImporter::TakeRows(bool at_end) {
  CsvRow row;
  while (!stopped_) {
    switch (rows_->reader.Next(row, at_end, problems_)) {
      case RowReader::Got::kNeedMore:
        // A row is read again from its start with each piece until its end
        // is in: held to a length no price row comes near, the reading stays
        // linear in the file and the memory bounded whatever one line holds.
        if (rows_->reader.Pending() > kCsvRowLimit) {
          problems_.push_back("line " + std::to_string(rows_->reader.Line()) + ": a row longer than " +
                              std::to_string(kCsvRowLimit) + " bytes, which no price row comes near");
          good_ = false;
          stopped_ = true;
        }
        return;
      case RowReader::Got::kEnd: return;
      case RowReader::Got::kFault:
        good_ = false;
        stopped_ = true;
        return;
      case RowReader::Got::kRow: break;
    }
    if (IsBlankRow(row)) continue;
    if (!header_seen_) {
      header_seen_ = true;
      TakeHeader(row.line, row.fields);
    } else {
      TakeRecord(row.line, row.fields);
    }
  }
}

// The header row tells a file of another form at once, in one message, where
// every row after it would be refused on its own.
void CsvImporter::TakeHeader(std::size_t line, const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t f = 0; f < fields.size(); ++f) text += (f ? "," : "") + fields[f];
  if (text == header_) return;
  const std::string where = "line " + std::to_string(line) + ": ";
  good_ = false;
  if (const auto other = OtherFormProblem(fields, header_)) {
    problems_.push_back(where + *other);
    stopped_ = true;
  } else {
    problems_.push_back(where + "the header row must read " + header_);
  }
}

void CsvImporter::TakeRecord(std::size_t line, const std::vector<std::string>& fields) {
  const PriceFileLayout& layout = *layout_;
  const std::string where = "line " + std::to_string(line) + ": ";
  const std::size_t wanted = layout.field_count + 1;
  if (fields.size() != wanted) {
    problems_.push_back(where + (fields.size() < wanted ? "a field is missing" : "an extra field") + " (" +
                        std::to_string(fields.size()) + " fields where " + header_ + " are " +
                        std::to_string(wanted) + ")");
    good_ = false;
    return;
  }
  std::vector<std::uint8_t> record(layout.record_length, ' ');
  std::string reason;
  bool row_good = true;
  for (std::size_t f = 0; f < layout.field_count && row_good; ++f) {
    const auto& field = layout.fields[f];
    const auto text = FieldBytes(fields[f], field, reason);
    if (!text) {
      row_good = false;
      break;
    }
    std::copy(text->begin(), text->end(), record.begin() + static_cast<std::ptrdiff_t>(field.offset));
  }
  std::optional<float> price;
  if (row_good) price = ParsePrice(fields[layout.field_count], reason);
  if (!row_good || !price) {
    problems_.push_back(where + reason);
    good_ = false;
    return;
  }
  // Once a row is refused nothing will be written, so the records after it
  // need no room.
  if (!good_) return;
  const auto four = EncodePrice(*price);
  std::copy(four.begin(), four.end(), record.begin() + static_cast<std::ptrdiff_t>(layout.price_offset));
  bytes_.insert(bytes_.end(), record.begin(), record.end());
}

std::optional<std::vector<std::uint8_t>> ImportCsv(std::string_view csv, const PriceFileLayout& layout,
                                                   std::vector<std::string>& problems) {
  CsvImporter importer(layout);
  importer.Feed(csv);
  return importer.Finish(problems);
}

}  // namespace tv::cost
