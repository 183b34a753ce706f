// The CSV files of a folder the user names, for tarnveld-prices: found by
// their names without regard to letter case, like the price files, and read
// only when they are regular files of a sane size.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tv::cost {

// The path of `name` in `dir` ("in/wire.csv"): the entry that matches it
// ignoring case, the exact name first, otherwise the first in byte order; the
// name as given when nothing matches.
std::string PathInFolder(const std::string& dir, std::string_view name);

// True when an entry of that name (any case) stands in `dir`.
bool InFolder(const std::string& dir, std::string_view name);

// A price CSV is never larger: 8 million wire rows fit, yet a file that never
// ends (a link to /dev/zero is no regular file, but a runaway one is) stops
// with a message instead of taking all memory.
inline constexpr std::size_t kCsvSizeLimit = std::size_t{256} << 20;

// Hands the file's content to `take` a piece at a time. The file is opened
// without waiting, so a FIFO neither blocks nor is read, and only a regular
// file of at most `limit` bytes is read. Nullopt when it was read whole,
// otherwise why not ("No such file or directory", "not a regular file").
std::optional<std::string> ReadInPieces(const std::string& path, const std::function<void(std::string_view)>& take,
                                        std::size_t limit = kCsvSizeLimit);

}  // namespace tv::cost
