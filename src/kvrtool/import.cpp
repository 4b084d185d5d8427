#include "kvrtool/commands.h"
#include "session/databasesession.h"

#include <cstdio>

namespace korvala::kvrtool {

ExitCode importCommand(const Request& request) {
    if (request.list != QLatin1String("pigeons")) {
        printError(QStringLiteral("z pliku CSV wczytuje się tylko spis gołębi: --list pigeons."));
        return Usage;
    }
    DatabaseSession session;
    if (const auto opened = session.open(request.files[1]); !opened.ok()) return failWith(opened.error());
    const auto imported = session.importPigeons(request.files[0]);
    if (!imported.ok()) return failWith(imported.error());
    if (const auto saved = session.saveAs(request.files[2]); !saved.ok()) return failWith(saved.error());
    std::fprintf(stderr, "%s\n", visible(QString::fromStdString(imported.value())).toUtf8().constData());
    return Success;
}

} // namespace korvala::kvrtool
