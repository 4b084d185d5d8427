// "Komunikacja": the serial port of the clock. A choice takes effect at once; "OK" stores
// the port settings in the program's "port.cfg".
#pragma once

#include "clocklink/clockprobe.h"

#include <QDialog>
#include <memory>

namespace Ui {
class PortDialog;
}

namespace korvala {

class ClockSession;
class UserDialogs;

class PortDialog : public QDialog {
    Q_OBJECT
public:
    // An empty `configPath`: the demo, whose one port is the emulated clock and whose
    // choice is not stored.
    PortDialog(ClockSession& clock, UserDialogs& dialogs, QString configPath, QWidget* parent = nullptr);
    ~PortDialog() override;

    void portChosen(int index);
    void acceptChoice();
    // "Wykryj zegar": tries the listed ports one by one; a second click stops the search.
    void DetectButtonClick();
    ClockProbe& probe() { return probe_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillPorts();
    void selectPort(const QString& name);
    void detectionFinished(const QString& port);

    std::unique_ptr<Ui::PortDialog> ui;
    ClockSession& clock_;
    UserDialogs& dialogs_;
    QString configPath_;
    ClockProbe probe_;
    QStringList unavailable_; // what the search found about ports it could not use
    bool cancelled_ = false;
};

} // namespace korvala
