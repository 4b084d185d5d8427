// "port.cfg" on the disk (where main() says it lives): read at start-up, written by "OK" in "Komunikacja".
#pragma once

#include "core/outcome.h"
#include "ports/portconfig.h"

#include <QString>

namespace korvala {

// The settings the file gives; COM1 with the clock's line settings when there is no file.
// A file that is there but cannot be read fails with the message; the caller then goes on
// as without a file.
Outcome<PortSettings> loadPortConfigFile(const QString& path);

// Writes the settings' keys into the file, changing no other byte of it.
Outcome<> storePortConfigFile(const QString& path, const PortSettings& settings);

} // namespace korvala
