// The breeder page: who owns the clock. Read-only; it shows the image at its last refresh.
#pragma once

#include "database/image.h"

#include <QWidget>
#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class BreederPage;
}

namespace korvala {

class BreederPage : public QWidget {
    Q_OBJECT
public:
    explicit BreederPage(QWidget* parent = nullptr);
    ~BreederPage() override;

    void refresh(const DatabaseImage& image);

private:
    // The page's edits, in the order of the breeder fields' table.
    std::array<QLineEdit*, 9> fieldEdits() const;

    std::unique_ptr<Ui::BreederPage> ui;
};

} // namespace korvala
