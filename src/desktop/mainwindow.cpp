#include "desktop/mainwindow.h"

#include "clocklink/demoline.h"
#include "clocklink/portconfigfile.h"
#include "desktop/dialogs/aboutdialog.h"
#include "desktop/dialogs/comparisondialog.h"
#include "desktop/dialogs/portdialog.h"
#include "desktop/dialogs/syncdialog.h"
#include "desktop/dialogs/userdialogs.h"
#include "desktop/elidinglabel.h"
#include "desktop/pages/breederpage.h"
#include "desktop/pages/flightpage.h"
#include "desktop/pages/pigeonpage.h"
#include "desktop/pages/settingspage.h"
#include "platform/files.h"
#include "platform/qtstrings.h"
#include "platform/stopsignals.h"
#include "protocol/batch.h"
#include "protocol/transfermessages.h"
#include "session/databasefile.h"
#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

// The pictures live in the widgets library, whose resources must be registered by hand.
static void registerResources() {
    Q_INIT_RESOURCE(pckorvala);
}

namespace korvala {

namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;
constexpr int kStatusBarHeight = 19;
const QPoint kPanelPosition(7, 22);

constexpr int kNoticeMs = 8000;
const QString kTitle = QStringLiteral("PCKorvala v1.00Beta");

const QString kDontAskKey = QStringLiteral("zegar/niePytajPrzedZapisem");
const QString kCheckWriteKey = QStringLiteral("zegar/sprawdzajZapis");

const char* const kOpenFilter = QT_TRANSLATE_NOOP("korvala::MainWindow", "Pliki Korvala(*.kvr)");
const char* const kSaveFilter = QT_TRANSLATE_NOOP("korvala::MainWindow", "Pliki Korvala (*.kvr)");

} // namespace

