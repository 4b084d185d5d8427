// How close the clock link comes to the line's own limit: the engine's cost per exchange
// (in memory, and against the emulated clock over a pseudo-terminal without line time) and
// each batch transfer's time against its line time at 38400 baud.
#include "clocklink/seriallink.h"
#include "emulator/ptyclock.h"
#include "support/memory_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace korvala {
namespace {

constexpr double kSecondsPerByte = 10.0 / 38400.0;

class QuietOwner : public TransferObserver {
public:
    void setProgressMaximum(int) override {}
    void setProgressPosition(int) override {}
    void areaReplaced(Area) override {}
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
    return 0;
}
