#include "settings/clocksettings.h"

namespace korvala {

const std::array<const char*, 3> kPrinterTypes = {"HP-PCL3", "EPSON-ESC/P", "ANSI"};

namespace {

// Where N1 to N11 stand among the twelve phone bytes; position 10 is the filler.
constexpr std::array<std::size_t, 11> kPhonePositions = {1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11};

Bytes<3>& pinBytes(ClockSettings& s, int pin) {
    return pin == 0 ? s.pin1 : s.pin2;
}

// Digits 1-2 live in the last byte, digits 5-6 in the first; odd digits in the high nibble.
std::size_t pinByteOf(int digit) {
    return static_cast<std::size_t>(2 - digit / 2);
}

} // namespace

std::string phoneText(const ClockSettings& s) {
    std::array<Byte, 11> shown{};
    for (std::size_t k = 0; k < shown.size(); ++k)
        shown[k] = s.phoneNumber[kPhonePositions[k]];
    return cp1250ToUtf8(shown);
}

SettingsView settingsView(const ClockSettings& s) {
    SettingsView view;
    view.printerIndex = s.printerType < kPrinterTypes.size() ? s.printerType : -1;
    view.lineCount = std::to_string(s.lineCount);
    for (int pin = 0; pin < 2; ++pin) {
        const Bytes<3>& bytes = pin == 0 ? s.pin1 : s.pin2;
        for (int digit = 0; digit < kPinDigits; ++digit) {
            const Byte b = bytes[pinByteOf(digit)];
            view.pins[static_cast<std::size_t>(pin)][static_cast<std::size_t>(digit)] =
                std::to_string(digit % 2 == 0 ? b >> 4 : b & 0x0F);
        }
    }
    view.smsEnabled = s.smsEnabled != 0;
    view.phoneNumber = phoneText(s);
    view.smsLimit = std::to_string(s.smsLimit);
    view.screenSaverEnabled = s.screenSaverEnabled != 0;
    return view;
}

void storePrinterType(ClockSettings& s, int index) {
    s.printerType = static_cast<Byte>(index);
}

Outcome<> storeLineCount(ClockSettings& s, std::string_view text) {
    const auto v = parseInteger(text);
    if (!v) return Outcome<>::failure(integerError(text));
    s.lineCount = static_cast<Byte>(*v);
    return {};
}

Outcome<> storePinDigit(ClockSettings& s, int pin, int digit, std::string_view text) {
    const auto v = parseInteger(text);
    if (!v) return Outcome<>::failure(integerError(text));
    Byte& b = pinBytes(s, pin)[pinByteOf(digit)];
    if (digit % 2 == 0)
        b = static_cast<Byte>(((*v * 16) % 256) + (b & 0x0F));
    else
        b = static_cast<Byte>((b & 0xF0) | *v);
    return {};
}

void storeSmsEnabled(ClockSettings& s, bool on) {
    s.smsEnabled = on ? 1 : 0;
}

Outcome<> storePhoneNumber(ClockSettings& s, std::string_view text) {
    const auto v = parseInteger(text, UINT64_MAX);
    if (!v) return Outcome<>::failure(integerError(text));
    std::uint64_t power = 10'000'000'000; // N1 is the digit of 10^10
    for (std::size_t k = 0; k < kPhonePositions.size(); ++k, power /= 10)
        s.phoneNumber[kPhonePositions[k]] = static_cast<Byte>('0' + (*v / power) % 10);
    return {};
}

Outcome<> storeSmsLimit(ClockSettings& s, std::string_view text) {
    const auto v = parseInteger(text);
    if (!v) return Outcome<>::failure(integerError(text));
    s.smsLimit = static_cast<Byte>(*v);
    return {};
}

void storeScreenSaverEnabled(ClockSettings& s, bool on) {
    s.screenSaverEnabled = on ? 1 : 0;
}

Outcome<> storeSetting(ClockSettings& s, const SettingEdit& edit) {
    const auto text = [&edit] { return std::string_view(std::get<std::string>(edit.value)); };
    switch (edit.field) {
    case SettingField::PrinterType:
        storePrinterType(s, std::get<int>(edit.value));
        return {};
    case SettingField::LineCount:
        return storeLineCount(s, text());
    case SettingField::PinDigit:
        return storePinDigit(s, edit.pin, edit.digit, text());
    case SettingField::Sms:
        storeSmsEnabled(s, std::get<bool>(edit.value));
        return {};
    case SettingField::Phone:
        return storePhoneNumber(s, text());
    case SettingField::SmsLimit:
        return storeSmsLimit(s, text());
    case SettingField::ScreenSaver:
        storeScreenSaverEnabled(s, std::get<bool>(edit.value));
        return {};
    }
    return {};
}

const char* settingCaption(const SettingEdit& edit) {
    using namespace settingsCaption;
    switch (edit.field) {
    case SettingField::PrinterType:
        return kPrinterType;
    case SettingField::LineCount:
        return kLineCount;
    case SettingField::PinDigit:
        return edit.pin == 0 ? kPin1 : kPin2;
    case SettingField::Sms:
        return kSms;
    case SettingField::Phone:
        return kPhone;
    case SettingField::SmsLimit:
        return kSmsLimit;
    case SettingField::ScreenSaver:
        return kScreenSaver;
    }
    return kLineCount;
}

} // namespace korvala