MainWindow::MainWindow(UserDialogs& dialogs, Options options)
    : ui(std::make_unique<Ui::MainWindow>()), dialogs_(dialogs), options_(std::move(options)),
      session_({options_.today ? options_.today : systemToday, options_.readCopiesFolder}),
      userSettings_(std::make_unique<QSettings>(
          options_.userSettingsPath.isEmpty() ? userSettingsPath() : options_.userSettingsPath,
          QSettings::IniFormat)) {
    registerResources();
    ui->setupUi(this);
    ui->FlatTabControl1->setStyleSheet(
        QStringLiteral("#FlatTabControl1 { border: 1px solid rgb(208, 201, 159); }"));

    statusLabel_ = new ElidingLabel(this);
    statusLabel_->setObjectName(QStringLiteral("StatusText"));
    statusBar()->addWidget(statusLabel_, 1);
    auto* transferLabel = new QLabel(this);
    transferLabel->setObjectName(QStringLiteral("LastTransfer"));
    statusBar()->addPermanentWidget(transferLabel);
    auto* stopButton = new QPushButton(tr("Przerwij"), this);
    stopButton->setObjectName(QStringLiteral("PrzerwijButton"));
    stopButton->setToolTip(tr("Kończy przesyłanie po bieżącym rekordzie"));
    stopButton->setFixedHeight(kStatusBarHeight - 2);
    stopButton->setVisible(false);
    statusBar()->addPermanentWidget(stopButton);
    statusBar()->setSizeGripEnabled(false);
    clock_ = std::make_unique<ClockSession>(
        session_,
        options_.demoClockMemory ? demoLineFactory(*options_.demoClockMemory) : LineFactory(makeSystemLine),
        options_.replyTimeout, this);
    transferView_ = std::make_unique<TransferView>(
        TransferView::View{*ui->ProgressBar1, *transferLabel, *stopButton}, dialogs_, *clock_, session_);
    connect(clock_.get(), &ClockSession::areaReplaced, this, [this](Area area) {
        refreshPage(area);
        session_.edited();
    });
    connect(clock_.get(), &ClockSession::runningChanged, this, &MainWindow::refreshCommands);
    statusBar()->setFixedHeight(kStatusBarHeight);

    DatabaseImage& image = session_.image();
    breederPage_ = new BreederPage(ui->FlatTabControl1);
    pigeonPage_ = new PigeonPage(
        image, dialogs_, [this] { return session_.today(); }, [this] { session_.stampEntryDate(); },
        ui->FlatTabControl1);
    flightPage_ = new FlightPage(image, dialogs_, ui->FlatTabControl1);
    settingsPage_ = new SettingsPage(image, dialogs_, ui->FlatTabControl1);
    pigeonPage_->setNotice([this](const QString& text) { notice(text); });
    for (QWidget* panel : {static_cast<QWidget*>(breederPage_), static_cast<QWidget*>(pigeonPage_),
                           static_cast<QWidget*>(flightPage_), static_cast<QWidget*>(settingsPage_)})
        panel->move(kPanelPosition);
    for (const char* tab : {QT_TR_NOOP("Dane hodowcy"), QT_TR_NOOP("Spis gołębi"), QT_TR_NOOP("Lista lotów"),
                            QT_TR_NOOP("Ustawienia")})
        ui->TabBar1->addTab(tr(tab));
    ui->TabBar1->setDrawBase(false);
    ui->TabBar1->setExpanding(false);

    ui->FlatSpeedButton4->setIcon(QIcon(QStringLiteral(":/icons/new.png")));
    ui->FlatSpeedButton1->setIcon(QIcon(QStringLiteral(":/icons/open.png")));
    ui->FlatSpeedButton2->setIcon(QIcon(QStringLiteral(":/icons/save.png")));
    ui->FlatSpeedButton3->setIcon(QIcon(QStringLiteral(":/icons/read.png")));
    ui->FlatSpeedButton5->setIcon(QIcon(QStringLiteral(":/icons/write.png")));
    ui->FlatSpeedButton6->setIcon(QIcon(QStringLiteral(":/icons/exit.png")));

    ui->ProgressBar1->setRange(0, 100);
    centralWidget()->setFixedSize(kClientWidth, kClientHeight - kStatusBarHeight);
    setFixedSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
    // A window of fixed size offers no maximise button (without CustomizeWindowHint the window
    // manager keeps a button that does nothing).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    portDialog_ = std::make_unique<PortDialog>(
        *clock_, dialogs_, options_.demoClockMemory ? QString() : options_.portConfigPath, this);
    syncDialog_ = std::make_unique<SyncDialog>(image, this);
    // The pages, the options dialog and the reads edit the image in place; the title
    // follows when whether the data changed does.
    for (SlotListPage* page : std::initializer_list<SlotListPage*>{pigeonPage_, flightPage_})
        connect(page, &SlotListPage::edited, &session_, &DatabaseSession::edited);
    connect(settingsPage_, &SettingsPage::edited, &session_, &DatabaseSession::edited);
    connect(syncDialog_.get(), &SyncDialog::edited, &session_, &DatabaseSession::edited);
    // A dialog left open shows the database the window holds, or nothing.
    const auto dialogsFollowTheDatabase = [this] {
        syncDialog_->databaseReplaced();
        comparisonDialog_->hide();
    };
    connect(&session_, &DatabaseSession::replaced, this, dialogsFollowTheDatabase);
    connect(clock_.get(), &ClockSession::areaReplaced, this, dialogsFollowTheDatabase);
    connect(&session_, &DatabaseSession::stateChanged, this, &MainWindow::refreshTitle);
    aboutDialog_ = std::make_unique<AboutDialog>(this);
    comparisonDialog_ = std::make_unique<ComparisonDialog>(this);
    clock_->setConsent([this](const ClockSession::WritePreview& preview) { return askToWrite(preview); });
    // Only the value the program itself stores turns the check off.
    clock_->setCheckAfterWrite(userSettings_->value(kCheckWriteKey).toString() != QStringLiteral("false"));
    connect(clock_.get(), &ClockSession::ended, this, [this](const TransferEnd& end) {
        if (end.what == TransferEnd::What::ApartRead && end.phase == TransferEnd::Phase::ReadingForComparison)
            showComparison(clock_->clockImage(), tr("W zegarze"));
    });
    connectCommands();
    installKeys();
    startUp();
    ui->TabBar1->setFocus();
    if (options_.endOnSignal) {
        stopSignals_ = std::make_unique<StopSignals>();
        connect(stopSignals_.get(), &StopSignals::arrived, this, &MainWindow::stopSignalArrived);
    }
    refreshTitle();
    refreshCommands();
    // Told once the window stands, so that the status bar has its width.
    if (!options_.unreadableTranslation.isEmpty())
        QTimer::singleShot(0, this, [this] {
            notice(
                tr("Nie udało się wczytać tłumaczenia %1, więc program mówi po polsku. Dane są w porządku.")
                    .arg(options_.unreadableTranslation));
        });
}

