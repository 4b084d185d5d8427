#include "desktop/dialogs/portdialog.h"

#include "clocklink/demoline.h"
#include "clocklink/portconfigfile.h"
#include "desktop/dialogs/userdialogs.h"
#include "desktop/fullcaptions.h"
#include "session/clocksession.h"
#include "ui_portdialog.h"

#include "clocklink/portlist.h"

#include <QAbstractItemView>

namespace korvala {

PortDialog::PortDialog(ClockSession& clock, UserDialogs& dialogs, QString configPath, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::PortDialog>()), clock_(clock), dialogs_(dialogs),
      configPath_(std::move(configPath)), probe_(clock.replyTimeout(), nullptr, clock.lineFactory()) {
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->ComComboBox1, &QComboBox::activated, this, &PortDialog::portChosen);
    connect(ui->Button1, &QPushButton::clicked, this, &PortDialog::acceptChoice);
    connect(ui->DetectButton, &QPushButton::clicked, this, &PortDialog::DetectButtonClick);
    // A long name with its description shows whole in the open list.
    ui->ComComboBox1->view()->setMinimumWidth(320);
    connect(&probe_, &ClockProbe::trying, this,
            [this](const QString& port) { ui->DetectStatus->setText(tr("Sprawdzam %1…").arg(port)); });
    connect(&probe_, &ClockProbe::portTried, this, [this](const ProbeResult& result) {
        if (result.cannotOpen()) unavailable_ << result.reason;
        cancelled_ = result.failure == FailureKind::Cancelled;
    });
    connect(&probe_, &ClockProbe::finished, this, &PortDialog::detectionFinished);
    // A verdict belongs to its search: once the line is lost it no longer holds.
    connect(&clock_, &ClockSession::lineLost, ui->DetectStatus, &QLabel::clear);
    showFullCaptions(*this, {{ui->DetectButton, tr("Wykryj zegar", "the button's full caption")}});
    fillPorts();
}

PortDialog::~PortDialog() = default;

// The list is made anew each time the dialog opens, so that an adapter plugged in while
// the program runs can be chosen.
void PortDialog::showEvent(QShowEvent* event) {
    fillPorts();
    QDialog::showEvent(event);
}

void PortDialog::fillPorts() {
    ui->ComComboBox1->clear();
    const QString current = QString::fromStdString(clock_.portSettings().port);
    // The demo has the emulated clock alone.
    if (!configPath_.isEmpty())
        for (const PortEntry& entry : availablePorts())
            ui->ComComboBox1->addItem(entry.label(), entry.name);
    // The port in use stays first choice even when the system does not list it (a
    // pseudo-terminal, an adapter unplugged now).
    if (ui->ComComboBox1->findData(current) < 0)
        ui->ComComboBox1->insertItem(
            0, current == QLatin1String(kDemoPortName) ? tr("zegar emulowany") : current, current);
    ui->ComComboBox1->setCurrentIndex(ui->ComComboBox1->findData(current));
}

void PortDialog::selectPort(const QString& name) {
    if (ui->ComComboBox1->findData(name) < 0) ui->ComComboBox1->insertItem(0, name, name);
    const int index = ui->ComComboBox1->findData(name);
    ui->ComComboBox1->setCurrentIndex(index);
    portChosen(index);
}

void PortDialog::portChosen(int index) {
    const QString name = ui->ComComboBox1->itemData(index).toString();
    PortSettings settings = clock_.portSettings();
    settings.port = (name.isEmpty() ? ui->ComComboBox1->itemText(index) : name).toStdString();
    reportOutcome(dialogs_, clock_.open(settings));
}

void PortDialog::DetectButtonClick() {
    if (probe_.running()) {
        probe_.cancel();
        return;
    }
    // The clock's own port is tried too: the program lets go of it meanwhile.
    QStringList ports;
    for (int i = 0; i < ui->ComComboBox1->count(); ++i)
        ports << ui->ComComboBox1->itemData(i).toString();
    clock_.close();
    unavailable_.clear();
    ui->DetectButton->setText(stopButtonText());
    ui->Button1->setEnabled(false);
    ui->ComComboBox1->setEnabled(false);
    probe_.start(ports);
}

void PortDialog::detectionFinished(const QString& port) {
    ui->DetectButton->setText(QCoreApplication::translate("PortDialog", "Wykryj zegar"));
    ui->Button1->setEnabled(true);
    ui->ComComboBox1->setEnabled(true);
    if (!port.isEmpty()) {
        ui->DetectStatus->setText(tr("Zegar odpowiada na porcie %1.").arg(port));
        selectPort(port);
        return;
    }
    ui->DetectStatus->setText(cancelled_ ? tr("Wyszukiwanie przerwane.") : tr("Nie znaleziono zegara."));
    // The port chosen before the search is in use again.
    reportOutcome(dialogs_, clock_.open(clock_.portSettings()));
    if (cancelled_) return;
    QString message = tr("Żaden port nie odpowiedział jak zegar Korvala. Sprawdź, czy zegar jest "
                         "włączony i podłączony.");
    if (!unavailable_.isEmpty()) message += QStringLiteral("\n\n") + unavailable_.join(QLatin1Char('\n'));
    dialogs_.information(message);
}

void PortDialog::acceptChoice() {
    // A port lost meanwhile (an adapter pulled out and plugged in again) opens anew.
    if (!clock_.lineOpen()) reportOutcome(dialogs_, clock_.open(clock_.portSettings()));
    if (configPath_.isEmpty() ||
        reportOutcome(dialogs_, storePortConfigFile(configPath_, clock_.portSettings())))
        hide();
}

} // namespace korvala
