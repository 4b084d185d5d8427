// The program's serial port code against the emulated clock over a real pseudo-terminal:
// every transfer, then every transfer under every fault of the line.
#include "clocklink/clockprobe.h"
#include "clocklink/portlist.h"
#include "clocklink/seriallink.h"
#include "emulator/ptyclock.h"
#include "session/clocksession.h"
#include "session/databasesession.h"
#include "support/database.h"
#include "support/event_loop.h"
#include "support/recording_observer.h"
#include "support/starts.h"
#include "support/system.h"
#include "wording/transferwords.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace korvala {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr auto kTestTimeout = 300ms;

struct Transfer {
    const char* name;
    Start start;
    bool write;
    int replies;         // replies the whole transfer takes
    const char* success; // its message
};

const Transfer kTransfers[] = {
    {"ReadBreeder", reading(Area::Breeder), false, 11, "Dane o hodowcy odczytano prawidłowo."},
    {"ReadPigeons", reading(Area::Pigeons), false, 500, "Spis gołębi odczytany prawidłowo."},
    {"ReadFlights", reading(Area::Flights), false, 40, "Lista lotów odczytana prawidłowo."},
    {"ReadSettings", reading(Area::Settings), false, 4, "Ustawienia odczytano prawidłowo."},
    {"WritePigeons", writing(Area::Pigeons), true, 501, "Spis gołębi zapisano prawidłowo."},
    {"WriteFlights", writing(Area::Flights), true, 41, "Lista lotów zapisana prawidłowo."},
    {"WriteSettings", writing(Area::Settings), true, 6, "Ustawienia zapisane prawidłowo."},
    {"BatchRead", batchReading(), false, 555, "Dane odczytano prawidłowo."},
    {"BatchWrite", batchWriting(), true, 548, "Dane zapisano prawidłowo."},
};

void PrintTo(const Transfer& t, std::ostream* os) {
    *os << t.name;
}

// One pseudo-terminal with the emulated clock behind it, and the program's link on it.
class PtySession {
public:
    explicit PtySession(LineOptions line = {}, ClockFaults faults = {})
        : clock(ClockDevice::sample(), line), link(image, owner, nullptr, kTestTimeout) {
        image.syncOptions.bits = 0x07;
        clock.setFaults(faults);
        clock.start();
        PortSettings settings;
        settings.port = clock.devicePath();
        const auto error = link.open(settings);
        EXPECT_TRUE(error.ok()) << error.error();
    }

    // Runs the event loop until the transfer has ended; false if it hung.
    bool runToEnd(const Transfer& t) {
        t.start(link.engine());
        return waitUntil([&] { return !link.engine().busy() && !link.engine().batchRunning(); });
    }

    DatabaseImage image = newDatabase();
    RecordingObserver owner{&image};
    PtyClock clock;
    ClockLink link;
};

class EveryTransfer : public ::testing::TestWithParam<Transfer> {};

TEST_P(EveryTransfer, RunsOverAPseudoTerminal) {
    const Transfer& t = GetParam();
    PtySession session;
    if (t.write)
        session.image = ClockDevice::sampleImage(), session.image.pigeons[3].year = 42,
        session.image.settings.smsLimit = 77, session.image.syncOptions.bits = 0x07;
    const DatabaseImage before = session.image;
    ASSERT_TRUE(session.runToEnd(t));
    EXPECT_EQ(session.owner.messages, std::vector<std::string>{t.success});
    EXPECT_TRUE(session.owner.errors.empty());
    session.clock.stop();
    const ClockDevice clock = session.clock.clock();
    EXPECT_EQ(clock.repliesSent(), t.replies);
    if (t.write) {
        EXPECT_TRUE(session.image == before);
        ClockDevice expected = ClockDevice::sample();
        DatabaseImage sent = before;
        sent.settings.phoneNumber[10] = 'F';
        if (std::string(t.name) == "WritePigeons") {
            DatabaseImage onlyPigeons = ClockDevice::sampleImage();
            onlyPigeons.pigeons = before.pigeons;
            sent = onlyPigeons;
        } else if (std::string(t.name) != "BatchWrite") {
            sent.pigeons = ClockDevice::sampleImage().pigeons;
        }
        expected.storeImage(sent);
        if (std::string(t.name) == "WriteFlights") expected.memory(Memory::Internal)[2407] = 25;
        EXPECT_TRUE(std::ranges::equal(clock.memory(Memory::External), expected.memory(Memory::External)));
        EXPECT_TRUE(std::ranges::equal(clock.memory(Memory::Internal), expected.memory(Memory::Internal)));
    } else if (std::string(t.name) == "BatchRead") {
        DatabaseImage expected = ClockDevice::sampleImage();
        expected.syncOptions.bits = 0x07;
        EXPECT_TRUE(session.image == expected);
    } else {
        EXPECT_FALSE(session.image == before);
    }
}

