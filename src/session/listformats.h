// The formats a list leaves the program in, and comes back in: one table that the window's
// file dialogs, kvrtool's export and import and the session read. A format is added here.
#pragma once

#include "core/outcome.h"
#include "database/image.h"
#include "documents/listdocument.h"
#include "pigeons/pigeonimport.h"

#include <QString>
#include <span>
#include <string>
#include <string_view>

namespace korvala {

enum class ListFormat { Csv, Pdf };

struct ListFormatEntry {
    ListFormat format;
    const char* name;   // as kvrtool's --format names it
    const char* filter; // the file dialogs' filter (translated in the context "ListFormats")
    const char* suffix; // added to a file name that has none
    bool needsFonts;    // written with the fonts of a graphical session (kvrtool starts one)
    // The list of `image` as the file's bytes are written to `path`.
    Outcome<> (*write)(const DatabaseImage& image, ListKind kind, const QString& path);
    // What bringing the file's pigeons into a pigeon list would do; null for a format that is
    // only written.
    Outcome<ImportPlan> (*planPigeons)(const PigeonTable& pigeons, std::string_view fileBytes,
                                       const ImportOptions& options);
};

// Every format, the default first.
std::span<const ListFormatEntry> listFormats();
const ListFormatEntry& listFormat(ListFormat format);
// The format a list is written in when none is named: the window's export writes it.
const ListFormatEntry& defaultListFormat();
// The format of that name, or null.
const ListFormatEntry* listFormatNamed(const QString& name);
// The formats' names ("csv, pdf"; "csv|pdf" with "|"), and the file dialogs' filter of `format`.
QString listFormatNames(const QString& separator = QStringLiteral(", "));
QString listFormatFilter(ListFormat format);

// The file dialog's filter for a list to import: the filters of every format that imports.
QString importFilter();
// What bringing a list's pigeons into `pigeons` would do, read by the first format of the
// table that imports.
Outcome<ImportPlan> planListImport(const PigeonTable& pigeons, std::string_view fileBytes,
                                   const ImportOptions& options);

} // namespace korvala
