// The open database: the image every page edits in place, the copy as it was last opened,
// saved or reset, the file it belongs to, and everything that moves it in and out of
// files: open, save, save as, the pigeons of a spreadsheet, the lists as CSV and PDF, the
// kept copy of each read. The window and kvrtool both go through it.
#pragma once

#include "core/outcome.h"
#include "database/areas.h"
#include "database/image.h"
#include "documents/listdocument.h"
#include "session/databasefile.h"
#include "session/listformats.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace korvala {

// Today as the system's short date format writes it ("16.12.2026" in Poland): the date of
// the last entry stores it so.
QString systemToday();

class DatabaseSession : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::function<QString()> today = systemToday;
        QString readCopiesFolder; // where the copy of each read goes; empty: the user's data folder
    };

    DatabaseSession();
    explicit DatabaseSession(Options options);

    DatabaseImage& image() { return image_; }
    const DatabaseImage& image() const { return image_; }
    // The file last opened or saved; empty for a new database.
    const QString& path() const { return path_; }
    // What the title shows of it: "Nowa" or the file's name.
    QString name() const;
    // Whether the image differs from what was last opened, saved or reset.
    bool modified() const { return !(image_ == saved_); }
    // Whether the region a read of `area` replaces differs from what was last opened, saved or reset.
    bool modifiedIn(Area area) const;
    QString today() const { return options_.today(); }

    // A new database, as "Nowy" makes it.
    void reset();
    // The image from a database file; a file that cannot be read leaves everything as it was.
    Outcome<> open(const QString& path);
    // The image into the file, which becomes the database's file; the old file stays whole
    // when it fails.
    Outcome<> saveAs(const QString& path);

    // The database's file was longer than an image when it was opened: what the user is
    // told of it, and a save onto it shortens it. Nothing for a file of the right size.
    std::optional<std::string> longerFileNote() const;
    // Something else wrote the database's file since it was opened or last saved here
    // (another window, kvrtool, an editor).
    bool changedOnDisk() const;

    // What bringing a spreadsheet's pigeons (the file's bytes, read once by the caller, who
    // may plan them again with other options) into the pigeon list would do; nothing changes.
    Outcome<ImportPlan> planPigeonImport(std::string_view fileBytes, const ImportOptions& options = {}) const;
    // The plan carried out, all or nothing (`skipUnfit`: the rows that do not fit left out),
    // with today as the date of the last entry (as "Wprowadź dane" stores it). Gives what
    // the import did.
    Outcome<std::string> importPigeons(const ImportPlan& plan, bool skipUnfit = false);
    // The "Synchronizacja" ticks, as the dialog's "OK" stores them.
    void setSyncOptions(SyncOptions options);
    // Today's date as the date of the last entry.
    void stampEntryDate();
    Outcome<> exportList(ListKind kind, ListFormat format, const QString& path) const;
    // A copy of the image as it stands after a read from the clock. Gives its path.
    Outcome<QString> keepReadCopy() const;
    // A copy of what the clock held before a write, beside the copies of reads. Gives its path.
    Outcome<QString> keepCopyBeforeWrite(const DatabaseImage& clock) const;
    QString readCopiesFolder() const;

    // Unsaved changes outlive a program ended from outside (a stop signal, the desktop's
    // log-out): a copy of the image beside the kept reads, with the file it belongs to.
    Outcome<> keepRecoveryCopy() const;
    // The file a waiting copy belongs to ("" for a new database), or nothing when none waits.
    std::optional<QString> recoveryCopyOrigin() const;
    // The waiting copy as the open database: its file as last saved, with the copy's
    // changes on top, unsaved. The copy goes.
    Outcome<> recover();
    void dropRecoveryCopy() const;

    // The pages edit the image in place and say so here; whoever shows whether the data
    // changed hears it once the answer differs.
    void edited();

signals:
    // Whether the data changed, or the file they belong to, is no longer what it was.
    void stateChanged();
    // Another database, or another pigeon list, took the image's place ("Nowy", "Otwórz",
    // an import): whatever shows the old one no longer may.
    void replaced();

private:
    void settle(const QString& path);

    Options options_;
    DatabaseImage image_;
    DatabaseImage saved_;
    QString path_;
    FileStamp stamp_;            // the file as it was opened or saved
    std::uint64_t fileSize_ = 0; // its size then
    bool wasModified_ = false;
};

} // namespace korvala
