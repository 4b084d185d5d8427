// Whole files by the program's own paths (QString), with the Polish message that names
// the file: what the windows and kvrtool read and write besides database files.
#pragma once

#include "database/outcome.h"

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korvala {

// At most `limit` bytes of a regular file.
Outcome<std::vector<std::uint8_t>> readFile(const QString& path, std::size_t limit);
std::string_view textOf(const std::vector<std::uint8_t>& bytes);

// Replaces the file with these bytes, safely; the old file stays when it fails.
Outcome<> saveFile(const QString& path, std::string_view bytes);

} // namespace korvala
