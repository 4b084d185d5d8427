#include "database/areas.h"

#include "core/translation.h"
#include "database/image.h"

namespace korvala {

AreaRegion regionOf(Area area) {
    switch (area) {
    case Area::Breeder:
        return {kBreederOffset, sizeof(BreederRecord)};
    case Area::Pigeons:
        return {kPigeonsOffset, sizeof(PigeonTable)};
    case Area::Flights:
        return {kFlightsOffset, sizeof(FlightTable)};
    default:
        return {kSettingsOffset, sizeof(ClockSettings)};
    }
}

std::string areaHeading(Area area) {
    constexpr const char* kHeadings[] = {
        KORVALA_NOOP("Area", "Dane hodowcy"), KORVALA_NOOP("Area", "Spis gołębi"),
        KORVALA_NOOP("Area", "Lista lotów"), KORVALA_NOOP("Area", "Ustawienia")};
    return translate("Area", kHeadings[static_cast<int>(area)]);
}

std::string areaName(Area area) {
    constexpr const char* kNames[] = {
        KORVALA_NOOP("Area", "dane hodowcy"), KORVALA_NOOP("Area", "spis gołębi"),
        KORVALA_NOOP("Area", "lista lotów"), KORVALA_NOOP("Area", "ustawienia")};
    return translate("Area", kNames[static_cast<int>(area)]);
}

std::string areaObject(Area area) {
    // Only the flights' list changes its form in the accusative.
    return area == Area::Flights ? translate("Area", "listę lotów") : areaName(area);
}

} // namespace korvala
