// The exact commands of every transfer, written down from the clock's memory map as the
// clock's documentation gives it, not from the program's own constants: if any address,
// length or order in the program changes, this test fails.
#include "support/memory_clock.h"
#include "support/starts.h"

#include "protocol/transfer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace korvala {
namespace {

using namespace testing;

constexpr Memory kExt = Memory::External;
constexpr Memory kInt = Memory::Internal;

struct Command {
    bool write;
    Memory memory;
    std::uint32_t address;
    int length;
    friend bool operator==(const Command&, const Command&) = default;
};

void PrintTo(const Command& c, std::ostream* os) {
    *os << (c.write ? "write " : "read ") << (c.memory == kExt ? "external " : "internal ") << c.address
        << " x" << c.length;
}

using Transcript = std::vector<Command>;

Transcript read(Memory m, std::uint32_t address, int length) {
    return {{false, m, address, length}};
}
Transcript write(Memory m, std::uint32_t address, int length) {
    return {{true, m, address, length}};
}
Transcript operator+(Transcript a, const Transcript& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Transcript breederRead() {
    return read(kExt, 49, 18) + read(kExt, 67, 18) + read(kExt, 85, 18) + read(kExt, 103, 18) +
           read(kExt, 121, 18) + read(kExt, 139, 18) + read(kExt, 157, 18) + read(kExt, 175, 18) +
           read(kExt, 193, 18) + read(kExt, 28, 18) + read(kExt, 38, 18);
}
// The list areas go record by record, the same addresses whether read or written.
Transcript pigeonList(bool written) {
    Transcript t;
    for (std::uint32_t i = 0; i < 500; ++i)
        t.push_back({written, kExt, 700 + 18 * i, 18});
    return t;
}
Transcript flightList(bool written) {
    Transcript t;
    for (std::uint32_t i = 0; i < 20; ++i)
        for (std::uint32_t half = 0; half < 2; ++half)
            t.push_back({written, kExt, 44700 + 38 * i + 19 * half, 19});
    return t;
}
Transcript pigeonRead() {
    return pigeonList(false);
}
Transcript pigeonWrite() {
    return pigeonList(true);
}
Transcript flightRead() {
    return flightList(false);
}
Transcript flightWrite() {
    return flightList(true);
}
Transcript settingsRead() {
    return read(kInt, 1083, 18) + read(kInt, 2347, 18) + read(kInt, 2403, 18) + read(kExt, 198, 18);
}
Transcript settingsWrite() {
    return write(kInt, 1083, 1) + write(kInt, 2347, 1) + write(kInt, 2351, 13) + write(kInt, 2403, 1) +
           write(kInt, 2407, 1) + write(kExt, 198, 6);
}
Transcript ringsFlag() {
    return read(kInt, 87, 18);
}
Transcript flightFlag() {
    return read(kInt, 91, 18);
}

// A port that keeps every command the engine sends, as the clock decodes it.
class RecordingPort : public MemoryClockPort {
public:
    RecordingPort() : MemoryClockPort(ClockDevice::sample()) {}
    Outcome<> write(std::span<const Byte> bytes) override {
        const auto command = decodeCommand(bytes);
        if (command) sent.push_back({command->write, command->memory, command->address, command->length});
        return MemoryClockPort::write(bytes);
    }
    Transcript sent;
};

struct Case {
    const char* name;
    Start start;
    Byte syncOptions;
    Transcript expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Golden : public ::testing::TestWithParam<Case> {};

TEST_P(Golden, TransferSendsExactlyTheseCommands) {
    const Case& c = GetParam();
    DatabaseImage image = ClockDevice::sampleImage();
    image.syncOptions.bits = c.syncOptions;
    RecordingPort port;
    RecordingObserver owner{&image};
    TransferEngine engine(image, port, owner);
    c.start(engine);
    port.pump(engine);
    EXPECT_TRUE(owner.errors.empty());
    ASSERT_EQ(port.sent.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        ASSERT_EQ(port.sent[i], c.expected[i]) << "command " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, Golden,
    ::testing::Values(Case{"ReadBreeder", reading(Area::Breeder), 0x07, breederRead()},
                      Case{"ReadPigeons", reading(Area::Pigeons), 0x07, pigeonRead()},
                      Case{"ReadFlights", reading(Area::Flights), 0x07, flightRead()},
                      Case{"ReadSettings", reading(Area::Settings), 0x07, settingsRead()},
                      Case{"WritePigeons", writing(Area::Pigeons), 0x07, ringsFlag() + pigeonWrite()},
                      Case{"WriteFlights", writing(Area::Flights), 0x07, flightFlag() + flightWrite()},
                      Case{"WriteSettings", writing(Area::Settings), 0x07, settingsWrite()},
                      Case{"BatchReadAll", batchReading(), 0x07,
                           breederRead() + pigeonRead() + flightRead() + settingsRead()},
                      Case{"BatchReadFlightsAndSettings", batchReading(), 0x06,
                           breederRead() + flightRead() + settingsRead()},
                      Case{"BatchReadNothingChosen", batchReading(), 0x00, breederRead()},
                      Case{"BatchWriteAll", batchWriting(), 0x07,
                           ringsFlag() + flightFlag() + pigeonWrite() + flightWrite() + settingsWrite()},
                      Case{"BatchWritePigeonsAndSettings", batchWriting(), 0x05,
                           ringsFlag() + pigeonWrite() + settingsWrite()},
                      Case{"BatchWriteNothingChosen", batchWriting(), 0x00, Transcript{}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace korvala
