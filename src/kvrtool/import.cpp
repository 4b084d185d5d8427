#include "database/databasefile.h"
#include "database/files.h"
#include "kvrtool/commands.h"
#include "pigeons/pigeoncsv.h"
#include "pigeons/pigeonlist.h"

#include <QDate>
#include <QLocale>
#include <cstdio>

namespace korvala::kvrtool {

ExitCode importCommand(const Request& request) {
    if (request.list != QLatin1String("pigeons")) {
        printError(QStringLiteral("z pliku CSV wczytuje się tylko spis gołębi: --list pigeons."));
        return Usage;
    }
    const auto csvFile = readFile(request.files[0]);
    if (!csvFile.ok()) return failWith(csvFile.error());
    DatabaseImage image = zeroImage();
    if (const auto loaded = loadDatabaseFile(request.files[1], image); !loaded.ok())
        return failWith(loaded.error());
    const auto imported = pigeonsFromCsv(image.pigeons, textOf(csvFile.value()));
    if (!imported.ok()) return failWith(imported.error());
    image.pigeons = imported.value().table;
    // As entering a pigeon on the page does, the import stamps the date of the change.
    const QDate today = QDate::currentDate();
    image.lastModificationDate =
        makeLastModificationDate(QLocale::system().toString(today, QLocale::ShortFormat).toStdString(),
                                 today.toString(QStringLiteral("dd-MM-yyyy")).toStdString());
    if (const auto saved = saveDatabaseFile(request.files[2], image); !saved.ok())
        return failWith(saved.error());
    std::fprintf(stderr, "%s\n", importSummary(imported.value()).c_str());
    return Success;
}

} // namespace korvala::kvrtool