INSTANTIATE_TEST_SUITE_P(Transfers, EveryTransfer, ::testing::ValuesIn(kTransfers),
                         [](const auto& param) { return std::string(param.param.name); });

// --- The fault matrix ------------------------------------------------------------------

enum class Fault { NoAnswer, WrongCrc, StrayByte, WrongKind, ReplyInPieces, ClockVanishes, PortClosed };
enum class When { Start, Middle, Last };

struct FaultCase {
    Transfer transfer;
    Fault fault;
    When when;
};

std::string faultName(Fault f) {
    constexpr const char* names[] = {"NoAnswer",      "WrongCrc",      "StrayByte", "WrongKind",
                                     "ReplyInPieces", "ClockVanishes", "PortClosed"};
    return names[static_cast<int>(f)];
}

std::string whenName(When w) {
    return w == When::Start ? "Start" : w == When::Middle ? "Middle" : "Last";
}

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.transfer.name << ' ' << faultName(c.fault) << ' ' << whenName(c.when);
}

int replyNumber(const FaultCase& c) {
    switch (c.when) {
    case When::Start:
        return 1;
    case When::Middle:
        return (c.transfer.replies + 1) / 2;
    default:
        return c.transfer.replies;
    }
}

// Each region of the image is either as it was or wholly as the clock holds it: a read
// never leaves a region half-replaced.
void expectNoMixedRegion(const DatabaseImage& before, const DatabaseImage& after) {
    const DatabaseImage clock = ClockDevice::sampleImage();
    struct Region {
        std::size_t from, to;
    };
    for (const Region r : {Region{0, 216}, Region{216, 9216}, Region{9216, 9996}, Region{10252, 10275}}) {
        const auto a = after.bytes().subspan(r.from, r.to - r.from);
        const bool unchanged = std::ranges::equal(a, before.bytes().subspan(r.from, r.to - r.from));
        const bool replaced = std::ranges::equal(a, clock.bytes().subspan(r.from, r.to - r.from));
        EXPECT_TRUE(unchanged || replaced) << "region " << r.from;
    }
    EXPECT_TRUE(std::ranges::equal(after.bytes().subspan(9996, 256), before.bytes().subspan(9996, 256)));
}

class FaultMatrix : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultMatrix, EndsInTheRightState) {
    const FaultCase& c = GetParam();
    const int n = replyNumber(c);
    LineOptions line;
    ClockFaults faults;
    switch (c.fault) {
    case Fault::NoAnswer:
        faults.silentFromReply = n;
        break;
    case Fault::WrongCrc:
        faults.badCrcReply = n;
        break;
    case Fault::StrayByte:
        faults.strayByteReply = n;
        break;
    case Fault::WrongKind:
        faults.wrongKindReply = n;
        break;
    case Fault::ReplyInPieces:
        line.replyInPieces = true;
        break;
    case Fault::ClockVanishes:
        line.vanishAfterReplies = n - 1;
        faults.silentFromReply = n; // vanishing before the first reply: the clock never answers
        break;
    case Fault::PortClosed:
        break;
    }
    PtySession session(line, faults);
    if (c.transfer.write) session.image = ClockDevice::sampleImage(), session.image.syncOptions.bits = 0x07;
    const DatabaseImage before = session.image;
    if (c.fault == Fault::PortClosed) {
        if (c.when == When::Start)
            session.link.line().close();
        else
            session.owner.onProgress = [&](int position, int maximum) {
                const int at = c.when == When::Middle ? maximum / 2 : maximum - 1;
                if (position >= std::max(at, 1) && session.link.line().isOpen()) session.link.line().close();
            };
    }

