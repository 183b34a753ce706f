// Writing a whole buffer to a descriptor, however the system splits it.
#pragma once

#include <string_view>

namespace tv {

// Writes every byte of `bytes` to `fd`, again after an interrupted or short
// write, and waiting for room where the descriptor was left non-blocking.
// Returns 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view bytes);

}  // namespace tv
