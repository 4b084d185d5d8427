#include "session/listformats.h"

#include "flights/flightcsv.h"
#include "pigeons/pigeoncsv.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <algorithm>

namespace korvala {

namespace {

Outcome<> writeCsv(const DatabaseImage& image, ListKind kind, const QString& path) {
    return saveFile(path,
                    kind == ListKind::Pigeons ? pigeonsToCsv(image.pigeons) : flightsToCsv(image.flights));
}

Outcome<> writePdf(const DatabaseImage& image, ListKind kind, const QString& path) {
    return writeListPdf(image, kind, QDate::currentDate(), path);
}

constexpr ListFormatEntry kFormats[] = {
    {ListFormat::Csv, "csv", QT_TRANSLATE_NOOP("ListFormats", "Arkusz CSV (*.csv)"), "csv", false, writeCsv,
     planPigeonImport},
    {ListFormat::Pdf, "pdf", QT_TRANSLATE_NOOP("ListFormats", "Dokument PDF (*.pdf)"), "pdf", true, writePdf,
     nullptr},
};

} // namespace

std::span<const ListFormatEntry> listFormats() {
    return kFormats;
}

const ListFormatEntry& listFormat(ListFormat format) {
    return *std::ranges::find(kFormats, format, &ListFormatEntry::format);
}

const ListFormatEntry& defaultListFormat() {
    return kFormats[0];
}

const ListFormatEntry* listFormatNamed(const QString& name) {
    for (const ListFormatEntry& entry : kFormats)
        if (name == QLatin1String(entry.name)) return &entry;
    return nullptr;
}

QString listFormatNames(const QString& separator) {
    QStringList names;
    for (const ListFormatEntry& entry : kFormats)
        names << QString::fromLatin1(entry.name);
    return names.join(separator);
}

QString listFormatFilter(ListFormat format) {
    return QCoreApplication::translate("ListFormats", listFormat(format).filter);
}

QString importFilter() {
    QStringList filters;
    for (const ListFormatEntry& entry : kFormats)
        if (entry.planPigeons) filters << QCoreApplication::translate("ListFormats", entry.filter);
    return filters.join(QStringLiteral(";;"));
}

Outcome<ImportPlan> planListImport(const PigeonTable& pigeons, std::string_view fileBytes,
                                   const ImportOptions& options) {
    return std::ranges::find_if(kFormats, &ListFormatEntry::planPigeons)
        ->planPigeons(pigeons, fileBytes, options);
}

} // namespace korvala
