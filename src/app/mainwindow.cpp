/*
 * Runs the main window: it joins the database session, the clock link, four tabbed pages and the
 * dialogs, and turns menu and tool-bar commands into calls on them. The pages, the options dialog
 * and the link work on the one image held by the session, so commands that could replace it are
 * disabled during a transfer, and pages are refilled after it is replaced. Edits are reported to
 * the session, whose state changes update the title. Opening a file or closing first settles
 * unsaved changes, and starting a transfer means checking the line, calling the engine and then
 * telling the presenter.
 */
#include "app/mainwindow.h"

#include "app/aboutdialog.h"
#include "app/breederpage.h"
#include "clocklink/demoline.h"
#include "protocol/batch.h"
#include "clocklink/portconfigfile.h"
#include "clocklink/portdialog.h"
#include "clocklink/syncdialog.h"
#include "protocol/transfermessages.h"
#include "database/databasefile.h"
#include "database/files.h"
#include "flights/flightpage.h"
#include "pigeons/pigeonpage.h"
#include "settings/settingspage.h"
#include "ui/elidinglabel.h"
#include "ui/qtstrings.h"
#include "ui/stopsignals.h"
#include "ui/userdialogs.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>

// The pictures live in the widgets library, whose resources must be registered by hand.
static void registerResources() {
    // The macro declares an external function, so it has to be used outside any namespace; inside
    // korvala it would not link.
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

// The stored value is the reverse of the menu tick: true here means that writes no longer ask.
const QString kDontAskKey = QStringLiteral("zegar/niePytajPrzedZapisem");

const QString kOpenFilter = QStringLiteral("Pliki Korvala(*.kvr)");
const QString kSaveFilter = QStringLiteral("Pliki Korvala (*.kvr)");

} // namespace

