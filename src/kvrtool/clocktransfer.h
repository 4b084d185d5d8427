// A batch transfer with the clock on a serial port, run to its end, with its progress and
// its messages on standard error.
#pragma once

#include "database/image.h"
#include "kvrtool/console.h"

#include <optional>

namespace korvala::kvrtool {

// The areas named on the command line ("pigeons,flights"); nothing for an empty or
// unknown list.
std::optional<Byte> parseAreas(const QString& text);

// Runs "PC -> Zegar" (`write`) or "Zegar -> PC" with the areas that the image's
// synchronisation choice names.
// With a log path, every frame that crosses the line is written there as it goes.
ExitCode runBatch(const QString& port, DatabaseImage& image, bool write, const QString& logPath);

} // namespace korvala::kvrtool
