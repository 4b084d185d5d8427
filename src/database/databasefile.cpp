#include "database/databasefile.h"

#include "database/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace korvala {

namespace {

std::string nativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

std::string shown(const QString& path) {
    return "„" + path.toStdString() + "”";
}

} // namespace

Outcome<> loadDatabaseFile(const QString& path, DatabaseImage& image) {
    const auto file = readRegularFile(nativePath(path), DatabaseImage::kSize);
    if (!file.ok())
        return Outcome<>::failure("Nie można otworzyć pliku " + shown(path) + ": " + file.error() + ".");
    if (file.value().size() < DatabaseImage::kSize)
        return Outcome<>::failure("Plik " + shown(path) + " nie jest bazą danych zegara Korvala: ma " +
                                  std::to_string(file.value().size()) + " bajtów, a baza ma " +
                                  std::to_string(DatabaseImage::kSize) +
                                  ". Dane w programie nie zostały zmienione.");
    std::ranges::copy(file.value(), image.bytes().begin());
    return {};
}

QString withDatabaseSuffix(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".kvr") : path;
}

QString readCopiesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/pckorvala/odczyty");
}

Outcome<QString> keepReadCopy(const DatabaseImage& image, const QString& folder, const QDateTime& when,
                              int keep) {
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return Outcome<QString>::failure("Nie można utworzyć folderu kopii odczytów „" +
                                         folder.toStdString() + "”.");
    const QString path =
        dir.filePath(when.toString(QStringLiteral("yyyy-MM-dd_HHmmss")) + QStringLiteral(".kvr"));
    if (const auto saved = saveDatabaseFile(path, image); !saved.ok())
        return Outcome<QString>::failure(saved.error());
    // The names sort as their dates do: the oldest go first.
    static const QRegularExpression kCopyName(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{6}\\.kvr$"));
    QStringList copies = dir.entryList({QStringLiteral("*.kvr")}, QDir::Files, QDir::Name).filter(kCopyName);
    while (copies.size() > keep)
        dir.remove(copies.takeFirst());
    return path;
}

Outcome<> saveDatabaseFile(const QString& path, const DatabaseImage& image) {
    if (const auto saved = writeFileSafely(nativePath(path), image.bytes()); !saved.ok())
        return Outcome<>::failure("Nie można zapisać pliku " + shown(path) + ": " + saved.error() +
                                  ". Plik na dysku nie został zmieniony.");
    return {};
}

} // namespace korvala