// session_ and userSettings_ are built from options_, not from the moved-from parameter, so
// options_ must be declared before them in the class. An empty settings path selects the user's
// own ini file, and a given path replaces it.
TForm1::TForm1(UserDialogs& dialogs, Options options)
    : ui(std::make_unique<Ui::TForm1>()), dialogs_(dialogs), options_(std::move(options)),
      session_({options_.today ? options_.today : systemToday, options_.readCopiesFolder}),
      userSettings_(options_.userSettingsPath.isEmpty()
                        ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                      QStringLiteral("pckorvala"),
                                                      QStringLiteral("pckorvala"))
                        : std::make_unique<QSettings>(options_.userSettingsPath, QSettings::IniFormat)) {
    // Has to precede anything that loads a ":/icons/..." picture, since unregistered resources are
    // not found.
    registerResources();
    ui->setupUi(this);
    ui->FlatTabControl1->setStyleSheet(
        QStringLiteral("#FlatTabControl1 { border: 1px solid rgb(208, 201, 159); }"));

    statusLabel_ = new ElidingLabel(this);
    statusLabel_->setObjectName(QStringLiteral("StatusText"));
    statusBar()->addWidget(statusLabel_, 1);
    auto* transferLabel = new QLabel(this);
    transferLabel->setObjectName(QStringLiteral("LastTransfer"));
    // Permanent widgets stay visible while showMessage() hides the ordinary ones, so a notice
    // covers the status text but not the transfer label or the stop button.
    statusBar()->addPermanentWidget(transferLabel);
    auto* stopButton = new QPushButton(QStringLiteral("Przerwij"), this);
    stopButton->setObjectName(QStringLiteral("PrzerwijButton"));
    stopButton->setToolTip(QStringLiteral("Kończy przesyłanie po bieżącym rekordzie"));
    stopButton->setFixedHeight(kStatusBarHeight - 2);
    stopButton->setVisible(false);
    statusBar()->addPermanentWidget(stopButton);
    statusBar()->setSizeGripEnabled(false);
    // The presenter is built first because the link reports to it; watch() then gives it the link
    // in return.
    presenter_ = std::make_unique<TransferPresenter>(
        TransferPresenter::View{*ui->ProgressBar1, *transferLabel, *stopButton}, dialogs_, session_);
    link_ = std::make_unique<ClockLink>(session_.image(), *presenter_, this, options_.replyTimeout,
                                        options_.demoClockMemory ? demoLineFactory(*options_.demoClockMemory)
                                                                 : LineFactory(makeSystemLine));
    presenter_->watch(*link_);
    // Data read from the clock counts as an unsaved edit: the page shows the new content and the
    // session is told, just as after typing.
    presenter_->onAreaReplaced = [this](Area area) {
        refreshPage(area);
        session_.edited();
    };
    presenter_->onRunningChanged = [this] { refreshCommands(); };
    statusBar()->setFixedHeight(kStatusBarHeight);

    DatabaseImage& image = session_.image();
    // This page gets no image: it is handed a const one at each refresh, while the other three are
    // built on the session's image and edit it in place.
    Panel6 = new BreederPage(ui->FlatTabControl1);
    Panel1 = new PigeonPage(
        image, dialogs_, [this] { return session_.today(); }, [this] { session_.stampEntryDate(); },
        ui->FlatTabControl1);
    Panel2 = new FlightPage(image, dialogs_, ui->FlatTabControl1);
    Panel5 = new SettingsPage(image, dialogs_, ui->FlatTabControl1);
    Panel1->setNotice([this](const QString& text) { notice(text); });
    // The four pages lie on top of each other at one position, and FlatTabControl1TabChanged shows
    // one of them at a time.
    for (QWidget* panel : {static_cast<QWidget*>(Panel6), static_cast<QWidget*>(Panel1),
                           static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Panel5)})
        panel->move(kPanelPosition);
    // The order of the captions fixes the tab numbers 0 to 3 that FlatTabControl1TabChanged and
    // the search key rely on. The tabs are added before connectCommands(), so adding them does not
    // call the handler.
    for (const char* tab : {"Dane hodowcy", "Spis gołębi", "Lista lotów", "Ustawienia"})
        ui->TabBar1->addTab(QString::fromUtf8(tab));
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
    // The 480 pixels cover the central widget and the status bar, 461 + 19, and the menu bar comes
    // on top: a menu 22 pixels high gives a window of 502.
    setFixedSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
    // A window of fixed size offers no maximise button (without CustomizeWindowHint the window
    // manager keeps a button that does nothing).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // In the demo the port dialog receives an empty path in place of the port configuration
    // file's.
    form2_ = std::make_unique<TForm2>(*link_, dialogs_, options_.demoClockMemory ? QString() : options_.portConfigPath,
                                      this);
    form3_ = std::make_unique<TForm3>(image, this);
    // The pages, the options dialog and the reads edit the image in place; the title
    // follows when whether the data changed does.
    for (SlotListPage* page : std::initializer_list<SlotListPage*>{Panel1, Panel2})
        connect(page, &SlotListPage::edited, &session_, &DatabaseSession::edited);
    connect(Panel5, &SettingsPage::edited, &session_, &DatabaseSession::edited);
    connect(form3_.get(), &TForm3::edited, &session_, &DatabaseSession::edited);
    connect(&session_, &DatabaseSession::stateChanged, this, &TForm1::refreshTitle);
    form4_ = std::make_unique<TForm4>(this);
    connectCommands();
    installKeys();
    // Runs once the pages, the link and the connections exist, because it fills the pages, opens
    // the port and may load a database.
    FormCreate();
    ui->TabBar1->setFocus();
    // stopSignalArrived calls options_.endOnSignal, and calling an empty std::function throws, so
    // signals are watched only when that callback is set.
    if (options_.endOnSignal) {
        stopSignals_ = std::make_unique<StopSignals>();
        connect(stopSignals_.get(), &StopSignals::arrived, this, &TForm1::stopSignalArrived);
    }
    refreshTitle();
    refreshCommands();
}

