#include "cost/price_records.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tv::cost {

namespace {

template <std::size_t N>
TextField<N> ReadField(Bytes record, const TextFieldLayout& field) {
  TextField<N> out;
  std::copy_n(record.begin() + static_cast<std::ptrdiff_t>(field.offset), N, out.bytes.begin());
  return out;
}

template <std::size_t L, std::size_t N>
void WriteField(std::array<std::uint8_t, L>& record, const TextFieldLayout& field, const TextField<N>& text) {
  std::copy_n(text.bytes.begin(), N, record.begin() + static_cast<std::ptrdiff_t>(field.offset));
}

template <std::size_t L>
void WritePrice(std::array<std::uint8_t, L>& record, std::size_t offset, float price) {
  const auto four = EncodePrice(price);
  std::copy(four.begin(), four.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace

float DecodePrice(Bytes four) {
  const std::uint32_t bits = std::uint32_t{four[0]} | std::uint32_t{four[1]} << 8 |
                             std::uint32_t{four[2]} << 16 | std::uint32_t{four[3]} << 24;
  return std::bit_cast<float>(bits);
}

std::array<std::uint8_t, 4> EncodePrice(float price) {
  const auto bits = std::bit_cast<std::uint32_t>(price);
  return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
          static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

bool IsUsablePrice(float price) { return std::isfinite(price) && price >= 0; }

std::string_view FieldText(Bytes record, const TextFieldLayout& field) {
  return {reinterpret_cast<const char*>(record.data()) + field.offset, field.width};
}

float RecordPrice(Bytes record, const PriceFileLayout& layout) {
  return DecodePrice(record.subspan(layout.price_offset, 4));
}

std::size_t WholeRecordCount(std::size_t file_length, const PriceFileLayout& layout) {
  return file_length / layout.record_length;
}

Bytes RecordBytes(Bytes file, const PriceFileLayout& layout, std::size_t k) {
  return file.subspan((k - 1) * layout.record_length, layout.record_length);
}

WireRecord WireRecord::FromBytes(Bytes record) {
  const auto& f = kLayout.fields;
  return {ReadField<10>(record, f[0]), ReadField<10>(record, f[1]), ReadField<5>(record, f[2]),
          RecordPrice(record, kLayout)};
}

std::array<std::uint8_t, 29> WireRecord::ToBytes() const {
  std::array<std::uint8_t, 29> out{};
  WriteField(out, kLayout.fields[0], size);
  WriteField(out, kLayout.fields[1], material);
  WriteField(out, kLayout.fields[2], insulation);
  WritePrice(out, kLayout.price_offset, price);
  return out;
}

ConduitRecord ConduitRecord::FromBytes(Bytes record) {
  const auto& f = kLayout.fields;
  return {ReadField<10>(record, f[0]), ReadField<10>(record, f[1]), RecordPrice(record, kLayout)};
}

std::array<std::uint8_t, 24> ConduitRecord::ToBytes() const {
  std::array<std::uint8_t, 24> out{};
  WriteField(out, kLayout.fields[0], size);
  WriteField(out, kLayout.fields[1], type);
  WritePrice(out, kLayout.price_offset, price);
  return out;
}

FittingRecord FittingRecord::FromBytes(Bytes record) {
  const auto& f = kLayout.fields;
  return {ReadField<10>(record, f[0]), ReadField<20>(record, f[1]), RecordPrice(record, kLayout)};
}

std::array<std::uint8_t, 34> FittingRecord::ToBytes() const {
  std::array<std::uint8_t, 34> out{};
  WriteField(out, kLayout.fields[0], size);
  WriteField(out, kLayout.fields[1], description);
  WritePrice(out, kLayout.price_offset, price);
  return out;
}

}  // namespace tv::cost
