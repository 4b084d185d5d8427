#include "clocklink/portdialog.h"

#include "app/userdialogs.h"
#include "clocklink/seriallink.h"
#include "ui_portdialog.h"

#include <QFile>
#include <QSaveFile>
#include <QSerialPortInfo>

namespace korvala {

namespace {

// The name under which the file stores a port of the list.
QString configName(const QSerialPortInfo& info) {
#ifdef _WIN32
    return info.portName();
#else
    return info.portName().startsWith(QLatin1String("tty")) ? info.portName() : info.systemLocation();
#endif
}

} // namespace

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
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names << configName(info);
#ifdef _WIN32
    names.clear();
    for (int n = 1; n <= 16; ++n)
        names << QStringLiteral("COM%1").arg(n);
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
    if (const auto error = link_.open(settings)) dialogs_.error(*error);
}

void TForm2::Button1Click() {
    QString existing;
    if (QFile file(configPath_); file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            dialogs_.error(
                QStringLiteral("Nie można odczytać pliku „%1”: %2.").arg(configPath_, file.errorString()));
            return;
        }
        existing = QString::fromUtf8(file.readAll());
    }
    const QByteArray text =
        QByteArray::fromStdString(storePortConfig(existing.toStdString(), link_.settings()));
    QSaveFile file(configPath_);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        dialogs_.error(QStringLiteral("Nie można zapisać ustawień portu do pliku „%1”: %2.")
                           .arg(configPath_, file.errorString()));
        return;
    }
    hide();
}

} // namespace korvala
