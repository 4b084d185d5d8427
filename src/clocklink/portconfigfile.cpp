#include "clocklink/portconfigfile.h"

#include "database/fileio.h"
#include "platform/files.h"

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
    const auto failure = [&](FailureKind kind, const std::string& reason) {
        return Outcome<PortSettings>::failure(kind, "Nie można wziąć ustawień portu z pliku " +
                                                        quotedPath(path) + ": " + reason +
                                                        ". Program używa portu COM1 z ustawieniami zegara.");
    };
    const auto file = readFile(path, kLargestConfig);
    if (!file.ok())
        return Outcome<PortSettings>::failure(
            file, file.error() + " Program używa portu COM1 z ustawieniami zegara i nie zmieni tego pliku.");
    const std::string_view text = textOf(file.value());
    if (const auto problem = portConfigProblem(text)) return failure(FailureKind::BadData, *problem);
    applyPortConfig(settings, text);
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
        // Nor is one that cannot be read whole, or that is no text at all.
        const auto file = readRegularFile(fileSystemPath(path), kLargestConfig + 1);
        if (!file.ok()) return failure(file.error());
        if (file.value().size() > kLargestConfig)
            return failure("plik jest za duży (ponad 16 MiB), więc program go nie zmienia");
        existing.assign(textOf(file.value()));
        if (!isPortConfigText(existing))
            return failure("to nie jest plik tekstowy ustawień, więc program go nie zmienia");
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
