#include "flights/flightcsv.h"

#include "core/csv.h"
#include "core/translation.h"
#include "database/slots.h"
#include "flights/flightrecord.h"

namespace korvala {

std::string flightsToCsv(const FlightTable& flights) {
    std::string out(csv::kByteOrderMark);
    using namespace flightCaption;
    out += csv::line({translate(kSlotContext, kSlotCaption), translate(kFlightContext, kPlaceColumn),
                      translate(kFlightContext, kDateColumn), translate(kFlightContext, kNumberColumn),
                      translate(kFlightContext, kBasketedColumn)});
    for (std::size_t i = 0; i < flights.size(); ++i) {
        if (flights[i].empty()) continue;
        const FlightEdits e = flightToEdits(flights[i]);
        std::string place = e.place;
        while (!place.empty() && place.back() == ' ')
            place.pop_back();
        out += csv::line({slotNumber(i), place, flightDateText(e), e.number, e.basketed});
    }
    return out;
}

} // namespace korvala
