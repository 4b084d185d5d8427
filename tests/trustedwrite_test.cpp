// A write through the clock session against the emulated clock on a pseudo-terminal: the
// copy of the clock before it, what it will change, the read-back after it, each phase lost
// or stopped, and a comparison with the clock that changes nothing.
#include "emulator/ptyclock.h"
#include "session/clocksession.h"
#include "session/databasefile.h"
#include "session/databasesession.h"
#include "support/database.h"
#include "support/event_loop.h"
#include "support/opened_database.h"
#include "wording/transferwords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace korvala {
namespace {

using namespace std::chrono_literals;
using testing::readBack;
using testing::waitUntil;
using Phase = TransferEnd::Phase;
using What = TransferEnd::What;

// A whole read of the clock, with the check before a write: 1 + 11 + 500 + 40 + 4.
constexpr int kReadBeforeWrite = 556;

// The sample clock, and a database that differs from it in pigeon 016, flight 001 and the
// line count.
DatabaseImage editedSample() {
    DatabaseImage image = ClockDevice::sampleImage();
    image.pigeons[16].year ^= 1;
    image.flights[1].setNumber(9);
    image.settings.lineCount = 9;
    image.syncOptions.bits = SyncOptions::kPigeons | SyncOptions::kFlights | SyncOptions::kSettings;
    return image;
}

// The four areas of two images are the same.
bool sameAreas(const DatabaseImage& a, const DatabaseImage& b) {
    return a.breeder.breeder.breederName == b.breeder.breeder.breederName && a.pigeons == b.pigeons &&
           a.flights == b.flights &&
           std::ranges::equal(a.bytes().subspan(kSettingsOffset, sizeof(ClockSettings)),
                              b.bytes().subspan(kSettingsOffset, sizeof(ClockSettings)));
}

class TrustedWrite : public ::testing::Test {
protected:
    void start(ClockDevice device = ClockDevice::sample(), LineOptions line = {}, ClockFaults faults = {}) {
        clock = std::make_unique<PtyClock>(std::move(device), line);
        clock->setFaults(faults);
        clock->start();
        database = std::make_unique<DatabaseSession>(
            DatabaseSession::Options{[] { return QStringLiteral("15.12.2026"); }, copies});
        ASSERT_TRUE(testing::openImage(*database, editedSample()).ok());
        session = std::make_unique<ClockSession>(*database, makeSystemLine, 300ms);
        QObject::connect(session.get(), &ClockSession::ended,
                         [this](const TransferEnd& end) { ends.push_back(end); });
        PortSettings settings;
        settings.port = clock->devicePath();
        ASSERT_TRUE(session->open(settings).ok());
    }

    TransferEnd run(const std::function<void()>& command) {
        ends.clear();
        command();
        EXPECT_TRUE(waitUntil([&] { return !ends.empty() && !session->running(); }));
        return ends.empty() ? TransferEnd{} : ends.back();
    }

    // The clock's memories once its pseudo-terminal is closed.
    ClockDevice stoppedClock() {
        clock->stop();
        return clock->clock();
    }

    QStringList keptBeforeWrite() const {
        return QDir(copies).entryList({QStringLiteral("*-przed-zapisem*.kvr")}, QDir::Files);
    }

