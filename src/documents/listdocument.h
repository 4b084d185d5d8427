// The pigeon list and the flight list on paper: A4, a title with the breeder's name and
// number and the date, a table of the entered slots, page numbers.
#pragma once

#include "core/outcome.h"
#include "database/areas.h"
#include "database/image.h"

#include <QLocale>
#include <QString>

class QDate;
class QPagedPaintDevice;

namespace korvala {

enum class ListKind { Pigeons, Flights };
// The area a list shows; its title is the area's heading.
inline Area listArea(ListKind kind) {
    return kind == ListKind::Pigeons ? Area::Pigeons : Area::Flights;
}

// A date as a page prints it: in the short form of the system's region (17/12/2026 in
// Britain, 12/17/2026 in the USA, the language's where the system names no region), and
// always with the whole year, which a reader of a page cannot take for another.
QString paperDate(const QDate& date, const QLocale& region = QLocale::system());

// Lays the list out on the device's pages (a printer or a PDF file), dated `today`.
void paintList(const DatabaseImage& image, ListKind kind, const QDate& today, QPagedPaintDevice& device);

// The list as a PDF file, written safely like every other file.
Outcome<> writeListPdf(const DatabaseImage& image, ListKind kind, const QDate& today, const QString& path);

} // namespace korvala
