// The import of a loft program's list: planning a Pigeon Planner export of 100,000 rows
// (the time and the process's peak memory), and opening the preview of a 500-row file in
// the program's window (offscreen), with the program's translations installed.
#include "desktop/dialogs/importpreviewdialog.h"
#include "pigeons/pigeonimport.h"
#include "platform/translations.h"
#include "support/database.h"
#include "timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace korvala {
namespace {

std::string plannerExport(int rows) {
    std::string file =
        "\"band\",\"country\",\"letters\",\"number\",\"year\",\"sex\",\"visible\",\"status\",\"colour\","
        "\"name\",\"strain\",\"loft\",\"image\",\"sire\",\"dam\",\"extra1\",\"extra2\",\"extra3\","
        "\"extra4\",\"extra5\",\"extra6\"\r\r\n";
    const char* colours[] = {"Blauw", "Rood", "Niebieska", "Blauw gekrast"};
    const char* statuses[] = {"1", "1", "6", "0", "2"};
    for (int r = 0; r < rows; ++r) {
        const std::string number = std::to_string(1000000 + r);
        file +=
            "\"NL24-" + number + "\",\"NL\",\"\",\"" + number + "\",\"2024\",\"" + std::to_string(r % 4) +
            "\",\"1\",\"" + statuses[r % 5] + "\",\"" + colours[r % 4] +
            "\",\"Duifje\",\"Janssen\",\"\",\"\",\"NL23-1\",\"NL23-2\",\"\",\"\",\"\",\"\",\"\",\"\"\r\r\n";
    }
    return file;
}

long peakMegabytes() {
#ifndef _WIN32
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
#else
    return -1;
#endif
}

} // namespace
} // namespace korvala

int main(int argc, char** argv) {
    using namespace korvala;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installLanguage(app, QStringLiteral("en"));
    const DatabaseImage image = testing::newDatabase();
    ImportOptions options;
    options.colours = {{"Blauw", 1}, {"Rood", 6}, {"Blauw gekrast", 13}};

    const std::string big = plannerExport(100000);
    const long before = peakMegabytes();
    const double planMs = medianMs(5, [&](int) {
        const auto plan = planPigeonImport(image.pigeons, big, options);
        if (!plan.ok() || plan.value().wanted != 60000) std::fprintf(stderr, "unexpected plan\n");
    });
    std::printf("%12.1f  ms   plan of a 100,000-row Pigeon Planner export (%.1f MB), median of 5\n", planMs,
                static_cast<double>(big.size()) / 1e6);
    std::printf("%12ld  MB   the process's peak memory (%ld MB before planning, the file itself included)\n",
                peakMegabytes(), before);

    // A file of about the size the limit allows (16 MiB), one 10 MB colour cell in it: the
    // cell is refused with its row and column before anything reads it.
    std::string cell = plannerExport(50000);
    cell.replace(cell.find("\"Blauw\"") + 1, 5, std::string(10 * 1024 * 1024, 'x'));
    const double cellMs = medianMs(5, [&](int) {
        const auto plan = planPigeonImport(image.pigeons, cell, options);
        if (!plan.ok() || plan.value().unfit.size() != 1) std::fprintf(stderr, "unexpected plan\n");
    });
    std::printf(
        "%12.1f  ms   plan of a %.1f MB Pigeon Planner export with one 10 MB colour cell, median of 5\n",
        cellMs, static_cast<double>(cell.size()) / 1e6);

    const std::string small = plannerExport(500);
    const double previewMs = medianMs(20, [&](int) {
        const auto plan = planPigeonImport(image.pigeons, small, options);
        ImportPreviewDialog preview(
            nullptr, [&](const ImportOptions& o) { return planPigeonImport(image.pigeons, small, o); },
            plan.value(), options);
        preview.show();
        QCoreApplication::processEvents();
    });
    std::printf("%12.1f  ms   the preview of a 500-row file planned, built and shown, median of 20\n",
                previewMs);
    return 0;
}
