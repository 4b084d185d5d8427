// "Komunikacja": the serial port of the clock. A choice takes effect at once; "OK" stores
// the port settings in "./port.cfg".
#pragma once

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
    TForm2(ClockLink& link, UserDialogs& dialogs, QString configPath, QWidget* parent = nullptr);
    ~TForm2() override;

    void ComComboBox1Change(int index);
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillPorts();

    std::unique_ptr<Ui::TForm2> ui;
    ClockLink& link_;
    UserDialogs& dialogs_;
    QString configPath_;
};

} // namespace korvala