// Defined here, where Ui::TForm1 and the other owned types are complete, as the unique_ptr members
// need.
TForm1::~TForm1() = default;

void TForm1::installKeys() {
    ui->Nowy1->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    ui->Otwrz1->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    ui->ZapiszBaze1->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ui->Zapiszjako1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    ui->Wyj1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // Alt and a letter opens a menu; the menus' captions stay as they are, without an ampersand.
    const std::pair<const char*, QMenu*> menus[] = {
        {"Alt+P", ui->Plik1},           {"Alt+C", ui->Czytaj1},     {"Alt+Z", ui->Zapisz1},
        {"Alt+S", ui->Synchronizacja1}, {"Alt+U", ui->Ustawienia1}, {"Alt+O", ui->Pomoc1}};
    // The init-capture copies the pointer out of the structured binding, so the key keeps working
    // after the local array is gone.
    for (const auto& [key, menu] : menus)
        addKey(QKeySequence(QString::fromLatin1(key)),
               [this, menu = menu] { menuBar()->setActiveAction(menu->menuAction()); });
    const auto switchPage = [this](int step) {
        // Adding count before the modulo keeps the result from going negative. With four tabs, a
        // step back from 0 gives (0 - 1 + 4) % 4 = 3, and a step on from 3 gives (3 + 1 + 4) % 4 =
        // 0.
        const int count = ui->TabBar1->count();
        ui->TabBar1->setCurrentIndex((ui->TabBar1->currentIndex() + step + count) % count);
    };
    addKey(QKeySequence(QStringLiteral("Ctrl+Tab")), [switchPage] { switchPage(1); });
    addKey(QKeySequence(QStringLiteral("Ctrl+PgDown")), [switchPage] { switchPage(1); });
    addKey(QKeySequence(QStringLiteral("Ctrl+Shift+Tab")), [switchPage] { switchPage(-1); });
    addKey(QKeySequence(QStringLiteral("Ctrl+PgUp")), [switchPage] { switchPage(-1); });
    // The pigeon page is brought up first, because a hidden widget cannot take the focus.
    addKey(QKeySequence(QKeySequence::Find), [this] {
        ui->TabBar1->setCurrentIndex(1);
        Panel1->focusSearch();
    });
    addKey(QKeySequence(QKeySequence::FindNext), [this] {
        // Acts only while the pigeon page is showing; unlike Find, it does not switch to it.
        if (Panel1->isVisible()) Panel1->findNextRing();
    });
}

void TForm1::addKey(const QKeySequence& key, const std::function<void()>& command) {
    // The action belongs to the window and sits in no menu, so the shortcut works without a
    // visible entry. The window owns it as its parent.
    auto* action = new QAction(this);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, command);
    addAction(action);
}

