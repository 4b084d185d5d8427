#include "clocklink/portconfigfile.h"

#include "database/fileio.h"
#include "database/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvala {

namespace {

constexpr std::size_t kLargestConfig = 16 * 1024 * 1024;

} // namespace

Outcome<PortSettings> loadPortConfigFile(const QString& path) {
    PortSettings settings;
    if (fileMissing(fileSystemPath(path))) return settings;
    const auto file = readRegularFile(fileSystemPath(path), kLargestConfig);
    if (!file.ok())
        return Outcome<PortSettings>::failure("Nie można odczytać pliku " + quotedPath(path) +
                                              ": " + file.error() +
                                              ". Program używa portu COM1 z ustawieniami zegara.");
    applyPortConfig(settings, std::string(file.value().begin(), file.value().end()));
    return settings;
}

Outcome<> storePortConfigFile(const QString& path, const PortSettings& settings) {
    const auto failure = [&](const std::string& reason) {
        return Outcome<>::failure("Nie można zapisać ustawień portu do pliku " + quotedPath(path) + ": " +
                                  reason + ". Wybrany port pozostaje w użyciu do końca pracy programu.");
    };
    std::string existing;
    if (!fileMissing(fileSystemPath(path))) {
        // A file that is there but cannot be read is not overwritten: its other sections would be lost.
        const auto file = readRegularFile(fileSystemPath(path), kLargestConfig);
        if (!file.ok()) return failure(file.error());
        existing.assign(file.value().begin(), file.value().end());
    }
    const std::string text = storePortConfig(existing, settings);
    // The user's configuration folder is made when the settings are first stored.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return failure("nie można utworzyć folderu");
    const auto saved = writeFileSafely(
        fileSystemPath(path), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!saved.ok()) return failure(saved.error());
    return {};
}

} // namespace korvala
