#include "desktop/mainwindow.h"

#include "clocklink/demoline.h"
#include "database/areas.h"
#include "desktop/accesskeys.h"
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
#include "desktop/stepnames.h"
#include "desktop/userchoices.h"
#include "platform/qtstrings.h"
#include "platform/stopsignals.h"
#include "session/databasefile.h"
#include "ui_mainwindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>
#include <utility>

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

} // namespace

MainWindow::MainWindow(UserDialogs& dialogs, Options options)
    : ui(std::make_unique<Ui::MainWindow>()), dialogs_(dialogs), options_(std::move(options)),
      session_({options_.today ? options_.today : systemToday, options_.readCopiesFolder}),
      userChoices_(std::make_unique<UserChoices>(
          dialogs, options_.userSettingsPath.isEmpty() ? userSettingsPath() : options_.userSettingsPath)) {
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
    auto* stopButton = new QPushButton(stopButtonText(), this);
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
    connect(clock_.get(), &ClockSession::areaReplaced, this, &MainWindow::refreshPage);
    connect(clock_.get(), &ClockSession::runningChanged, this, &MainWindow::refreshCommands);
    connect(&session_, &DatabaseSession::historyChanged, this, &MainWindow::refreshEditCommands);
    // A cable pulled out of an idle program is no error: the next transfer opens the port again.
    connect(clock_.get(), &ClockSession::unpluggedWhileIdle, this, [this](const QString& port) {
        notice(tr("Zegar odłączono od portu %1. Następne przesyłanie otworzy port ponownie.").arg(port));
    });
    statusBar()->setFixedHeight(kStatusBarHeight);

    breederPage_ = new BreederPage(ui->FlatTabControl1);
    pigeonPage_ = new PigeonPage(session_, dialogs_, ui->FlatTabControl1);
    flightPage_ = new FlightPage(session_, dialogs_, ui->FlatTabControl1);
    settingsPage_ = new SettingsPage(session_, dialogs_, ui->FlatTabControl1);
    pigeonPage_->setNotice([this](const QString& text) { notice(text); });
    for (QWidget* panel : {static_cast<QWidget*>(breederPage_), static_cast<QWidget*>(pigeonPage_),
                           static_cast<QWidget*>(flightPage_), static_cast<QWidget*>(settingsPage_)})
        panel->move(kPanelPosition);
    for (const Area area : {Area::Breeder, Area::Pigeons, Area::Flights, Area::Settings})
        ui->TabBar1->addTab(q(areaHeading(area)));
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
    syncDialog_ = std::make_unique<SyncDialog>(session_.image(), this);
    // The pages, the reads and the options dialog hand their changes to the session; the
    // title follows when whether the data changed does.
    connect(syncDialog_.get(), &SyncDialog::chosen, this,
            [this](SyncOptions chosen) { (void)session_.apply(change::Sync{chosen}); });
    connect(&session_, &DatabaseSession::replaced, this, &MainWindow::dialogsFollowTheDatabase);
    connect(clock_.get(), &ClockSession::areaReplaced, this, &MainWindow::dialogsFollowTheDatabase);
    connect(&session_, &DatabaseSession::stateChanged, this, &MainWindow::refreshTitle);
    aboutDialog_ = std::make_unique<AboutDialog>(this);
    comparisonDialog_ = std::make_unique<ComparisonDialog>(this);
    fileCommands_ = std::make_unique<FileCommands>(
        session_, dialogs_, *userChoices_,
        FileCommands::View{
            [this] { refreshAll(); }, [this](Area area) { refreshPage(area); },
            [this](const QString& text) { setStatus(text); }, [this](const QString& text) { notice(text); },
            [this] { databaseReplaced(); },
            [this](const DatabaseImage& theirs, const QString& title) { showComparison(theirs, title); },
            this});
    clockCommands_ = std::make_unique<ClockCommands>(
        ClockCommands::Parts{*clock_, session_, *transferView_, dialogs_, *userChoices_, *comparisonDialog_,
                             *fileCommands_},
        [this](bool ask) { ui->PytajPrzedZapisem1->setChecked(ask); });
    connect(clock_.get(), &ClockSession::ended, this, [this](const TransferEnd& end) {
        if (end.what == TransferEnd::What::ApartRead && end.phase == TransferEnd::Phase::ReadingForComparison)
            showComparison(clock_->clockImage(), ClockCommands::tr("W zegarze"));
    });
    connectCommands();
    installKeys();
    startUp();
    ui->TabBar1->setFocus();
    if (options_.endOnSignal) {
        stopSignals_ = std::make_unique<StopSignals>();
        connect(stopSignals_.get(), &StopSignals::arrived, this, [this] {
            clockCommands_->stopForSignal([this](const QString& text) {
                keepUnsavedChanges();
                options_.endOnSignal(stopSignals_->exitCode(), text);
            });
        });
    }
    // The desktop's log-out may end the program after asking it to keep its data, whatever
    // the answer to the unsaved-changes question would have been.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { keepUnsavedChanges(); });
    refreshTitle();
    refreshCommands();
    // Told once the window stands, so that the status bar has its width.
    if (!options_.unreadableTranslation.isEmpty())
        QTimer::singleShot(0, this, [this] {
            notice(
                tr("Nie udało się wczytać tłumaczenia %1, więc program mówi po polsku. Dane są w porządku.")
                    .arg(options_.unreadableTranslation));
        });
    else if (!options_.userTranslation.isEmpty())
        QTimer::singleShot(0, this, [this] {
            notice(tr("Program mówi według tłumaczenia %1 dodanego przez użytkownika, nie tego, które "
                      "przyszło z programem.")
                       .arg(options_.userTranslation));
        });
}

