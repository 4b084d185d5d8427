// The pigeon list and the flight list on paper: A4, a title with the breeder's name and
// number and the date, a table of the entered slots, page numbers.
#pragma once

#include "core/outcome.h"
#include "database/image.h"
#include "protocol/memorymap.h"

#include <QString>

class QPagedPaintDevice;

namespace korvala {

enum class ListKind { Pigeons, Flights };
// The area a list shows; its title is the area's heading.
inline Area listArea(ListKind kind) {
    return kind == ListKind::Pigeons ? Area::Pigeons : Area::Flights;
}

// Lays the list out on the device's pages (a printer or a PDF file).
void paintList(const DatabaseImage& image, ListKind kind, const QString& today, QPagedPaintDevice& device);

// The list as a PDF file, written safely like every other file.
Outcome<> writeListPdf(const DatabaseImage& image, ListKind kind, const QString& today, const QString& path);

} // namespace korvala
