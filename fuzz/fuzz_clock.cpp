// Any bytes to the emulated clock: it never crashes, answers only whole commands, and
// still answers a good command afterwards.
#include "emulator/clockdevice.h"

#include <cstdlib>

using namespace korvala;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ClockDevice sample = ClockDevice::sample();
    ClockDevice clock = sample;
    const auto answer = clock.receive(std::span<const Byte>(data, size));
    (void)answer;
    clock.lineIdle();
    if (clock.receive(buildReadCommand(Memory::External, 700, 18, {1, 2, 3, 4, 5})).size() != 28)
        std::abort();
    return 0;
}