    QTemporaryDir dir;
    QString copies = dir.filePath(QStringLiteral("odczyty"));
    std::unique_ptr<PtyClock> clock;
    std::unique_ptr<DatabaseSession> database;
    std::unique_ptr<ClockSession> session;
    std::vector<TransferEnd> ends;
};

struct WritePath {
    const char* name;
    std::function<void(ClockSession&)> write;
    What done;
    int checks; // the clock's consent, asked before the read and again before the write
    int written;
    int readBack;
};

void PrintTo(const WritePath& p, std::ostream* os) {
    *os << p.name;
}

class EveryWritePath : public TrustedWrite, public ::testing::WithParamInterface<WritePath> {};

// Every write keeps what the clock held before it, writes, and finds the clock holding it;
// the copy written back restores the clock.
TEST_P(EveryWritePath, KeepsTheClockFirstAndChecksWhatItWrote) {
    const WritePath& path = GetParam();
    start();
    const TransferEnd end = run([&] { path.write(*session); });
    EXPECT_EQ(end.what, path.done) << messages::endText(end, messages::kProgramWords);
    EXPECT_TRUE(end.checked);
    const QStringList kept = keptBeforeWrite();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(QDir::toNativeSeparators(QDir(copies).filePath(kept[0])).toStdString(), end.copyPath);
    EXPECT_EQ(clock->clock().repliesSent(), 555 + 2 * path.checks + path.written + path.readBack);

    DatabaseSession restore;
    ASSERT_TRUE(restore.open(QDir(copies).filePath(kept[0])).ok());
    EXPECT_TRUE(sameAreas(restore.image(), ClockDevice::sampleImage()));
    ClockSession back(restore, makeSystemLine, 300ms);
    std::optional<TransferEnd> restored;
    QObject::connect(&back, &ClockSession::ended, [&](const TransferEnd& e) { restored = e; });
    session.reset(); // one line to the clock at a time
    PortSettings settings;
    settings.port = clock->devicePath();
    ASSERT_TRUE(back.open(settings).ok());
    back.writeAll();
    ASSERT_TRUE(waitUntil([&] { return restored && !back.running(); }));
    EXPECT_EQ(restored->what, What::BatchWritten) << messages::endText(*restored, messages::kProgramWords);
    EXPECT_TRUE(sameAreas(readBack(stoppedClock()), ClockDevice::sampleImage()));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EveryWritePath,
    ::testing::Values(
        WritePath{"Pigeons", [](ClockSession& s) { s.write(Area::Pigeons); }, What::AreaWritten, 1, 500, 500},
        WritePath{"Flights", [](ClockSession& s) { s.write(Area::Flights); }, What::AreaWritten, 1, 40, 40},
        WritePath{"Settings", [](ClockSession& s) { s.write(Area::Settings); }, What::AreaWritten, 0, 6, 4},
        WritePath{"Batch", [](ClockSession& s) { s.writeAll(); }, What::BatchWritten, 2, 546, 544}),
    [](const auto& param) { return std::string(param.param.name); });

// The clock acknowledges a record but keeps it wrong: pigeon 016 (after the consent check),
// or the first settings record (the settings write has none); the area is named once.
TEST_F(TrustedWrite, AMisstoredRecordIsNamedWithTheCopyBeforeTheWrite) {
    const struct {
        Area area;
        int misstoredReply;
        const char* named;
    } cases[] = {
        {Area::Pigeons, kReadBeforeWrite + 1 + 16 + 1,
         "Zegar nie zawiera tego, co zapisano (spis gołębi: 1 gołąb (016))"},
        {Area::Settings, kReadBeforeWrite + 1, "Zegar nie zawiera tego, co zapisano (ustawienia: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        start(ClockDevice::sample(), {}, {.misstoreReply = c.misstoredReply});
        const TransferEnd end = run([&] { session->write(c.area); });
        EXPECT_EQ(end.what, What::NotHeld);
        EXPECT_TRUE(end.failed());
        const std::string text = messages::endText(end, messages::kProgramWords);
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
        EXPECT_EQ(text.find("ustawienia: ustawienia"), std::string::npos) << text;
        EXPECT_NE(text.find(end.copyPath), std::string::npos);
        EXPECT_EQ(keptBeforeWrite().size(), 1);
        session.reset();
        clock.reset();
        QDir(copies).removeRecursively();
    }
}

TEST_F(TrustedWrite, DataTheClockHoldsAreNotWrittenAgain) {
    start();
    ASSERT_TRUE(testing::openImage(*database, ClockDevice::sampleImage()).ok());
    const TransferEnd end = run([&] { session->write(Area::Pigeons); });
    EXPECT_EQ(end.what, What::AlreadyInClock);
    EXPECT_EQ(messages::endText(end, messages::kProgramWords),
              "Zegar zawiera już te dane; niczego nie zapisano.");
    EXPECT_EQ(clock->clock().repliesSent(), kReadBeforeWrite); // one read, nothing written
}

TEST_F(TrustedWrite, TheQuestionNamesTheChangesAndNoSendsNothing) {
    start();
    std::vector<comparison::AreaChange> asked;
    session->setConsent([&](const ClockSession::WritePreview& preview) {
        asked = preview.changes;
        EXPECT_TRUE(sameAreas(preview.clock, ClockDevice::sampleImage()));
        return false;
    });
    const TransferEnd end = run([&] { session->writeAll(); });
    EXPECT_EQ(end.what, What::NotConfirmed);
    EXPECT_EQ(comparison::changesText(asked), "1 gołąb (016), 1 lot (001), ustawienia: liczba wierszy");
    EXPECT_EQ(readBack(stoppedClock()), readBack(ClockDevice::sample()));
}

// The clock refuses before anything is read or kept.
TEST_F(TrustedWrite, TheClocksRefusalComesFirst) {
    ClockDevice flying = ClockDevice::sample();
    flying.setFlightInProgress(true);
    start(flying);
    const TransferEnd end = run([&] { session->write(Area::Flights); });
    EXPECT_EQ(end.what, What::FlightInProgress);
    EXPECT_EQ(messages::endText(end, messages::kProgramWords), messages::flightInProgress());
    EXPECT_EQ(clock->clock().repliesSent(), 1);
    EXPECT_TRUE(keptBeforeWrite().isEmpty());
}

// Without the copy, no write.
TEST_F(TrustedWrite, ACopyThatCannotBeKeptStopsTheWriteBeforeItsFirstByte) {
    QFile blocker(dir.filePath(QStringLiteral("odczyty")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    start();
    const TransferEnd end = run([&] { session->write(Area::Pigeons); });
    EXPECT_EQ(end.what, What::CopyNotKept);
    EXPECT_TRUE(end.failed());
    EXPECT_EQ(clock->clock().repliesSent(), kReadBeforeWrite);
    EXPECT_EQ(readBack(stoppedClock()), readBack(ClockDevice::sample()));
}

struct LostCase {
    const char* name;
    int vanishAfter;
    Phase phase;
    const char* says;
    bool clockUnchanged;
};

void PrintTo(const LostCase& c, std::ostream* os) {
    *os << c.name;
}

class LineLost : public TrustedWrite, public ::testing::WithParamInterface<LostCase> {};

TEST_P(LineLost, InEachPhaseSaysWhatTheClockHolds) {
    const LostCase& c = GetParam();
    start(ClockDevice::sample(), {.vanishAfterReplies = c.vanishAfter});
    const TransferEnd end = run([&] { session->write(Area::Pigeons); });
    EXPECT_TRUE(end.failed());
    EXPECT_EQ(end.phase, c.phase);
    const std::string text = messages::endText(end, messages::kProgramWords);
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    EXPECT_EQ(readBack(stoppedClock()) == readBack(ClockDevice::sample()), c.clockUnchanged);
}

INSTANTIATE_TEST_SUITE_P(Phases, LineLost,
                         ::testing::Values(LostCase{"BeforeWrite", 100, Phase::ReadingBeforeWrite,
                                                    "W zegarze nic nie zmieniono.", true},
                                           LostCase{"Writing", kReadBeforeWrite + 1 + 100, Phase::Writing,
                                                    "Zegar zawiera częściowo zapisane dane", false},
                                           LostCase{
                                               "Checking", kReadBeforeWrite + 1 + 500 + 100, Phase::Checking,
                                               "Dane zapisano w zegarze, ale ich nie sprawdzono.", false}),
                         [](const auto& param) { return std::string(param.param.name); });

struct StopCase {
    const char* name;
    Phase phase;
    What what;
    const char* says;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class StoppedIn : public TrustedWrite, public ::testing::WithParamInterface<StopCase> {};

// "Przerwij" in each phase stops after the record in flight and says which phase it stopped.
TEST_P(StoppedIn, EachPhaseSaysWhichItStopped) {
    const StopCase& c = GetParam();
    start();
    QObject::connect(session.get(), &ClockSession::areaStarted, [&](Area area, Phase phase) {
        if (phase == c.phase && area == Area::Pigeons) session->stopAfterRecord();
    });
    const TransferEnd end = run([&] { session->write(Area::Pigeons); });
    EXPECT_EQ(end.what, c.what);
    const std::string text = messages::endText(end, messages::kProgramWords);
    EXPECT_EQ(text.rfind(c.says, 0), 0u) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Phases, StoppedIn,
    ::testing::Values(
        StopCase{"BeforeWrite", Phase::ReadingBeforeWrite, What::ReadStopped,
                 "Zapis przerwany w czasie odczytu zegara przed zapisem. W zegarze nic nie zmieniono."},
        StopCase{"Writing", Phase::Writing, What::WriteStopped,
                 "Zapis przerwany (zapis spisu gołębi): zapisano 1 z 500."},
        StopCase{"Checking", Phase::Checking, What::ReadStopped,
                 "Sprawdzanie zapisu przerwane. Dane zapisano w zegarze, ale ich nie sprawdzono."}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TrustedWrite, WithoutTheCheckTheCopyIsStillMade) {
    start();
    session->setCheckAfterWrite(false);
    const TransferEnd end = run([&] { session->write(Area::Pigeons); });
    EXPECT_EQ(end.what, What::AreaWritten);
    EXPECT_FALSE(end.checked);
    EXPECT_EQ(clock->clock().repliesSent(), kReadBeforeWrite + 1 + 500);
    EXPECT_EQ(keptBeforeWrite().size(), 1);
}

// A comparison reads the clock into an image of its own: the database stays as it was.
TEST_F(TrustedWrite, AComparisonLeavesTheDatabaseAsItWas) {
    start();
    std::vector<Area> replaced;
    QObject::connect(session.get(), &ClockSession::areaReplaced,
                     [&](Area area) { replaced.push_back(area); });
    const TransferEnd end = run([&] { session->compareWithClock(); });
    EXPECT_EQ(end.what, What::ApartRead);
    EXPECT_EQ(end.phase, Phase::ReadingForComparison);
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(database->image(), editedSample());
    EXPECT_TRUE(sameAreas(session->clockImage(), ClockDevice::sampleImage()));
    EXPECT_TRUE(QDir(copies).entryList(QDir::Files).isEmpty());
}

} // namespace
} // namespace korvala
