#include "database/databasefile.h"
#include "kvrtool/commands.h"
#include "kvrtool/report.h"

#include <QDate>
#include <QLocale>
#include <cstdio>

namespace korvala::kvrtool {

ExitCode showCommand(const Request& request) {
    DatabaseImage image = zeroImage();
    if (const auto loaded = loadDatabaseFile(request.path, image); !loaded.ok())
        return failWith(loaded.error());
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QByteArray out =
        request.json ? databaseReportJsonText(image, today) : databaseReportText(image, today).toUtf8();
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return Success;
}

} // namespace korvala::kvrtool
