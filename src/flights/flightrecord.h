// What the flight page shows and stores, as functions of a flight record.
#pragma once

#include "core/text.h"
#include "core/translation.h"
#include "database/image.h"

#include <array>
#include <string>

namespace korvala {

// The flight's fields as the page and the comparison name them, and as the shorter
// columns of the printed list and its file.
inline constexpr const char* kFlightContext = "Flight";
namespace flightCaption {
inline constexpr const char* kPlace = KORVALA_NOOP("Flight", "Miejscowość");
inline constexpr const char* kNumber = KORVALA_NOOP("Flight", "Numer lotu");
inline constexpr const char* kDate = KORVALA_NOOP("Flight", "Data lotu");
inline constexpr const char* kBasketed = KORVALA_NOOP("Flight", "Liczba gołębi startowych");
inline constexpr const char* kPlaceColumn =
    KORVALA_NOOP("Flight", "Miejsce"); // where the pigeons are released
inline constexpr const char* kDateColumn = KORVALA_NOOP("Flight", "Data");
inline constexpr const char* kNumberColumn = KORVALA_NOOP("Flight", "Nr lotu");
inline constexpr const char* kBasketedColumn = KORVALA_NOOP("Flight", "Wkładanych");
} // namespace flightCaption

// What "Usuń lot" leaves in a slot: an empty place and zeros behind it.
FlightRecord emptyFlightRecord();

// "004: Opole             ", or "000: <Puste>" when the place starts with the empty marker.
std::string flightLine(std::size_t slot, const FlightRecord& record);

// The place text: the place bytes up to the first zero, at most 18 characters.
std::string placeText(const FlightRecord& record);

// The six edits of the flight page: place, the three date parts, number and basketed.
struct FlightEdits {
    std::string place;
    std::array<std::string, 3> date;
    std::string number;
    std::string basketed;
    friend bool operator==(const FlightEdits&, const FlightEdits&) = default;
};

FlightEdits flightToEdits(const FlightRecord& record);

// The date as one text, its three parts as the page shows them: "15.05.26".
std::string flightDateText(const FlightEdits& edits);

// The record the edits describe, built on the slot's old record, or the message naming
// the first edit that cannot be stored (then nothing is stored).
Outcome<FlightRecord> enterFlight(const FlightRecord& old, const FlightEdits& edits);

} // namespace korvala
