// "./port.cfg" on the disk: read at start-up, written by "OK" in "Komunikacja".
#pragma once

#include "clocklink/portconfig.h"

#include <QString>
#include <optional>

namespace korvala {

struct LoadedPortConfig {
    PortSettings settings;        // the clock's line settings on COM1 where the file says nothing
    std::optional<QString> error; // a file that is there but cannot be read, as a message
};

// A missing file is no error; an unreadable one counts as missing, with a message.
LoadedPortConfig loadPortConfigFile(const QString& path);

// Writes the settings' keys into the file, changing no other byte of it.
std::optional<QString> storePortConfigFile(const QString& path, const PortSettings& settings);

} // namespace korvala
