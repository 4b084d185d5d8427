#include "database/databasefile.h"
#include "database/fileio.h"
#include "kvrtool/commands.h"
#include "pigeons/pigeoncsv.h"
#include "pigeons/pigeonlist.h"

#include <QDate>
#include <QFile>
#include <QLocale>

namespace korvala::kvrtool {

ExitCode importCommand(const Request& request) {
    if (request.list != QLatin1String("pigeons")) {
        printError(QStringLiteral("z pliku CSV wczytuje się tylko spis gołębi: --list pigeons."));
        return Usage;
    }
    const QString& csvPath = request.files[0];
    const auto csvFile = readRegularFile(QFile::encodeName(csvPath).toStdString(), 16 * 1024 * 1024);
    if (!csvFile.ok())
        return printError("nie można odczytać pliku „" + csvPath.toStdString() + "”: " + csvFile.error() +
                          "."),
               Failure;
    DatabaseImage image = zeroImage();
    if (const auto loaded = loadDatabaseFile(request.files[1], image); !loaded.ok())
        return printError(loaded.error()), Failure;
    const auto imported =
        pigeonsFromCsv(image.pigeons, std::string_view(reinterpret_cast<const char*>(csvFile.value().data()),
                                                       csvFile.value().size()));
    if (!imported.ok()) return printError(imported.error()), Failure;
    image.pigeons = imported.value();
    // As entering a pigeon on the page does, the import stamps the date of the change.
    const QDate today = QDate::currentDate();
    image.lastModificationDate =
        makeLastModificationDate(QLocale::system().toString(today, QLocale::ShortFormat).toStdString(),
                                 today.toString(QStringLiteral("dd-MM-yyyy")).toStdString());
    if (const auto saved = saveDatabaseFile(request.files[2], image); !saved.ok())
        return printError(saved.error()), Failure;
    return Success;
}

} // namespace korvala::kvrtool
