// "Synchronizacja": which areas "Zegar -> PC" and "PC -> Zegar" include. The choice lives
// in the database image, so it is saved with the database.
#pragma once

#include "database/image.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TForm3;
}

namespace korvala {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(DatabaseImage& image, QWidget* parent = nullptr);
    ~TForm3() override;

    // Shows the options as stored.
    void showOptions();
    void Button1Click();

signals:
    // "OK" stored the options in the image.
    void edited();

private:
    std::unique_ptr<Ui::TForm3> ui;
    DatabaseImage& image_;
};

} // namespace korvala
