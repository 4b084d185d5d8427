#include "flights/flightrecord.h"

#include "database/slots.h"

#include <algorithm>

namespace korvala {

namespace {

std::string threeDigits(std::uint32_t value) {
    std::string out = "000";
    for (int k = 2; k >= 0; --k, value /= 10)
        out[static_cast<std::size_t>(k)] = static_cast<char>('0' + value % 10);
    return out;
}

std::string bcdText(Byte b) {
    return std::to_string(b >> 4) + std::to_string(b & 0x0F);
}

} // namespace

FlightRecord emptyFlightRecord() {
    FlightRecord record{};
    record.place.fill(FlightRecord::kEmptyMarker);
    return record;
}

std::string placeText(const FlightRecord& record) {
    return fieldText(record.place);
}

std::string flightLine(std::size_t slot, const FlightRecord& record) {
    return slotLinePrefix(slot) + (record.empty() ? emptySlotText() : placeText(record));
}

FlightEdits flightToEdits(const FlightRecord& r) {
    return {placeText(r),
            {bcdText(r.date[0]), bcdText(r.date[1]), bcdText(r.date[2])},
            threeDigits(r.numberValue()),
            threeDigits(r.basketedValue())};
}

std::string flightDateText(const FlightEdits& edits) {
    return edits.date[0] + "." + edits.date[1] + "." + edits.date[2];
}

Outcome<FlightRecord> enterFlight(const FlightRecord& old, const FlightEdits& edits) {
    const auto place = utf8ToCp1250(edits.place);
    if (!place.ok()) return Outcome<FlightRecord>::failure(place.error());
    std::array<std::uint64_t, 3> dateParts{};
    for (std::size_t k = 0; k < dateParts.size(); ++k) {
        const auto part = readInteger(edits.date[k]);
        if (!part.ok()) return Outcome<FlightRecord>::failure(part.error());
        dateParts[k] = part.value();
    }
    const auto number = readInteger(edits.number);
    if (!number.ok()) return Outcome<FlightRecord>::failure(number.error());
    const auto basketed = readInteger(edits.basketed);
    if (!basketed.ok()) return Outcome<FlightRecord>::failure(basketed.error());

    FlightRecord r = old;
    if (!place.value().empty()) {
        r.place.fill(' ');
        std::copy_n(place.value().begin(), std::min(place.value().size(), r.place.size()), r.place.begin());
    }
    for (std::size_t k = 0; k < dateParts.size(); ++k)
        r.date[k] = static_cast<Byte>((dateParts[k] / 10 % 10) * 16 + dateParts[k] % 10);
    r.setNumber(static_cast<std::uint32_t>(number.value() & 0xFFFFFF));
    r.setBasketed(static_cast<std::uint16_t>(basketed.value() & 0xFFFF));
    return r;
}

} // namespace korvala