    ASSERT_TRUE(session.runToEnd(c.transfer)) << "hung";

    if (c.fault == Fault::ReplyInPieces) {
        EXPECT_EQ(session.owner.messages, std::vector<std::string>{c.transfer.success});
        EXPECT_TRUE(session.owner.errors.empty());
        return;
    }
    // The message comes once, and no success is claimed.
    EXPECT_EQ(session.owner.errors.size(), 1u);
    EXPECT_TRUE(std::ranges::find(session.owner.messages, std::string(c.transfer.success)) ==
                session.owner.messages.end());
    if (!c.transfer.write) expectNoMixedRegion(before, session.image);
    if (c.transfer.write) {
        EXPECT_TRUE(session.image == before);
        const std::string& error = session.owner.errors.front();
        const bool partial = error.find("częściowo") != std::string::npos;
        const bool lineFailure =
            error.find("Port") != std::string::npos || error.find("port") != std::string::npos;
        EXPECT_TRUE(partial || lineFailure || error.find("sprawdzenie zegara") != std::string::npos) << error;
    }
    EXPECT_EQ(session.link.engine().state().state, TransferStep::Idle);

    // The engine is ready for the next command: once the line is sound, the same transfer
    // goes through.
    if (c.fault == Fault::ClockVanishes) return;
    session.clock.setFaults({});
    if (!session.link.line().isOpen()) {
        PortSettings settings;
        settings.port = session.clock.devicePath();
        ASSERT_TRUE(session.link.open(settings).ok());
    }
    session.owner.onProgress = nullptr;
    session.owner.errors.clear();
    session.owner.messages.clear();
    ASSERT_TRUE(session.runToEnd(c.transfer));
    EXPECT_EQ(session.owner.messages, std::vector<std::string>{c.transfer.success});
}

