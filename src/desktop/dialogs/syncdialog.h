// "Synchronizacja": which areas "Zegar -> PC" and "PC -> Zegar" include. The choice lives
// in the database image, so it is saved with the database. The dialog stays open beside
// the window; its ticks are always those of the database the window holds.
#pragma once

#include "database/image.h"

#include <QDialog>
#include <memory>

namespace Ui {
class SyncDialog;
}

namespace korvala {

class SyncDialog : public QDialog {
    Q_OBJECT
public:
    explicit SyncDialog(const DatabaseImage& image, QWidget* parent = nullptr);
    ~SyncDialog() override;

    // Shows the options as stored.
    void showOptions();
    void acceptChoice();
    // Another database took the image's place: the open dialog shows its ticks, so that
    // "OK" never stores the old database's choice into the new one.
    void databaseReplaced();

signals:
    // "OK": the options the user ticked, for the session to store.
    void chosen(korvala::SyncOptions options);

private:
    void loadOptions();

    std::unique_ptr<Ui::SyncDialog> ui;
    const DatabaseImage& image_;
};

} // namespace korvala
