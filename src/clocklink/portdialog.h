// "Komunikacja": the serial port of the clock. A choice takes effect at once; "OK" stores
// the port settings in "./port.cfg".
#pragma once

#include "clocklink/clockprobe.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TForm2;
}

namespace korvala {

class ClockLink;
class UserDialogs;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // An empty `configPath`: the demo, whose one port is the emulated clock and whose
    // choice is not stored.
    TForm2(ClockLink& link, UserDialogs& dialogs, QString configPath, QWidget* parent = nullptr);
    ~TForm2() override;

    void ComComboBox1Change(int index);
    void Button1Click();
    // "Wykryj zegar": tries the listed ports one by one; a second click stops the search.
    void DetectButtonClick();
    ClockProbe& probe() { return probe_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillPorts();
    void selectPort(const QString& name);
    void detectionFinished(const QString& port);

    std::unique_ptr<Ui::TForm2> ui;
    ClockLink& link_;
    UserDialogs& dialogs_;
    QString configPath_;
    ClockProbe probe_;
    QStringList unavailable_; // what the search found about ports it could not use
    bool cancelled_ = false;
};

} // namespace korvala