std::vector<FaultCase> allFaultCases() {
    std::vector<FaultCase> cases;
    for (const Transfer& t : kTransfers) {
        cases.push_back({t, Fault::ReplyInPieces, When::Start});
        for (Fault f : {Fault::NoAnswer, Fault::WrongCrc, Fault::StrayByte, Fault::WrongKind,
                        Fault::ClockVanishes, Fault::PortClosed})
            for (When w : {When::Start, When::Middle, When::Last})
                cases.push_back({t, f, w});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Matrix, FaultMatrix, ::testing::ValuesIn(allFaultCases()), [](const auto& param) {
    return std::string(param.param.transfer.name) + "_" + faultName(param.param.fault) + "_" +
           whenName(param.param.when);
});

// --- Two transfers at once, late replies, a line that hangs up or chatters -------------

struct SecondStart {
    const char* name;
    Start start;
};

class StartDuringABatch : public ::testing::TestWithParam<SecondStart> {};

// At the clock's own pace, a command chosen while "Zegar -> PC" runs is refused and
// changes nothing: not the clock, not the image, not the batch.
TEST_P(StartDuringABatch, IsRefusedAndTheBatchReadsWhatTheClockHolds) {
    PtySession lined({.lineTime = true});
    bool started = false;
    lined.owner.onProgress = [&](int position, int maximum) {
        if (!started && maximum == 500 && position == 100) {
            started = true;
            GetParam().start(lined.link.engine());
        }
    };
    const ClockDevice before = lined.clock.clock();
    ASSERT_TRUE(lined.runToEnd(kTransfers[7]));
    EXPECT_TRUE(started);
    EXPECT_EQ(lined.owner.messages,
              (std::vector<std::string>{messages::busy(), "Dane odczytano prawidłowo."}));
    EXPECT_TRUE(lined.owner.errors.empty());
    DatabaseImage expected = ClockDevice::sampleImage();
    expected.syncOptions.bits = 0x07;
    EXPECT_TRUE(lined.image == expected);
    lined.clock.stop();
    EXPECT_TRUE(
        std::ranges::equal(lined.clock.clock().memory(Memory::External), before.memory(Memory::External)));
    EXPECT_EQ(lined.clock.clock().repliesSent(), 555);
}

INSTANTIATE_TEST_SUITE_P(Starts, StartDuringABatch,
                         ::testing::Values(SecondStart{"WritePigeons", writing(Area::Pigeons)},
                                           SecondStart{"ReadBreeder", reading(Area::Breeder)}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LateReply, IsNotTakenForTheNextCommand) {
    // The third breeder reply comes after the program has given up waiting for it; the
    // settings read started right after the failure must still get the clock's settings.
    PtySession session({.lateReply = 3, .lateBy = kTestTimeout + 150ms});
    ASSERT_TRUE(session.runToEnd(kTransfers[0]));
    ASSERT_EQ(session.owner.errors.size(), 1u);
    ASSERT_TRUE(session.runToEnd(kTransfers[3]));
    EXPECT_EQ(session.owner.errors.size(), 1u);
    EXPECT_EQ(session.owner.messages, std::vector<std::string>{"Ustawienia odczytano prawidłowo."});
    const auto settingsOf = [](const DatabaseImage& image) { return image.bytes().subspan(10252, 23); };
    EXPECT_TRUE(std::ranges::equal(settingsOf(session.image), settingsOf(ClockDevice::sampleImage())));
}

// A cable pulled out of an idle program is no failure: the link says the port went, once,
// closes it, and the next transfer after reopenIfLost runs.
TEST(IdleLine, AHangUpClosesThePortAndSaysItOnceWithoutAnError) {
    PtySession session;
    QStringList gone;
    QObject::connect(&session.link, &ClockLink::lostWhileIdle, [&](const QString& port) { gone << port; });
    session.clock.hangUp();
    ASSERT_TRUE(waitUntil([&] { return !gone.isEmpty(); }));
    processEventsFor(300ms);
    EXPECT_EQ(gone, QStringList{QString::fromStdString(session.clock.devicePath())});
    EXPECT_TRUE(session.owner.errors.empty());
    EXPECT_FALSE(session.link.line().isOpen());
    // A command on the closed port says so once.
    session.link.engine().read(Area::Breeder);
    processEventsFor(100ms);
    ASSERT_EQ(session.owner.errors.size(), 1u);
    EXPECT_NE(session.owner.errors.back().find("nie jest otwarty"), std::string::npos);
}

TEST(IdleLine, NoiseIsDiscardedAsItComes) {
    PtySession session;
    // The noise comes from a thread of its own: a full line blocks the writer, never the
    // program, whose event loop keeps reading meanwhile.
    std::atomic<bool> sent{false};
    std::thread noisyLine([&] {
        const std::vector<Byte> noise(4096, 0x5A);
        for (int i = 0; i < 500; ++i) // 2 MB
            session.clock.inject(noise);
        sent = true;
    });
    std::size_t mostWaiting = 0;
    while (!sent) {
        QCoreApplication::processEvents();
        mostWaiting = std::max(mostWaiting, session.link.line().bytesWaiting());
    }
    noisyLine.join();
    EXPECT_LT(mostWaiting, 64 * 1024);
    processEventsFor(50ms);
    EXPECT_EQ(session.link.line().bytesWaiting(), 0U);
    ASSERT_TRUE(session.runToEnd(kTransfers[3]));
    EXPECT_EQ(session.owner.messages, std::vector<std::string>{"Ustawienia odczytano prawidłowo."});
}

void PrintTo(const SecondStart& s, std::ostream* os) {
    *os << s.name;
}

TEST(PortErrors, ABusyPortIsCalledBusyAndAMissingOneMissing) {
    PtySession session;
    RecordingObserver secondOwner;
    DatabaseImage image = newDatabase();
    ClockLink second(image, secondOwner);
    PortSettings settings;
    // Windows refuses a second handle to a COM port; wine hands one out.
    if (!testing::kOnWindows) {
        settings.port = session.clock.devicePath();
        const auto busy = second.open(settings);
        ASSERT_FALSE(busy.ok());
        EXPECT_TRUE(QString::fromStdString(busy.error()).contains("zajęty przez inny program"))
            << busy.error();
        EXPECT_FALSE(QString::fromStdString(busy.error()).contains("grupy")) << busy.error();
    }
    settings.port = "ttyKorvalaNoSuchDevice";
    const auto missing = second.open(settings);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(QString::fromStdString(missing.error())
                    .startsWith(QStringLiteral("Nie można otworzyć portu ttyKorvalaNoSuchDevice: ") +
                                QString::fromUtf8(testing::kNoSuchPort)))
        << missing.error();
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

// --- Finding the clock, and the line's log ----------------------------------------------

TEST(ClockProbeTest, FindsTheClockAmongSilentAndUnopenablePortsSendingOnlyOneRead) {
    PtyClock silent(ClockDevice::sample());
    silent.setFaults({.silentFromReply = 1});
    silent.start();
    PtyClock first(ClockDevice::sample());
    first.start();
    PtyClock second(ClockDevice::sample());
    second.start();
    ClockProbe probe(kTestTimeout);
    std::vector<ProbeResult> results;
    QString found = QStringLiteral("-");
    QObject::connect(&probe, &ClockProbe::portTried, [&](const ProbeResult& r) { results.push_back(r); });
    QObject::connect(&probe, &ClockProbe::finished, [&](const QString& port) { found = port; });
    const QString missing = QStringLiteral("/dev/ttyKorvalaNoSuchDevice");
    probe.start({QString::fromStdString(silent.devicePath()), missing,
                 QString::fromStdString(first.devicePath()), QString::fromStdString(second.devicePath())});
    ASSERT_TRUE(waitUntil([&] { return !probe.running(); }));
    EXPECT_EQ(found.toStdString(), first.devicePath());
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].failure, FailureKind::TimedOut); // silent
    EXPECT_EQ(results[1].failure, FailureKind::NotFound); // cannot be opened
    EXPECT_TRUE(results[1].cannotOpen());
    EXPECT_TRUE(results[1].reason.contains(QString::fromUtf8(testing::kNoSuchPort)))
        << results[1].reason.toStdString();
    EXPECT_TRUE(results[2].clock());
    silent.stop();
    first.stop();
    second.stop();
    EXPECT_EQ(silent.clock().repliesSent(), 1); // one command, never answered
    EXPECT_EQ(first.clock().repliesSent(), 1);
    EXPECT_EQ(second.clock().repliesSent(), 0);
    // Nothing was written into the clock that answered.
    EXPECT_TRUE(std::ranges::equal(first.clock().memory(Memory::External),
                                   ClockDevice::sample().memory(Memory::External)));
}

TEST(ClockProbeTest, NoClockIsReportedAndTheSearchCanBeCancelled) {
    PtyClock silent(ClockDevice::sample());
    silent.setFaults({.silentFromReply = 1});
    silent.start();
    ClockProbe probe(kTestTimeout);
    QString found = QStringLiteral("-");
    QObject::connect(&probe, &ClockProbe::finished, [&](const QString& port) { found = port; });
    probe.start({QString::fromStdString(silent.devicePath())});
    ASSERT_TRUE(waitUntil([&] { return !probe.running(); }));
    EXPECT_TRUE(found.isEmpty());
    probe.start({QString::fromStdString(silent.devicePath()), QString::fromStdString(silent.devicePath())});
    probe.cancel();
    EXPECT_FALSE(probe.running());
}

// Parses the bytes of a "->" line of the log back into the frame that was sent.
std::vector<Byte> frameOf(const std::string& line) {
    std::vector<Byte> bytes;
    const std::size_t from = line.find("->") + 3, to = line.find(" |");
    std::istringstream hex(line.substr(from, to - from));
    unsigned value = 0;
    while (hex >> std::hex >> value)
        bytes.push_back(static_cast<Byte>(value));
    return bytes;
}

TEST(LineLogTest, AFullReadLogsEveryFrameBothWaysAndEachCommandDecodes) {
    PtySession session;
    ASSERT_TRUE(session.runToEnd(kTransfers[7]));
    std::vector<std::string> sent, received;
    for (const std::string& line : session.link.log().lines()) {
        if (line.find(" -> ") != std::string::npos) sent.push_back(line);
        if (line.find(" <- ") != std::string::npos) received.push_back(line);
    }
    ASSERT_EQ(sent.size(), 555u);
    EXPECT_EQ(received.size(), 555u);
    // The commands are the memory map's exchanges, in order.
    std::vector<clockmap::Exchange> expected;
    for (const Area area : {Area::Breeder, Area::Pigeons, Area::Flights, Area::Settings})
        for (const auto& e : clockmap::readPlan(area).exchanges)
            expected.push_back(e);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const auto command = decodeCommand(frameOf(sent[i]));
        ASSERT_TRUE(command) << sent[i];
        EXPECT_EQ(command->address, expected[i].address) << sent[i];
        EXPECT_EQ(command->length, expected[i].length) << sent[i];
        EXPECT_NE(sent[i].find(describeCommand(frameOf(sent[i]))), std::string::npos);
        EXPECT_NE(received[i].find("odpowiedź z danymi przyjęta"), std::string::npos) << received[i];
    }
    EXPECT_EQ(sent.front().substr(2, 1), ":"); // starts with the time
    EXPECT_EQ(sent.front().substr(8, 1), ".");
}

