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

// A record's text in UTF-8, for messages (control codes as their glyphs).
std::string ShownText(std::string_view cp437);

// The shortest decimal form that reads back to the same 32-bit value.
std::string PriceText(float price);

}  // namespace tv::cost
