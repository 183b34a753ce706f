// The CSV form of a price file, for preparing prices outside the program:
// UTF-8, a header row of the field names, one row per record, double quotes
// only around a field that needs them, text without its padding blanks and
// the price in the shortest decimal form that reads back to the same 32-bit
// value. Export always writes exactly this form, so a CSV already in it comes
// back byte for byte from an import and an export.
#pragma once

#include <cstdint>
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

// The next code point of UTF-8 text, or nullopt when the bytes at `i` are not
// well-formed UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& i);

// Quotes only a field that would not read back otherwise; a leading blank is
// quoted too, as spreadsheet programs drop it from a bare field.
void AppendCsvField(std::string& out, std::string_view text);

struct CsvRow {
  std::size_t line;  // where the row starts
  std::vector<std::string> fields;
};

// Splits CSV text (UTF-8, an optional BOM, CR LF or LF) into rows; lines that
// hold nothing at all are skipped. On a syntax fault adds one problem, "line
// n: ...", and returns nullopt.
std::optional<std::vector<CsvRow>> ParseRows(std::string_view text, std::vector<std::string>& problems);

// A record's text in UTF-8, for messages (control codes as their glyphs).
std::string ShownText(std::string_view cp437);

// The shortest decimal form that reads back to the same 32-bit value.
std::string PriceText(float price);

}  // namespace tv::cost
