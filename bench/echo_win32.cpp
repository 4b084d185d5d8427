// The floor of a serial round trip under wine: 16 bytes written to COM6, whose other end
// echoes each byte at once, and read back with three strategies: a one-byte read and then
// what the driver holds, a wait for EV_RXCHAR, and one read of all 16. Run by
// scripts/windows/bench.sh beside echo_posix.cpp, the same round trip on Linux.
#include <windows.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
HANDLE port;
HANDLE readEvent;
HANDLE writeEvent;

DWORD transfer(bool write, void* buffer, DWORD size) {
    OVERLAPPED o{};
    o.hEvent = write ? writeEvent : readEvent;
    DWORD count = 0;
    const BOOL done =
        write ? WriteFile(port, buffer, size, nullptr, &o) : ReadFile(port, buffer, size, nullptr, &o);
    if (done || GetLastError() == ERROR_IO_PENDING) GetOverlappedResult(port, &o, &count, TRUE);
    return count;
}

DWORD waitingBytes() {
    COMSTAT status{};
    DWORD errors = 0;
    ClearCommError(port, &errors, &status);
    return status.cbInQue;
}

} // namespace

int main() {
    port = CreateFileA("\\\\.\\COM6", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OVERLAPPED, nullptr);
    if (port == INVALID_HANDLE_VALUE) return std::printf("COM6: %lu\n", GetLastError()), 1;
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    GetCommState(port, &dcb);
    dcb.BaudRate = 38400;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    SetCommState(port, &dcb);
    readEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    writeEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    BYTE command[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    BYTE reply[64];
    constexpr int kRounds = 300;
    const char* names[] = {"bajt, potem reszta", "EV_RXCHAR", "całość jednym odczytem"};
    for (int strategy = 0; strategy < 3; ++strategy) {
        double total = 0;
        for (int round = 0; round < kRounds; ++round) {
            const auto start = Clock::now();
            transfer(true, command, sizeof command);
            DWORD got = 0;
            if (strategy == 2) got = transfer(false, reply, sizeof command);
            if (strategy == 1) SetCommMask(port, EV_RXCHAR);
            while (got < sizeof command) {
                if (strategy == 0) {
                    got += transfer(false, reply, 1);
                } else {
                    OVERLAPPED o{};
                    o.hEvent = readEvent;
                    DWORD mask = 0;
                    DWORD unused = 0;
                    if (!WaitCommEvent(port, &mask, &o) && GetLastError() == ERROR_IO_PENDING)
                        GetOverlappedResult(port, &o, &unused, TRUE);
                }
                if (const DWORD waiting = waitingBytes()) got += transfer(false, reply, waiting);
            }
            total += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        }
        std::printf("Windows pod wine, %s: %.0f µs\n", names[strategy], total / kRounds);
    }
    return 0;
}
