#include "desktop/filecommands.h"

#include "database/areas.h"
#include "desktop/dialogs/importpreviewdialog.h"
#include "desktop/dialogs/userdialogs.h"
#include "desktop/userchoices.h"
#include "platform/files.h"
#include "platform/qtstrings.h"
#include "session/databasefile.h"
#include "wording/transferwords.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <memory>

namespace korvala {

bool refuseTheOpenDatabase(UserDialogs& dialogs, const DatabaseSession& session, const QString& path) {
    if (!sameFile(path, session.path())) return false;
    dialogs.error(FileCommands::tr("Plik %1 to otwarta baza danych; wybierz inny plik. Nic nie zapisano.")
                      .arg(shownPath(path)));
    return true;
}

FileCommands::FileCommands(DatabaseSession& session, UserDialogs& dialogs, UserChoices& choices, View view)
    : session_(session), dialogs_(dialogs), choices_(choices), view_(std::move(view)) {}

QString FileCommands::databaseStatus(const QString& path) {
    return tr("Aktualna baza: ") + QDir::toNativeSeparators(path);
}

void FileCommands::startNewDatabase() {
    session_.reset();
    view_.refreshAll();
    view_.setStatus(databaseStatus(session_.name()));
    view_.databaseReplaced();
}

void FileCommands::askAndStartNewDatabase() {
    if (dialogs_.warningYesNo(tr("Wszystkie pola zostaną wyzerowane. Czy kontynuować?"))) startNewDatabase();
}

bool FileCommands::settleUnsavedChanges() {
    if (!session_.modified()) return true;
    switch (dialogs_.questionYesNoCancel(tr("Zapisać zmiany w bazie?"))) {
    case UserDialogs::Answer::Yes:
        saveDatabase();
        return !session_.modified();
    case UserDialogs::Answer::No:
        return true;
    default:
        return false;
    }
}

void FileCommands::offerRecovery() {
    const auto origin = session_.recoveryCopyOrigin();
    if (!origin) return;
    const QString question =
        (origin->isEmpty()
             ? tr("Program zakończono, zanim zapisano zmiany nowej bazy.")
             : tr("Program zakończono, zanim zapisano zmiany bazy %1.").arg(shownPath(*origin))) +
        tr(" Otworzyć je?\n\n„Nie” usuwa te zmiany, „Anuluj” zostawia je do następnego uruchomienia.");
    switch (dialogs_.questionYesNoCancel(question)) {
    case UserDialogs::Answer::Yes:
        if (!reportOutcome(dialogs_, session_.recover())) return;
        view_.setStatus(databaseStatus(session_.path().isEmpty() ? session_.name() : session_.path()));
        view_.refreshAll();
        view_.databaseReplaced();
        return;
    case UserDialogs::Answer::No:
        return session_.dropRecoveryCopy();
    default:
        return;
    }
}

void FileCommands::openFromDialog() {
    if (!settleUnsavedChanges()) return;
    const QString path = dialogs_.openFileName(tr(kDatabaseFile.openFilter));
    if (path.isEmpty()) return;
    openDatabase(withDatabaseSuffix(path));
}

void FileCommands::openDatabase(const QString& path) {
    if (const auto opened = session_.open(path); !opened.ok())
        return dialogs_.error(q(messages::notOpened(opened.kind(), opened.error(), messages::kProgramWords)));
    view_.setStatus(databaseStatus(path));
    view_.refreshAll();
    view_.databaseReplaced();
    if (const auto note = session_.longerFileNote())
        dialogs_.information(q(*note) + tr(" Zapisanie bazy do tego pliku skróci go (program zapyta "
                                           "przedtem)."));
}

void FileCommands::saveDatabaseAs() {
    saveToChosenFile();
}

bool FileCommands::saveToChosenFile() {
    const QString chosen =
        dialogs_.saveFileName(tr(kDatabaseFile.saveFilter), QLatin1String(kDatabaseFile.suffix));
    return !chosen.isEmpty() && saveTo(withDatabaseSuffix(chosen));
}

void FileCommands::saveDatabase() {
    if (session_.path().isEmpty()) return saveDatabaseAs();
    saveTo(session_.path());
}

bool FileCommands::saveTo(const QString& path) {
    if (sameFile(path, session_.path())) {
        // Another window, kvrtool or an editor wrote the file meanwhile: its changes are not
        // lost without a word.
        if (session_.changedOnDisk()) {
            const int choice = dialogs_.choose(
                tr("Plik %1 zmienił się na dysku, odkąd program go otworzył lub zapisał (zapisał go "
                   "inny program albo drugie okno). Zapisanie bazy usunie tamte zmiany.")
                    .arg(shownPath(path)),
                {tr("Nadpisz"), QCoreApplication::translate("MainWindow", "Zapisz jako...")});
            if (choice == 1) return saveToChosenFile();
            if (choice != 0) return false;
        }
        if (const auto note = session_.longerFileNote();
            note && !dialogs_.warningYesNo(q(*note) + tr(" Zapis skróci plik do %1 bajtów i usunie "
                                                         "resztę. Zapisać?")
                                                          .arg(DatabaseImage::kSize)))
            return false;
    }
    if (!reportOutcome(dialogs_, session_.saveAs(path))) return false;
    view_.setStatus(databaseStatus(path));
    view_.databaseReplaced();
    return true;
}

void FileCommands::exportList(ListKind kind) {
    const ListFormatEntry& format = defaultListFormat();
    const QString chosen =
        dialogs_.saveFileName(listFormatFilter(format.format), QString::fromLatin1(format.suffix));
    if (chosen.isEmpty()) return;
    const QString path = QFileInfo(chosen).suffix().isEmpty()
                             ? chosen + QLatin1Char('.') + QString::fromLatin1(format.suffix)
                             : chosen;
    if (refuseTheOpenDatabase(dialogs_, session_, path) ||
        !reportOutcome(dialogs_, session_.exportList(kind, format.format, path)))
        return;
    view_.notice((kind == ListKind::Pigeons ? tr("Spis gołębi zapisano w pliku %1.")
                                            : tr("Listę lotów zapisano w pliku %1."))
                     .arg(QDir::toNativeSeparators(path)));
}

void FileCommands::importPigeons() {
    const QString path = dialogs_.openFileName(importFilter());
    if (path.isEmpty()) return;
    // The preview plans the same bytes again for every choice made in it.
    const auto file = readFile(path);
    if (!reportOutcome(dialogs_, file)) return;
    const auto bytes = std::make_shared<const std::string>(textOf(file.value()));
    ImportOptions options;
    auto plan = session_.planPigeonImport(*bytes, options);
    if (!reportOutcome(dialogs_, plan)) return;
    // A spreadsheet seen before gets the columns chosen for it then.
    if (const QString remembered = choices_.importColumns(plan.value().header);
        plan.value().source->remembersColumns && !remembered.isEmpty())
        if (const auto mapping = parseColumnMapping(remembered.toStdString(), plan.value().header);
            mapping.ok()) {
            options.mapping = mapping.value();
            plan = session_.planPigeonImport(*bytes, options);
            if (!reportOutcome(dialogs_, plan)) return;
        }
    auto* preview = new ImportPreviewDialog(
        view_.window, [this, bytes](const ImportOptions& o) { return session_.planPigeonImport(*bytes, o); },
        plan.value(), options);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // The plan holds for the list it was made for; another database or a read meanwhile
    // would have it overwrite pigeons it never saw.
    QObject::connect(
        preview, &QDialog::accepted, preview, [this, preview, planned = session_.image().pigeons] {
            if (session_.image().pigeons != planned)
                return dialogs_.error(tr("Spis gołębi zmienił się, odkąd otwarto podgląd importu; nic nie "
                                         "zaimportowano. Otwórz import jeszcze raz."));
            if (preview->plan().source->remembersColumns)
                choices_.rememberImportColumns(
                    preview->plan().header,
                    q(columnMappingText(preview->plan().mapping, preview->plan().header)));
            importPlanned(preview->plan(), preview->skipUnfit());
        });
    preview->open();
}

void FileCommands::importPlanned(const ImportPlan& plan, bool skipUnfit) {
    if (!reportOutcome(dialogs_, session_.apply(change::Import{&plan, skipUnfit}))) return;
    view_.refreshPage(Area::Pigeons);
    dialogs_.information(q(importPlanSummary(plan)));
}

void FileCommands::printList(ListKind kind) {
    dialogs_.print(q(areaHeading(listArea(kind))), [this, kind](QPagedPaintDevice& device) {
        paintList(session_.image(), kind, QDate::currentDate(), device);
    });
}

void FileCommands::openKeptRead() {
    const QString folder = session_.readCopiesFolder();
    if (!QFileInfo(folder).isDir()) {
        dialogs_.information(tr("Nie ma jeszcze kopii odczytów: program zachowuje kopię każdego "
                                "odczytu z zegara w folderze %1, a ten jeszcze nie istnieje.")
                                 .arg(shownPath(folder)));
        return;
    }
    if (!settleUnsavedChanges()) return;
    const QString path = dialogs_.openFileName(tr(kDatabaseFile.openFilter), folder);
    if (!path.isEmpty()) openDatabase(withDatabaseSuffix(path));
}

void FileCommands::compareWithFile() {
    const QString chosen = dialogs_.openFileName(tr(kDatabaseFile.openFilter), session_.readCopiesFolder());
    if (chosen.isEmpty()) return;
    const QString path = withDatabaseSuffix(chosen);
    DatabaseImage other = zeroImage();
    const auto loaded = loadDatabaseFile(path, other);
    if (!loaded.ok())
        return dialogs_.error(q(messages::notOpened(loaded.kind(), loaded.error(), messages::kProgramWords)));
    view_.showComparison(other, tr("W pliku %1").arg(inert(QFileInfo(path).fileName())));
    // Of a longer file only the start is compared: the user hears why.
    if (loaded.value() > DatabaseImage::kSize) dialogs_.information(q(longerFileNote(path, loaded.value())));
}

} // namespace korvala
