#include "cost/price_csv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/cp437.h"

namespace tv::cost {

namespace {

// A record's text holds the printable characters of code page 437; the
// control codes below 32 and 127 are not text.
bool HoldableCode(std::uint8_t code) { return code >= 32 && code != 127; }

std::optional<std::uint8_t> Cp437Code(char32_t cp) {
  static const auto table = [] {
    std::array<std::pair<char32_t, std::uint8_t>, 256> pairs{};
    std::size_t n = 0;
    for (int code = 128; code < 256; ++code) {
      pairs[n++] = {Cp437ToUnicode(static_cast<std::uint8_t>(code)), static_cast<std::uint8_t>(code)};
    }
    return std::make_pair(pairs, n);
  }();
  if (cp >= 32 && cp < 127) return static_cast<std::uint8_t>(cp);
  for (std::size_t i = 0; i < table.second; ++i) {
    if (table.first[i].first == cp) return table.first[i].second;
  }
  return std::nullopt;
}

}  // namespace

std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  std::size_t extra;
  char32_t cp;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07;
  } else {
    return std::nullopt;
  }
  if (i + extra >= s.size()) return std::nullopt;
  for (std::size_t k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  i += extra + 1;
  return cp;
}

namespace {

std::string CodePointName(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

}  // namespace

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

std::optional<std::vector<CsvRow>> ParseRows(std::string_view text, std::vector<std::string>& problems) {
  std::vector<CsvRow> rows;
  std::size_t i = 0;
  std::size_t line = 1;
  if (text.starts_with("\xEF\xBB\xBF")) i = 3;
  while (i < text.size()) {
    CsvRow row{line, {}};
    bool row_has_text = false;
    for (;;) {
      std::string field;
      if (i < text.size() && text[i] == '"') {
        row_has_text = true;
        const std::size_t opened_on = line;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            problems.push_back("line " + std::to_string(opened_on) + ": a double quote that is never closed");
            return std::nullopt;
          }
          if (text[i] == '"') {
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
        if (i < text.size() && text[i] != ',' && text[i] != '\n' && !text.substr(i).starts_with("\r\n")) {
          problems.push_back("line " + std::to_string(line) + ": text after a closing double quote");
          return std::nullopt;
        }
      } else {
        while (i < text.size() && text[i] != ',' && text[i] != '\n' && !text.substr(i).starts_with("\r\n")) {
          if (text[i] == '"') {
            problems.push_back("line " + std::to_string(line) +
                               ": a double quote inside a field that does not start with one");
            return std::nullopt;
          }
          field += text[i++];
        }
        if (!field.empty()) row_has_text = true;
      }
      row.fields.push_back(std::move(field));
      if (i < text.size() && text[i] == ',') {
        row_has_text = true;
        ++i;
        continue;
      }
      break;
    }
    if (i < text.size()) {
      i += text[i] == '\r' ? 2 : 1;
      ++line;
    }
    if (row_has_text) rows.push_back(std::move(row));
  }
  return rows;
}

namespace {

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
    reason = std::string(field.name) + " " + Quoted(utf8) + " has " + std::to_string(out.size()) +
             " characters, more than its " + std::to_string(field.width);
    return std::nullopt;
  }
  return out;
}

std::optional<float> ParsePrice(std::string_view text, std::string& reason) {
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size()) {
    reason = "Price " + Quoted(text) + " is not a number";
    return std::nullopt;
  }
  if (ec == std::errc::result_out_of_range) {
    reason = "Price " + Quoted(text) + " is out of the range of a 32-bit price";
    return std::nullopt;
  }
  if (!IsUsablePrice(value)) {
    reason = "Price " + Quoted(text) + " is not a finite number of 0 or more";
    return std::nullopt;
  }
  return value;
}

}  // namespace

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

std::optional<std::vector<std::uint8_t>> ImportCsv(std::string_view csv, const PriceFileLayout& layout,
                                                   std::vector<std::string>& problems) {
  const auto rows = ParseRows(csv, problems);
  if (!rows) return std::nullopt;
  const std::string header = HeaderText(layout);
  if (rows->empty()) {
    problems.push_back("line 1: no header row (" + header + ")");
    return std::nullopt;
  }
  bool good = true;
  const CsvRow& first = rows->front();
  std::string first_text;
  for (std::size_t f = 0; f < first.fields.size(); ++f) first_text += (f ? "," : "") + first.fields[f];
  if (first_text != header) {
    problems.push_back("line " + std::to_string(first.line) + ": the header row must read " + header);
    good = false;
  }
  const std::size_t wanted = layout.field_count + 1;
  std::vector<std::uint8_t> bytes;
  for (std::size_t r = 1; r < rows->size(); ++r) {
    const CsvRow& row = (*rows)[r];
    const std::string where = "line " + std::to_string(row.line) + ": ";
    if (row.fields.size() != wanted) {
      problems.push_back(where + (row.fields.size() < wanted ? "a field is missing" : "an extra field") + " (" +
                         std::to_string(row.fields.size()) + " fields where " + header + " are " +
                         std::to_string(wanted) + ")");
      good = false;
      continue;
    }
    std::vector<std::uint8_t> record(layout.record_length, ' ');
    std::string reason;
    bool row_good = true;
    for (std::size_t f = 0; f < layout.field_count && row_good; ++f) {
      const auto& field = layout.fields[f];
      const auto text = FieldBytes(row.fields[f], field, reason);
      if (!text) {
        row_good = false;
        break;
      }
      std::copy(text->begin(), text->end(), record.begin() + static_cast<std::ptrdiff_t>(field.offset));
    }
    std::optional<float> price;
    if (row_good) price = ParsePrice(row.fields[layout.field_count], reason);
    if (!row_good || !price) {
      problems.push_back(where + reason);
      good = false;
      continue;
    }
    const auto four = EncodePrice(*price);
    std::copy(four.begin(), four.end(), record.begin() + static_cast<std::ptrdiff_t>(layout.price_offset));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  if (!good) return std::nullopt;
  return bytes;
}

}  // namespace tv::cost
