// The one lock of the price files of a folder, a file beside them: whatever
// replaces them (an import, the undoing of one cut short, the price editor's
// write) holds it alone; whatever reads them as a set (the cost comparator,
// tarnveld-job, check, export) holds it shared while it reads.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_lock.h"

namespace tv::cost {

inline constexpr std::string_view kPriceLockFile = ".tarnveld-prices.lock";
// A few seconds: the time an import of price files of the usual size takes
// many times over, and still a short wait for one who is told to try again.
inline constexpr std::chrono::seconds kPriceLockWait{5};

// The lock of the price files of `folder`, or nullopt with `why` naming who
// holds it.
std::optional<FileLock> LockPriceFiles(const std::string& folder, FileLock::Kind kind, std::string& why);

// The line a tool writes when it does not get the lock.
std::string PriceFilesInUse(const std::string& why);

}  // namespace tv::cost
