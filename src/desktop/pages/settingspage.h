// The "Ustawienia" page: every change the user makes is handed to the database at once; the
// keystrokes of one visit to a field make one step of the history.
#pragma once

#include "core/outcome.h"
#include "database/image.h"
#include "settings/clocksettings.h"

#include <QWidget>
#include <memory>
#include <string>

class QLineEdit;

namespace Ui {
class SettingsPage;
}

namespace korvala {

class DatabaseSession;
class UserDialogs;

class SettingsPage : public QWidget {
    Q_OBJECT
public:
    SettingsPage(DatabaseSession& session, UserDialogs& dialogs, QWidget* parent = nullptr);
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

private:
    QLineEdit* pinEdit(int pin, int digit) const;
    void store(SettingEdit edit);

    std::unique_ptr<Ui::SettingsPage> ui;
    DatabaseSession& session_;
    UserDialogs& dialogs_;
};

} // namespace korvala