MainWindow::~MainWindow() = default;

void MainWindow::installKeys() {
    ui->Nowy1->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    ui->Otwrz1->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    ui->ZapiszBaze1->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ui->Zapiszjako1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    ui->Wyj1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // Alt and a letter opens a menu; the menus' captions stay as they are, without an ampersand.
    const std::pair<const char*, QMenu*> menus[] = {
        {"Alt+P", ui->Plik1},           {"Alt+C", ui->Czytaj1},     {"Alt+Z", ui->Zapisz1},
        {"Alt+S", ui->Synchronizacja1}, {"Alt+U", ui->Ustawienia1}, {"Alt+O", ui->Pomoc1}};
    for (const auto& [key, menu] : menus)
        addKey(QKeySequence(QString::fromLatin1(key)),
               [this, menu = menu] { menuBar()->setActiveAction(menu->menuAction()); });
    const auto switchPage = [this](int step) {
        const int count = ui->TabBar1->count();
        ui->TabBar1->setCurrentIndex((ui->TabBar1->currentIndex() + step + count) % count);
    };
    addKey(QKeySequence(QStringLiteral("Ctrl+Tab")), [switchPage] { switchPage(1); });
    addKey(QKeySequence(QStringLiteral("Ctrl+PgDown")), [switchPage] { switchPage(1); });
    addKey(QKeySequence(QStringLiteral("Ctrl+Shift+Tab")), [switchPage] { switchPage(-1); });
    addKey(QKeySequence(QStringLiteral("Ctrl+PgUp")), [switchPage] { switchPage(-1); });
    addKey(QKeySequence(QKeySequence::Find), [this] {
        ui->TabBar1->setCurrentIndex(1);
        pigeonPage_->focusSearch();
    });
    addKey(QKeySequence(QKeySequence::FindNext), [this] {
        if (pigeonPage_->isVisible()) pigeonPage_->findNextRing();
    });
}

void MainWindow::addKey(const QKeySequence& key, const std::function<void()>& command) {
    auto* action = new QAction(this);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, command);
    addAction(action);
}

void MainWindow::connectCommands() {
    const std::pair<QAction*, void (MainWindow::*)()> menu[] = {
        {ui->Nowy1, &MainWindow::askAndStartNewDatabase},
        {ui->Otwrz1, &MainWindow::openFromDialog},
        {ui->Zapiszjako1, &MainWindow::saveDatabaseAs},
        {ui->ZapiszBaze1, &MainWindow::saveDatabase},
        {ui->EksportGolebi1, &MainWindow::exportPigeons},
        {ui->EksportLotow1, &MainWindow::exportFlights},
        {ui->ImportGolebi1, &MainWindow::importPigeons},
        {ui->DrukujGolebie1, &MainWindow::printPigeons},
        {ui->DrukujLoty1, &MainWindow::printFlights},
        {ui->PoprzednieOdczyty1, &MainWindow::openKeptRead},
        {ui->PorownajZPlikiem1, &MainWindow::compareWithFile},
        {ui->PorownajZZegarem1, &MainWindow::compareWithClock},
        {ui->Wyj1, &MainWindow::exitProgram},
        {ui->Danehodowcy1, &MainWindow::readBreederFromClock},
        {ui->Spisgolebi1, &MainWindow::readPigeonsFromClock},
        {ui->Listalotow1, &MainWindow::readFlightsFromClock},
        {ui->Ustawienia2, &MainWindow::readSettingsFromClock},
        {ui->Spisgolebi2, &MainWindow::writePigeonsToClock},
        {ui->Listalotow2, &MainWindow::writeFlightsToClock},
        {ui->Ustawienia3, &MainWindow::writeSettingsToClock},
        {ui->ZegarPC1, &MainWindow::readAllFromClock},
        {ui->PCZegar1, &MainWindow::writeAllToClock},
        {ui->Komunikacja1, &MainWindow::showPortDialog},
        {ui->Synchronizacja2, &MainWindow::showSyncDialog},
        {ui->Oprogramie1, &MainWindow::showAboutDialog},
        {ui->ZapiszDziennik1, &MainWindow::saveLineLog},
    };
    for (const auto& [action, handler] : menu)
        connect(action, &QAction::triggered, this, handler);
    ui->PytajPrzedZapisem1->setChecked(askBeforeWriting());
    connect(ui->PytajPrzedZapisem1, &QAction::triggered, this, &MainWindow::setAskBeforeWriting);
    ui->SprawdzajZapis1->setChecked(clock_->checkAfterWrite());
    connect(ui->SprawdzajZapis1, &QAction::triggered, this, &MainWindow::setCheckAfterWrite);
    installLanguageMenu();
    // Each tool-bar button does what its menu command does.
    const std::pair<QToolButton*, void (MainWindow::*)()> tools[] = {
        {ui->FlatSpeedButton4, &MainWindow::askAndStartNewDatabase},
        {ui->FlatSpeedButton1, &MainWindow::openFromDialog},
        {ui->FlatSpeedButton2, &MainWindow::saveDatabaseAs},
        {ui->FlatSpeedButton3, &MainWindow::readAllFromClock},
        {ui->FlatSpeedButton5, &MainWindow::writeAllToClock},
        {ui->FlatSpeedButton6, &MainWindow::exitProgram},
    };
    for (const auto& [button, handler] : tools)
        connect(button, &QToolButton::clicked, this, handler);
    connect(ui->TabBar1, &QTabBar::currentChanged, this, &MainWindow::showPage);
}

