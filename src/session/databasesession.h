// The open database: the image, the copy as it was last opened, saved or reset, the file it
// belongs to, the history of its changes, and everything that moves it in and out of files:
// open, save, save as, the pigeons of a spreadsheet, the lists as CSV and PDF, the kept copy
// of each read. Every change of the image comes through its one door, `apply`; the window
// and kvrtool, the pages, the dialogs and the reads from the clock all see the image
// read-only.
#pragma once

#include "core/outcome.h"
#include "database/areas.h"
#include "database/edithistory.h"
#include "database/image.h"
#include "documents/listdocument.h"
#include "session/databasechange.h"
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

    // The one door: carries the change out with its page's rules, all or nothing, and makes
    // it a step of the history. "Wprowadź dane" of a pigeon and an import store today as the
    // date of the last entry. Gives the step, or nothing when no byte changed; a change its
    // rules refuse (a ring that does not fit, a text that is no number, a refused import)
    // leaves everything as it was.
    Outcome<std::optional<StepName>> apply(const DatabaseChange& change);
    // The act the last step belongs to is over (a field left, a transfer begun): the next
    // change makes a step of its own.
    void endStep() { history_.seal(); }
    // "Cofnij" and "Ponów": the image as it was before the last step, or after the next;
    // nothing reaches the clock. Give the step, or nothing when there was none.
    std::optional<StepName> undo();
    std::optional<StepName> redo();
    const StepName* stepToUndo() const { return history_.toUndo(); }
    const StepName* stepToRedo() const { return history_.toRedo(); }
    const EditHistory<StepName>& history() const { return history_; }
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

signals:
    // Whether the data changed, or the file they belong to, is no longer what it was.
    void stateChanged();
    // Another database, or another pigeon list, took the image's place ("Nowy", "Otwórz",
    // an import): whatever shows the old one no longer may.
    void replaced();
    // A step was made, taken back or done again, or the history began anew.
    void historyChanged();

private:
    void settle(const QString& path);
    // Whoever shows whether the data changed hears it once the answer differs.
    void followModified();
    void stampEntryDate();
    // After an undo or a redo: the title and the menu follow.
    std::optional<StepName> replayed(std::optional<StepName> step);
    // The image was replaced wholly: the history begins anew.
    void beginHistory();

    Options options_;
    DatabaseImage image_;
    DatabaseImage saved_;
    EditHistory<StepName> history_;
    QString path_;
    FileStamp stamp_;            // the file as it was opened or saved
    std::uint64_t fileSize_ = 0; // its size then
    bool wasModified_ = false;
};

} // namespace korvala
