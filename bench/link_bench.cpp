// How close the clock link comes to the line's own limit: the engine's cost per exchange
// (in memory, and against the emulated clock over a pseudo-terminal without line time),
// each batch transfer's time against its line time at 38400 baud, and the same for the
// clock session's checked writes and its comparison with the clock, every exchange they
// make counted.
#include "clocklink/seriallink.h"
#include "emulator/ptyclock.h"
#include "session/clocksession.h"
#include "session/databasesession.h"
#include "support/memory_clock.h"
#include "support/opened_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace korvala {
namespace {

constexpr double kSecondsPerByte = 10.0 / 38400.0;

class QuietOwner : public TransferObserver {
public:
    void setProgressMaximum(int) override {}
    void setProgressPosition(int) override {}
    void areaRead(Area, std::span<const Byte>) override {}
    void ended(const TransferEnd& end) override { ++(end.succeeded() ? done : failed); }
    void lineTrouble(const std::string&) override { ++failed; }
    int done = 0, failed = 0;
};

struct Batch {
    const char* name;
    bool write;
    int exchanges;
    double lineSeconds;
};

const Batch kBatches[] = {
    {"Zegar -> PC (wszystko)", false, 555, (515.0 * (16 + 28) + 40.0 * (16 + 29)) * kSecondsPerByte},
    {"PC -> Zegar (wszystko)", true, 548, (2.0 * (16 + 28) + 546.0 * (48 + 2)) * kSecondsPerByte},
};

double inMemory(const Batch& b, int rounds) {
    DatabaseImage image = ClockDevice::sampleImage();
    image.syncOptions.bits = 0x07;
    // The in-memory peer answers inside write(), so the time is the engine's and the frame
    // code's own (the emulated clock's work included).
    testing::MemoryClockPort port(ClockDevice::sample());
    QuietOwner owner;
    TransferEngine engine(image, port, owner);
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        b.write ? engine.batchWrite() : engine.batchRead();
        port.pump(engine);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9 / rounds;
}

double overPty(const Batch& b, bool lineTime) {
    PtyClock clock(ClockDevice::sample(), LineOptions{.lineTime = lineTime});
    clock.start();
    DatabaseImage image = ClockDevice::sampleImage();
    image.syncOptions.bits = 0x07;
    QuietOwner owner;
    ClockLink link(image, owner);
    PortSettings settings;
    settings.port = clock.devicePath();
    if (const auto opened = link.open(settings); !opened.ok()) {
        std::fprintf(stderr, "%s\n", opened.error().c_str());
        return -1;
    }
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (!link.engine().busy() && !link.engine().batchRunning()) loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    b.write ? link.engine().batchWrite() : link.engine().batchRead();
    check.start(0);
    loop.exec();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (owner.done != 1 || owner.failed != 0) std::fprintf(stderr, "transfer failed\n");
    return seconds;
}

// The line time of one exchange: a read's 16-byte command and its reply of 18 data bytes
// (19 for a flight's half), a pigeon record's 48-byte write and its 2-byte acknowledgement.
constexpr double kRead = (16 + 28) * kSecondsPerByte;
constexpr double kFlightHalf = (16 + 29) * kSecondsPerByte;
constexpr double kPigeonWrite = (48 + 2) * kSecondsPerByte;
// The whole clock, as a read before a write and a comparison read it.
constexpr double kWholeClock = 515 * kRead + 40 * kFlightHalf;

struct SessionJob {
    const char* name;
    std::function<void(ClockSession&)> run;
    bool check;
    bool changed; // the database differs from the clock
    double lineSeconds;
};

const SessionJob kSessionJobs[] = {
    {"Zapis spisu gołębi bez kopii i sprawdzenia (dawny)",
     [](ClockSession& s) { s.link().engine().write(Area::Pigeons); }, false, true,
     kRead + 500 * kPigeonWrite},
    {"Zapis spisu gołębi sprawdzany", [](ClockSession& s) { s.write(Area::Pigeons); }, true, true,
     2 * kRead + kWholeClock + 500 * kPigeonWrite + 500 * kRead},
    {"Zapis danych, które zegar ma", [](ClockSession& s) { s.write(Area::Pigeons); }, true, false,
     kRead + kWholeClock},
    {"Porównaj z zegarem", [](ClockSession& s) { s.compareWithClock(); }, true, true, kWholeClock},
};

double overSession(const SessionJob& job) {
    PtyClock clock(ClockDevice::sample(), LineOptions{.lineTime = true});
    clock.start();
    QTemporaryDir copies;
    DatabaseSession database({[] { return QStringLiteral("16.12.2026"); }, copies.path()});
    if (!testing::openImage(database, ClockDevice::sampleImage()).ok()) return -1;
    if (job.changed) (void)database.apply(change::PigeonSlot{SlotOperation::MoveDown, 3});
    ClockSession session(database);
    session.setCheckAfterWrite(job.check);
    PortSettings settings;
    settings.port = clock.devicePath();
    if (const auto opened = session.open(settings); !opened.ok()) {
        std::fprintf(stderr, "%s\n", opened.error().c_str());
        return -1;
    }
    QEventLoop loop;
    bool failed = false;
    QObject::connect(&session, &ClockSession::ended, &loop, [&](const TransferEnd& end) {
        failed = !end.succeeded();
        loop.quit();
    });
    // Kept busy as the batch rows' loop is: an idle machine's wake-up for each reply (up to
    // a millisecond on a virtual machine, old and new transfers alike) is not the link's.
    QTimer busy;
    QObject::connect(&busy, &QTimer::timeout, [] {});
    busy.start(0);
    QElapsedTimer timer;
    timer.start();
    job.run(session);
    loop.exec();
    if (failed) std::fprintf(stderr, "%s failed\n", job.name);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

} // namespace
} // namespace korvala

int main(int argc, char** argv) {
    using namespace korvala;
    QCoreApplication app(argc, argv);
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    std::printf("%-24s %10s %14s %16s %12s %10s\n", "transfer", "exchanges", "engine [us/ex]",
                "pty, no line [us/ex]", "line time [s]", "ratio");
    for (const Batch& b : kBatches) {
        const double memory = inMemory(b, quick ? 5 : 50) / b.exchanges * 1e6;
        const double pty = overPty(b, false) / b.exchanges * 1e6;
        const double real = quick ? 0 : overPty(b, true);
        std::printf("%-24s %10d %14.1f %16.1f %12.2f %10.3f\n", b.name, b.exchanges, memory, pty,
                    b.lineSeconds, quick ? 0.0 : real / b.lineSeconds);
    }
    if (quick) return 0;
    std::printf("\n%-52s %12s %10s %10s\n", "clock session at line pace", "line time [s]", "time [s]",
                "ratio");
    for (const SessionJob& job : kSessionJobs) {
        const double seconds = overSession(job);
        std::printf("%-52s %12.2f %10.2f %10.3f\n", job.name, job.lineSeconds, seconds,
                    seconds / job.lineSeconds);
    }
    return 0;
}
