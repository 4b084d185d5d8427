#include "kvrtool/commands.h"
#include "kvrtool/databasefiles.h"
#include "platform/files.h"
#include "session/databasesession.h"

namespace korvala::kvrtool {

ExitCode importCommand(const Request& request) {
    if (request.list != QLatin1String("pigeons")) {
        printError(Words::tr("z pliku CSV wczytuje się tylko spis gołębi: --list pigeons."));
        return Usage;
    }
    const QString& list = request.files[0];
    const QString& database = request.files[1];
    const QString& output = request.files[2];
    // The result may replace the database it started from, never the list.
    if (const auto same = sameAsInput(output, {list})) {
        printError(*same);
        return Usage;
    }
    const FileStamp before = stampOf(output);
    DatabaseSession session;
    const bool inPlace = sameFile(output, database);
    if (const auto failed =
            openDatabase(session, database, request, inPlace ? LongerFile::NeedsConsent : LongerFile::Warn))
        return *failed;
    const auto imported = session.importPigeons(list);
    if (!imported.ok()) return failWith(imported.error());
    if (const auto saved = saveDatabase(session, output, before); !saved.ok()) return failWith(saved.error());
    printNote(QString::fromStdString(imported.value()));
    return Success;
}

} // namespace korvala::kvrtool
