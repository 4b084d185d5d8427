// The "Ustawienia" page: every change the user makes is stored in the image at once.
#pragma once

#include "database/image.h"
#include "database/outcome.h"

#include <QWidget>
#include <memory>
#include <string>

class QLineEdit;

namespace Ui {
class SettingsPage;
}

namespace korvala {

class UserDialogs;

class SettingsPage : public QWidget {
    Q_OBJECT
public:
    SettingsPage(DatabaseImage& image, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~SettingsPage() override;

    // Fills the controls from the image. Only the user's own changes store anything, so a
    // refresh leaves every byte as it was, even values the controls cannot show.
    void Odswierz_wyswietlanie_ustawien(DatabaseImage image);

    void FlatComboBox1Change();
    void FlatEdit10Change();
    void PinDigitChange(int pin, int digit); // FlatEdit11Change to FlatEdit22Change
    void CheckBox1Click();
    void FlatEdit33Change();
    void FlatEdit32Change();
    void CheckBox2Click();

signals:
    // The user changed a setting, and the page has stored it.
    void edited();

private:
    QLineEdit* pinEdit(int pin, int digit) const;
    void report(const Outcome<>& stored);

    std::unique_ptr<Ui::SettingsPage> ui;
    DatabaseImage& image_;
    UserDialogs& dialogs_;
};

} // namespace korvala
