// The same round trip as echo_win32.cpp on Linux: 16 bytes written to the pseudo-terminal
// named on the command line, whose other end echoes them, and read back.
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const int fd = ::open(argv[1], O_RDWR | O_NOCTTY);
    if (fd < 0) return 1;
    termios settings{};
    ::tcgetattr(fd, &settings);
    ::cfmakeraw(&settings);
    ::cfsetspeed(&settings, B38400);
    ::tcsetattr(fd, TCSANOW, &settings);
    const unsigned char command[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    unsigned char reply[64];
    constexpr int kRounds = 300;
    double total = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        if (::write(fd, command, sizeof command) != sizeof command) return 1;
        for (std::size_t got = 0; got < sizeof command;)
            if (const ssize_t n = ::read(fd, reply, sizeof reply); n > 0) got += static_cast<std::size_t>(n);
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    std::printf("Linux: %.0f µs\n", total / kRounds);
    return 0;
}
