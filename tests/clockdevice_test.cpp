#include "emulator/clockdevice.h"
#include "flights/flightrecord.h"
#include "pigeons/ringnumber.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace korvala {
namespace {

// What anyone trying the program first sees must be sound: dates that the clock could
// store, each ring once, and what "Wprowadź dane" without a change leaves as it was.
TEST(ClockDevice, TheSampleHoldsSoundData) {
    const DatabaseImage image = ClockDevice::sampleImage();
    std::set<std::string> rings;
    for (const PigeonRecord& r : image.pigeons) {
        if (!r.entered()) continue;
        EXPECT_TRUE(rings.insert(ringText(r)).second) << ringText(r) << " twice";
    }
    EXPECT_EQ(rings.size(), 36u);
    for (const FlightRecord& f : image.flights) {
        if (f.empty()) continue;
        for (const Byte b : f.date)
            EXPECT_TRUE((b >> 4) <= 9 && (b & 0x0F) <= 9) << flightLine(0, f);
        const auto again = enterFlight(f, flightToEdits(f));
        ASSERT_TRUE(again.ok()) << again.error();
        EXPECT_TRUE(again.value() == f) << flightLine(0, f);
    }
}

TEST(ClockDevice, AnswersAReadWithItsMemory) {
    ClockDevice clock = ClockDevice::sample();
    const auto reply = clock.receive(buildReadCommand(Memory::External, 700, 18, {1, 2, 3, 4, 5}));
    ASSERT_EQ(reply.size(), 28u);
    std::vector<Byte> copy = reply;
    const auto payload = acceptDataReply(copy);
    ASSERT_TRUE(payload);
    EXPECT_TRUE(std::equal(payload->begin(), payload->end(), clock.memory(Memory::External).begin() + 700));
}

TEST(ClockDevice, StoresAWriteAndAcknowledges) {
    ClockDevice clock;
    const std::array<Byte, 3> data = {7, 8, 9};
    EXPECT_EQ(clock.receive(buildWriteCommand(Memory::Internal, 2400, data, {9, 9, 9, 9, 9})),
              (std::vector<Byte>{0x55, 0x07}));
    EXPECT_EQ(clock.memory(Memory::Internal)[2401], 8);
}

TEST(ClockDevice, CommandsInPiecesAndAfterGarbage) {
    ClockDevice clock;
    const auto frame = buildReadCommand(Memory::Internal, 87, 18, {5, 4, 3, 2, 1});
    std::vector<Byte> line = {0x00, 0xFF, 0x13, 0xFF, 0x01, 0x99};
    line.insert(line.end(), frame.begin(), frame.end());
    std::size_t replies = 0;
    for (Byte b : line)
        replies += clock.receive(std::span(&b, 1)).size();
    EXPECT_EQ(replies, 28u);
}

TEST(ClockDevice, AddressesPastTheMemoryReadZeroAndWriteNothing) {
    ClockDevice clock;
    std::vector<Byte> reply =
        clock.receive(buildReadCommand(Memory::Internal, 0xFFFFFFF0, 18, {1, 1, 1, 1, 1}));
    const auto payload = acceptDataReply(reply);
    ASSERT_TRUE(payload);
    EXPECT_TRUE(std::ranges::all_of(*payload, [](Byte b) { return b == 0; }));
    const std::array<Byte, 32> data{};
    EXPECT_EQ(clock.receive(buildWriteCommand(Memory::External, 65530, data, {1, 1, 1, 1, 1})).size(), 2u);
}

TEST(ClockDevice, NeverCrashesOnRandomBytes) {
    ClockDevice clock = ClockDevice::sample();
    std::mt19937 random(42);
    std::vector<Byte> noise(200000);
    for (Byte& b : noise)
        b = static_cast<Byte>(random() % 4 == 0 ? 0xFF : random());
    for (std::size_t at = 0; at < noise.size(); at += 97)
        clock.receive(std::span<const Byte>(noise).subspan(at, std::min<std::size_t>(97, noise.size() - at)));
    // and it still answers a good command afterwards
    clock.lineIdle();
    EXPECT_EQ(clock.receive(buildReadCommand(Memory::External, 49, 18, {1, 2, 3, 4, 5})).size(), 28u);
}

TEST(ClockDevice, FaultsAreAppliedToTheNamedReply) {
    ClockDevice clock = ClockDevice::sample();
    clock.setFaults({.silentFromReply = 4, .badCrcReply = 1, .strayByteReply = 2, .wrongKindReply = 3});
    auto read = [&] { return clock.receive(buildReadCommand(Memory::External, 49, 18, {1, 2, 3, 4, 5})); };
    std::vector<Byte> first = read();
    EXPECT_FALSE(acceptDataReply(first));
    EXPECT_EQ(read().size(), 29u);
    EXPECT_EQ(read()[1], kAcknowledgementKind);
    EXPECT_TRUE(read().empty());
    EXPECT_EQ(clock.repliesSent(), 4);
}

TEST(ClockDevice, MemoryFileRoundTripAndRefusal) {
    const ClockDevice clock = ClockDevice::sample();
    const auto bytes = clock.serialize();
    const auto back = ClockDevice::deserialize(bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::ranges::equal(back->memory(Memory::External), clock.memory(Memory::External)));
    EXPECT_FALSE(ClockDevice::deserialize(std::span<const Byte>(bytes).first(100)));
    auto wrong = bytes;
    wrong[0] = 'X';
    EXPECT_FALSE(ClockDevice::deserialize(wrong));
}

} // namespace
} // namespace korvala
