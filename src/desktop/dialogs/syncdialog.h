// "Synchronizacja": which areas "Zegar -> PC" and "PC -> Zegar" include. The choice lives
// in the database image, so it is saved with the database.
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
    explicit SyncDialog(DatabaseImage& image, QWidget* parent = nullptr);
    ~SyncDialog() override;

    // Shows the options as stored.
    void showOptions();
    void acceptChoice();

signals:
    // "OK" stored the options in the image.
    void edited();

private:
    std::unique_ptr<Ui::SyncDialog> ui;
    DatabaseImage& image_;
};

} // namespace korvala
