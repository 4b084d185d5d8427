#include "clocklink/portconfigfile.h"

#include "database/fileio.h"

#include <QFile>

namespace korvala {

namespace {

constexpr std::size_t kLargestConfig = 16 * 1024 * 1024;

FileContents readConfig(const QString& path) {
    return readRegularFile(QFile::encodeName(path).toStdString(), kLargestConfig);
}

std::string textOf(const FileContents& file) {
    return std::string(file.bytes.begin(), file.bytes.end());
}

} // namespace

LoadedPortConfig loadPortConfigFile(const QString& path) {
    LoadedPortConfig loaded;
    const FileContents file = readConfig(path);
    if (file.missing) return loaded;
    if (file.error) {
        loaded.error = QStringLiteral("Nie można odczytać pliku „%1”: %2. Program używa portu COM1 z "
                                      "ustawieniami zegara.")
                           .arg(path, QString::fromStdString(*file.error));
        return loaded;
    }
    applyPortConfig(loaded.settings, textOf(file));
    return loaded;
}

std::optional<QString> storePortConfigFile(const QString& path, const PortSettings& settings) {
    const auto failure = [&](const std::string& reason) {
        return QStringLiteral("Nie można zapisać ustawień portu do pliku „%1”: %2. Wybrany port pozostaje w "
                              "użyciu do końca pracy programu.")
            .arg(path, QString::fromStdString(reason));
    };
    const FileContents file = readConfig(path);
    // A file that is there but cannot be read is not overwritten: its other sections would be lost.
    if (file.error && !file.missing) return failure(*file.error);
    const std::string text = storePortConfig(textOf(file), settings);
    if (const auto error =
            writeFileSafely(QFile::encodeName(path).toStdString(),
                            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())))
        return failure(*error);
    return std::nullopt;
}

} // namespace korvala
