#include "memory_clock.h"

#include "clocklink/transfer.h"
#include "clocklink/transfermessages.h"

#include <gtest/gtest.h>

namespace korvala {
namespace {

using testing::MemoryClockPort;
using testing::RecordingOwner;

DatabaseImage newDatabase() {
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);
    return image;
}

// The image a complete read of the sample clock should give, with the choice of areas.
DatabaseImage sampleRead(Byte syncOptions) {
    DatabaseImage image = ClockDevice::sampleImage();
    image.syncOptions.bits = syncOptions;
    return image;
}

class TransferTest : public ::testing::Test {
protected:
    TransferTest() : port(ClockDevice::sample()), engine(image, port, owner, [this] { return now; }) {}

    void run() {
        engine.checkTimeout(); // a start that waited for a quiet line goes now
        port.pump(engine);
        engine.checkTimeout();
    }
    void runPastTimeout() {
        port.pump(engine);
        now += TransferEngine::kReplyTimeout;
        engine.checkTimeout();
    }

    DatabaseImage image = newDatabase();
    MemoryClockPort port;
    RecordingOwner owner;
    TransferEngine::TimePoint now{};
    TransferEngine engine;
};

TEST_F(TransferTest, BatchReadOfEverythingGivesTheClocksDataAndOneMessage) {
    image.syncOptions.bits = 0x07;
    engine.batchRead();
    run();
    EXPECT_TRUE(image == sampleRead(0x07));
    EXPECT_EQ(owner.messages, std::vector<std::string>{"Dane odczytano prawidłowo."});
    EXPECT_EQ(owner.areas, (std::vector<Area>{Area::Breeder, Area::Pigeons, Area::Flights, Area::Settings}));
    EXPECT_TRUE(owner.errors.empty());
    EXPECT_EQ(port.clock.repliesSent(), 11 + 500 + 40 + 4);
    EXPECT_FALSE(engine.busy());
    EXPECT_FALSE(engine.batchRunning());
}

TEST_F(TransferTest, BatchReadWithNoAreasReadsTheBreederOnly) {
    engine.batchRead();
    run();
    EXPECT_EQ(owner.areas, std::vector<Area>{Area::Breeder});
    EXPECT_EQ(owner.messages, std::vector<std::string>{"Dane odczytano prawidłowo."});
    EXPECT_EQ(owner.progressMaximum, 11);
    EXPECT_EQ(owner.progressPosition, 11);
}

struct SingleRead {
    void (TransferEngine::*start)();
    Area area;
    const char* message;
    int steps;
};

void PrintTo(const SingleRead& c, std::ostream* os) {
    *os << c.message;
}

class SingleReads : public TransferTest, public ::testing::WithParamInterface<SingleRead> {};

TEST_P(SingleReads, ReplaceTheirRegionShowTheirMessageAndEndTheBar) {
    const SingleRead& c = GetParam();
    (engine.*c.start)();
    run();
    EXPECT_EQ(owner.areas, std::vector<Area>{c.area});
    EXPECT_EQ(owner.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(owner.progressMaximum, c.steps);
    EXPECT_EQ(owner.progressPosition, c.steps);
    const DatabaseImage expected = ClockDevice::sampleImage();
    switch (c.area) {
    case Area::Breeder:
        EXPECT_TRUE(image.breeder().breeder.keyNumber == expected.breederPart.keyNumber);
        EXPECT_TRUE(std::equal(image.bytes().begin(), image.bytes().begin() + 216, expected.bytes().begin()));
        break;
    case Area::Pigeons:
        EXPECT_TRUE(image.pigeons == expected.pigeons);
        break;
    case Area::Flights:
        EXPECT_TRUE(image.flights == expected.flights);
        break;
    case Area::Settings:
        EXPECT_TRUE(std::equal(image.bytes().begin() + 10252, image.bytes().begin() + 10275,
                               expected.bytes().begin() + 10252));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SingleReads,
    ::testing::Values(
        SingleRead{&TransferEngine::readBreeder, Area::Breeder, "Dane o hodowcy odczytano prawidłowo.", 11},
        SingleRead{&TransferEngine::readPigeons, Area::Pigeons, "Spis gołębi odczytany prawidłowo.", 500},
        SingleRead{&TransferEngine::readFlights, Area::Flights, "Lista lotów odczytana prawidłowo.", 20},
        SingleRead{&TransferEngine::readSettings, Area::Settings, "Ustawienia odczytano prawidłowo.", 4}));

TEST_F(TransferTest, BreederReadZeroesIdentityAndNulSlots) {
    std::ranges::fill(image.bytes().first(216), Byte{0x55});
    engine.readBreeder();
    run();
    for (std::size_t i : {0u, 27u, 66u, 85u, 104u, 123u, 142u, 193u})
        EXPECT_EQ(image.bytes()[i], 0) << i;
}

TEST_F(TransferTest, FlightReadZeroesPlaceEnd) {
    for (FlightRecord& f : image.flights)
        f.placeEnd = 9;
    engine.readFlights();
    run();
    for (const FlightRecord& f : image.flights)
        EXPECT_EQ(f.placeEnd, 0);
}

TEST_F(TransferTest, SettingsReadTakesOnlyTheNamedBytes) {
    port.clock.memory(Memory::Internal)[2347 + 1] = 0x99;
    port.clock.memory(Memory::Internal)[2347 + 17] = 0x99;
    engine.readSettings();
    run();
    const DatabaseImage expected = sampleRead(0);
    EXPECT_TRUE(
        std::equal(image.bytes().begin() + 10252, image.bytes().end() - 1, expected.bytes().begin() + 10252));
}

// What a clock should hold after the database was written into it.
ClockDevice clockHolding(const DatabaseImage& image) {
    ClockDevice clock = ClockDevice::sample();
    DatabaseImage sent = image;
    sent.settings.phoneNumber[10] = 'F';
    clock.storeImage(sent);
    return clock;
}

TEST_F(TransferTest, WritesPutEachAreaIntoTheClockAndReadBackTheSame) {
    DatabaseImage edited = ClockDevice::sampleImage();
    edited.pigeons[0].year = 99;
    edited.pigeons[499].flags = 1;
    edited.flights[19].setBasketed(321);
    edited.flights[19].placeEnd = 0x33; // never sent
    edited.settings.smsLimit = 200;
    edited.settings.phoneNumber[10] = '7'; // the clock always gets "F" there
    image = edited;

    engine.writePigeons();
    run();
    engine.writeFlights();
    run();
    engine.writeSettings();
    run();
    EXPECT_EQ(owner.messages, (std::vector<std::string>{"Spis gołębi zapisano prawidłowo.",
                                                        "Lista lotów zapisana prawidłowo.",
                                                        "Ustawienia zapisane prawidłowo."}));
    const ClockDevice expected = clockHolding(edited);
    EXPECT_TRUE(std::ranges::equal(port.clock.memory(Memory::External), expected.memory(Memory::External)));
    EXPECT_TRUE(std::ranges::equal(port.clock.memory(Memory::Internal), expected.memory(Memory::Internal)));
    EXPECT_TRUE(image == edited); // a write changes nothing in the image

    image = newDatabase();
    image.syncOptions.bits = 0x07;
    engine.batchRead();
    run();
    EXPECT_TRUE(image.pigeons == edited.pigeons);
    EXPECT_EQ(image.flights[19].basketedValue(), 321);
    EXPECT_EQ(image.flights[19].placeEnd, 0);
    EXPECT_EQ(image.settings.phoneNumber[10], 'F');
}

TEST_F(TransferTest, BatchWriteOfFlightsAndSettingsEndsWithOneMessage) {
    image = ClockDevice::sampleImage();
    image.syncOptions.bits = SyncOptions::kFlights | SyncOptions::kSettings;
    image.settings.lineCount = 12;
    engine.batchWrite();
    run();
    EXPECT_EQ(owner.messages, std::vector<std::string>{"Dane zapisano prawidłowo."});
    EXPECT_EQ(port.clock.memory(Memory::Internal)[1083], 12);
    // the two flags, 40 flight halves, 6 settings steps: settings written once
    EXPECT_EQ(port.clock.repliesSent(), 2 + 40 + 6);
}

TEST_F(TransferTest, BatchWriteWithNothingChosenChecksTheFlagAndStops) {
    engine.batchWrite();
    run();
    EXPECT_TRUE(owner.messages.empty());
    EXPECT_EQ(port.clock.repliesSent(), 1);
    EXPECT_FALSE(engine.busy());
}

struct Refusal {
    bool rings, flight;
    void (TransferEngine::*start)();
    Byte syncOptions;
    const char* message; // nullptr: not refused
};

void PrintTo(const Refusal& c, std::ostream* os) {
    *os << (c.rings ? "rings " : "") << (c.flight ? "flight " : "")
        << (c.message ? c.message : "not refused");
}

class Refusals : public TransferTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, WriteNothingWhenTheClockSaysSo) {
    const Refusal& c = GetParam();
    port.clock.setRingsAssigned(c.rings);
    port.clock.setFlightInProgress(c.flight);
    image.syncOptions.bits = c.syncOptions;
    image.pigeons[7].flags = 1;
    const ClockDevice before = port.clock;
    (engine.*c.start)();
    run();
    if (c.message == nullptr) {
        EXPECT_TRUE(owner.errors.empty());
        EXPECT_NE(owner.messages.size(), 0u);
        EXPECT_NE(owner.messages.front().rfind("Zapis danych nie jest możliwy", 0), 0u);
        return;
    }
    EXPECT_EQ(owner.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(std::ranges::equal(port.clock.memory(Memory::External), before.memory(Memory::External)));
    EXPECT_TRUE(std::ranges::equal(port.clock.memory(Memory::Internal), before.memory(Memory::Internal)));
    EXPECT_FALSE(engine.busy());
}

constexpr const char* kRings = "Zapis danych nie jest możliwy. Obrączki zostały przyporządkowane.";
constexpr const char* kFlight = "Zapis danych nie jest możliwy. Trwa lot.";

INSTANTIATE_TEST_SUITE_P(
    Flags, Refusals,
    ::testing::Values(Refusal{true, false, &TransferEngine::writePigeons, 0, kRings},
                      Refusal{false, true, &TransferEngine::writePigeons, 0, nullptr},
                      Refusal{false, true, &TransferEngine::writeFlights, 0, kFlight},
                      Refusal{true, false, &TransferEngine::writeFlights, 0, nullptr},
                      Refusal{true, true, &TransferEngine::writeSettings, 0, nullptr},
                      Refusal{true, false, &TransferEngine::batchWrite, SyncOptions::kFlights, kRings},
                      Refusal{false, true, &TransferEngine::batchWrite, SyncOptions::kFlights, kFlight},
                      Refusal{false, true, &TransferEngine::batchWrite, SyncOptions::kPigeons, nullptr}));

TEST_F(TransferTest, WrongCrcMidListLeavesTheImageAndReportsOnce) {
    const DatabaseImage before = image;
    port.clock.setFaults({.badCrcReply = 250});
    engine.readPigeons();
    runPastTimeout();
    EXPECT_TRUE(image == before);
    EXPECT_TRUE(owner.messages.empty());
    ASSERT_EQ(owner.errors.size(), 1u);
    EXPECT_NE(owner.errors[0].find("odczyt spisu gołębi"), std::string::npos);
    EXPECT_EQ(owner.progressPosition, 249);
    EXPECT_FALSE(engine.busy());

    engine.checkTimeout(); // no second report
    EXPECT_EQ(owner.errors.size(), 1u);
    // A new start waits until the line has been quiet for a while, so that a late reply
    // of the failed transfer is not taken for the answer to its first command.
    engine.readPigeons();
    run();
    EXPECT_TRUE(engine.busy());
    EXPECT_EQ(port.clock.repliesSent(), 250);
    port.inFlight.assign(28, 0x55); // the late reply
    port.pump(engine);
    now += TransferEngine::kReplyTimeout / 2;
    run();
    EXPECT_TRUE(image.pigeons == ClockDevice::sampleImage().pigeons); // all 500 read again
    EXPECT_EQ(owner.messages, std::vector<std::string>{"Spis gołębi odczytany prawidłowo."});
}

TEST_F(TransferTest, StrayByteStallsAndTheWriteIsReportedAsPartial) {
    port.clock.setFaults({.strayByteReply = 5});
    engine.writePigeons();
    runPastTimeout();
    ASSERT_EQ(owner.errors.size(), 1u);
    EXPECT_NE(owner.errors[0].find("częściowo"), std::string::npos);
    EXPECT_NE(owner.errors[0].find("zapis spisu gołębi"), std::string::npos);
}

TEST_F(TransferTest, SilentClockEndsTheBatch) {
    image.syncOptions.bits = 0x07;
    port.clock.setFaults({.silentFromReply = 20});
    engine.batchRead();
    runPastTimeout();
    EXPECT_FALSE(engine.batchRunning());
    EXPECT_EQ(owner.errors.size(), 1u);
    EXPECT_EQ(owner.areas, std::vector<Area>{Area::Breeder});
}

TEST_F(TransferTest, NoTransferStartsWhileAnotherRuns) {
    struct Start {
        const char* name;
        void (TransferEngine::*start)();
    };
    const Start starts[] = {
        {"readBreeder", &TransferEngine::readBreeder},     {"readPigeons", &TransferEngine::readPigeons},
        {"readFlights", &TransferEngine::readFlights},     {"readSettings", &TransferEngine::readSettings},
        {"writePigeons", &TransferEngine::writePigeons},   {"writeFlights", &TransferEngine::writeFlights},
        {"writeSettings", &TransferEngine::writeSettings}, {"batchRead", &TransferEngine::batchRead},
        {"batchWrite", &TransferEngine::batchWrite},
    };
    for (const Start& second : starts) {
        SCOPED_TRACE(second.name);
        image = newDatabase();
        image.syncOptions.bits = 0x07;
        owner.messages.clear();
        const auto clockBefore = port.clock;
        engine.batchRead();
        port.pump(engine, 30); // the batch is well under way
        (engine.*second.start)();
        EXPECT_EQ(owner.messages, std::vector<std::string>{messages::busy()});
        run();
        EXPECT_TRUE(image == sampleRead(0x07));
        EXPECT_EQ(owner.messages.back(), "Dane odczytano prawidłowo.");
        EXPECT_TRUE(
            std::ranges::equal(port.clock.memory(Memory::External), clockBefore.memory(Memory::External)));
        EXPECT_FALSE(engine.busy());
    }
}

TEST_F(TransferTest, IdleBytesAreDiscardedAsTheyCome) {
    port.inFlight.assign(100000, 0xAA);
    port.pieceSize = 512;
    port.pump(engine);
    EXPECT_EQ(port.bytesWaiting(), 0u);
    engine.readSettings();
    run();
    EXPECT_EQ(owner.messages, std::vector<std::string>{"Ustawienia odczytano prawidłowo."});
}

TEST_F(TransferTest, AFailedBatchReadSaysWhichAreasItRead) {
    image.syncOptions.bits = 0x07;
    port.clock.setFaults({.silentFromReply = 11 + 500 + 10});
    engine.batchRead();
    runPastTimeout();
    ASSERT_EQ(owner.errors.size(), 1u);
    const std::string& error = owner.errors[0];
    EXPECT_NE(error.find("Odczytano: dane hodowcy, spis gołębi. Nie odczytano: lista lotów, ustawienia."),
              std::string::npos)
        << error;
    EXPECT_EQ(error.find("nie zostały zmienione"), std::string::npos) << error;
    EXPECT_TRUE(image.pigeons == ClockDevice::sampleImage().pigeons);
}

TEST_F(TransferTest, ReplyInPiecesStillSucceeds) {
    port.pieceSize = 3;
    engine.readFlights();
    run();
    EXPECT_EQ(owner.messages, std::vector<std::string>{"Lista lotów odczytana prawidłowo."});
}

TEST_F(TransferTest, NoTimeoutWhileRepliesKeepComing) {
    engine.readPigeons();
    now += TransferEngine::kReplyTimeout - std::chrono::milliseconds(1);
    engine.checkTimeout();
    run();
    EXPECT_TRUE(owner.errors.empty());
}

TEST_F(TransferTest, ClosedPortReportsBeforeAnythingChanges) {
    port.broken = true;
    engine.readPigeons();
    ASSERT_EQ(owner.errors.size(), 1u);
    EXPECT_EQ(engine.state().state, TransferStep::Idle);
    EXPECT_FALSE(engine.state().showResult);
    EXPECT_FALSE(engine.busy());
}

TEST_F(TransferTest, PortFailingMidTransferEndsIt) {
    engine.readPigeons();
    port.broken = true;
    run();
    EXPECT_EQ(owner.errors.size(), 1u);
    EXPECT_FALSE(engine.busy());
}

} // namespace
} // namespace korvala
