/*
 * Takes a folder's price lock under one fixed name and wait, and words the refusal.
 */
#include "cost/price_lock.h"

namespace tv::cost {

std::optional<FileLock> LockPriceFiles(const std::string& folder, FileLock::Kind kind, std::string& why) {
  return FileLock::Take(
      {.folder = folder, .name = std::string(kPriceLockFile), .kind = kind, .wait = kPriceLockWait}, why);
}

// `why` is the reason a failed LockPriceFiles filled in.
std::string PriceFilesInUse(const std::string& why) {
  return "The price files here are in use (" + why + "), so nothing was done; try again when it has finished.";
}

}  // namespace tv::cost
