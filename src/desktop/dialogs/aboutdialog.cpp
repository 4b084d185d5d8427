#include "desktop/dialogs/aboutdialog.h"

#include "ui_aboutdialog.h"

namespace korvala {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::AboutDialog>()) {
    ui->setupUi(this);
    setFixedSize(size());
    ui->Image1->setPixmap(QPixmap(QStringLiteral(":/icons/logo.png")));
    QFont name(QStringLiteral("Liberation Serif"));
    name.setPixelSize(29);
    ui->Label1->setFont(name);
    QPalette blue = ui->Label1->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    ui->Label1->setPalette(blue);
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::hide);
}

AboutDialog::~AboutDialog() = default;

} // namespace korvala