void TForm1::connectCommands() {
    const std::pair<QAction*, void (TForm1::*)()> menu[] = {
        {ui->Nowy1, &TForm1::Nowy1Click},
        {ui->Otwrz1, &TForm1::Otwrz1Click},
        {ui->Zapiszjako1, &TForm1::Zapiszjako1Click},
        {ui->ZapiszBaze1, &TForm1::ZapiszBaze1Click},
        {ui->EksportGolebi1, &TForm1::EksportGolebi1Click},
        {ui->EksportLotow1, &TForm1::EksportLotow1Click},
        {ui->ImportGolebi1, &TForm1::ImportGolebi1Click},
        {ui->DrukujGolebie1, &TForm1::DrukujGolebie1Click},
        {ui->DrukujLoty1, &TForm1::DrukujLoty1Click},
        {ui->PoprzednieOdczyty1, &TForm1::PoprzednieOdczyty1Click},
        {ui->Wyj1, &TForm1::Wyj1Click},
        {ui->Danehodowcy1, &TForm1::Danehodowcy1Click},
        {ui->Spisgolebi1, &TForm1::Spisgolebi1Click},
        {ui->Listalotow1, &TForm1::Listalotow1Click},
        {ui->Ustawienia2, &TForm1::Ustawienia2Click},
        {ui->Spisgolebi2, &TForm1::Spisgolebi2Click},
        {ui->Listalotow2, &TForm1::Listalotow2Click},
        {ui->Ustawienia3, &TForm1::Ustawienia3Click},
        {ui->ZegarPC1, &TForm1::ZegarPC1Click},
        {ui->PCZegar1, &TForm1::PCZegar1Click},
        {ui->Komunikacja1, &TForm1::Komunikacja1Click},
        {ui->Synchronizacja2, &TForm1::Synchronizacja2Click},
        {ui->Oprogramie1, &TForm1::Oprogramie1Click},
        {ui->ZapiszDziennik1, &TForm1::ZapiszDziennik1Click},
    };
    for (const auto& [action, handler] : menu)
        connect(action, &QAction::triggered, this, handler);
    ui->PytajPrzedZapisem1->setChecked(askBeforeWriting());
    // Connected to triggered, which only the user's choice emits. setChecked() does not emit it,
    // so setAskBeforeWriting can set the tick without being called again.
    connect(ui->PytajPrzedZapisem1, &QAction::triggered, this, &TForm1::setAskBeforeWriting);
    // Each tool-bar button does what its menu command does.
    const std::pair<QToolButton*, void (TForm1::*)()> tools[] = {
        {ui->FlatSpeedButton4, &TForm1::Nowy1Click},       {ui->FlatSpeedButton1, &TForm1::Otwrz1Click},
        {ui->FlatSpeedButton2, &TForm1::Zapiszjako1Click}, {ui->FlatSpeedButton3, &TForm1::ZegarPC1Click},
        {ui->FlatSpeedButton5, &TForm1::PCZegar1Click},    {ui->FlatSpeedButton6, &TForm1::Wyj1Click},
    };
    for (const auto& [button, handler] : tools)
        connect(button, &QToolButton::clicked, this, handler);
    connect(ui->TabBar1, &QTabBar::currentChanged, this, &TForm1::FlatTabControl1TabChanged);
}

void TForm1::FormCreate() {
    // Called directly, because tab 0 is already current and no currentChanged signal will arrive
    // to hide the other three pages.
    FlatTabControl1TabChanged(0);
    NowaBaza();
    // The port opens once, with what "./port.cfg" says (or the clock's line settings on COM1);
    // the demo's port is the emulated clock.
    if (options_.demoClockMemory) {
        reportOutcome(dialogs_, link_->open(PortSettings{.port = kDemoPortName}));
    } else {
        const auto config = loadPortConfigFile(options_.portConfigPath);
        reportOutcome(dialogs_, config);
        // An unreadable configuration is reported and then replaced by the default settings, so
        // the program still tries to open a port.
        reportOutcome(dialogs_, link_->open(config.ok() ? config.value() : PortSettings{}));
    }
    // Comes last, so that the file replaces the new database and its status text. If the file
    // cannot be opened, the new database stays.
    if (!options_.databaseToOpen.isEmpty()) openDatabase(withDatabaseSuffix(options_.databaseToOpen));
}

QString TForm1::statusText() const {
    return statusLabel_->text();
}

void TForm1::setStatus(const QString& text) {
    statusLabel_->setText(text);
}

// The text is shortened to the width of the status label, since the permanent widgets beside it
// keep their room, and it disappears after kNoticeMs, uncovering the database status again.
void TForm1::notice(const QString& text) {
    // A long path loses its middle rather than the end of the sentence.
    statusBar()->showMessage(statusBar()->fontMetrics().elidedText(text, Qt::ElideMiddle, statusLabel_->width()),
                             kNoticeMs);
}

QString TForm1::databaseStatus(const QString& path) {
    return QStringLiteral("Aktualna baza: ") + QDir::toNativeSeparators(path);
}