TEST(LineLogTest, ATimeOutAndARefusedReplyHaveTheirLines) {
    PtySession session({}, {.badCrcReply = 3});
    ASSERT_TRUE(session.runToEnd(kTransfers[0]));
    const std::string text = session.link.log().text();
    EXPECT_NE(text.find("odrzucona: zła suma kontrolna (CRC)"), std::string::npos) << text;
    EXPECT_NE(text.find("brak odpowiedzi w wyznaczonym czasie"), std::string::npos) << text;
}

TEST(LineLogTest, KeepsOnlyTheLastLines) {
    LineLog log(3);
    for (int i = 0; i < 5; ++i)
        log.lineEvent("zdarzenie " + std::to_string(i));
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_NE(log.lines().front().find("zdarzenie 2"), std::string::npos);
}

// A port list reads as a user counts: COM3 before COM10; a port whose driver failed says so.
TEST(PortListTest, SortsByTheNumberAndTellsABrokenPort) {
    QList<PortEntry> ports;
    for (const char* name : {"COM10", "ttyUSB10", "COM3", "ttyUSB2", "COM1"}) {
        PortEntry entry;
        entry.name = QString::fromLatin1(name);
        ports << entry;
    }
    sortPorts(ports);
    QStringList names;
    for (const PortEntry& p : ports)
        names << p.name;
    EXPECT_EQ(names, (QStringList{"COM1", "COM3", "COM10", "ttyUSB2", "ttyUSB10"}));

    PortEntry broken;
    broken.name = "COM4";
    broken.description = "Prolific USB-to-Serial Comm Port (COM4)";
    broken.manufacturer = "Prolific";
    broken.problem = "sterownik nie uruchomił urządzenia (kod 10)";
    EXPECT_EQ(broken.label(),
              "COM4 — Prolific USB-to-Serial Comm Port (COM4) (Prolific) — nie działa: sterownik "
              "nie uruchomił urządzenia (kod 10)");
}

} // namespace
} // namespace korvala

