// The "Ustawienia" page: every change the user makes is stored in the image at once.
#pragma once

#include "core/outcome.h"
#include "database/image.h"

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
    void refresh(const DatabaseImage& image);

    void storePrinterChoice();
    void storeLineCountEdit();
    void storePinDigitEdit(int pin, int digit); // FlatEdit11Change to FlatEdit22Change
    void storeSmsChoice();
    void storePhoneEdit();
    void storeSmsLimitEdit();
    void storeScreenSaverChoice();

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