// Fills the hidden pages as well. The settings page depends on it, because a change of tab does
// not refill that page.
void TForm1::refreshAll() {
    const DatabaseImage& image = session_.image();
    Panel6->Odswierz_wyswietlanie_hodowcy(image);
    Panel1->Odswierz_wyswietlanie_spisu(image);
    Panel2->Odswierz_wyswietlanie_lotow(image);
    Panel5->Odswierz_wyswietlanie_ustawien(image);
}

void TForm1::refreshPage(Area area) {
    const DatabaseImage& image = session_.image();
    // There is no default branch, so a compiler that checks enum switches can point here when an
    // Area is added.
    switch (area) {
    case Area::Breeder:
        return Panel6->Odswierz_wyswietlanie_hodowcy(image);
    case Area::Pigeons:
        return Panel1->Odswierz_wyswietlanie_spisu(image);
    case Area::Flights:
        return Panel2->Odswierz_wyswietlanie_lotow(image);
    case Area::Settings:
        return Panel5->Odswierz_wyswietlanie_ustawien(image);
    }
}

// Asks nothing itself: Nowy1Click shows the warning first, and FormCreate has nothing to lose yet.
void TForm1::NowaBaza() {
    session_.reset();
    refreshAll();
    setStatus(databaseStatus(QStringLiteral("Nowa")));
    databaseReplaced();
}

void TForm1::databaseReplaced() {
    // The progress bar and the label tell of a transfer only until the next command.
    presenter_->clearView();
    refreshTitle();
}

bool TForm1::transferring() const {
    return presenter_->transferring();
}

void TForm1::refreshTitle() {
    setWindowTitle(kTitle + (options_.demoClockMemory ? QStringLiteral(" — demo (zegar emulowany)") : QString()) +
                   QStringLiteral(" — ") + session_.name() + (modified() ? QStringLiteral(" *") : QString()));
}

void TForm1::refreshCommands() {
    // While a transfer runs, nothing may start another one or replace the image under it.
    const bool running = transferring();
    // Exporting, printing and saving the log stay enabled, as they neither start a transfer nor
    // open another database. Among the pages Panel6 is left out: it only receives a const image.
    for (QAction* action : {ui->Nowy1, ui->Otwrz1, ui->ZapiszBaze1, ui->Zapiszjako1, ui->ImportGolebi1,
                            ui->PoprzednieOdczyty1, ui->Danehodowcy1, ui->Spisgolebi1, ui->Listalotow1,
                            ui->Ustawienia2, ui->Spisgolebi2, ui->Listalotow2, ui->Ustawienia3, ui->ZegarPC1,
                            ui->PCZegar1, ui->Komunikacja1, ui->Synchronizacja2})
        action->setEnabled(!running);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->FlatSpeedButton4, ui->FlatSpeedButton1, ui->FlatSpeedButton2,
                                         ui->FlatSpeedButton3, ui->FlatSpeedButton5, Panel1, Panel2, Panel5})
        w->setEnabled(!running);
}

// The tab number doubles as an Area in the cast below, so the first three Area values must be
// numbered like the tabs: breeder, pigeons, flights. Reordering either one would refresh the wrong
// page.
void TForm1::FlatTabControl1TabChanged(int tab) {
    Panel6->setVisible(tab == 0);
    Panel1->setVisible(tab == 1);
    Panel2->setVisible(tab == 2);
    Panel5->setVisible(tab == 3);
    // The settings page is the editing surface of its bytes: a tab change does not refill it.
    if (tab < 3) refreshPage(static_cast<Area>(tab));
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (settleUnsavedChanges())
        event->accept();
    else
        event->ignore();
}

