// libFuzzer: a job's CSV of arbitrary bytes through tarnveld-job's reading,
// sizing and both outputs, without price files. Each must return, every
// problem names a line, and the report keeps to 80 columns.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "job/job_circuits.h"
#include "job/job_output.h"
#include "job/job_pricing.h"

namespace {

// No price file can be read: every item is left out.
class NoPriceFiles : public tv::cost::PriceFileSource {
 public:
  bool ReadRecords(const tv::cost::PriceFileLayout&, const std::function<bool(tv::cost::Bytes)>&) override {
    return false;
  }
};

void CheckWidth(const std::string& text) {
  std::size_t columns = 0;
  for (const char c : text) {
    if (c == '\n') {
      if (columns > 80) std::abort();
      columns = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++columns;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  // The first byte picks the edition, so that every edition is fuzzed.
  const auto editions = tv::codes::Editions();
  const tv::codes::Edition& edition = *editions[size > 0 ? data[0] % editions.size() : 0];
  const tv::job::JobCircuits job = tv::job::ReadJobCircuits(csv, edition);
  for (const auto& problem : job.problems) {
    if (problem.line == 0 || problem.reason.empty()) std::abort();
  }
  static NoPriceFiles none;
  const auto prices = tv::cost::PriceIndex::Read(none);
  tv::job::ResultsCsv results;
  tv::job::ResultsReport report;
  for (const auto& circuit : job.circuits) {
    const auto result = tv::job::SizeAndPrice(circuit, edition, prices);
    (void)results.Row(circuit, result);
    CheckWidth(report.Circuit(circuit, result, edition));
  }
  (void)results.TotalRow(prices.Unreadable());
  CheckWidth(report.Totals(job.circuits.size(), prices.Unreadable()));
  return 0;
}
