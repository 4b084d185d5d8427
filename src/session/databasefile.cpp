#include "session/databasefile.h"

#include "core/fileio.h"
#include "core/translation.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileInfoList>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace korvala {

Outcome<std::uint64_t> loadDatabaseFile(const QString& path, DatabaseImage& image) {
    using Result = Outcome<std::uint64_t>;
    const auto file = readRegularFile(fileSystemPath(path), DatabaseImage::kSize);
    // Only a file too short for a database is bad data here; a name the system refuses is not.
    if (!file.ok())
        return Result::failure(file.kind() == FailureKind::BadData ? FailureKind::Failed : file.kind(),
                               withArgs(translate("DatabaseFile", "Nie można otworzyć pliku %1: %2."),
                                        {quotedPath(path), file.error()}));
    if (file.value().size() < DatabaseImage::kSize)
        return Result::failure(
            FailureKind::BadData,
            withArgs(translate("DatabaseFile",
                               "Plik %1 nie jest bazą danych zegara Korvala: ma %2 bajtów, a baza ma %3. "),
                     {quotedPath(path), std::to_string(file.value().size()),
                      std::to_string(DatabaseImage::kSize)}));
    std::ranges::copy(file.value(), image.bytes().begin());
    return static_cast<std::uint64_t>(std::max<qint64>(QFileInfo(path).size(), DatabaseImage::kSize));
}

std::string longerFileNote(const QString& path, std::uint64_t size) {
    return withArgs(
        translate("DatabaseFile",
                  "Plik %1 ma %2 bajtów, a baza danych zegara ma %3: otwarto jego pierwsze %3 bajtów, reszty "
                  "program nie zna."),
        {quotedPath(path), std::to_string(size), std::to_string(DatabaseImage::kSize)});
}

FileStamp stampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    FileStamp stamp{true, info.size(), info.lastModified(), 0};
    // What the file holds too: a change within the clock's resolution of the file system
    // still shows. FNV-1a over the bytes.
    constexpr std::size_t kLargestHashed = 64 * 1024 * 1024;
    if (const auto bytes = readRegularFile(fileSystemPath(path), kLargestHashed); bytes.ok()) {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const std::uint8_t b : bytes.value())
            hash = (hash ^ b) * 1099511628211ULL;
        stamp.contentHash = hash;
    }
    return stamp;
}

QString withDatabaseSuffix(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + QLatin1String(kDatabaseFile.suffix)
                                              : path;
}

Outcome<QString> keepReadCopy(const DatabaseImage& image, const QString& folder, const QDateTime& when,
                              int keep, KeptCopy kind) {
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return Outcome<QString>::failure(
            withArgs(translate("DatabaseFile", "Nie można utworzyć folderu kopii odczytów %1."),
                     {quotedPath(folder)}));
    // Two reads within one second keep two copies: the second gets "-2", and so on.
    const QString stem = when.toString(QStringLiteral("yyyy-MM-dd_HHmmss")) +
                         (kind == KeptCopy::BeforeWrite ? QStringLiteral("-przed-zapisem") : QString());
    const QString suffix = QLatin1Char('.') + QLatin1String(kDatabaseFile.suffix);
    QString name = stem + suffix;
    for (int n = 2; QFileInfo::exists(dir.filePath(name)) || QFileInfo(dir.filePath(name)).isSymLink(); ++n)
        name = stem + QStringLiteral("-%1").arg(n) + suffix;
    const QString path = dir.filePath(name);
    if (const auto saved = saveDatabaseFile(path, image); !saved.ok())
        return Outcome<QString>::failure(saved, saved.error());
    // The oldest go first, by when they were written, not by their names: with the PC's
    // clock set back, the copy just made has the "oldest" name, and it always stays.
    static const QRegularExpression kCopyName(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{6}(-przed-zapisem)?(-\\d+)?") +
        QRegularExpression::escape(suffix) + QLatin1Char('$'));
    QFileInfoList copies;
    for (const QFileInfo& info : dir.entryInfoList({QLatin1Char('*') + suffix}, QDir::Files))
        if (kCopyName.match(info.fileName()).hasMatch() && info.fileName() != name) copies << info;
    std::ranges::sort(copies, [](const QFileInfo& a, const QFileInfo& b) {
        return std::pair(a.lastModified(), a.fileName()) < std::pair(b.lastModified(), b.fileName());
    });
    const qsizetype excess = copies.size() - std::max(keep - 1, 0);
    for (qsizetype k = 0; k < excess; ++k)
        dir.remove(copies[k].fileName());
    return path;
}

Outcome<> saveDatabaseFile(const QString& path, const DatabaseImage& image) {
    if (const auto saved = writeFileSafely(fileSystemPath(path), image.bytes()); !saved.ok())
        return Outcome<>::failure(
            saved,
            withArgs(translate("DatabaseFile", "Nie można zapisać pliku %1: %2. Plik na dysku nie został "
                                               "zmieniony."),
                     {quotedPath(path), saved.error()}));
    return {};
}

} // namespace korvala