// True means that the caller may go on to close or to replace the data. "No" gives true without
// saving; cancelling gives false.
bool TForm1::settleUnsavedChanges() {
    if (!modified()) return true;
    switch (dialogs_.questionYesNoCancel(QStringLiteral("Zapisać zmiany w bazie?"))) {
    case UserDialogs::Answer::Yes:
        ZapiszBaze1Click();
        // The save returns no result and may have been cancelled or failed, so the session is
        // asked again: changes still unsaved stop the caller.
        return !modified();
    case UserDialogs::Answer::No:
        return true;
    default:
        return false;
    }
}

void TForm1::Nowy1Click() {
    if (dialogs_.warningYesNo(QStringLiteral("Wszystkie pola zostaną wyzerowane. Czy kontynuować?")))
        NowaBaza();
}

void TForm1::Otwrz1Click() {
    // Asked before the file dialog, so cancelling here leaves everything as it was.
    if (!settleUnsavedChanges()) return;
    const QString path = dialogs_.openFileName(kOpenFilter);
    if (path.isEmpty()) return;
    openDatabase(withDatabaseSuffix(path));
}

void TForm1::openDatabase(const QString& path) {
    // After a failure the status text and the pages are left alone. After success the pages are
    // filled before the note on a longer file appears, so the user reads it with the data on
    // screen.
    if (!reportOutcome(dialogs_, session_.open(path))) return;
    setStatus(databaseStatus(path));
    refreshAll();
    databaseReplaced();
    if (const auto note = session_.longerFileNote())
        dialogs_.information(q(*note) + QStringLiteral(" Zapisanie bazy do tego pliku skróci go (program zapyta "
                                                        "przedtem)."));
}

void TForm1::Zapiszjako1Click() {
    saveToChosenFile();
}

bool TForm1::saveToChosenFile() {
    const QString chosen = dialogs_.saveFileName(kSaveFilter, QStringLiteral("kvr"));
    return !chosen.isEmpty() && saveTo(withDatabaseSuffix(chosen));
}

void TForm1::ZapiszBaze1Click() {
    // A database that has no file yet goes through the file dialog.
    if (session_.path().isEmpty()) return Zapiszjako1Click();
    saveTo(session_.path());
}

// Both questions concern overwriting the session's own file; another target skips them. False
// means that nothing was saved, whether the user declined or the write failed.
bool TForm1::saveTo(const QString& path) {
    if (sameFile(path, session_.path())) {
        // Another window, kvrtool or an editor wrote the file meanwhile: its changes are not
        // lost without a word.
        if (session_.changedOnDisk()) {
            // The answer is the index in the list of buttons: 0 overwrites, 1 goes to another
            // file, and anything else gives up. Picking the same file again under 1 leads back to
            // this check.
            const int choice = dialogs_.choose(
                QStringLiteral("Plik %1 zmienił się na dysku, odkąd program go otworzył lub zapisał (zapisał go "
                               "inny program albo drugie okno). Zapisanie bazy usunie tamte zmiany.")
                    .arg(shownPath(path)),
                {QStringLiteral("Nadpisz"), QStringLiteral("Zapisz jako...")});
            if (choice == 1) return saveToChosenFile();
            if (choice != 0) return false;
        }
        // This can follow the question above, as a file may be both changed and too long. arg()
        // applies to the literal alone, before the two texts are joined, so a percent sign inside
        // the note is not taken for a place marker.
        if (const auto note = session_.longerFileNote();
            note && !dialogs_.warningYesNo(q(*note) + QStringLiteral(" Zapis skróci plik do %1 bajtów i usunie "
                                                                      "resztę. Zapisać?")
                                                          .arg(DatabaseImage::kSize)))
            return false;
    }
    if (!reportOutcome(dialogs_, session_.saveAs(path))) return false;
    // Reached only after a successful save, so the status never names a file that was not written.
    setStatus(databaseStatus(path));
    databaseReplaced();
    return true;
}

// A file the program writes besides the database never lands on the open database.
bool TForm1::refuseTheOpenDatabase(const QString& path) {
    // True means that the path was refused and the user has been told, so callers simply return.
    // With false they go on to write.
    if (!sameFile(path, session_.path())) return false;
    dialogs_.error(QStringLiteral("Plik %1 to otwarta baza danych; wybierz inny plik. Nic nie zapisano.")
                       .arg(shownPath(path)));
    return true;
}

