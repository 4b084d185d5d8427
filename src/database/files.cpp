#include "database/files.h"

#include "database/fileio.h"

#include <QFile>

namespace korvala {

Outcome<std::vector<std::uint8_t>> readFile(const QString& path, std::size_t limit) {
    auto file = readRegularFile(QFile::encodeName(path).toStdString(), limit);
    if (!file.ok())
        return Outcome<std::vector<std::uint8_t>>::failure("Nie można odczytać pliku „" + path.toStdString() +
                                                           "”: " + file.error() + ".");
    return file;
}

std::string_view textOf(const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Outcome<> saveFile(const QString& path, std::string_view bytes) {
    const auto saved =
        writeFileSafely(QFile::encodeName(path).toStdString(),
                        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!saved.ok())
        return Outcome<>::failure("Nie można zapisać pliku „" + path.toStdString() + "”: " + saved.error() +
                                  ".");
    return {};
}

} // namespace korvala
