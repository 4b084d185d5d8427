#include "database/databasefile.h"
#include "database/files.h"
#include "documents/listdocument.h"
#include "flights/flightcsv.h"
#include "kvrtool/commands.h"
#include "pigeons/pigeoncsv.h"

#include <QDate>
#include <QFile>
#include <QLocale>

namespace korvala::kvrtool {

ExitCode exportCommand(const Request& request) {
    const bool pigeons = request.list == QLatin1String("pigeons");
    if (!pigeons && request.list != QLatin1String("flights")) {
        printError(QStringLiteral("podaj listę: --list pigeons albo --list flights."));
        return Usage;
    }
    if (request.format != QLatin1String("csv") && request.format != QLatin1String("pdf")) {
        printError(QStringLiteral("nieznany format „%1” (csv, pdf).").arg(request.format));
        return Usage;
    }
    DatabaseImage image = zeroImage();
    if (const auto loaded = loadDatabaseFile(request.files[0], image); !loaded.ok())
        return failWith(loaded.error());
    const QString out = request.files[1];
    if (request.format == QLatin1String("pdf")) {
        const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        const auto written = writeListPdf(image, pigeons ? ListKind::Pigeons : ListKind::Flights, today, out);
        return written.ok() ? Success : failWith(written.error());
    }
    const auto saved = saveFile(out, pigeons ? pigeonsToCsv(image.pigeons) : flightsToCsv(image.flights));
    return saved.ok() ? Success : failWith(saved.error());
}

} // namespace korvala::kvrtool
