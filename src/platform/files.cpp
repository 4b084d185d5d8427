#include "platform/files.h"

#include "core/fileio.h"
#include "core/text.h"
#include "core/translation.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>

namespace korvala {

std::string quotedPath(const QString& path) {
    //: A file's name in the language's own quotation marks.
    const std::string quoted =
        withArgs(translate("Files", "„%1”"), {QDir::toNativeSeparators(path).toStdString()});
    // Escaped whole, quotes and all, when it must be: the note then follows the quotes.
    return inertText(quoted);
}

bool sameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    if (QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath()))
        return true;
    std::error_code error;
    const auto native = [](const QString& path) {
        const QByteArray utf8 = path.toUtf8();
        return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()),
                                                   static_cast<std::size_t>(utf8.size())));
    };
    return std::filesystem::equivalent(native(a), native(b), error) && !error;
}

Outcome<std::vector<std::uint8_t>> readFile(const QString& path, std::size_t limit) {
    using Result = Outcome<std::vector<std::uint8_t>>;
    // One byte past the limit tells a file that is too large from one that just fits.
    auto file = readRegularFile(fileSystemPath(path), limit + 1);
    if (!file.ok())
        return Result::failure(file, withArgs(translate("Files", "Nie można odczytać pliku %1: %2."),
                                              {quotedPath(path), file.error()}));
    if (file.value().size() > limit)
        return Result::failure(
            FailureKind::BadData,
            withArgs(translate("Files", "Plik %1 jest za duży: największy, jaki program czyta, ma %2 MiB."),
                     {quotedPath(path), std::to_string(limit / (1024 * 1024))}));
    return file;
}

std::string_view textOf(const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Outcome<> saveFile(const QString& path, std::string_view bytes) {
    const auto saved = writeFileSafely(
        fileSystemPath(path), std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!saved.ok())
        return Outcome<>::failure(saved, withArgs(translate("Files", "Nie można zapisać pliku %1: %2."),
                                                  {quotedPath(path), saved.error()}));
    return {};
}

} // namespace korvala
