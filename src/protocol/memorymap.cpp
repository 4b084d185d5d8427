#include "protocol/memorymap.h"

#include "database/image.h"

namespace korvala::clockmap {

namespace {

constexpr Memory kExt = Memory::External;
constexpr Memory kInt = Memory::Internal;
constexpr Byte kRecordRead = 18;
constexpr Byte kFlightHalf = 19;

constexpr std::uint32_t kPigeonList = 700;
constexpr std::uint32_t kClockPigeonSize = 18;
constexpr std::uint32_t kFlightList = 44700;
constexpr std::uint32_t kClockFlightSize = 38;

std::uint16_t at(std::size_t offset) {
    return static_cast<std::uint16_t>(offset);
}

AreaPlan breederRead() {
    AreaPlan plan{{}, 11};
    // The five 18-byte texts, each into a 19-byte field whose last byte is its terminator.
    for (std::uint16_t k = 0; k < 5; ++k)
        plan.exchanges.push_back({kExt, 49u + 18u * k, kRecordRead, {{0, at(48 + 19 * k), 18}}, {}, k + 1});
    plan.exchanges.push_back({kExt, 139, kRecordRead, {{0, 143, 18}}, {}, 6});
    plan.exchanges.push_back({kExt, 157, kRecordRead, {{0, 161, 18}}, {}, 7});
    plan.exchanges.push_back({kExt, 175, kRecordRead, {{0, 179, 14}, {14, 194, 4}}, {}, 8});
    plan.exchanges.push_back({kExt, 193, kRecordRead, {{0, 198, 18}}, {}, 9});
    plan.exchanges.push_back({kExt, 28, kRecordRead, {{0, 28, 10}}, {}, 10});
    plan.exchanges.push_back({kExt, 38, kRecordRead, {{0, 38, 10}}, {}, 11});
    return plan;
}

AreaPlan pigeonList(bool write) {
    AreaPlan plan{{}, static_cast<int>(kPigeonSlots)};
    for (std::uint32_t i = 0; i < kPigeonSlots; ++i)
        plan.exchanges.push_back({kExt,
                                  kPigeonList + kClockPigeonSize * i,
                                  write ? Byte{18} : kRecordRead,
                                  {{0, at(kPigeonsOffset + sizeof(PigeonRecord) * i), 18}},
                                  {},
                                  static_cast<int>(i + 1)});
    return plan;
}

// Each 38-byte clock record in two halves; the image's record has a terminator (byte 18)
// after the place that the clock does not keep.
AreaPlan flightList() {
    AreaPlan plan{{}, static_cast<int>(kFlightSlots)};
    for (std::uint32_t i = 0; i < kFlightSlots; ++i) {
        const std::size_t record = kFlightsOffset + sizeof(FlightRecord) * i;
        const std::uint32_t address = kFlightList + kClockFlightSize * i;
        plan.exchanges.push_back(
            {kExt, address, kFlightHalf, {{0, at(record), 18}, {18, at(record + 19), 1}}, {}, 0});
        plan.exchanges.push_back({kExt,
                                  address + kFlightHalf,
                                  kFlightHalf,
                                  {{0, at(record + 20), 19}},
                                  {},
                                  static_cast<int>(i + 1)});
    }
    return plan;
}

AreaPlan settingsRead() {
    return {{{kInt, 1083, kRecordRead, {{0, 10252, 1}}, {}, 1},
             {kInt, 2347, kRecordRead, {{0, 10253, 1}, {4, 10260, 1}, {5, 10261, 12}}, {}, 2},
             {kInt, 2403, kRecordRead, {{0, 10274, 1}, {4, 10273, 1}}, {}, 3},
             {kExt, 198, kRecordRead, {{0, 10254, 6}}, {}, 4}},
            4};
}

AreaPlan settingsWrite() {
    // The clock expects "F" in the phone number's filler position, whatever the image holds.
    return {{{kInt, 1083, 1, {{0, 10252, 1}}, {}, 1},
             {kInt, 2347, 1, {{0, 10253, 1}}, {}, 2},
             {kInt, 2351, 13, {{0, 10260, 1}, {1, 10261, 10}, {12, 10272, 1}}, FixedByte{11, 'F'}, 3},
             {kInt, 2403, 1, {{0, 10274, 1}}, {}, 4},
             {kInt, 2407, 1, {{0, 10273, 1}}, {}, 5},
             {kExt, 198, 6, {{0, 10254, 6}}, {}, 6}},
            6};
}

} // namespace

const AreaPlan& readPlan(Area area) {
    static const AreaPlan plans[] = {breederRead(), pigeonList(false), flightList(), settingsRead()};
    return plans[static_cast<int>(area)];
}

const AreaPlan& writePlan(Area area) {
    static const AreaPlan plans[] = {AreaPlan{{}, 0}, pigeonList(true), flightList(), settingsWrite()};
    return plans[static_cast<int>(area)];
}

const Exchange& ringsAssignedCheck() {
    static const Exchange check{kInt, 87, kRecordRead, {}, {}, 0};
    return check;
}

const Exchange& flightInProgressCheck() {
    static const Exchange check{kInt, 91, kRecordRead, {}, {}, 0};
    return check;
}

} // namespace korvala::clockmap
