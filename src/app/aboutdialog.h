// "O programie...".
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TForm4;
}

namespace korvala {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    // Ui::TForm4 is incomplete here, so the destructor must be defined where the unique_ptr can
    // delete it.
    ~TForm4() override;

private:
    std::unique_ptr<Ui::TForm4> ui;
};

} // namespace korvala