void MainWindow::startUp() {
    showPage(0);
    startNewDatabase();
    // The port opens once, with what the program's "port.cfg" says (or the clock's line settings on COM1);
    // the demo's port is the emulated clock.
    if (options_.demoClockMemory) {
        reportOutcome(dialogs_, clock_->open(PortSettings{.port = kDemoPortName}));
    } else {
        const auto config = loadPortConfigFile(options_.portConfigPath);
        const auto opened = clock_->open(config.ok() ? config.value() : PortSettings{});
        // Said once the window stands, in one box, so that the user sees what it is about.
        QStringList trouble;
        for (const std::string* error :
             {config.ok() ? nullptr : &config.error(), opened.ok() ? nullptr : &opened.error()})
            if (error != nullptr) trouble << q(*error);
        if (!trouble.isEmpty())
            QTimer::singleShot(0, this,
                               [this, trouble] { dialogs_.error(trouble.join(QStringLiteral("\n\n"))); });
    }
    if (!options_.databaseToOpen.isEmpty()) openDatabase(withDatabaseSuffix(options_.databaseToOpen));
}

QString MainWindow::statusText() const {
    return statusLabel_->text();
}

void MainWindow::setStatus(const QString& text) {
    statusLabel_->setText(text);
}

void MainWindow::notice(const QString& text) {
    // A long path loses its middle rather than the end of the sentence.
    statusBar()->showMessage(
        statusBar()->fontMetrics().elidedText(text, Qt::ElideMiddle, statusLabel_->width()), kNoticeMs);
}

QString MainWindow::databaseStatus(const QString& path) {
    return tr("Aktualna baza: ") + QDir::toNativeSeparators(path);
}

void MainWindow::refreshAll() {
    const DatabaseImage& image = session_.image();
    breederPage_->refresh(image);
    pigeonPage_->refresh(image);
    flightPage_->refresh(image);
    settingsPage_->refresh(image);
}

void MainWindow::refreshPage(Area area) {
    const DatabaseImage& image = session_.image();
    switch (area) {
    case Area::Breeder:
        return breederPage_->refresh(image);
    case Area::Pigeons:
        return pigeonPage_->refresh(image);
    case Area::Flights:
        return flightPage_->refresh(image);
    case Area::Settings:
        return settingsPage_->refresh(image);
    }
}

void MainWindow::startNewDatabase() {
    session_.reset();
    refreshAll();
    setStatus(databaseStatus(tr("Nowa")));
    databaseReplaced();
}

void MainWindow::databaseReplaced() {
    // The progress bar and the label tell of a transfer only until the next command.
    transferView_->clearView();
    refreshTitle();
}

bool MainWindow::transferring() const {
    return transferView_->transferring();
}

void MainWindow::refreshTitle() {
    setWindowTitle(kTitle + (options_.demoClockMemory ? tr(" — demo (zegar emulowany)") : QString()) +
                   QStringLiteral(" — ") + session_.name() + (modified() ? QStringLiteral(" *") : QString()));
}

