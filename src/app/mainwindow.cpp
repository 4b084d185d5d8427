#include "app/mainwindow.h"

#include "app/aboutdialog.h"
#include "app/breederpage.h"
#include "clocklink/portconfigfile.h"
#include "clocklink/portdialog.h"
#include "clocklink/syncdialog.h"
#include "database/databasefile.h"
#include "database/fileio.h"
#include "flights/flightpage.h"
#include "pigeons/pigeonpage.h"
#include "settings/settingspage.h"
#include "ui/qtstrings.h"
#include "ui/userdialogs.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QLabel>
#include <QStatusBar>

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

const QString kOpenFilter = QStringLiteral("Pliki Korvala(*.kvr)");
const QString kSaveFilter = QStringLiteral("Pliki Korvala (*.kvr)");

} // namespace

TForm1::TForm1(UserDialogs& dialogs, Options options)
    : ui(std::make_unique<Ui::TForm1>()), dialogs_(dialogs), options_(std::move(options)),
      image_(zeroImage()), link_(image_, *this, this, options_.replyTimeout) {
    registerResources();
    ui->setupUi(this);
    image_.lastModificationDate.length = 0;
    ui->FlatTabControl1->setStyleSheet(
        QStringLiteral("#FlatTabControl1 { border: 1px solid rgb(208, 201, 159); }"));

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("StatusText"));
    statusBar()->addWidget(statusLabel_, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(kStatusBarHeight);

    Panel6 = new BreederPage(ui->FlatTabControl1);
    Panel1 = new PigeonPage(image_, dialogs_, options_.today, ui->FlatTabControl1);
    Panel2 = new FlightPage(image_, dialogs_, ui->FlatTabControl1);
    Panel5 = new SettingsPage(image_, dialogs_, ui->FlatTabControl1);
    for (QWidget* panel : {static_cast<QWidget*>(Panel6), static_cast<QWidget*>(Panel1),
                           static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Panel5)})
        panel->move(kPanelPosition);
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
    setFixedSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    form2_ = std::make_unique<TForm2>(link_, dialogs_, options_.portConfigPath, this);
    form3_ = std::make_unique<TForm3>(image_, this);
    form4_ = std::make_unique<TForm4>(this);
    connectCommands();
    FormCreate();
    ui->TabBar1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::connectCommands() {
    const std::pair<QAction*, void (TForm1::*)()> menu[] = {
        {ui->Nowy1, &TForm1::Nowy1Click},
        {ui->Otwrz1, &TForm1::Otwrz1Click},
        {ui->Zapiszjako1, &TForm1::Zapiszjako1Click},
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
    FlatTabControl1TabChanged(0);
    NowaBaza();
    // The port opens once, with what "./port.cfg" says (or the clock's line settings on COM1).
    const auto config = loadPortConfigFile(options_.portConfigPath);
    reportOutcome(dialogs_, config);
    reportOutcome(dialogs_, link_.open(config.ok() ? config.value() : PortSettings{}));
    if (!options_.databaseToOpen.isEmpty()) openDatabase(withDatabaseSuffix(options_.databaseToOpen));
}

QString TForm1::statusText() const {
    return statusLabel_->text();
}

void TForm1::setStatus(const QString& text) {
    statusLabel_->setText(text);
}

void TForm1::refreshAll() {
    Panel6->Odswierz_wyswietlanie_hodowcy(image_);
    Panel1->Odswierz_wyswietlanie_spisu(image_);
    Panel2->Odswierz_wyswietlanie_lotow(image_);
    Panel5->Odswierz_wyswietlanie_ustawien(image_);
}

void TForm1::NowaBaza() {
    resetToNewDatabase(image_);
    refreshAll();
    setStatus(QStringLiteral("Aktualna baza: Nowa"));
    ui->ProgressBar1->setValue(0);
}

void TForm1::FlatTabControl1TabChanged(int tab) {
    Panel6->setVisible(tab == 0);
    Panel1->setVisible(tab == 1);
    Panel2->setVisible(tab == 2);
    Panel5->setVisible(tab == 3);
    // The settings page is the editing surface of its bytes: a tab change does not refill it.
    if (tab == 0) Panel6->Odswierz_wyswietlanie_hodowcy(image_);
    if (tab == 1) Panel1->Odswierz_wyswietlanie_spisu(image_);
    if (tab == 2) Panel2->Odswierz_wyswietlanie_lotow(image_);
}

void TForm1::Nowy1Click() {
    if (dialogs_.warningYesNo(QStringLiteral("Wszystkie pola zostaną wyzerowane. Czy kontynuować?")))
        NowaBaza();
}

void TForm1::Otwrz1Click() {
    const QString path = dialogs_.openFileName(kOpenFilter);
    if (path.isEmpty()) return;
    openDatabase(withDatabaseSuffix(path));
}

void TForm1::openDatabase(const QString& path) {
    if (!reportOutcome(dialogs_, loadDatabaseFile(path, image_))) return;
    setStatus(QStringLiteral("Aktualna baza: ") + path);
    ui->ProgressBar1->setValue(0);
    refreshAll();
}

void TForm1::Zapiszjako1Click() {
    const QString chosen = dialogs_.saveFileName(kSaveFilter, QStringLiteral("kvr"));
    if (chosen.isEmpty()) return;
    const QString path = withDatabaseSuffix(chosen);
    if (!reportOutcome(dialogs_, saveDatabaseFile(path, image_))) return;
    setStatus(QStringLiteral("Aktualna baza: ") + path);
    ui->ProgressBar1->setValue(0);
}

void TForm1::Wyj1Click() {
    close();
}

void TForm1::Komunikacja1Click() {
    form2_->show();
    form2_->raise();
}

void TForm1::Synchronizacja2Click() {
    form3_->showOptions();
}

void TForm1::ZapiszDziennik1Click() {
    const QString path =
        dialogs_.saveFileName(QStringLiteral("Dziennik łącza (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty()) return;
    const std::string text = link_.log().text();
    const auto saved =
        writeFileSafely(QFile::encodeName(path).toStdString(),
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!saved.ok())
        dialogs_.error(QStringLiteral("Nie można zapisać dziennika „%1”: %2.").arg(path, q(saved.error())));
}

void TForm1::Oprogramie1Click() {
    form4_->show();
    form4_->raise();
}

void TForm1::setProgressMaximum(int maximum) {
    ui->ProgressBar1->setMaximum(maximum);
}
void TForm1::setProgressPosition(int position) {
    ui->ProgressBar1->setValue(position);
}

void TForm1::areaReplaced(Area area) {
    switch (area) {
    case Area::Breeder:
        return Panel6->Odswierz_wyswietlanie_hodowcy(image_);
    case Area::Pigeons:
        return Panel1->Odswierz_wyswietlanie_spisu(image_);
    case Area::Flights:
        return Panel2->Odswierz_wyswietlanie_lotow(image_);
    case Area::Settings:
        return Panel5->Odswierz_wyswietlanie_ustawien(image_);
    }
}

void TForm1::showMessage(const std::string& text) {
    dialogs_.information(QString::fromStdString(text));
}
void TForm1::showRefusal(const std::string& text) {
    dialogs_.information(QString::fromStdString(text));
}
void TForm1::showError(const std::string& text) {
    dialogs_.error(QString::fromStdString(text));
}

} // namespace korvala