MainWindow::~MainWindow() = default;

void MainWindow::installKeys() {
    ui->Nowy1->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    ui->Otwrz1->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    ui->ZapiszBaze1->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ui->Zapiszjako1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    ui->Wyj1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    ui->Cofnij1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    ui->Ponow1->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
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
    FileCommands& files = *fileCommands_;
    ClockCommands& clock = *clockCommands_;
    const std::pair<QAction*, std::function<void()>> menu[] = {
        {ui->Nowy1, [&files] { files.askAndStartNewDatabase(); }},
        {ui->Otwrz1, [&files] { files.openFromDialog(); }},
        {ui->Zapiszjako1, [&files] { files.saveDatabaseAs(); }},
        {ui->ZapiszBaze1, [&files] { files.saveDatabase(); }},
        {ui->EksportGolebi1, [&files] { files.exportPigeons(); }},
        {ui->EksportLotow1, [&files] { files.exportFlights(); }},
        {ui->ImportGolebi1, [&files] { files.importPigeons(); }},
        {ui->DrukujGolebie1, [&files] { files.printPigeons(); }},
        {ui->DrukujLoty1, [&files] { files.printFlights(); }},
        {ui->PoprzednieOdczyty1, [&files] { files.openKeptRead(); }},
        {ui->PorownajZPlikiem1, [&files] { files.compareWithFile(); }},
        {ui->PorownajZZegarem1, [&clock] { clock.compareWithClock(); }},
        {ui->Wyj1, [this] { close(); }},
        {ui->Cofnij1, [this] { undoStep(); }},
        {ui->Ponow1, [this] { redoStep(); }},
        {ui->Danehodowcy1, [&clock] { clock.readBreederFromClock(); }},
        {ui->Spisgolebi1, [&clock] { clock.readPigeonsFromClock(); }},
        {ui->Listalotow1, [&clock] { clock.readFlightsFromClock(); }},
        {ui->Ustawienia2, [&clock] { clock.readSettingsFromClock(); }},
        {ui->Spisgolebi2, [&clock] { clock.writePigeonsToClock(); }},
        {ui->Listalotow2, [&clock] { clock.writeFlightsToClock(); }},
        {ui->Ustawienia3, [&clock] { clock.writeSettingsToClock(); }},
        {ui->ZegarPC1, [&clock] { clock.readAllFromClock(); }},
        {ui->PCZegar1, [&clock] { clock.writeAllToClock(); }},
        {ui->Komunikacja1, [this] { showPortDialog(); }},
        {ui->Synchronizacja2, [this] { showSyncDialog(); }},
        {ui->Oprogramie1, [this] { showAboutDialog(); }},
        {ui->ZapiszDziennik1, [&clock] { clock.saveLineLog(); }},
    };
    // The areas' items of "Zegar -> PC" and "PC -> Zegar" are named as the areas are everywhere.
    for (const auto& [action, area] : {std::pair{ui->Danehodowcy1, Area::Breeder},
                                       {ui->Spisgolebi1, Area::Pigeons},
                                       {ui->Listalotow1, Area::Flights},
                                       {ui->Ustawienia2, Area::Settings},
                                       {ui->Spisgolebi2, Area::Pigeons},
                                       {ui->Listalotow2, Area::Flights},
                                       {ui->Ustawienia3, Area::Settings}})
        action->setText(q(areaHeading(area)));
    for (const auto& [action, command] : menu)
        connect(action, &QAction::triggered, this, command);
    ui->PytajPrzedZapisem1->setChecked(userChoices_->askBeforeWriting());
    connect(ui->PytajPrzedZapisem1, &QAction::triggered, this,
            [&clock](bool ask) { clock.setAskBeforeWriting(ask); });
    ui->SprawdzajZapis1->setChecked(clock_->checkAfterWrite());
    connect(ui->SprawdzajZapis1, &QAction::triggered, this,
            [&clock](bool check) { clock.setCheckAfterWrite(check); });
    installLanguageMenu();
    assignAccessKeys(*menuBar());
    // Each tool-bar button does what its menu command does.
    const std::pair<QToolButton*, QAction*> tools[] = {
        {ui->FlatSpeedButton4, ui->Nowy1},       {ui->FlatSpeedButton1, ui->Otwrz1},
        {ui->FlatSpeedButton2, ui->Zapiszjako1}, {ui->FlatSpeedButton3, ui->ZegarPC1},
        {ui->FlatSpeedButton5, ui->PCZegar1},    {ui->FlatSpeedButton6, ui->Wyj1},
    };
    for (const auto& [button, action] : tools)
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
    connect(ui->TabBar1, &QTabBar::currentChanged, this, &MainWindow::showPage);
}

