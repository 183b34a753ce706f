// Price files made in a test: records from the record layouts (whose bytes
// the price file tests pin down literally), written into the test's own
// scratch folder and read back byte for byte.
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
#include "support/scratch_folder.h"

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

inline void WriteFile(const ScratchFolder& dir, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(dir.At(name), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
inline void WriteFile(const ScratchFolder& dir, const std::string& name, const std::string& text) {
  dir.Write(name, text);
}
inline std::vector<std::uint8_t> FileBytes(const ScratchFolder& dir, const std::string& name) {
  std::ifstream in(dir.At(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline std::string FileText(const ScratchFolder& dir, const std::string& name) {
  std::ifstream in(dir.At(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline bool Exists(const ScratchFolder& dir, const std::string& name) { return std::filesystem::exists(dir.At(name)); }

// The names in the scratch folder, sorted.
// The lock file of the price files stays beside them once made, as a lock
// file does, and is no file a run wrote: it is not listed.
inline std::vector<std::string> Names(const ScratchFolder& dir) {
  std::vector<std::string> names;
  std::istringstream listing(dir.Listing());
  for (std::string name; std::getline(listing, name);) {
    if (name != ".tarnveld-prices.lock") names.push_back(name);
  }
  return names;
}

// Price files for the worked job circuit (Copper, THW 4 in 1", THHN 6 in
// 3/4", E.M.T.): near misses before the records that match, later records
// that an earlier one shadows, and no record for 6 Copper THHN wire or for
// the 3/4" E.M.T. sweep. Two sweeps, four connectors and three couplings over
// 110 feet total 354.30 for THW and 51.10 for THHN.
inline void WriteWorkedJobPriceFiles(const ScratchFolder& dir) {
  WriteFile(dir, "WIRE.DAT", Records({WireBytes("4", "Aluminum", "THW", 0.5f), WireBytes("4", "Copper", "THW", 0.75f),
                                 WireBytes("4", "Copper", "THW", 9.99f), WireBytes("6", "Copper", "THW", 0.6f),
                                 WireBytes("6", "Aluminum", "THHN", 0.4f), WireBytes(" 6", "Copper", "THHN", 0.55f)}));
  WriteFile(dir, "CONDUIT.DAT", Records({ConduitBytes("1", "Galvanized", 3), ConduitBytes("1", "E.M.T.", 0.8f),
                                    ConduitBytes("3/4", "E.M.T.", 0.4f), ConduitBytes("3/4", "E.M.T.", 7.77f)}));
  WriteFile(dir, "FITTINGS.DAT",
            Records({FittingBytes("1", "E.M.T. Connector", 1.05f), FittingBytes("1", "E.M.T. Coupling", 1.1f),
                     FittingBytes("1", "E.M.T. Sweep", 5.65f), FittingBytes("3/4", "E.M.T. Connector", 0.8f),
                     FittingBytes("3/4", "E.M.T. Coupling", 1.3f), FittingBytes("3/4", "P.V.C. Sweep", 2),
                     FittingBytes("3/4", "E.M.T. Connector", 9)}));
}

// A test with a scratch folder of its own, and the helpers above on it.
class ScratchDirTest : public ::testing::Test {
 protected:
  const std::string& Folder() const { return dir_.folder(); }
  std::string At(const std::string& name) const { return dir_.At(name); }
  std::vector<std::string> Names() const { return testing::Names(dir_); }
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    testing::WriteFile(dir_, name, bytes);
  }
  void WriteFile(const std::string& name, const std::string& text) const { testing::WriteFile(dir_, name, text); }
  std::vector<std::uint8_t> FileBytes(const std::string& name) const { return testing::FileBytes(dir_, name); }
  std::string FileText(const std::string& name) const { return testing::FileText(dir_, name); }
  bool Exists(const std::string& name) const { return testing::Exists(dir_, name); }
  void WriteWorkedJobPriceFiles() const { testing::WriteWorkedJobPriceFiles(dir_); }
  ScratchFolder dir_;
};

}  // namespace tv::testing
