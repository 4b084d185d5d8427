// What the flight page shows and stores, as functions of a flight record.
#pragma once

#include "core/text.h"
#include "database/image.h"

#include <array>
#include <string>

namespace korvala {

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