void MainWindow::refreshCommands() {
    // While a transfer runs, nothing may start another one or replace the image under it.
    const bool running = transferring();
    for (QAction* action : {ui->Nowy1, ui->Otwrz1, ui->ZapiszBaze1, ui->Zapiszjako1, ui->ImportGolebi1,
                            ui->PoprzednieOdczyty1, ui->Danehodowcy1, ui->Spisgolebi1, ui->Listalotow1,
                            ui->Ustawienia2, ui->Spisgolebi2, ui->Listalotow2, ui->Ustawienia3, ui->ZegarPC1,
                            ui->PCZegar1, ui->Komunikacja1, ui->Synchronizacja2, ui->PorownajZZegarem1})
        action->setEnabled(!running);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->FlatSpeedButton4, ui->FlatSpeedButton1, ui->FlatSpeedButton2, ui->FlatSpeedButton3,
             ui->FlatSpeedButton5, pigeonPage_, flightPage_, settingsPage_})
        w->setEnabled(!running);
}

void MainWindow::showPage(int tab) {
    breederPage_->setVisible(tab == 0);
    pigeonPage_->setVisible(tab == 1);
    flightPage_->setVisible(tab == 2);
    settingsPage_->setVisible(tab == 3);
    // The settings page is the editing surface of its bytes: a tab change does not refill it.
    if (tab < 3) refreshPage(static_cast<Area>(tab));
}

// Ctrl+Q, "Wyjście", the tool bar's button, the window's close button and the system's
// log-off (Qt closes the windows first, and an ignored close cancels it) all come here.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(mayClose());
}

bool MainWindow::mayClose() {
    if (transferring()) {
        if (leaving_) return false; // stopping already
        // The transfer goes on while the question is open.
        if (!dialogs_.warningYesNo(
                tr("Trwa przesyłanie danych z zegarem. Przerwać je po bieżącym rekordzie i "
                   "zamknąć program?\n\nPrzerwany zapis zostawia w zegarze częściowo "
                   "zapisane dane; program powie wtedy, co zegar zawiera i gdzie jest "
                   "kopia sprzed zapisu.")))
            return false;
        if (transferring()) {
            leaving_ = true;
            transferView_->afterEnd([this] {
                leaving_ = false;
                close();
            });
            clock_->stopAfterRecord();
            return false;
        }
    }
    return settleUnsavedChanges();
}

bool MainWindow::settleUnsavedChanges() {
    if (!modified()) return true;
    switch (dialogs_.questionYesNoCancel(tr("Zapisać zmiany w bazie?"))) {
    case UserDialogs::Answer::Yes:
        saveDatabase();
        return !modified();
    case UserDialogs::Answer::No:
        return true;
    default:
        return false;
    }
}

void MainWindow::askAndStartNewDatabase() {
    if (dialogs_.warningYesNo(tr("Wszystkie pola zostaną wyzerowane. Czy kontynuować?"))) startNewDatabase();
}

void MainWindow::openFromDialog() {
    if (!settleUnsavedChanges()) return;
    const QString path = dialogs_.openFileName(tr(kOpenFilter));
    if (path.isEmpty()) return;
    openDatabase(withDatabaseSuffix(path));
}

void MainWindow::openDatabase(const QString& path) {
    if (!reportOutcome(dialogs_, session_.open(path))) return;
    setStatus(databaseStatus(path));
    refreshAll();
    databaseReplaced();
    if (const auto note = session_.longerFileNote())
        dialogs_.information(q(*note) + tr(" Zapisanie bazy do tego pliku skróci go (program zapyta "
                                           "przedtem)."));
}

void MainWindow::saveDatabaseAs() {
    saveToChosenFile();
}

bool MainWindow::saveToChosenFile() {
    const QString chosen = dialogs_.saveFileName(tr(kSaveFilter), QStringLiteral("kvr"));
    return !chosen.isEmpty() && saveTo(withDatabaseSuffix(chosen));
}

void MainWindow::saveDatabase() {
    if (session_.path().isEmpty()) return saveDatabaseAs();
    saveTo(session_.path());
}

