// libFuzzer: the price files and their CSV form on arbitrary input. Any bytes
// can be checked and exported without a crash; the text read in two pieces,
// split anywhere, imports as it does whole; whatever import accepts exports
// again, and that CSV imports back to the same bytes and exports to itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cost/price_check.h"
#include "cost/price_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const tv::cost::PriceFileLayout& layout = *tv::cost::kPriceFiles[data[0] % 3];
  const tv::cost::Bytes bytes(data + 1, size - 1);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  std::vector<std::string> problems;
  (void)tv::cost::CheckPriceFile(layout, bytes);
  (void)tv::cost::ExportCsv(bytes, layout, problems);

  problems.clear();
  const auto imported = tv::cost::ImportCsv(text, layout, problems);
  tv::cost::CsvImporter pieces(layout);
  const std::size_t split = text.empty() ? 0 : data[size - 1] % (text.size() + 1);
  pieces.Feed(text.substr(0, split));
  pieces.Feed(text.substr(split));
  std::vector<std::string> piece_problems;
  if (pieces.Finish(piece_problems) != imported || piece_problems != problems) std::abort();
  if (!imported) return 0;
  if (imported->size() % layout.record_length != 0) std::abort();
  const auto exported = tv::cost::ExportCsv(*imported, layout, problems);
  if (!exported || !problems.empty()) std::abort();
  const auto again = tv::cost::ImportCsv(*exported, layout, problems);
  if (!again || *again != *imported) std::abort();
  const auto exported_again = tv::cost::ExportCsv(*again, layout, problems);
  if (!exported_again || *exported_again != *exported) std::abort();
  return 0;
}
