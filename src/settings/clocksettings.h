// The clock settings page as functions of the settings bytes: what each control shows,
// and what each control's change stores.
#pragma once

#include "core/text.h"
#include "core/translation.h"
#include "database/image.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace korvala {

// The settings as the page and the comparison name them.
inline constexpr const char* kSettingsContext = "Settings";
namespace settingsCaption {
inline constexpr const char* kLineCount = KORVALA_NOOP("Settings", "Liczba wierszy");
inline constexpr const char* kPrinterType = KORVALA_NOOP("Settings", "Rodzaj drukarki");
inline constexpr const char* kPin1 = KORVALA_NOOP("Settings", "Kod PIN1");
inline constexpr const char* kPin2 = KORVALA_NOOP("Settings", "Kod PIN2");
inline constexpr const char* kSms = KORVALA_NOOP("Settings", "SMS");
inline constexpr const char* kPhone = KORVALA_NOOP("Settings", "Nr telefonu");
inline constexpr const char* kSmsLimit = KORVALA_NOOP("Settings", "Limit sms");
inline constexpr const char* kScreenSaver = KORVALA_NOOP("Settings", "Wygaszacz");
} // namespace settingsCaption

extern const std::array<const char*, 3> kPrinterTypes; // "HP-PCL3", "EPSON-ESC/P", "ANSI"

constexpr int kPinDigits = 6;

struct SettingsView {
    int printerIndex; // -1: a stored type the list does not know
    std::string lineCount;
    std::array<std::array<std::string, kPinDigits>, 2> pins;
    bool smsEnabled;
    std::string phoneNumber; // eleven characters, as stored
    std::string smsLimit;
    bool screenSaverEnabled;
};

SettingsView settingsView(const ClockSettings& settings);

// The phone number as shown: N1 to N11 from the semi-octet positions.
std::string phoneText(const ClockSettings& settings);

// Each store changes only its own field and gives the error naming a text it cannot read.
void storePrinterType(ClockSettings& settings, int index);
Outcome<> storeLineCount(ClockSettings& settings, std::string_view text);
Outcome<> storePinDigit(ClockSettings& settings, int pin, int digit, std::string_view text);
void storeSmsEnabled(ClockSettings& settings, bool on);
Outcome<> storePhoneNumber(ClockSettings& settings, std::string_view text);
Outcome<> storeSmsLimit(ClockSettings& settings, std::string_view text);
void storeScreenSaverEnabled(ClockSettings& settings, bool on);

// One control's change on the page: the printer's index in the list, a tick, or the text
// typed into a field (a PIN's digit names its code and place, from 0).
enum class SettingField { PrinterType, LineCount, PinDigit, Sms, Phone, SmsLimit, ScreenSaver };
struct SettingEdit {
    SettingField field;
    std::variant<int, bool, std::string> value;
    int pin = 0;
    int digit = 0;

    // The same control: a PIN's digit is a control of its own.
    bool sameControl(const SettingEdit& other) const {
        return field == other.field && pin == other.pin && digit == other.digit;
    }
};
// The store of that control.
Outcome<> storeSetting(ClockSettings& settings, const SettingEdit& edit);
// Its caption, untranslated ("Kod PIN1").
const char* settingCaption(const SettingEdit& edit);

} // namespace korvala
