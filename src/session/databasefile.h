// Database files (*.kvr): a raw copy of the image, nothing more.
#pragma once

#include "core/outcome.h"
#include "database/image.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace korvala {

// Reads the file into the image and gives the file's size. A file that cannot be read, or
// is shorter than an image, leaves the image as it was; the message names the path and
// the reason; a file too short is BadData, and the front end adds that nothing changed. Of a longer file
// (some older programs left such files) only the first 10,276 bytes count, and the caller says so
// (`longerFileNote`).
Outcome<std::uint64_t> loadDatabaseFile(const QString& path, DatabaseImage& image);

// "Plik „x” ma 17839 bajtów, a baza danych 10276: …" for a file longer than an image.
std::string longerFileNote(const QString& path, std::uint64_t size);

// What a file on the disk is now: whether it is there, its size, when it was last written
// and what it holds. Two stamps differ when anything wrote the file in between.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    std::uint64_t contentHash = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp stampOf(const QString& path);

// The database file's type, the one place that spells it: the suffix every database file
// bears, and the file dialogs' filters for it, translated in the context "FileCommands" of
// the window's file commands that show them. The open dialog's caption has no blank before
// the parenthesis, as the original program wrote it; the save dialog's has one.
struct DatabaseFileType {
    const char* suffix;
    const char* openFilter;
    const char* saveFilter;
};
inline constexpr DatabaseFileType kDatabaseFile{"kvr",
                                                QT_TRANSLATE_NOOP("FileCommands", "Pliki Korvala(*.kvr)"),
                                                QT_TRANSLATE_NOOP("FileCommands", "Pliki Korvala (*.kvr)")};

// The path with the database suffix added when the name has none, as the file dialogs do.
QString withDatabaseSuffix(const QString& path);

// Writes the image as the whole file, through a temporary file in the same folder that
// replaces the target only once it is complete.
Outcome<> saveDatabaseFile(const QString& path, const DatabaseImage& image);

// What a kept copy holds: a read from the clock, or what the clock held before a write
// (its name ends in "-przed-zapisem").
enum class KeptCopy { Read, BeforeWrite };
inline constexpr int kKeptCopies = 100;

// Saves the image as "RRRR-MM-DD_GGMMSS.kvr" in the folder (made when missing; a second
// copy within the same second gets "-2", and so on) and keeps only the newest `keep`
// copies of either kind there, by when they were written; the copy just made always
// stays. Gives the copy's path.
Outcome<QString> keepReadCopy(const DatabaseImage& image, const QString& folder, const QDateTime& when,
                              int keep = kKeptCopies, KeptCopy kind = KeptCopy::Read);

} // namespace korvala
