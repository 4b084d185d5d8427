#include "database/databasefile.h"
#include "kvrtool/clocktransfer.h"
#include "kvrtool/commands.h"

#include <cstdio>

namespace korvala::kvrtool {

ExitCode readCommand(const Request& request) {
    constexpr Byte kAllAreas = SyncOptions::kPigeons | SyncOptions::kFlights | SyncOptions::kSettings;
    const std::optional<Byte> areas = request.areas ? parseAreas(*request.areas) : kAllAreas;
    if (!areas) {
        printError(
            QStringLiteral("nieznane obszary „%1” (pigeons, flights, settings, all).").arg(*request.areas));
        return Usage;
    }
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);
    // The file remembers which areas it holds, so that a later write restores only those.
    image.syncOptions.bits = *areas;
    if (const ExitCode result = runBatch(request.port, image, false, request.log); result != Success)
        return result;
    if (const auto saved = saveDatabaseFile(request.path, image); !saved.ok()) {
        printError(saved.error());
        return Failure;
    }
    std::fprintf(stderr, "Zapisano %s\n", qUtf8Printable(request.path));
    // A copy of every read is kept; failing to keep it never fails the read.
    const auto kept = keepReadCopy(image, readCopiesFolder(), QDateTime::currentDateTime());
    if (!kept.ok()) printError("kopia odczytu nie została zachowana: " + kept.error());
    return Success;
}

} // namespace korvala::kvrtool
