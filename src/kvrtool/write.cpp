#include "kvrtool/clocktransfer.h"
#include "kvrtool/commands.h"
#include "kvrtool/databasefiles.h"
#include "session/databasesession.h"

namespace korvala::kvrtool {

ExitCode writeCommand(const Request& request) {
    DatabaseSession session;
    if (const auto failed = openDatabase(session, request.path, request, LongerFile::NeedsConsent))
        return *failed;
    const DatabaseImage& image = session.image();
    // Without --areas the file's own choice counts: the areas its read stored, never more,
    // so restoring a partial backup cannot wipe what it did not hold.
    const std::optional<Byte> areas = request.areas
                                          ? parseAreas(*request.areas)
                                          : static_cast<Byte>(image.syncOptions.bits & SyncOptions::kAreas);
    if (!areas) {
        printError(Words::tr("nieznane obszary „%1” (pigeons, flights, settings, all).").arg(*request.areas));
        return Usage;
    }
    if (*areas == 0) {
        printError(Words::tr("plik „%1” nie wskazuje obszarów do zapisu; podaj je: --areas "
                             "pigeons,flights,settings.")
                       .arg(request.path));
        return Usage;
    }
    (void)session.apply(change::Sync{
        SyncOptions{static_cast<Byte>((image.syncOptions.bits & ~SyncOptions::kAreas) | *areas)}});
    if (const auto log = checkLogPath(request.log, {request.path}); !log.ok()) {
        printError(log.error());
        return Usage;
    }
    const BatchResult written =
        runBatch(request.port, session, request.noCheck ? ClockJob::WriteAllUnchecked : ClockJob::WriteAll,
                 request.log);
    if (written.code != Success) return written.code;
    return written.logSaved ? Success : LogNotSaved;
}

} // namespace korvala::kvrtool
