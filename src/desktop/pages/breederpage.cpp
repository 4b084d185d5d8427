#include "desktop/pages/breederpage.h"

#include "breeder/breederview.h"
#include "desktop/pages/lineedits.h"
#include "ui_breederpage.h"

namespace korvala {

BreederPage::BreederPage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::BreederPage>()) {
    ui->setupUi(this);
    // The breeder data can only be read: the edits wear the button face, as read-only fields do.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        edit->setPalette(palette);
    }
}

BreederPage::~BreederPage() = default;

void BreederPage::refresh(const DatabaseImage& image) {
    const BreederView view = breederView(image);
    auto show = [](QLineEdit* edit, const std::string& text) {
        setShownText(*edit, QString::fromStdString(text));
        edit->setCursorPosition(0);
    };
    show(ui->FlatEdit23, view.breederName);
    show(ui->FlatEdit24, view.breederNumber);
    show(ui->FlatEdit25, view.division);
    show(ui->FlatEdit26, view.district);
    show(ui->FlatEdit27, view.section);
    show(ui->FlatEdit28, view.address);
    show(ui->FlatEdit29, view.keyNumber);
    show(ui->FlatEdit30, view.dealer);
    show(ui->FlatEdit31, view.clockSerialNumber);
}

} // namespace korvala
