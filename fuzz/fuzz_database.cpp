// Any bytes as a database file: every text the four pages would show must come out
// without reading outside the image, and every text must survive its encoding.
#include "breeder/breederview.h"
#include "core/text.h"
#include "database/image.h"
#include "database/slots.h"
#include "flights/flightrecord.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"
#include "settings/clocksettings.h"

#include <cstdlib>
#include <cstring>

using namespace korvala;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);
    // A file shorter than an image is refused; a longer one counts with its first image.
    if (size < DatabaseImage::kSize) return 0;
    std::memcpy(image.bytes().data(), data, DatabaseImage::kSize);

    const BreederView breeder = breederView(image);
    for (std::size_t i = 0; i < kPigeonSlots; ++i) {
        const PigeonRecord& r = image.pigeons[i];
        const std::string line = pigeonLine(i, r);
        const RingEdits edits = ringToEdits(r);
        const PigeonAttributes a = unpackAttributes(r.attributes);
        (void)colourName(a.colour);
        // Entering what the edits show must never fail for a known template, and must give
        // back the same ring text.
        if (r.entered() && isKnownTemplate(r.templateIndex)) {
            const auto again =
                editsToRing(r, r.templateIndex, edits.texts[0], edits.texts[1], edits.texts[2]);
            if (!again.ok() || ringText(again.value()) != ringText(r)) std::abort();
        }
    }
    for (std::size_t i = 0; i < kFlightSlots; ++i) {
        const FlightEdits edits = flightToEdits(image.flights[i]);
        (void)flightLine(i, image.flights[i]);
        if (!utf8ToCp1250(edits.place).ok()) std::abort(); // every shown place can be stored back
    }
    const SettingsView settings = settingsView(image.settings);
    if (!utf8ToCp1250(settings.phoneNumber).ok() || !utf8ToCp1250(breeder.address).ok()) std::abort();
    (void)countListedPigeons(image);
    (void)countAssignedRings(image);
    (void)lastModificationText(image, "15.12.2026");
    return 0;
}
