#include "desktop/pages/settingspage.h"

#include "desktop/dialogs/userdialogs.h"
#include "desktop/fullcaptions.h"
#include "desktop/pages/lineedits.h"
#include "platform/qtstrings.h"
#include "session/databasesession.h"
#include "ui_settingspage.h"

namespace korvala {

namespace {

std::string text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

} // namespace

SettingsPage::SettingsPage(DatabaseSession& session, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::SettingsPage>()), session_(session), dialogs_(dialogs) {
    ui->setupUi(this);
    limitTypingAsDesigned(*this);
    using namespace settingsCaption;
    ui->FlatComboBox1->setAccessibleName(translated(kSettingsContext, kPrinterType));
    ui->FlatEdit10->setAccessibleName(translated(kSettingsContext, kLineCount));
    ui->CheckBox1->setAccessibleName(translated(kSettingsContext, kSms));
    ui->FlatEdit33->setAccessibleName(translated(kSettingsContext, kPhone));
    ui->FlatEdit32->setAccessibleName(translated(kSettingsContext, kSmsLimit));
    ui->CheckBox2->setAccessibleName(translated(kSettingsContext, kScreenSaver));
    showFullCaptions(*this);
    ui->FlatComboBox1->addItems(qList(kPrinterTypes));
    ui->FlatComboBox1->setCurrentIndex(0);
    // textEdited, activated and clicked come from the user only, never from the refresh.
    connect(ui->FlatComboBox1, &QComboBox::activated, this, &SettingsPage::storePrinterChoice);
    connect(ui->FlatEdit10, &QLineEdit::textEdited, this, &SettingsPage::storeLineCountEdit);
    for (int pin = 0; pin < 2; ++pin)
        for (int digit = 0; digit < kPinDigits; ++digit)
            connect(pinEdit(pin, digit), &QLineEdit::textEdited, this,
                    [this, pin, digit] { storePinDigitEdit(pin, digit); });
    connect(ui->CheckBox1, &QCheckBox::clicked, this, &SettingsPage::storeSmsChoice);
    connect(ui->FlatEdit33, &QLineEdit::textEdited, this, &SettingsPage::storePhoneEdit);
    connect(ui->FlatEdit32, &QLineEdit::textEdited, this, &SettingsPage::storeSmsLimitEdit);
    connect(ui->CheckBox2, &QCheckBox::clicked, this, &SettingsPage::storeScreenSaverChoice);
    // A field left (or Enter in it) ends the visit: the next keystroke there is a step of its own.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::editingFinished, &session_, &DatabaseSession::endStep);
}

SettingsPage::~SettingsPage() = default;

QLineEdit* SettingsPage::pinEdit(int pin, int digit) const {
    QLineEdit* const edits[2][kPinDigits] = {
        {ui->FlatEdit11, ui->FlatEdit12, ui->FlatEdit13, ui->FlatEdit14, ui->FlatEdit15, ui->FlatEdit16},
        {ui->FlatEdit17, ui->FlatEdit18, ui->FlatEdit19, ui->FlatEdit20, ui->FlatEdit21, ui->FlatEdit22}};
    return edits[pin][digit];
}

void SettingsPage::refresh(const DatabaseImage& image) {
    const SettingsView view = settingsView(image.settings);
    ui->FlatComboBox1->setCurrentIndex(view.printerIndex);
    setShownText(*ui->FlatEdit10, q(view.lineCount));
    ui->CheckBox1->setChecked(view.smsEnabled);
    ui->CheckBox2->setChecked(view.screenSaverEnabled);
    setShownText(*ui->FlatEdit33, q(view.phoneNumber));
    for (int pin = 0; pin < 2; ++pin)
        for (int digit = 0; digit < kPinDigits; ++digit)
            setShownText(*pinEdit(pin, digit),
                         q(view.pins[static_cast<std::size_t>(pin)][static_cast<std::size_t>(digit)]));
    setShownText(*ui->FlatEdit32, q(view.smsLimit));
}

void SettingsPage::store(SettingEdit edit) {
    reportOutcome(dialogs_, session_.apply(change::Setting{std::move(edit)}));
}

void SettingsPage::storePrinterChoice() {
    store({SettingField::PrinterType, ui->FlatComboBox1->currentIndex()});
}

void SettingsPage::storeLineCountEdit() {
    store({SettingField::LineCount, text(ui->FlatEdit10)});
}

void SettingsPage::storePinDigitEdit(int pin, int digit) {
    store({SettingField::PinDigit, text(pinEdit(pin, digit)), pin, digit});
}

void SettingsPage::storeSmsChoice() {
    store({SettingField::Sms, ui->CheckBox1->isChecked()});
}

void SettingsPage::storePhoneEdit() {
    store({SettingField::Phone, text(ui->FlatEdit33)});
}

void SettingsPage::storeSmsLimitEdit() {
    store({SettingField::SmsLimit, text(ui->FlatEdit32)});
}

void SettingsPage::storeScreenSaverChoice() {
    store({SettingField::ScreenSaver, ui->CheckBox2->isChecked()});
}

} // namespace korvala
