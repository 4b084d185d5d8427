#include "database/databasefile.h"

#include "database/fileio.h"

#include <QFile>
#include <QFileInfo>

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

Outcome<> saveDatabaseFile(const QString& path, const DatabaseImage& image) {
    if (const auto saved = writeFileSafely(nativePath(path), image.bytes()); !saved.ok())
        return Outcome<>::failure("Nie można zapisać pliku " + shown(path) + ": " + saved.error() +
                                  ". Plik na dysku nie został zmieniony.");
    return {};
}

} // namespace korvala
