#include "desktop/dialogs/syncdialog.h"

#include "database/areas.h"
#include "desktop/fullcaptions.h"
#include "platform/qtstrings.h"
#include "ui_syncdialog.h"

namespace korvala {

SyncDialog::SyncDialog(const DatabaseImage& image, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::SyncDialog>()), image_(image) {
    ui->setupUi(this);
    setFixedSize(size());
    ui->CheckBox3->setText(q(areaHeading(Area::Settings)));
    showFullCaptions(*this, {{ui->CheckBox1, q(areaHeading(Area::Pigeons))},
                             {ui->CheckBox2, q(areaHeading(Area::Flights))}});
    connect(ui->Button1, &QPushButton::clicked, this, &SyncDialog::acceptChoice);
}

SyncDialog::~SyncDialog() = default;

void SyncDialog::showOptions() {
    loadOptions();
    show();
    raise();
    activateWindow();
}

void SyncDialog::databaseReplaced() {
    if (isVisible()) loadOptions();
}

void SyncDialog::loadOptions() {
    const SyncOptions options = image_.syncOptions;
    ui->CheckBox1->setChecked(options.includes(SyncOptions::kPigeons));
    ui->CheckBox2->setChecked(options.includes(SyncOptions::kFlights));
    ui->CheckBox3->setChecked(options.includes(SyncOptions::kSettings));
}

void SyncDialog::acceptChoice() {
    SyncOptions options = image_.syncOptions;
    options.set(SyncOptions::kPigeons, ui->CheckBox1->isChecked());
    options.set(SyncOptions::kFlights, ui->CheckBox2->isChecked());
    options.set(SyncOptions::kSettings, ui->CheckBox3->isChecked());
    hide();
    emit chosen(options);
}

} // namespace korvala
