// Whole files in and out, safely: a file is read only when it is a regular file (a FIFO or
// a device would block or never end), and a file is written through a temporary file in
// the same folder that replaces it only once every byte is on the disk, so a failed save
// leaves the old file byte for byte as it was.
#pragma once

#include "core/outcome.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvala {

// A failure gives its reason in Polish, ready to follow "Nie można ... pliku „x”: ". Paths
// are the file system's bytes: UTF-8 on Windows. One implementation per operating system.

// Reads at most `limit` bytes from the start of a regular file.
Outcome<std::vector<std::uint8_t>> readRegularFile(const std::string& path, std::size_t limit);

// Whether there is no file of that name at all (as opposed to one that cannot be read).
bool fileMissing(const std::string& path);

// Replaces the file with exactly these bytes, or leaves it untouched and says why not.
Outcome<> writeFileSafely(const std::string& path, std::span<const std::uint8_t> bytes);

// Whether a file could be written there now (the folder exists and may be written, and an
// existing file is a regular file), without writing anything.
Outcome<> checkWritable(const std::string& path);

} // namespace korvala