bool MainWindow::saveTo(const QString& path) {
    if (sameFile(path, session_.path())) {
        // Another window, kvrtool or an editor wrote the file meanwhile: its changes are not
        // lost without a word.
        if (session_.changedOnDisk()) {
            const int choice = dialogs_.choose(
                tr("Plik %1 zmienił się na dysku, odkąd program go otworzył lub zapisał (zapisał go "
                   "inny program albo drugie okno). Zapisanie bazy usunie tamte zmiany.")
                    .arg(shownPath(path)),
                {tr("Nadpisz"), tr("Zapisz jako...")});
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
    setStatus(databaseStatus(path));
    databaseReplaced();
    return true;
}

// A file the program writes besides the database never lands on the open database.
bool MainWindow::refuseTheOpenDatabase(const QString& path) {
    if (!sameFile(path, session_.path())) return false;
    dialogs_.error(
        tr("Plik %1 to otwarta baza danych; wybierz inny plik. Nic nie zapisano.").arg(shownPath(path)));
    return true;
}

void MainWindow::readFromClock(Area area) {
    if (!lineReady()) return;
    clock_->read(area);
}

void MainWindow::readAllFromClock() {
    if (!lineReady()) return;
    clock_->readAll();
}

bool MainWindow::lineReady() {
    return transferring() || reportOutcome(dialogs_, clock_->reopenIfLost());
}

void MainWindow::exportPigeons() {
    exportList(ListKind::Pigeons);
}
void MainWindow::exportFlights() {
    exportList(ListKind::Flights);
}

void MainWindow::exportList(ListKind kind) {
    const QString chosen = dialogs_.saveFileName(tr("Arkusz CSV (*.csv)"), QStringLiteral("csv"));
    if (chosen.isEmpty()) return;
    const QString path = QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".csv") : chosen;
    if (refuseTheOpenDatabase(path) ||
        !reportOutcome(dialogs_, session_.exportList(kind, ListFormat::Csv, path)))
        return;
    notice((kind == ListKind::Pigeons ? tr("Spis gołębi zapisano w pliku %1.")
                                      : tr("Listę lotów zapisano w pliku %1."))
               .arg(QDir::toNativeSeparators(path)));
}

void MainWindow::importPigeons() {
    const QString path = dialogs_.openFileName(tr("Arkusz CSV (*.csv)"));
    if (path.isEmpty()) return;
    const auto imported = session_.importPigeons(path);
    if (!reportOutcome(dialogs_, imported)) return;
    refreshPage(Area::Pigeons);
    dialogs_.information(q(imported.value()));
}

void MainWindow::printPigeons() {
    printList(ListKind::Pigeons);
}
void MainWindow::printFlights() {
    printList(ListKind::Flights);
}

void MainWindow::printList(ListKind kind) {
    dialogs_.print(kind == ListKind::Pigeons ? tr("Spis gołębi") : tr("Lista lotów"),
                   [this, kind](QPagedPaintDevice& device) {
                       paintList(session_.image(), kind, languageToday(), device);
                   });
}

void MainWindow::openKeptRead() {
    const QString folder = session_.readCopiesFolder();
    if (!QFileInfo(folder).isDir()) {
        dialogs_.information(tr("Nie ma jeszcze kopii odczytów: program zachowuje kopię każdego "
                                "odczytu z zegara w folderze %1, a ten jeszcze nie istnieje.")
                                 .arg(shownPath(folder)));
        return;
    }
    if (!settleUnsavedChanges()) return;
    const QString path = dialogs_.openFileName(tr(kOpenFilter), folder);
    if (!path.isEmpty()) openDatabase(path);
}

void MainWindow::compareWithFile() {
    const QString path = dialogs_.openFileName(tr(kOpenFilter), session_.readCopiesFolder());
    if (path.isEmpty()) return;
    DatabaseImage other = zeroImage();
    const auto loaded = loadDatabaseFile(path, other);
    if (!reportOutcome(dialogs_, loaded)) return;
    showComparison(other, tr("W pliku %1").arg(QFileInfo(path).fileName()));
    // Of a longer file only the start is compared: the user hears why.
    if (loaded.value() > DatabaseImage::kSize) dialogs_.information(q(longerFileNote(path, loaded.value())));
}

void MainWindow::compareWithClock() {
    if (!lineReady()) return;
    clock_->compareWithClock();
}

void MainWindow::showComparison(const DatabaseImage& theirs, const QString& theirsTitle) {
    comparisonDialog_->showDifferences(session_.image(), theirs, theirsTitle);
    comparisonDialog_->show();
    comparisonDialog_->raise();
}

void MainWindow::writeAllToClock() {
    writeToClock(batch::writeAreas(session_.image().syncOptions), true);
}

// Before a write the session reads the whole clock and keeps a copy of it; the question,
// unless the user said not to ask again, names what the write will change.
void MainWindow::writeToClock(const std::vector<Area>& areas, bool batch) {
    if (!areas.empty() && !lineReady()) return;
    if (batch)
        clock_->writeAll();
    else
        clock_->write(areas.front());
}

bool MainWindow::askToWrite(const ClockSession::WritePreview& preview) {
    if (!askBeforeWriting()) return true;
    QStringList names;
    for (const Area area : preview.areas)
        names << q(messages::areaObject(area));
    bool dontAskAgain = false;
    const bool yes = dialogs_.confirm(
        tr("Nadpisać w zegarze: %1?\n\nW zegarze zmieni się: %2.")
            .arg(names.join(QStringLiteral(", ")), q(comparison::changesText(preview.changes))),
        dontAskAgain, [this, &clock = preview.clock] {
            comparisonDialog_->showDifferences(session_.image(), clock, tr("W zegarze"));
            comparisonDialog_->exec();
        });
    if (dontAskAgain && yes) setAskBeforeWriting(false);
    return yes;
}

// Only the value the program itself stores turns the question off; a value edited by hand
// into anything else (or one that cannot be read) asks, as the safe side.
bool MainWindow::askBeforeWriting() const {
    return userSettings_->value(kDontAskKey).toString() != QStringLiteral("true");
}

void MainWindow::setAskBeforeWriting(bool ask) {
    ui->PytajPrzedZapisem1->setChecked(ask);
    storeUserChoice(kDontAskKey, !ask, tr("Pytaj przed zapisem do zegara"));
}

void MainWindow::setCheckAfterWrite(bool check) {
    ui->SprawdzajZapis1->setChecked(check);
    clock_->setCheckAfterWrite(check);
    storeUserChoice(kCheckWriteKey, check, tr("Sprawdzaj zapis w zegarze"));
}

void MainWindow::installLanguageMenu() {
    auto* group = new QActionGroup(this);
    const QString folder =
        options_.translationsFolder.isEmpty() ? translationsFolder() : options_.translationsFolder;
    for (const Language& language : availableLanguages(folder)) {
        QAction* action = ui->Jezyk1->addAction(language.name);
        action->setObjectName(QStringLiteral("Jezyk_") + language.code);
        action->setCheckable(true);
        action->setChecked(language.code == options_.language);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, language] { chooseLanguage(language.code, language.name); });
    }
}

