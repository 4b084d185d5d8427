#include "database/databasefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace korvala {

namespace {

QString shown(const QString& path) {
    return QStringLiteral("„%1”").arg(path);
}

} // namespace

std::optional<QString> loadDatabaseFile(const QString& path, DatabaseImage& image) {
    if (QFileInfo(path).isDir())
        return QStringLiteral("Nie można otworzyć pliku %1: to jest folder.").arg(shown(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Nie można otworzyć pliku %1: %2.").arg(shown(path), file.errorString());
    const QByteArray bytes = file.read(static_cast<qint64>(DatabaseImage::kSize));
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("Nie można odczytać pliku %1: %2.").arg(shown(path), file.errorString());
    if (bytes.size() < static_cast<qsizetype>(DatabaseImage::kSize))
        return QStringLiteral("Plik %1 nie jest bazą danych zegara Korvala: ma %2 bajtów, a baza ma %3. "
                              "Dane w programie nie zostały zmienione.")
            .arg(shown(path))
            .arg(bytes.size())
            .arg(DatabaseImage::kSize);
    std::copy(bytes.begin(), bytes.end(), image.bytes().begin());
    return std::nullopt;
}

std::optional<QString> saveDatabaseFile(const QString& path, const DatabaseImage& image) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Nie można zapisać pliku %1: %2.").arg(shown(path), file.errorString());
    const auto bytes = image.bytes();
    const qint64 written =
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (written != static_cast<qint64>(bytes.size()) || !file.commit())
        return QStringLiteral("Nie można zapisać pliku %1: %2.").arg(shown(path), file.errorString());
    return std::nullopt;
}

} // namespace korvala
