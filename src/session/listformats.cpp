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

} // namespace korvala