void MainWindow::chooseLanguage(const QString& code, const QString& name) {
    const QString stored = userSettings_->value(kLanguageKey).toString();
    if (code == stored || (stored.isEmpty() && code == options_.language)) return;
    storeUserChoice(kLanguageKey, code, name);
    if (code != options_.language)
        dialogs_.information(tr("Program będzie mówił językiem „%1” od następnego uruchomienia.").arg(name));
}

void MainWindow::storeUserChoice(const QString& key, const QVariant& value, const QString& caption) {
    userSettings_->setValue(key, value);
    userSettings_->sync();
    if (userSettings_->status() == QSettings::NoError || std::exchange(settingsFailureShown_, true)) return;
    dialogs_.error(tr("Nie udało się zapisać ustawień programu w pliku %1. Wybór „%2” obowiązuje "
                      "tylko do końca pracy programu.")
                       .arg(QDir::toNativeSeparators(userSettings_->fileName()), caption));
}

void MainWindow::exitProgram() {
    close();
}

void MainWindow::showPortDialog() {
    portDialog_->show();
    portDialog_->raise();
}

void MainWindow::showSyncDialog() {
    syncDialog_->showOptions();
}

void MainWindow::saveLineLog() {
    const QString path = dialogs_.saveFileName(tr("Dziennik łącza (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty() || refuseTheOpenDatabase(path)) return;
    reportOutcome(dialogs_, clock_->saveLineLog(path));
}

void MainWindow::showAboutDialog() {
    aboutDialog_->show();
    aboutDialog_->raise();
}

// The desktop's log-out (SIGTERM), a closed terminal or Ctrl+C: a write in the middle of
// the clock's memory stops after the record in flight and says how far it got.
void MainWindow::stopSignalArrived() {
    const auto end = [this](const QString& text) { options_.endOnSignal(stopSignals_->exitCode(), text); };
    if (!transferring()) return end(QString());
    transferView_->endWith(end);
    clock_->stopAfterRecord();
}

} // namespace korvala
