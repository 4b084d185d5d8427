#include "database/databasefile.h"

#include "database/fileio.h"

#include <QFile>
#include <QFileInfo>

namespace korvala {

namespace {

QString shown(const QString& path) {
    return QStringLiteral("„%1”").arg(path);
}

} // namespace

std::optional<QString> loadDatabaseFile(const QString& path, DatabaseImage& image) {
    const FileContents file = readRegularFile(QFile::encodeName(path).toStdString(), DatabaseImage::kSize);
    if (file.error)
        return QStringLiteral("Nie można otworzyć pliku %1: %2.")
            .arg(shown(path), QString::fromStdString(*file.error));
    if (file.bytes.size() < DatabaseImage::kSize)
        return QStringLiteral("Plik %1 nie jest bazą danych zegara Korvala: ma %2 bajtów, a baza ma %3. "
                              "Dane w programie nie zostały zmienione.")
            .arg(shown(path))
            .arg(file.bytes.size())
            .arg(DatabaseImage::kSize);
    std::ranges::copy(file.bytes, image.bytes().begin());
    return std::nullopt;
}

QString withDatabaseSuffix(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".kvr") : path;
}

std::optional<QString> saveDatabaseFile(const QString& path, const DatabaseImage& image) {
    if (const auto error = writeFileSafely(QFile::encodeName(path).toStdString(), image.bytes()))
        return QStringLiteral("Nie można zapisać pliku %1: %2. Plik na dysku nie został zmieniony.")
            .arg(shown(path), QString::fromStdString(*error));
    return std::nullopt;
}

} // namespace korvala
