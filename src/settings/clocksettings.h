// The clock settings page as functions of the settings bytes: what each control shows,
// and what each control's change stores.
#pragma once

#include "core/text.h"
#include "database/image.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvala {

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

} // namespace korvala
