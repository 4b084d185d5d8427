#include "support/database.h"
#include "support/memory_clock.h"
#include "support/starts.h"

#include "protocol/transfer.h"
#include "wording/transferwords.h"

#include <gtest/gtest.h>

namespace korvala {
namespace {

using namespace testing;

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
    RecordingObserver owner{&image};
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

// The kind of each way a transfer ends, for the edges that choose by it (kvrtool's exit
// code): a success leaves none.
TEST_F(TransferTest, EveryEndHasItsKind) {
    engine.read(Area::Settings);
    run();
    EXPECT_EQ(owner.lastEnd->failure, std::nullopt);
    port.clock.setRingsAssigned(true);
    engine.write(Area::Pigeons);
    run();
    EXPECT_EQ(owner.lastEnd->failure, FailureKind::ClockRefused);
    engine.read(Area::Pigeons);
    port.pump(engine, 10);
    engine.stop();
    run();
    EXPECT_EQ(owner.lastEnd->failure, FailureKind::Cancelled);
    port.clock.setFaults({.silentFromReply = port.clock.repliesSent() + 3});
    engine.read(Area::Flights);
    runPastTimeout();
    runPastTimeout();
    EXPECT_EQ(owner.lastEnd->failure, FailureKind::TimedOut);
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
    Start start;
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
    c.start(engine);
    run();
    EXPECT_EQ(owner.areas, std::vector<Area>{c.area});
    EXPECT_EQ(owner.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(owner.progressMaximum, c.steps);
    EXPECT_EQ(owner.progressPosition, c.steps);
    const DatabaseImage expected = ClockDevice::sampleImage();
    switch (c.area) {
    case Area::Breeder:
        EXPECT_TRUE(image.breeder.breeder.keyNumber == expected.breeder.breeder.keyNumber);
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
        SingleRead{reading(Area::Breeder), Area::Breeder, "Dane o hodowcy odczytano prawidłowo.", 11},
        SingleRead{reading(Area::Pigeons), Area::Pigeons, "Spis gołębi odczytany prawidłowo.", 500},
        SingleRead{reading(Area::Flights), Area::Flights, "Lista lotów odczytana prawidłowo.", 20},
        SingleRead{reading(Area::Settings), Area::Settings, "Ustawienia odczytano prawidłowo.", 4}));

TEST_F(TransferTest, BreederReadZeroesIdentityAndNulSlots) {
    std::ranges::fill(image.bytes().first(216), Byte{0x55});
    engine.read(Area::Breeder);
    run();
    for (std::size_t i : {0u, 27u, 66u, 85u, 104u, 123u, 142u, 193u})
        EXPECT_EQ(image.bytes()[i], 0) << i;
}

TEST_F(TransferTest, FlightReadZeroesPlaceEnd) {
    for (FlightRecord& f : image.flights)
        f.placeEnd = 9;
    engine.read(Area::Flights);
    run();
    for (const FlightRecord& f : image.flights)
        EXPECT_EQ(f.placeEnd, 0);
}

TEST_F(TransferTest, SettingsReadTakesOnlyTheNamedBytes) {
    port.clock.memory(Memory::Internal)[2347 + 1] = 0x99;
    port.clock.memory(Memory::Internal)[2347 + 17] = 0x99;
    engine.read(Area::Settings);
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

    engine.write(Area::Pigeons);
    run();
    engine.write(Area::Flights);
    run();
    engine.write(Area::Settings);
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

TEST_F(TransferTest, BatchWriteWithNothingChosenSaysSoAndAsksTheClockNothing) {
    engine.batchWrite();
    run();
    EXPECT_EQ(owner.messages,
              std::vector<std::string>{"Nie zaznaczono żadnego obszaru do zapisu. Wybierz je w "
                                       "menu Ustawienia → Synchronizacja."});
    EXPECT_EQ(port.clock.repliesSent(), 0);
    EXPECT_FALSE(engine.busy());
    EXPECT_FALSE(engine.batchRunning());
}

struct Refusal {
    bool rings, flight;
    Start start;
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
    c.start(engine);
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
    ::testing::Values(Refusal{true, false, writing(Area::Pigeons), 0, kRings},
                      Refusal{false, true, writing(Area::Pigeons), 0, nullptr},
                      Refusal{false, true, writing(Area::Flights), 0, kFlight},
                      Refusal{true, false, writing(Area::Flights), 0, nullptr},
                      Refusal{true, true, writing(Area::Settings), 0, nullptr},
                      Refusal{true, false, batchWriting(), SyncOptions::kFlights, kRings},
                      Refusal{false, true, batchWriting(), SyncOptions::kFlights, kFlight},
                      Refusal{false, true, batchWriting(), SyncOptions::kPigeons, nullptr}));

TEST_F(TransferTest, WrongCrcMidListLeavesTheImageAndReportsOnce) {
    const DatabaseImage before = image;
    port.clock.setFaults({.badCrcReply = 250});
    engine.read(Area::Pigeons);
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
    engine.read(Area::Pigeons);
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
    engine.write(Area::Pigeons);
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
    struct Named {
        const char* name;
        Start start;
    };
    const Named starts[] = {
        {"readBreeder", reading(Area::Breeder)},
        {"readPigeons", reading(Area::Pigeons)},
        {"readFlights", reading(Area::Flights)},
        {"readSettings", reading(Area::Settings)},
        {"writePigeons", writing(Area::Pigeons)},
        {"writeFlights", writing(Area::Flights)},
        {"writeSettings", writing(Area::Settings)},
        {"batchRead", batchReading()},
        {"batchWrite", batchWriting()},
    };
    for (const Named& second : starts) {
        SCOPED_TRACE(second.name);
        image = newDatabase();
        image.syncOptions.bits = 0x07;
        owner.messages.clear();
        const auto clockBefore = port.clock;
        engine.batchRead();
        port.pump(engine, 30); // the batch is well under way
        second.start(engine);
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
    engine.read(Area::Settings);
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
    engine.read(Area::Flights);
    run();
    EXPECT_EQ(owner.messages, std::vector<std::string>{"Lista lotów odczytana prawidłowo."});
}

TEST_F(TransferTest, NoTimeoutWhileRepliesKeepComing) {
    engine.read(Area::Pigeons);
    now += TransferEngine::kReplyTimeout - std::chrono::milliseconds(1);
    engine.checkTimeout();
    run();
    EXPECT_TRUE(owner.errors.empty());
}

TEST_F(TransferTest, ClosedPortReportsBeforeAnythingChanges) {
    port.broken = true;
    engine.read(Area::Pigeons);
    ASSERT_EQ(owner.errors.size(), 1u);
    EXPECT_EQ(engine.state().state, TransferStep::Idle);
    EXPECT_FALSE(engine.state().showResult);
    EXPECT_FALSE(engine.busy());
}

TEST_F(TransferTest, PortFailingMidTransferEndsIt) {
    engine.read(Area::Pigeons);
    port.broken = true;
    run();
    EXPECT_EQ(owner.errors.size(), 1u);
    EXPECT_FALSE(engine.busy());
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

TEST_F(TransferTest, StopEndsAfterTheExchangeInFlight) {
    const DatabaseImage before = image;
    engine.read(Area::Pigeons);
    port.pump(engine, 100);
    engine.stop();
    EXPECT_TRUE(engine.busy()); // the reply in flight still comes
    run();
    EXPECT_FALSE(engine.busy());
    EXPECT_TRUE(image == before);
    EXPECT_EQ(owner.messages,
              std::vector<std::string>{"Odczyt przerwany. Dane w programie nie zostały zmienione."});
    EXPECT_EQ(port.clock.repliesSent(), 101);

    // Three written, the fourth in flight when "Przerwij" comes: the clock acknowledges
    // and holds it, so it counts.
    engine.write(Area::Settings);
    port.pump(engine, 3);
    engine.stop();
    run();
    EXPECT_EQ(owner.messages.back(),
              "Zapis przerwany (zapis ustawień): zapisano 4 z 6. Zegar zawiera częściowo "
              "zapisane dane.");
    EXPECT_TRUE(owner.errors.empty());
}

} // namespace
} // namespace korvala
