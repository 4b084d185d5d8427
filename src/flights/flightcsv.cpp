#include "flights/flightcsv.h"

#include "database/csv.h"
#include "flights/flightrecord.h"

namespace korvala {

std::string flightsToCsv(const FlightTable& flights) {
    std::string out(csv::kByteOrderMark);
    out += csv::line({"Pozycja", "Miejsce", "Data", "Nr lotu", "Wkładanych"});
    for (std::size_t i = 0; i < flights.size(); ++i) {
        if (flights[i].empty()) continue;
        const FlightEdits e = flightToEdits(flights[i]);
        std::string place = e.place;
        while (!place.empty() && place.back() == ' ')
            place.pop_back();
        std::string slot = std::to_string(i);
        slot.insert(0, 3 - slot.size(), '0');
        out += csv::line({slot, place, e.date[0] + "." + e.date[1] + "." + e.date[2], e.number, e.basketed});
    }
    return out;
}

} // namespace korvala
