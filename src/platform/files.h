// Whole files by the program's own paths (QString), with the Polish message that names
// the file: what the windows and kvrtool read and write besides database files.
#pragma once

#include "core/outcome.h"

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korvala {

// A path as the file functions take it: the file system's bytes on Linux, UTF-8 on
// Windows (where they open it through the wide API).
std::string fileSystemPath(const QString& path);

// A path as a message shows it: in the language's quotation marks, with the system's own
// separators, and inert (inertText) when it holds a control character or a direction mark.
std::string quotedPath(const QString& path);

// The largest list file (CSV) that the program reads.
inline constexpr std::size_t kLargestListFile = 16 * 1024 * 1024;

// A whole regular file; a file larger than `limit` bytes is refused, never cut.
Outcome<std::vector<std::uint8_t>> readFile(const QString& path, std::size_t limit = kLargestListFile);
std::string_view textOf(const std::vector<std::uint8_t>& bytes);

// Replaces the file with these bytes, safely; the old file stays when it fails.
Outcome<> saveFile(const QString& path, std::string_view bytes);

// Whether two paths name the same file: the same name, or another way to it (a symbolic
// or hard link, "..", another spelling of the folder).
bool sameFile(const QString& a, const QString& b);

} // namespace korvala
