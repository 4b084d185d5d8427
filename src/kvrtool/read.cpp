#include "core/fileio.h"
#include "kvrtool/clocktransfer.h"
#include "kvrtool/commands.h"
#include "kvrtool/databasefiles.h"
#include "platform/files.h"
#include "platform/qtstrings.h"
#include "session/databasesession.h"

#include <QDir>
#include <QFile>

namespace korvala::kvrtool {

ExitCode readCommand(const Request& request) {
    const std::optional<Byte> areas = request.areas ? parseAreas(*request.areas) : SyncOptions::kAreas;
    if (!areas) {
        printError(Words::tr("nieznane obszary „%1” (pigeons, flights, settings, all).").arg(*request.areas));
        return Usage;
    }
    if (const auto log = checkLogPath(request.log, {request.path}); !log.ok()) {
        printError(log.error());
        return Usage;
    }
    // A read takes seconds of the line: where it will go is checked before the first byte.
    if (const auto writable = checkWritable(fileSystemPath(request.path)); !writable.ok())
        return failWith(Words::tr("nie można zapisać pliku „%1”: %2. Zegar nie został odczytany.")
                            .arg(request.path, q(writable.error()))
                            .toStdString());
    const FileStamp before = stampOf(request.path);
    DatabaseSession session;
    session.reset();
    // The file remembers which areas it holds, so that a later write restores only those.
    (void)session.apply(change::Sync{SyncOptions{*areas}});
    const BatchResult read = runBatch(request.port, session, ClockJob::ReadAll, request.log);
    if (read.code != Success) return read.code;
    // The clock session kept the copy first: a finished read is never lost, even when the
    // output fails.
    const Outcome<QString> kept = read.readCopy.value_or(
        Outcome<QString>::failure(Words::tr("odczyt nie skończył się w całości").toStdString()));
    if (!kept.ok()) printError(Words::tr("kopia odczytu nie została zachowana: %1").arg(q(kept.error())));
    if (const auto saved = saveDatabase(session, request.path, before); !saved.ok()) {
        if (kept.ok())
            return failWith(saved.error() + Words::tr(" Odczytane dane są w kopii odczytu: %1")
                                                .arg(QDir::toNativeSeparators(kept.value()))
                                                .toStdString());
        return failWith(saved.error());
    }
    printNote(Words::tr("Zapisano %1").arg(request.path));
    return read.logSaved ? Success : LogNotSaved;
}

} // namespace korvala::kvrtool
