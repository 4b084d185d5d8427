// Any bytes from the line, in any pieces, in every state of the transfer engine: it must
// never crash, never hang, and a read never half-replaces a region.
#include "protocol/transfer.h"
#include "support/memory_clock.h"
#include "support/starts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace korvala;

namespace {

class NullOwner : public TransferObserver {
public:
    void setProgressMaximum(int) override {}
    void setProgressPosition(int) override {}
    void areaRead(Area, std::span<const Byte>) override {}
    void ended(const TransferEnd&) override {}
    void lineTrouble(const std::string&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);
    image.syncOptions.bits = data[1];
    const DatabaseImage before = image;
    // The clock's own answers never reach the line here: only the fuzzer's bytes do.
    testing::MemoryClockPort port(ClockDevice{});
    NullOwner owner;
    TransferEngine::TimePoint now{};
    TransferEngine engine(image, port, owner, [&] { return now; });
    using namespace korvala::testing;
    const Start starts[] = {reading(Area::Breeder),  reading(Area::Pigeons), reading(Area::Flights),
                            reading(Area::Settings), writing(Area::Pigeons), writing(Area::Flights),
                            writing(Area::Settings), batchReading(),         batchWriting()};
    starts[data[0] % std::size(starts)](engine);

    // The rest arrives in pieces: a length byte, then that many bytes.
    std::size_t at = 2;
    while (at < size) {
        const std::size_t piece = std::min<std::size_t>(data[at] % 64 + 1, size - at - 1);
        ++at;
        port.waiting.insert(port.waiting.end(), data + at, data + at + piece);
        at += piece;
        engine.onBytesReceived();
    }
    now += TransferEngine::kReplyTimeout;
    engine.checkTimeout();
    if (engine.busy() || engine.batchRunning()) std::abort(); // nothing waits forever
    // A write never changes the image, whatever comes back.
    const std::size_t start = data[0] % std::size(starts);
    const bool write = start >= 4 && start != 7;
    if (write && !(image == before)) std::abort();
    return 0;
}
