// libFuzzer: a job's CSV of arbitrary bytes through tarnveld-job's reading,
// sizing and every output, without price files. Each must return, every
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
  tv::job::ResultsTable results({.carried = job.carried_columns});
  tv::job::TableWriter csv_out({}, results.Names());
  tv::job::TableWriter json_out({.json = true}, results.Names());
  tv::job::BillOfMaterials bom({}, nullptr);
  tv::job::ResultsReport report;
  for (const auto& circuit : job.circuits) {
    const auto result = tv::job::SizeAndPrice(circuit, edition, prices);
    const tv::job::Cells row = results.Row(circuit, result);
    (void)csv_out.Row(row);
    (void)json_out.Row(row);
    bom.Add(result);
    CheckWidth(report.Circuit(circuit, result, edition));
  }
  (void)csv_out.Row(results.TotalRow(prices.Unreadable()));
  (void)bom.Rows(true);
  CheckWidth(report.Totals(job.circuits.size(), prices.Unreadable()));
  return 0;
}
