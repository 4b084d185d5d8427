#include "clocklink/portconfigfile.h"

#include "core/fileio.h"
#include "core/translation.h"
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
        return Outcome<PortSettings>::failure(
            kind, withArgs(translate("PortFile",
                                     "Nie można wziąć ustawień portu z pliku %1: %2. Program używa portu "
                                     "COM1 z ustawieniami zegara."),
                           {quotedPath(path), reason}));
    };
    const auto file = readFile(path, kLargestConfig);
    if (!file.ok())
        return Outcome<PortSettings>::failure(
            file, file.error() +
                      translate("PortFile",
                                " Program używa portu COM1 z ustawieniami zegara i nie zmieni tego pliku."));
    const std::string_view text = textOf(file.value());
    if (const auto problem = portConfigProblem(text)) return failure(FailureKind::BadData, *problem);
    applyPortConfig(settings, text);
    return settings;
}

Outcome<> storePortConfigFile(const QString& path, const PortSettings& settings) {
    const auto failure = [&](const std::string& reason) {
        return Outcome<>::failure(
            withArgs(translate("PortFile", "Nie można zapisać ustawień portu do pliku %1: %2. "
                                           "Wybrany port pozostaje w użyciu do końca pracy "
                                           "programu."),
                     {quotedPath(path), reason}));
    };
    std::string existing;
    if (!fileMissing(fileSystemPath(path))) {
        // A file that is there but cannot be read is not overwritten: its other sections would be lost.
        // Nor is one that cannot be read whole, or that is no text at all.
        const auto file = readRegularFile(fileSystemPath(path), kLargestConfig + 1);
        if (!file.ok()) return failure(file.error());
        if (file.value().size() > kLargestConfig)
            return failure(
                translate("PortFile", "plik jest za duży (ponad 16 MiB), więc program go nie zmienia"));
        existing.assign(textOf(file.value()));
        if (!isPortConfigText(existing))
            return failure(
                translate("PortFile", "to nie jest plik tekstowy ustawień, więc program go nie zmienia"));
    }
    const std::string text = storePortConfig(existing, settings);
    // The user's configuration folder is made when the settings are first stored.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failure(translate("PortFile", "nie można utworzyć folderu"));
    const auto saved = writeFileSafely(
        fileSystemPath(path), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!saved.ok()) return failure(saved.error());
    return {};
}

} // namespace korvala