void MainWindow::startUp() {
    showPage(0);
    fileCommands_->startNewDatabase();
    clockCommands_->openThePort(options_.demoClockMemory ? QString() : options_.portConfigPath, this);
    if (!options_.databaseToOpen.isEmpty())
        fileCommands_->openDatabase(withDatabaseSuffix(options_.databaseToOpen));
    QTimer::singleShot(0, this, [this] { fileCommands_->offerRecovery(); });
}

QString MainWindow::statusText() const {
    return statusLabel_->text();
}

// The status bar's texts name files: a file's name shows inert there, on one line.
void MainWindow::setStatus(const QString& text) {
    statusLabel_->setText(inert(text));
}

void MainWindow::notice(const QString& text) {
    // A long path loses its middle rather than the end of the sentence.
    statusBar()->showMessage(
        statusBar()->fontMetrics().elidedText(inert(text), Qt::ElideMiddle, statusLabel_->width()),
        kNoticeMs);
}

void MainWindow::refreshAll() {
    const DatabaseImage& image = session_.image();
    breederPage_->refresh(image);
    pigeonPage_->refresh();
    flightPage_->refresh();
    settingsPage_->refresh(image);
}

void MainWindow::refreshPage(Area area) {
    const DatabaseImage& image = session_.image();
    switch (area) {
    case Area::Breeder:
        return breederPage_->refresh(image);
    case Area::Pigeons:
        return pigeonPage_->refresh();
    case Area::Flights:
        return flightPage_->refresh();
    case Area::Settings:
        return settingsPage_->refresh(image);
    }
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
                   QStringLiteral(" — ") + inert(session_.name()) +
                   (modified() ? QStringLiteral(" *") : QString()));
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
    refreshEditCommands();
}