namespace korvala {
namespace {

// --- The clock session that the window and kvrtool both drive ---------------------------

TEST(ClockSessionTest, ReadsTheWholeClockKeepsACopyAndWritesTheDatabaseBack) {
    PtyClock clock(ClockDevice::sample());
    clock.start();
    QTemporaryDir dir;
    DatabaseSession database({[] { return QStringLiteral("15.12.2026"); }, dir.filePath("odczyty")});
    database.reset();
    ASSERT_TRUE(
        database.apply(change::Sync{{SyncOptions::kPigeons | SyncOptions::kFlights | SyncOptions::kSettings}})
            .ok());
    ClockSession session(database, makeSystemLine, kTestTimeout);
    std::vector<TransferEnd> ends;
    std::vector<Area> replaced;
    QObject::connect(&session, &ClockSession::ended, [&](const TransferEnd& end) { ends.push_back(end); });
    QObject::connect(&session, &ClockSession::areaReplaced, [&](Area area) { replaced.push_back(area); });
    PortSettings settings;
    settings.port = clock.devicePath();
    ASSERT_TRUE(session.open(settings).ok());

    session.readAll();
    EXPECT_TRUE(session.running());
    ASSERT_TRUE(waitUntil([&] { return !ends.empty(); }));
    EXPECT_EQ(ends[0].what, TransferEnd::What::BatchRead);
    EXPECT_FALSE(session.running());
    EXPECT_EQ(replaced, (std::vector<Area>{Area::Breeder, Area::Pigeons, Area::Flights, Area::Settings}));
    EXPECT_TRUE(database.image().pigeons == ClockDevice::sampleImage().pigeons);
    ASSERT_TRUE(session.lastReadCopy().has_value());
    ASSERT_TRUE(session.lastReadCopy()->ok()) << session.lastReadCopy()->error();
    EXPECT_TRUE(QFileInfo::exists(session.lastReadCopy()->value()));

    // The database, changed, goes back into the clock; a write keeps a copy of what the
    // clock held before it, and none of a read.
    ASSERT_TRUE(database.apply(change::PigeonSlot{SlotOperation::MoveDown, 3}).ok());
    session.writeAll();
    ASSERT_TRUE(waitUntil([&] { return ends.size() == 2; }));
    EXPECT_EQ(ends[1].what, TransferEnd::What::BatchWritten);
    clock.stop();
    ClockDevice expected = ClockDevice::sample();
    expected.storeImage(database.image());
    EXPECT_TRUE(
        std::ranges::equal(clock.clock().memory(Memory::External), expected.memory(Memory::External)));
    EXPECT_EQ(QDir(dir.filePath("odczyty")).entryList(QDir::Files).size(), 2);
}

TEST(ClockSessionTest, ASilentClockEndsInAFailureAndKeepsNoCopy) {
    PtyClock clock(ClockDevice::sample());
    clock.setFaults({.silentFromReply = 1});
    clock.start();
    QTemporaryDir dir;
    DatabaseSession database({[] { return QStringLiteral("15.12.2026"); }, dir.filePath("odczyty")});
    database.reset();
    ClockSession session(database, makeSystemLine, kTestTimeout);
    std::optional<TransferEnd> end;
    QObject::connect(&session, &ClockSession::ended, [&](const TransferEnd& e) { end = e; });
    PortSettings settings;
    settings.port = clock.devicePath();
    ASSERT_TRUE(session.open(settings).ok());
    session.read(Area::Pigeons);
    ASSERT_TRUE(waitUntil([&] { return end.has_value(); }));
    EXPECT_TRUE(end->failed());
    EXPECT_EQ(end->what, TransferEnd::What::NoAnswer);
    EXPECT_EQ(messages::endText(*end, messages::kProgramWords),
              "Zegar nie odpowiedział lub odpowiedział błędnie (odczyt spisu gołębi). Dane w programie nie "
              "zostały zmienione. Sprawdź kabel i spróbuj ponownie.");
    EXPECT_FALSE(session.lastReadCopy().has_value());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("odczyty")));
}

} // namespace
} // namespace korvala
