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
    // Undoing back to here clears the mark of unsaved changes, and no step reaches across.
    history_.seal();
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

void DatabaseSession::followModified() {
    if (modified() == wasModified_) return;
    wasModified_ = !wasModified_;
    emit stateChanged();
}

void DatabaseSession::beginHistory() {
    history_.clear();
    emit historyChanged();
}

void DatabaseSession::reset() {
    resetToNewDatabase(image_);
    beginHistory();
    settle(QString());
    emit replaced();
}

Outcome<> DatabaseSession::open(const QString& path) {
    const auto loaded = loadDatabaseFile(path, image_);
    if (!loaded.ok()) return Outcome<>::failure(loaded, loaded.error());
    fileSize_ = loaded.value();
    beginHistory();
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

namespace {

using Act = StepName::Act;

StepName stepOf(Act act, Area area, std::size_t slot = 0, std::size_t target = 0) {
    StepName name{};
    name.act = act;
    name.area = area;
    name.slot = slot;
    name.target = target;
    return name;
}

PigeonTable& tableOf(DatabaseImage& image, const PigeonRecord&) {
    return image.pigeons;
}
FlightTable& tableOf(DatabaseImage& image, const FlightRecord&) {
    return image.flights;
}
Area areaOf(const PigeonRecord&) {
    return Area::Pigeons;
}
Area areaOf(const FlightRecord&) {
    return Area::Flights;
}
PigeonRecord emptyRecord(const PigeonRecord&) {
    return PigeonRecord{};
}
FlightRecord emptyRecord(const FlightRecord&) {
    return emptyFlightRecord();
}

// Each change carried out on the image by its page's own rules, named as a step.
class CarryOut {
public:
    CarryOut(DatabaseImage& image, std::function<void()> stampEntryDate)
        : image_(image), stampEntryDate_(std::move(stampEntryDate)) {}

    template <typename Record> Outcome<StepName> operator()(const change::OnSlot<Record>& c) {
        constexpr Act kActs[] = {Act::Erase, Act::MoveUp, Act::MoveDown, Act::Paste, Act::Paste};
        auto& table = tableOf(image_, c.pasted);
        StepName name = stepOf(kActs[static_cast<int>(c.operation)], areaOf(c.pasted), c.slot, c.slot);
        if (c.slot >= table.size() || c.operation == SlotOperation::Copy) return name;
        SlotCommands commands(table, emptyRecord(c.pasted));
        commands.buffer = c.pasted;
        name.target = commands.apply(c.operation, c.slot).value_or(c.slot);
        return name;
    }
    Outcome<StepName> operator()(const change::PigeonEntered& c) {
        if (c.slot >= kPigeonSlots) return entry(Area::Pigeons, c.slot);
        const auto record = enterPigeon(image_.pigeons[c.slot], c.entry);
        if (!record.ok()) return Outcome<StepName>::failure(record, record.error());
        image_.pigeons[c.slot] = record.value();
        stampEntryDate_();
        return entry(Area::Pigeons, c.slot);
    }
    Outcome<StepName> operator()(const change::FlightEntered& c) {
        if (c.slot >= kFlightSlots) return entry(Area::Flights, c.slot);
        const auto record = enterFlight(image_.flights[c.slot], c.edits);
        if (!record.ok()) return Outcome<StepName>::failure(record, record.error());
        image_.flights[c.slot] = record.value();
        return entry(Area::Flights, c.slot);
    }
    Outcome<StepName> operator()(const change::Setting& c) {
        if (auto stored = storeSetting(image_.settings, c.edit); !stored.ok())
            return Outcome<StepName>::failure(stored, stored.error());
        StepName name = stepOf(Act::Setting, Area::Settings);
        name.setting = c.edit;
        return name;
    }
    Outcome<StepName> operator()(const change::Sync& c) {
        image_.syncOptions = c.options;
        return stepOf(Act::Sync, Area::Settings);
    }
    Outcome<StepName> operator()(const change::Import& c) {
        const ImportPlan& plan = *c.plan;
        if (const auto refusal = planRefusal(plan, c.skipUnfit))
            return Outcome<StepName>::failure(FailureKind::BadData,
                                              *refusal + translate("PigeonCsv", " Nic nie zmieniono."));
        image_.pigeons = applyImportPlan(image_.pigeons, plan);
        stampEntryDate_();
        const std::size_t first = plan.pigeons.empty() ? 0 : plan.pigeons.front().slot;
        StepName name = stepOf(Act::Import, Area::Pigeons, first, first);
        name.count = plan.pigeons.size();
        return name;
    }
    Outcome<StepName> operator()(const change::AreaRead& c) {
        StepName name = stepOf(Act::Read, c.area);
        name.read = {c.area};
        const AreaRegion region = regionOf(c.area);
        // Only a whole region is ever taken in.
        if (c.region.size() != region.size) return name;
        std::ranges::copy(c.region, image_.bytes().begin() + static_cast<std::ptrdiff_t>(region.offset));
        return name;
    }

private:
    static StepName entry(Area area, std::size_t slot) { return stepOf(Act::Entry, area, slot, slot); }

    DatabaseImage& image_;
    std::function<void()> stampEntryDate_;
};

} // namespace

Outcome<std::optional<StepName>> DatabaseSession::apply(const DatabaseChange& change) {
    using Applied = Outcome<std::optional<StepName>>;
    const DatabaseImage before = image_;
    const auto named = std::visit(CarryOut(image_, [this] { stampEntryDate(); }), change);
    if (!named.ok()) {
        image_ = before;
        return Applied::failure(named, named.error());
    }
    if (image_ == before) return std::optional<StepName>();
    history_.record(named.value(), before, image_);
    followModified();
    emit historyChanged();
    if (std::holds_alternative<change::Import>(change)) emit replaced();
    return std::optional<StepName>(named.value());
}

std::optional<StepName> DatabaseSession::undo() {
    return replayed(history_.undo(image_));
}

std::optional<StepName> DatabaseSession::redo() {
    return replayed(history_.redo(image_));
}

std::optional<StepName> DatabaseSession::replayed(std::optional<StepName> step) {
    if (step) {
        followModified();
        emit historyChanged();
    }
    return step;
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
    const QString copy = recoveryPath(readCopiesFolder(), kDatabaseFile.suffix);
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (auto origin = saveFile(recoveryPath(readCopiesFolder(), "txt"), path_.toStdString()); !origin.ok())
        return origin;
    return saveDatabaseFile(copy, image_);
}

std::optional<QString> DatabaseSession::recoveryCopyOrigin() const {
    if (!QFileInfo::exists(recoveryPath(readCopiesFolder(), kDatabaseFile.suffix))) return std::nullopt;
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
    if (auto loaded = loadDatabaseFile(recoveryPath(readCopiesFolder(), kDatabaseFile.suffix), copy);
        !loaded.ok())
        return Outcome<>::failure(loaded, loaded.error());
    if (origin.isEmpty() || !open(origin).ok()) reset();
    image_ = copy;
    followModified();
    emit replaced();
    dropRecoveryCopy();
    return {};
}

void DatabaseSession::dropRecoveryCopy() const {
    QFile::remove(recoveryPath(readCopiesFolder(), kDatabaseFile.suffix));
    QFile::remove(recoveryPath(readCopiesFolder(), "txt"));
}

Outcome<QString> DatabaseSession::keepCopyBeforeWrite(const DatabaseImage& clock) const {
    return korvala::keepReadCopy(clock, readCopiesFolder(), QDateTime::currentDateTime(), kKeptCopies,
                                 KeptCopy::BeforeWrite);
}

} // namespace korvala
