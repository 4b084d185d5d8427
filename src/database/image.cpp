#include "database/image.h"

namespace korvala {

DatabaseImage zeroImage() {
    DatabaseImage image;
    std::ranges::fill(image.bytes(), Byte{0});
    return image;
}

namespace {

template <std::size_t N> void clearText(Bytes<N>& field) {
    std::ranges::fill(field.begin(), field.end() - 1, Byte{0});
}

} // namespace

void resetToNewDatabase(DatabaseImage& image) {
    image.breeder.identity.reserved0.fill(0);
    image.breeder.identity.reserved18.fill(0);
    image.breeder.identity.dealer.fill(0);
    image.breeder.identity.clockSerialNumber.fill(0);

    BreederPart& breeder = image.breeder.breeder;
    clearText(breeder.breederName);
    clearText(breeder.breederNumber);
    clearText(breeder.division);
    clearText(breeder.district);
    clearText(breeder.section);
    clearText(breeder.address);
    breeder.unshown194.fill(0);
    breeder.unshown203.fill(0);
    breeder.unshown206.fill(0);
    breeder.keyNumber.fill(0);

    image.pigeons.fill(PigeonRecord{});

    for (FlightRecord& flight : image.flights) {
        flight.place.fill(FlightRecord::kEmptyMarker);
        flight.number.fill(0x00);
        flight.date.fill(0x01);
        flight.basketed.fill(0x00);
        flight.clockDataA.fill(0x00);
        flight.clockDataB.fill(0x00);
    }

    ClockSettings& settings = image.settings;
    settings.lineCount = 58;
    settings.printerType = 2;
    settings.pin1.fill(0);
    settings.pin2.fill(0);
    settings.smsEnabled = 0;
    settings.phoneNumber.fill('0');
    settings.smsLimit = 0;
    settings.screenSaverEnabled = 0;
    image.syncOptions.bits = 0;
}

} // namespace korvala
