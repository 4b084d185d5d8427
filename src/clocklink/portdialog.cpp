#include "clocklink/portdialog.h"

#include "clocklink/portconfigfile.h"
#include "clocklink/seriallink.h"
#include "ui/userdialogs.h"
#include "ui_portdialog.h"

#include <QSerialPortInfo>

namespace korvala {

TForm2::TForm2(ClockLink& link, UserDialogs& dialogs, QString configPath, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm2>()), link_(link), dialogs_(dialogs),
      configPath_(std::move(configPath)) {
    ui->setupUi(this);
    setFixedSize(size());
    connect(ui->ComComboBox1, &QComboBox::activated, this, &TForm2::ComComboBox1Change);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    fillPorts();
}

TForm2::~TForm2() = default;

// The list is made anew each time the dialog opens, so that an adapter plugged in while
// the program runs can be chosen.
void TForm2::showEvent(QShowEvent* event) {
    fillPorts();
    QDialog::showEvent(event);
}

void TForm2::fillPorts() {
    QStringList names;
#ifdef _WIN32
    for (int n = 1; n <= 16; ++n)
        names << QStringLiteral("COM%1").arg(n);
#else
    // Each device once, under the name the program uses for it everywhere.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        const QString name = QString::fromStdString(canonicalPortName(info.systemLocation().toStdString()));
        if (!names.contains(name)) names << name;
    }
#endif
    names.sort();
    const QString current = QString::fromStdString(link_.settings().port);
    if (!names.contains(current)) names.prepend(current);
    ui->ComComboBox1->clear();
    ui->ComComboBox1->addItems(names);
    ui->ComComboBox1->setCurrentIndex(static_cast<int>(names.indexOf(current)));
}

void TForm2::ComComboBox1Change(int index) {
    PortSettings settings = link_.settings();
    settings.port = normalisePortName(ui->ComComboBox1->itemText(index).toStdString());
    reportOutcome(dialogs_, link_.open(settings));
}

void TForm2::Button1Click() {
    // A port lost meanwhile (an adapter pulled out and plugged in again) opens anew.
    if (!link_.port().isOpen()) reportOutcome(dialogs_, link_.open(link_.settings()));
    if (reportOutcome(dialogs_, storePortConfigFile(configPath_, link_.settings()))) hide();
}

} // namespace korvala