// Like the other two methods that start a transfer, it checks the line, calls the engine and only
// then tells the presenter.
void TForm1::readFromClock(Area area) {
    if (!lineReady()) return;
    link_->engine().read(area);
    presenter_->started();
}

void TForm1::ZegarPC1Click() {
    if (!lineReady()) return;
    link_->engine().batchRead();
    presenter_->started();
}

// A running transfer counts as ready, because reopening the line would disturb it. Otherwise a
// lost line is reopened, and a failure to do so is reported here, so callers just return on false.
bool TForm1::lineReady() {
    return transferring() || reportOutcome(dialogs_, link_->reopenIfLost());
}

void TForm1::EksportGolebi1Click() {
    exportList(ListKind::Pigeons);
}
void TForm1::EksportLotow1Click() {
    exportList(ListKind::Flights);
}

void TForm1::exportList(ListKind kind) {
    const QString chosen = dialogs_.saveFileName(QStringLiteral("Arkusz CSV (*.csv)"), QStringLiteral("csv"));
    if (chosen.isEmpty()) return;
    // Adds the suffix only where none was typed: "spis" becomes "spis.csv", while "spis.txt" stays
    // as it is.
    const QString path = QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".csv") : chosen;
    // The refusal is tested first; the short circuit then keeps exportList from writing over the
    // open database.
    if (refuseTheOpenDatabase(path) || !reportOutcome(dialogs_, session_.exportList(kind, ListFormat::Csv, path)))
        return;
    notice((kind == ListKind::Pigeons ? QStringLiteral("Spis gołębi zapisano w pliku %1.")
                                      : QStringLiteral("Listę lotów zapisano w pliku %1."))
               .arg(QDir::toNativeSeparators(path)));
}

void TForm1::ImportGolebi1Click() {
    const QString path = dialogs_.openFileName(QStringLiteral("Arkusz CSV (*.csv)"));
    if (path.isEmpty()) return;
    const auto imported = session_.importPigeons(path);
    // A failed import returns before the page is refilled and shows only the error.
    if (!reportOutcome(dialogs_, imported)) return;
    refreshPage(Area::Pigeons);
    dialogs_.information(q(imported.value()));
}

void TForm1::DrukujGolebie1Click() {
    printList(ListKind::Pigeons);
}
void TForm1::DrukujLoty1Click() {
    printList(ListKind::Flights);
}

void TForm1::printList(ListKind kind) {
    // The callback does the painting on whatever device it is given, and it reads the image and
    // the date at that moment, not when the command was chosen.
    dialogs_.print(kind == ListKind::Pigeons ? QStringLiteral("Spis gołębi") : QStringLiteral("Lista lotów"),
                   [this, kind](QPagedPaintDevice& device) {
                       paintList(session_.image(), kind, session_.today(), device);
                   });
}

void TForm1::PoprzednieOdczyty1Click() {
    // A missing folder is reported before the question about unsaved changes, so nobody has to
    // settle them for a command that cannot go on.
    const QString folder = session_.readCopiesFolder();
    if (!QFileInfo(folder).isDir()) {
        dialogs_.information(QStringLiteral("Nie ma jeszcze kopii odczytów: program zachowuje kopię każdego "
                                            "odczytu z zegara w folderze %1, a ten jeszcze nie istnieje.")
                                 .arg(shownPath(folder)));
        return;
    }
    if (!settleUnsavedChanges()) return;
    const QString path = dialogs_.openFileName(kOpenFilter, folder);
    if (!path.isEmpty()) openDatabase(path);
}

void TForm1::PCZegar1Click() {
    // The list serves the question and the line check in writeToClock; batchWrite() itself is
    // called without it.
    writeToClock(batch::writeAreas(session_.image().syncOptions), true);
}

