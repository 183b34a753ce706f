// Price files made in a test: records from the record layouts (whose bytes
// the price file tests pin down literally), written into the test's own
// scratch directory and read back byte for byte.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cost/price_records.h"
#include "support/scratch_directory.h"

namespace tv::testing {

using RecordBytes = std::vector<std::uint8_t>;

inline RecordBytes WireBytes(std::string_view size, std::string_view material, std::string_view insulation,
                             float price) {
  const auto b = cost::WireRecord{cost::TextField<10>::Padded(size), cost::TextField<10>::Padded(material),
                                  cost::TextField<5>::Padded(insulation), price}
                     .ToBytes();
  return {b.begin(), b.end()};
}

inline RecordBytes ConduitBytes(std::string_view size, std::string_view type, float price) {
  const auto b =
      cost::ConduitRecord{cost::TextField<10>::Padded(size), cost::TextField<10>::Padded(type), price}.ToBytes();
  return {b.begin(), b.end()};
}

inline RecordBytes FittingBytes(std::string_view size, std::string_view description, float price) {
  const auto b = cost::FittingRecord{cost::TextField<10>::Padded(size), cost::TextField<20>::Padded(description),
                                     price}
                     .ToBytes();
  return {b.begin(), b.end()};
}

inline RecordBytes Records(std::initializer_list<RecordBytes> records) {
  RecordBytes out;
  for (const RecordBytes& r : records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

inline void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
inline void WriteFile(const std::string& name, const std::string& text) { ScratchDirectory::Write(name, text); }
inline std::vector<std::uint8_t> FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline bool Exists(const std::string& name) { return std::filesystem::exists(name); }

// The names in the scratch directory, sorted.
inline std::vector<std::string> Names(const ScratchDirectory& dir) {
  std::vector<std::string> names;
  std::istringstream listing(dir.Listing());
  for (std::string name; std::getline(listing, name);) names.push_back(name);
  return names;
}

// A test in a scratch directory of its own.
class ScratchDirTest : public ::testing::Test {
 protected:
  std::vector<std::string> Names() const { return testing::Names(dir_); }
  ScratchDirectory dir_;
};

}  // namespace tv::testing
