// tarnveld-job over a large job and large price files, timed as a user runs
// it: the release binary started afresh each run, its wall time and its peak
// resident memory from the kernel. Sizes are doubled twice to show the time
// grows with circuits plus records, not with their product.
//
//   job_bench --job PATH [--circuits N] [--records N] [--runs N]
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cost/price_lookups.h"
#include "cost/price_records.h"
#include "scratch_directory.h"

namespace {

using namespace tv::cost;
using tv::bench::ScratchDirectory;

// Builds a job CSV and three price files in a scratch folder, runs the given binary on them as a
// child process, and prints the median and range of time and peak memory. Main calls Measure once
// for each size; Measure writes the inputs, makes one discarded run, then gathers samples from
// RunTool for Summarize. The inputs must be complete before the first run, because the child works
// inside that folder and is given job.csv by a relative name. A failed run throws instead of
// giving a sample.
struct Settings {
  std::string job;
  int circuits = 10000;
  int records = 100000;
  int runs = 5;
};

// The same numbers on every run of the bench.
class Numbers {
 public:
  std::uint32_t Next() {
    // A linear congruential step; unsigned overflow supplies the modulo 2^64.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The low bits of such a generator repeat soonest, so only the top 31 are kept. The result is
    // below 2^31 and fits an int.
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  // Gives 0 to n - 1; n must be positive.
  int Pick(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint64_t state_ = 20261225;
};

template <typename Record>
void Append(std::vector<std::uint8_t>& file, const Record& r) {
  // Held in a local so that begin and end come from the same object.
  const auto bytes = r.ToBytes();
  file.insert(file.end(), bytes.begin(), bytes.end());
}

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each file holds `records` records: near misses first, whose sizes are those
// the comparator looks up but whose other words never match, so every one is
// tested and the whole file is read; the records that match come last.
void WritePriceFiles(const std::string& dir, int records) {
  std::vector<std::uint8_t> wire, conduit, fittings;
  std::vector<WireRecord> wires;
  for (auto material : kMaterialWords) {
    for (auto insulation : kInsulationWords) {
      for (auto size : kHandedOverSizes) {
        // The price grows with the count so far, 0.10 for the first record and 0.11 for the
        // second, so neighbouring records differ in price.
        wires.push_back({TextField<10>::Padded(size), TextField<10>::Padded(material),
                         TextField<5>::Padded(insulation), 0.1f + 0.01f * float(wires.size())});
      }
    }
  }
  std::vector<ConduitRecord> conduits;
  std::vector<FittingRecord> fitting_records;
  for (const auto& conduit_type : tv::codes::kConduitTypes) {
    const std::string_view type = conduit_type.price_word;
    for (auto size : kTradeSizes) {
      conduits.push_back({TextField<10>::Padded(size), TextField<10>::Padded(type), 0.4f + 0.1f * float(conduits.size())});
      for (auto word : kFittingWords) {
        fitting_records.push_back({TextField<10>::Padded(size), TextField<20>::Padded(std::string(type) + " " + std::string(word)),
                                   0.3f + 0.05f * float(fitting_records.size())});
      }
    }
  }
  // The size is cast to int so the difference can go negative. When `records` is no larger than
  // the matching set, no near misses are written and the file holds the whole matching set.
  for (int i = 0; i < records - int(wires.size()); ++i) {
    Append(wire, WireRecord{TextField<10>::Padded(kHandedOverSizes[std::size_t(i) % kHandedOverSizes.size()]),
                            TextField<10>::Padded("Brass"), TextField<5>::Padded("XHHW"), 1});
  }
  for (const auto& r : wires) Append(wire, r);
  for (int i = 0; i < records - int(conduits.size()); ++i) {
    Append(conduit, ConduitRecord{TextField<10>::Padded(kTradeSizes[std::size_t(i) % kTradeSizes.size()]),
                                  TextField<10>::Padded("Flexible"), 1});
  }
  for (const auto& r : conduits) Append(conduit, r);
  for (int i = 0; i < records - int(fitting_records.size()); ++i) {
    Append(fittings, FittingRecord{TextField<10>::Padded(kTradeSizes[std::size_t(i) % kTradeSizes.size()]),
                                   TextField<20>::Padded("Flexible Strap"), 1});
  }
  for (const auto& r : fitting_records) Append(fittings, r);
  Write(dir + "/WIRE.DAT", wire);
  Write(dir + "/CONDUIT.DAT", conduit);
  Write(dir + "/FITTINGS.DAT", fittings);
}

// The generator starts afresh in each call and no row depends on `circuits`, so a job of 2500
// circuits is the first 2500 rows of one of 5000.
void WriteJob(const std::string& path, int circuits) {
  Numbers n;
  const char* volts[] = {"120", "208", "240", "277", "480"};
  const char* conduits[] = {"E", "G", "P"};
  std::ofstream out(path);
  out << "Circuit,Percent,Material,Amps,Volts,Feet,Type,Nonlinear,Ambient,Conduit,Sweeps,Connectors,Couplings\n";
  for (int i = 0; i < circuits; ++i) {
    const int type = 1 + n.Pick(4);
    // The order of the Pick calls decides which number each column gets, so adding or moving one
    // changes the columns and rows after it. The Nonlinear draw happens only for type 3, because
    // && stops early for the others.
    out << "C" << i << ',' << 2 + n.Pick(4) << ',' << (n.Pick(4) == 0 ? "A" : "C") << ',' << 5 + n.Pick(400) << ','
        << volts[n.Pick(5)] << ',' << 10 + n.Pick(600) << ',' << type << ',' << (type == 3 && n.Pick(2) ? "Y" : "")
        << ',' << 21 + n.Pick(50) << ',' << conduits[n.Pick(3)] << ',' << n.Pick(5) << ',' << n.Pick(5) << ','
        << n.Pick(20) << '\n';
  }
}

struct Sample {
  double seconds = 0;
  long peak_kib = 0;
};

// The clock runs from before the fork until the child has been reaped, so process creation,
// loading and exit are all counted.
Sample RunTool(const Settings& s, const std::string& dir, bool report) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // The folder must change before the open and the exec, since out.txt and job.csv are relative
    // names.
    if (chdir(dir.c_str()) != 0) _exit(127);
    const int out = open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || dup2(out, 1) < 0) _exit(127);
    if (report) {
      execl(s.job.c_str(), s.job.c_str(), "size", "job.csv", "--report", static_cast<char*>(nullptr));
    } else {
      execl(s.job.c_str(), s.job.c_str(), "size", "job.csv", static_cast<char*>(nullptr));
    }
    // Reached only when exec fails. _exit leaves the stdio buffers copied from the parent
    // unflushed, so the bench's own pending output is not printed twice; the 127 makes the parent
    // throw.
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this one child, whereas getrusage for children would give the
  // largest peak of all runs so far.
  if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("wait4 failed");
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("tarnveld-job did not succeed");
  return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

struct Summary {
  double median_s, min_s, max_s;
  long median_kib, min_kib, max_kib;
};

Summary Summarize(std::vector<Sample> samples) {
  // Takes a copy, so sorting leaves the caller's list alone. Five samples give index 2, the middle
  // one; four also give index 2, the upper of the middle two.
  const auto median = [](auto values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  };
  std::vector<double> times;
  std::vector<long> peaks;
  for (const Sample& x : samples) times.push_back(x.seconds), peaks.push_back(x.peak_kib);
  // Time and memory are ranked separately, so the two medians may come from different runs. There
  // must be at least one sample.
  return {median(times), *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
          median(peaks), *std::min_element(peaks.begin(), peaks.end()), *std::max_element(peaks.begin(), peaks.end())};
}

Summary Measure(const Settings& s, int circuits, int records, bool report) {
  ScratchDirectory dir("tarnveld-job-bench");
  WritePriceFiles(dir.path(), records);
  WriteJob(dir.path() + "/job.csv", circuits);
  RunTool(s, dir.path(), report);  // the binary and the files into the page cache
  std::vector<Sample> samples;
  for (int i = 0; i < s.runs; ++i) samples.push_back(RunTool(s, dir.path(), report));
  return Summarize(samples);
}

void Print(const char* what, int circuits, int records, const Summary& m) {
  std::printf("%-8s %6d circuits, %7d records a file: %7.3f s (%.3f to %.3f), peak RSS %6ld KiB (%ld to %ld)\n",
              what, circuits, records, m.median_s, m.min_s, m.max_s, m.median_kib, m.min_kib, m.max_kib);
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  // Arguments are read in flag and value pairs; an unknown flag is skipped with its value, and a
  // last flag without a value is ignored.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--job") s.job = argv[i + 1];
    else if (flag == "--circuits") s.circuits = std::stoi(argv[i + 1]);
    else if (flag == "--records") s.records = std::stoi(argv[i + 1]);
    else if (flag == "--runs") s.runs = std::stoi(argv[i + 1]);
  }
  if (s.job.empty()) {
    std::fprintf(stderr, "usage: job_bench --job PATH [--circuits N] [--records N] [--runs N]\n");
    return 2;
  }
  s.job = std::filesystem::absolute(s.job).string();  // each run starts in its own folder
  std::printf("tarnveld-job size, median of %d runs (range), each a fresh process:\n", s.runs);
  Summary last{};
  // Smallest first: the defaults give 2500, 5000 and 10000 circuits with 25000, 50000 and 100000
  // records.
  for (int divisor : {4, 2, 1}) {
    const Summary m = Measure(s, s.circuits / divisor, s.records / divisor, false);
    Print("CSV", s.circuits / divisor, s.records / divisor, m);
    if (divisor == 2) last = m;
    // Both sizes double here, so linear growth gives about 2x, while growth with their product
    // would approach 4x.
    if (divisor == 1) std::printf("time at twice the half size: %.2fx the half\n", m.median_s / last.median_s);
  }
  Print("--report", s.circuits, s.records, Measure(s, s.circuits, s.records, true));
  return 0;
}