void MainWindow::refreshEditCommands() {
    // A write takes each record from the image as it stands: nothing is taken back under it.
    const bool running = transferring();
    const auto name = [](QAction* action, const QString& verb, const StepName* step) {
        action->setText(step ? q(labelled(verb.toStdString(), stepText(*step).toStdString())) : verb);
    };
    // The form's own captions, in the form's context: one translation serves both.
    name(ui->Cofnij1, QCoreApplication::translate("MainWindow", "Cofnij"), session_.stepToUndo());
    name(ui->Ponow1, QCoreApplication::translate("MainWindow", "Ponów"), session_.stepToRedo());
    ui->Cofnij1->setEnabled(!running && session_.stepToUndo() != nullptr);
    ui->Ponow1->setEnabled(!running && session_.stepToRedo() != nullptr);
    assignAccessKeys(*menuBar());
}

void MainWindow::undoStep() {
    if (transferring()) return;
    if (const auto step = session_.undo()) showStep(*step, step->slot);
}

void MainWindow::redoStep() {
    if (transferring()) return;
    if (const auto step = session_.redo()) showStep(*step, step->target);
}

void MainWindow::showStep(const StepName& step, std::size_t slot) {
    dialogsFollowTheDatabase();
    using Act = StepName::Act;
    if (step.act == Act::Sync) return;
    if (step.act == Act::Read) {
        for (const Area area : step.read)
            refreshPage(area);
        return;
    }
    ui->TabBar1->setCurrentIndex(static_cast<int>(step.area));
    if (step.area == Area::Settings) return refreshPage(Area::Settings);
    SlotListPage* page = step.area == Area::Pigeons ? static_cast<SlotListPage*>(pigeonPage_) : flightPage_;
    page->showSlot(static_cast<int>(slot));
}

void MainWindow::dialogsFollowTheDatabase() {
    // A dialog left open shows the database the window holds, or nothing.
    syncDialog_->databaseReplaced();
    comparisonDialog_->hide();
}

void MainWindow::showPage(int tab) {
    breederPage_->setVisible(tab == 0);
    pigeonPage_->setVisible(tab == 1);
    flightPage_->setVisible(tab == 2);
    settingsPage_->setVisible(tab == 3);
    // The settings page is the editing surface of its bytes: a tab change does not refill it.
    if (tab < 3) refreshPage(static_cast<Area>(tab));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(clockCommands_->mayLeave([this] { close(); }) &&
                       fileCommands_->settleUnsavedChanges());
    // The user settled the changes: a copy kept for a log-out that did not come is stale.
    if (event->isAccepted() && std::exchange(keptUnsaved_, false)) session_.dropRecoveryCopy();
}

void MainWindow::keepUnsavedChanges() {
    if (!session_.modified()) return;
    const auto kept = session_.keepRecoveryCopy();
    keptUnsaved_ = kept.ok();
    if (!kept.ok()) std::fprintf(stderr, "pckorvala: %s\n", kept.error().c_str());
}

void MainWindow::showComparison(const DatabaseImage& theirs, const QString& theirsTitle) {
    comparisonDialog_->showDifferences(session_.image(), theirs, theirsTitle);
    comparisonDialog_->show();
    comparisonDialog_->raise();
}

void MainWindow::installLanguageMenu() {
    auto* group = new QActionGroup(this);
    for (const Language& language :
         availableLanguages(options_.translationFolders.value_or(translationFolders()))) {
        QAction* action = ui->Jezyk1->addAction(language.name);
        action->setObjectName(QStringLiteral("Jezyk_") + language.code);
        action->setCheckable(true);
        action->setChecked(language.code == options_.language);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] {
            userChoices_->chooseLanguage(language.code, language.name, options_.language);
        });
    }
}

void MainWindow::showPortDialog() {
    portDialog_->show();
    portDialog_->raise();
}

void MainWindow::showSyncDialog() {
    syncDialog_->showOptions();
}

void MainWindow::showAboutDialog() {
    aboutDialog_->show();
    aboutDialog_->raise();
}

} // namespace korvala
