#include "settings/clocksettings.h"

#include <gtest/gtest.h>

#include <string>

namespace korvala {
namespace {

ClockSettings newSettings() {
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);
    return image.settings;
}

std::string phoneBytes(const ClockSettings& s) {
    return std::string(s.phoneNumber.begin(), s.phoneNumber.end());
}

TEST(SettingsView, NewDatabase) {
    const SettingsView view = settingsView(newSettings());
    EXPECT_EQ(view.printerIndex, 2);
    EXPECT_EQ(view.lineCount, "58");
    for (const auto& pin : view.pins)
        for (const auto& digit : pin)
            EXPECT_EQ(digit, "0");
    EXPECT_FALSE(view.smsEnabled);
    EXPECT_EQ(view.phoneNumber, "00000000000");
    EXPECT_EQ(view.smsLimit, "0");
    EXPECT_FALSE(view.screenSaverEnabled);
}

TEST(SettingsView, OddStoredValuesShowAsTheyAre) {
    ClockSettings s = newSettings();
    s.printerType = 7;
    s.smsEnabled = 5;
    s.phoneNumber = {'A', 'b', '3', '4', '5', '6', '7', '8', '9', '0', 'F', '?'};
    s.pin1 = {0x00, 0x00, 0xF3};
    const SettingsView view = settingsView(s);
    EXPECT_EQ(view.printerIndex, -1);
    EXPECT_TRUE(view.smsEnabled);
    EXPECT_EQ(view.phoneNumber, "bA43658709?");
    EXPECT_EQ(view.pins[0][0], "15");
    EXPECT_EQ(view.pins[0][1], "3");
}

TEST(StorePhone, SemiOctetOrderWithTheFillerLeftAlone) {
    ClockSettings s = newSettings();
    s.phoneNumber[10] = 'X';
    EXPECT_TRUE(storePhoneNumber(s, "12345678901").ok());
    EXPECT_EQ(phoneBytes(s), "2143658709X1");
    EXPECT_EQ(phoneText(s), "12345678901");
    EXPECT_TRUE(storePhoneNumber(s, "123").ok());
    EXPECT_EQ(phoneBytes(s), "0000000021X3");
    EXPECT_EQ(settingsView(s).phoneNumber, "00000000123");
    EXPECT_EQ(storePhoneNumber(s, "12a").error(), "'12a' nie jest prawidłową liczbą całkowitą.");
    EXPECT_EQ(phoneBytes(s), "0000000021X3");
}

TEST(StorePin, EachDigitChangesOneNibble) {
    ClockSettings s = newSettings();
    EXPECT_TRUE(storePinDigit(s, 0, 0, "7").ok());
    EXPECT_EQ(s.pin1, (Bytes<3>{0x00, 0x00, 0x70}));
    EXPECT_TRUE(storePinDigit(s, 1, 5, "9").ok());
    EXPECT_EQ(s.pin2, (Bytes<3>{0x09, 0x00, 0x00}));
    EXPECT_TRUE(storePinDigit(s, 0, 3, "4").ok());
    EXPECT_EQ(s.pin1, (Bytes<3>{0x00, 0x04, 0x70}));
    const std::array<std::string, 6> digits = settingsView(s).pins[0];
    EXPECT_EQ(digits, (std::array<std::string, 6>{"7", "0", "0", "4", "0", "0"}));
    EXPECT_FALSE(storePinDigit(s, 0, 0, "").ok());
    EXPECT_EQ(s.pin1[2], 0x70);
}

TEST(StoreNumbers, TruncatedToTheField) {
    ClockSettings s = newSettings();
    EXPECT_TRUE(storeSmsLimit(s, "255").ok());
    EXPECT_EQ(s.smsLimit, 255);
    EXPECT_TRUE(storeSmsLimit(s, "256").ok());
    EXPECT_EQ(s.smsLimit, 0);
    EXPECT_TRUE(storeSmsLimit(s, "300").ok());
    EXPECT_EQ(s.smsLimit, 44);
    EXPECT_TRUE(storeLineCount(s, "40").ok());
    EXPECT_EQ(s.lineCount, 40);
    EXPECT_FALSE(storeLineCount(s, "x").ok());
    EXPECT_EQ(s.lineCount, 40);
    storePrinterType(s, -1);
    EXPECT_EQ(s.printerType, 255);
    storeSmsEnabled(s, true);
    storeScreenSaverEnabled(s, true);
    EXPECT_EQ(s.smsEnabled, 1);
    EXPECT_EQ(s.screenSaverEnabled, 1);
}

} // namespace
} // namespace korvala
