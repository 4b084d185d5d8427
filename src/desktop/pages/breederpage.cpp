#include "desktop/pages/breederpage.h"

#include "breeder/breederview.h"
#include "desktop/fullcaptions.h"
#include "desktop/pages/lineedits.h"
#include "platform/qtstrings.h"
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
    const auto edits = fieldEdits();
    static_assert(std::size(edits) == std::size(kBreederFields));
    for (std::size_t n = 0; n < std::size(kBreederFields); ++n)
        edits[n]->setAccessibleName(translated(kBreederContext, kBreederFields[n].caption));
    showFullCaptions(*this);
}

BreederPage::~BreederPage() = default;

void BreederPage::refresh(const DatabaseImage& image) {
    const BreederView view = breederView(image);
    auto show = [](QLineEdit* edit, const std::string& text) {
        setShownText(*edit, QString::fromStdString(text));
        edit->setCursorPosition(0);
    };
    const auto edits = fieldEdits();
    for (std::size_t n = 0; n < std::size(kBreederFields); ++n)
        show(edits[n], view.*kBreederFields[n].text);
}

std::array<QLineEdit*, 9> BreederPage::fieldEdits() const {
    return {ui->FlatEdit23, ui->FlatEdit24, ui->FlatEdit25, ui->FlatEdit26, ui->FlatEdit27,
            ui->FlatEdit28, ui->FlatEdit29, ui->FlatEdit30, ui->FlatEdit31};
}

} // namespace korvala
