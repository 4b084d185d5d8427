#include "session/databasesession.h"

#include "pigeons/pigeonlist.h"
#include "platform/files.h"
#include "platform/userpaths.h"
#include "session/databasefile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace korvala {

QString systemToday() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

DatabaseSession::DatabaseSession() : DatabaseSession(Options{}) {}

DatabaseSession::DatabaseSession(Options options)
    : options_(std::move(options)), image_(zeroImage()), saved_(image_) {}

QString DatabaseSession::name() const {
    return path_.isEmpty() ? QCoreApplication::translate("DatabaseSession", "Nowa")
                           : QFileInfo(path_).fileName();
}

void DatabaseSession::settle(const QString& path) {
    saved_ = image_;
    path_ = path;
    stamp_ = path.isEmpty() ? FileStamp{} : stampOf(path);
    if (path.isEmpty()) fileSize_ = 0;
    wasModified_ = false;
    emit stateChanged();
}

bool DatabaseSession::modifiedIn(Area area) const {
    const AreaRegion region = regionOf(area);
    const auto now = image_.bytes().subspan(region.offset, region.size);
    return !std::ranges::equal(now, saved_.bytes().subspan(region.offset, region.size));
}

void DatabaseSession::edited() {
    if (modified() == wasModified_) return;
    wasModified_ = !wasModified_;
    emit stateChanged();
}

void DatabaseSession::reset() {
    resetToNewDatabase(image_);
    settle(QString());
    emit replaced();
}

Outcome<> DatabaseSession::open(const QString& path) {
    const auto loaded = loadDatabaseFile(path, image_);
    if (!loaded.ok()) return Outcome<>::failure(loaded, loaded.error());
    fileSize_ = loaded.value();
    settle(path);
    emit replaced();
    return {};
}

Outcome<> DatabaseSession::saveAs(const QString& path) {
    if (auto saved = saveDatabaseFile(path, image_); !saved.ok()) return saved;
    fileSize_ = DatabaseImage::kSize;
    settle(path);
    return {};
}

std::optional<std::string> DatabaseSession::longerFileNote() const {
    if (path_.isEmpty() || fileSize_ <= DatabaseImage::kSize) return std::nullopt;
    return korvala::longerFileNote(path_, fileSize_);
}

bool DatabaseSession::changedOnDisk() const {
    // A file deleted meanwhile loses nothing when the save makes it again.
    if (path_.isEmpty() || !stamp_.exists) return false;
    const FileStamp now = stampOf(path_);
    return now.exists && now != stamp_;
}

Outcome<ImportPlan> DatabaseSession::planPigeonImport(std::string_view fileBytes,
                                                      const ImportOptions& options) const {
    return planListImport(image_.pigeons, fileBytes, options);
}

Outcome<std::string> DatabaseSession::importPigeons(const ImportPlan& plan, bool skipUnfit) {
    if (const auto refusal = planRefusal(plan, skipUnfit))
        return Outcome<std::string>::failure(FailureKind::BadData,
                                             *refusal + translate("PigeonCsv", " Nic nie zmieniono."));
    image_.pigeons = applyImportPlan(image_.pigeons, plan);
    stampEntryDate();
    edited();
    emit replaced();
    return importPlanSummary(plan);
}

void DatabaseSession::setSyncOptions(SyncOptions options) {
    image_.syncOptions = options;
    edited();
}

void DatabaseSession::stampEntryDate() {
    image_.lastModificationDate = makeLastModificationDate(
        today().toStdString(), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")).toStdString());
}

Outcome<> DatabaseSession::exportList(ListKind kind, ListFormat format, const QString& path) const {
    return listFormat(format).write(image_, kind, path);
}

QString DatabaseSession::readCopiesFolder() const {
    return options_.readCopiesFolder.isEmpty() ? korvala::readCopiesFolder() : options_.readCopiesFolder;
}

Outcome<QString> DatabaseSession::keepReadCopy() const {
    return korvala::keepReadCopy(image_, readCopiesFolder(), QDateTime::currentDateTime());
}

namespace {

constexpr std::size_t kLargestOrigin = 64 * 1024;

// The copy and the name of the file it belongs to, in the folder above the kept reads.
QString recoveryPath(const QString& readCopies, const char* suffix) {
    return QDir::cleanPath(readCopies + QStringLiteral("/../niezapisane.") + QLatin1String(suffix));
}

} // namespace

Outcome<> DatabaseSession::keepRecoveryCopy() const {
    const QString copy = recoveryPath(readCopiesFolder(), "kvr");
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (auto origin = saveFile(recoveryPath(readCopiesFolder(), "txt"), path_.toStdString()); !origin.ok())
        return origin;
    return saveDatabaseFile(copy, image_);
}

std::optional<QString> DatabaseSession::recoveryCopyOrigin() const {
    if (!QFileInfo::exists(recoveryPath(readCopiesFolder(), "kvr"))) return std::nullopt;
    const auto origin = readFile(recoveryPath(readCopiesFolder(), "txt"), kLargestOrigin);
    if (!origin.ok()) return QString();
    const QString path = QString::fromUtf8(textOf(origin.value()));
    // A name that is no file's name (damaged, or edited by hand) leaves the copy a new database.
    const bool named = std::ranges::none_of(path, [](QChar c) { return c.unicode() < 0x20; });
    return named ? path : QString();
}

Outcome<> DatabaseSession::recover() {
    const QString origin = recoveryCopyOrigin().value_or(QString());
    DatabaseImage copy = zeroImage();
    if (auto loaded = loadDatabaseFile(recoveryPath(readCopiesFolder(), "kvr"), copy); !loaded.ok())
        return Outcome<>::failure(loaded, loaded.error());
    if (origin.isEmpty() || !open(origin).ok()) reset();
    image_ = copy;
    edited();
    emit replaced();
    dropRecoveryCopy();
    return {};
}

void DatabaseSession::dropRecoveryCopy() const {
    QFile::remove(recoveryPath(readCopiesFolder(), "kvr"));
    QFile::remove(recoveryPath(readCopiesFolder(), "txt"));
}

Outcome<QString> DatabaseSession::keepCopyBeforeWrite(const DatabaseImage& clock) const {
    return korvala::keepReadCopy(clock, readCopiesFolder(), QDateTime::currentDateTime(), kKeptCopies,
                                 KeptCopy::BeforeWrite);
}

} // namespace korvala
