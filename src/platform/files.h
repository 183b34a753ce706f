// File access in the current directory. Names are matched without regard to
// letter case, as the program's files were written on a system that ignored it.
#pragma once

#include <optional>
#include <string>

namespace tv {

// The name of the directory entry that matches `name` ignoring case (the
// exact name is preferred), or nullopt when none does.
std::optional<std::string> ResolveFileName(const std::string& name);

// True when a file of that name (any case) can be opened for reading.
bool CanOpenForReading(const std::string& name);

// The whole content of a text file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& name);

// Replaces the file's content (creating it if needed, under the case-matched
// name when one exists). Writes to a temporary file first and renames it, so a
// failed write never leaves half a file. False when the write failed.
bool ReplaceFile(const std::string& name, const std::string& content);

// At most the first `limit` bytes of a regular file (any case). The file is
// opened without waiting, so a FIFO or a device of that name neither blocks
// nor floods; nullopt for those, for a directory, and when there is no such
// file or it cannot be read.
std::optional<std::string> ReadRegularFileStart(const std::string& name, std::size_t limit);

}  // namespace tv