// Overwriting the clock cannot be undone: each write asks first, unless the user said
// not to ask again.
void TForm1::writeToClock(const std::vector<Area>& areas, bool batch) {
    // An empty list, possible when the synchronisation choice marks nothing to write, skips both
    // the question and the line check, but a batch still reaches the engine.
    if (!areas.empty() && askBeforeWriting()) {
        QStringList names;
        for (const Area area : areas)
            names << q(messages::areaObject(area));
        bool dontAskAgain = false;
        const bool yes = dialogs_.confirm(
            QStringLiteral("Nadpisać w zegarze: %1?").arg(names.join(QStringLiteral(", "))), dontAskAgain);
        // The tick counts only together with a yes. Ticking the box and then declining leaves the
        // question on for the next write.
        if (dontAskAgain && yes) setAskBeforeWriting(false);
        if (!yes) return;
    }
    if (!areas.empty() && !lineReady()) return;
    // A write that is not a batch sends the first area only, so its caller must pass a list that
    // is not empty: front() on an empty vector is undefined.
    if (batch)
        link_->engine().batchWrite();
    else
        link_->engine().write(areas.front());
    presenter_->started();
}

// Only the value the program itself stores turns the question off; a value edited by hand
// into anything else (or one that cannot be read) asks, as the safe side.
bool TForm1::askBeforeWriting() const {
    // A missing key reads as an empty string and therefore asks. A stored bool turns into "true"
    // or "false" as text, both fresh from memory and when read back from the ini file.
    return userSettings_->value(kDontAskKey).toString() != QStringLiteral("true");
}

void TForm1::setAskBeforeWriting(bool ask) {
    userSettings_->setValue(kDontAskKey, !ask);
    // Writes the file at once, so that the status tested below tells of this very change.
    userSettings_->sync();
    ui->PytajPrzedZapisem1->setChecked(ask);
    // exchange() returns the old flag and sets it, so only the first failure shows the message.
    // Without an error the short circuit leaves the flag untouched.
    if (userSettings_->status() == QSettings::NoError || std::exchange(settingsFailureShown_, true)) return;
    dialogs_.error(QStringLiteral("Nie udało się zapisać ustawień programu w pliku %1. Wybór „Pytaj przed "
                                  "zapisem do zegara” obowiązuje tylko do końca pracy programu.")
                       .arg(QDir::toNativeSeparators(userSettings_->fileName())));
}

void TForm1::Wyj1Click() {
    // Goes through closeEvent, so leaving by the menu settles unsaved changes just like the
    // window's own button.
    close();
}

void TForm1::Komunikacja1Click() {
    // show() alone does nothing for a dialog that is already open behind the window; raise()
    // brings it to the front.
    form2_->show();
    form2_->raise();
}

void TForm1::Synchronizacja2Click() {
    form3_->showOptions();
}

void TForm1::ZapiszDziennik1Click() {
    const QString path =
        dialogs_.saveFileName(QStringLiteral("Dziennik łącza (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty() || refuseTheOpenDatabase(path)) return;
    reportOutcome(dialogs_, saveFile(path, link_->log().text()));
}

void TForm1::Oprogramie1Click() {
    form4_->show();
    form4_->raise();
}

// The desktop's log-out (SIGTERM), a closed terminal or Ctrl+C: a write in the middle of
// the clock's memory stops after the record in flight and says how far it got.
void TForm1::stopSignalArrived() {
    // Reads the exit code when the program really ends, which may be well after the signal
    // arrived. With no transfer running it ends at once with an empty text.
    const auto end = [this](const QString& text) { options_.endOnSignal(stopSignals_->exitCode(), text); };
    if (!transferring()) return end(QString());
    // The ending is registered before stop(), so it is in place even if the transfer finishes
    // during that call.
    presenter_->endWith(end);
    link_->engine().stop();
}

} // namespace korvala
