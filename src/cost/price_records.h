// The three price files' records, byte for byte as they are stored: text
// fields of code page 437 padded with blanks and no terminator, then the price
// in dollars as a 32-bit IEEE 754 number, least significant byte first. A file
// is nothing but its records, one after the other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tv::cost {

using Bytes = std::span<const std::uint8_t>;

struct TextFieldLayout {
  std::string_view name;  // also the column heading of the CSV form
  std::size_t offset;
  std::size_t width;
};

struct PriceFileLayout {
  std::string_view file_name;  // matched without regard to letter case
  std::string_view csv_name;   // the CSV form's file, in a folder of the user's
  std::size_t record_length;
  std::array<TextFieldLayout, 3> fields;  // the first field_count are used
  std::size_t field_count;
  std::size_t price_offset;  // the price's 4 bytes end the record

  std::span<const TextFieldLayout> TextFields() const { return {fields.data(), field_count}; }
};

inline constexpr PriceFileLayout kWireFile = {
    "WIRE.DAT", "wire.csv", 29,
    {{{"Size", 0, 10}, {"Material", 10, 10}, {"Insulation", 20, 5}}}, 3, 25};
inline constexpr PriceFileLayout kConduitFile = {
    "CONDUIT.DAT", "conduit.csv", 24, {{{"Size", 0, 10}, {"Type", 10, 10}}}, 2, 20};
inline constexpr PriceFileLayout kFittingsFile = {
    "FITTINGS.DAT", "fittings.csv", 34, {{{"Size", 0, 10}, {"Description", 10, 20}}}, 2, 30};

inline constexpr std::array<const PriceFileLayout*, 3> kPriceFiles = {&kWireFile, &kConduitFile,
                                                                      &kFittingsFile};

// A text without the padding blanks on its right.
constexpr std::string_view WithoutPadding(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A fixed text field exactly as stored.
template <std::size_t N>
struct TextField {
  std::array<char, N> bytes{};

  // The text left-aligned and padded with blanks; a longer text is cut.
  static TextField Padded(std::string_view text) {
    TextField out;
    out.bytes.fill(' ');
    text.copy(out.bytes.data(), N);
    return out;
  }
  std::string_view Whole() const { return {bytes.data(), N}; }
  // Without the padding blanks on the right.
  std::string_view Trimmed() const { return WithoutPadding(Whole()); }
  friend bool operator==(const TextField&, const TextField&) = default;
};

// The price as the 4 stored bytes say, bit for bit (a NaN keeps its payload).
float DecodePrice(Bytes four);
std::array<std::uint8_t, 4> EncodePrice(float price);

// Only a finite price of 0 or more is a price: anything else is treated as if
// the record were not there, and is never shown or added to a total.
bool IsUsablePrice(float price);

// A text field of a record in a file's bytes, untrimmed.
std::string_view FieldText(Bytes record, const TextFieldLayout& field);
float RecordPrice(Bytes record, const PriceFileLayout& layout);

// The whole records in `file_length` bytes: a trailing partial record is not a
// record, so nothing ever reads or writes it.
std::size_t WholeRecordCount(std::size_t file_length, const PriceFileLayout& layout);
// Record k (counted from 1) of a file's bytes; k must be a whole record.
Bytes RecordBytes(Bytes file, const PriceFileLayout& layout, std::size_t k);

struct WireRecord {
  static constexpr const PriceFileLayout& kLayout = kWireFile;
  TextField<10> size;
  TextField<10> material;
  TextField<5> insulation;
  float price = 0;

  static WireRecord FromBytes(Bytes record);
  std::array<std::uint8_t, 29> ToBytes() const;
};

struct ConduitRecord {
  static constexpr const PriceFileLayout& kLayout = kConduitFile;
  TextField<10> size;
  TextField<10> type;
  float price = 0;

  static ConduitRecord FromBytes(Bytes record);
  std::array<std::uint8_t, 24> ToBytes() const;
};

struct FittingRecord {
  static constexpr const PriceFileLayout& kLayout = kFittingsFile;
  TextField<10> size;
  TextField<20> description;
  float price = 0;

  static FittingRecord FromBytes(Bytes record);
  std::array<std::uint8_t, 34> ToBytes() const;
};

}  // namespace tv::cost
