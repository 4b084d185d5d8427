// korvala-clock: an emulated Korvala clock on a pseudo-terminal, for trying the program
// without hardware and for testing it against a real serial line.
#include "core/errnotext.h"
#include "core/fileio.h"
#include "emulator/ptyclock.h"
#include "version.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <netinet/in.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Turns command-line options into a ClockDevice, its ClockFaults and its LineOptions, hands them
// to one PtyClock and keeps that running until the run ends. With --control, followCommands drives
// the clock through lines on a TCP link; otherwise the main thread itself serves until a signal or
// a vanished line ends it. The clock moves into the PtyClock, so from then on its state is read
// back through pty.clock(), which is how saveMemory writes the memory file. This pointer is the
// one thing the signal handler shares with main, and it is set only while serve() runs.
korvala::PtyClock* servingClock = nullptr;

// Without --control, serve() runs on the main thread and PtyClock has no thread to join, so stop()
// here only clears an atomic flag. The answering loop sees it after its current step, at the
// latest when its 100 ms poll runs out on a quiet line.
void onSignal(int) {
    if (servingClock != nullptr) servingClock->stop();
}

// The order shown for "faults S B T W [M]" is the order in which followCommands reads the numbers,
// so the two must change together.
void usage(std::ostream& out) {
    out << "Sposób użycia: korvala-clock [opcje]\n"
           "Emulowany zegar gołębi Korvala na pseudo-terminalu; wypisuje ścieżkę urządzenia.\n\n"
           "  -h, --help               wyświetla ten opis i kończy pracę\n"
           "  -v, --version            wyświetla numer wersji i kończy pracę\n"
           "  --sample                 zegar z przykładowymi danymi\n"
           "  --memory PLIK            pamięć zegara z pliku (i zapis do niego na końcu)\n"
           "  --link ŚCIEŻKA           dowiązanie do urządzenia pseudo-terminala\n"
           "  --rings-assigned         obrączki przyporządkowane\n"
           "  --flight-in-progress     trwa lot\n"
           "  --line-time              tempo odpowiedzi jak przy 38400 bodów\n"
           "  --pieces                 odpowiedzi w kawałkach\n"
           "  --silent-from N          od odpowiedzi N zegar milczy\n"
           "  --bad-crc N              odpowiedź N z błędnym CRC\n"
           "  --stray-byte N           zbędny bajt przed odpowiedzią N\n"
           "  --wrong-kind N           odpowiedź N niewłaściwego rodzaju\n"
           "  --misstore N             zapis potwierdzony odpowiedzią N zapamiętany z błędnym bajtem\n"
           "  --vanish-after N         zegar znika po N odpowiedziach\n"
           "  --late-reply N --late-by MS  odpowiedź N spóźniona o MS milisekund\n"
           "  --control PORT           zegar sterowany poleceniami z lokalnego portu TCP (dla\n"
           "                           testów): serve, stop, hangup, inject HEX, faults S B T W [M], state\n";
}

// The memory file as it stands, nothing when there is none yet; exits on a bad file.
std::optional<korvala::ClockDevice> loadMemory(const std::string& path) {
    // A missing file is no error: main then keeps the clock it already has, and the file is
    // written at the end of the run.
    if (::access(path.c_str(), F_OK) != 0) return std::nullopt;
    const auto file = korvala::readRegularFile(path, 16 * 1024 * 1024);
    // A failed read and contents that deserialize() refuses both end as an empty clock; the
    // message below adds file.error() only for the failed read.
    auto clock = file.ok() ? korvala::ClockDevice::deserialize(file.value()) : std::nullopt;
    if (!clock) {
        std::cerr << "korvala-clock: plik " << path << " nie jest pamięcią zegara"
                  << (file.ok() ? std::string() : ": " + file.error()) << ".\n";
        std::exit(1);
    }
    return clock;
}

// Bytes written as hexadecimal digits, nothing when a digit is not one.
std::optional<std::vector<korvala::Byte>> fromHex(const std::string& hex) {
    // With an even length every pass of the loop has two characters to read. "0aff" gives the
    // bytes 0x0a and 0xff; an empty string gives an empty list, which is not a failure.
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<korvala::Byte> bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        unsigned value = 0;
        if (std::sscanf(hex.c_str() + at, "%2x", &value) != 1) return std::nullopt;
        bytes.push_back(static_cast<korvala::Byte>(value));
    }
    return bytes;
}

bool saveMemory(const korvala::PtyClock& pty, const std::string& path) {
    // pty.clock() gives a copy taken under the lock, so this also works while the answering thread
    // is running, as it does for the "state" command.
    const auto saved = korvala::writeFileSafely(path, pty.clock().serialize());
    if (!saved.ok())
        std::cerr << "korvala-clock: nie można zapisać " << path << ": " << saved.error() << ".\n";
    return saved.ok();
}

// A test on another system (a Windows build under wine) listens on a local TCP port and
// drives the clock through it, a command a line; each is answered "ok" (or "błąd") on a
// line. The clock answers the line only after "serve", as a clock that is switched on.
int followCommands(korvala::PtyClock& pty, int port, const std::string& memoryPath) {
    // This side connects and the test listens, so the test must have its port open before it
    // starts this program.
    const int link = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // main has already held the port to 1 to 65535, so the cast loses nothing.
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (link < 0 || ::connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        std::cerr << "korvala-clock: brak połączenia z portem sterowania " << port << ": "
                  << korvala::errnoTextOf(std::strerror(errno)).value_or(std::strerror(errno)) << "\n";
        return 1;
    }
    // Gives false when the line did not go out whole. MSG_NOSIGNAL makes a closed link show up as
    // a failed send instead of a SIGPIPE that would end the process before the memory is saved.
    const auto say = [link](const std::string& text) {
        const std::string line = text + "\n";
        return ::send(link, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    };
    // The device path goes out before any command is read. The Windows PtyClock waits for this
    // line as the sign that the clock's line is ready; main has made the --link symlink by then.
    say(pty.devicePath());
    std::string pending;
    std::array<char, 4096> buffer{};
    for (;;) {
        // TCP keeps no line boundaries, so commands are cut out of pending. If "stop\nsta"
        // arrives, "stop" is carried out and "sta" stays until the rest of its line comes.
        const auto end = pending.find('\n');
        if (end == std::string::npos) {
            const ssize_t n = ::recv(link, buffer.data(), buffer.size(), 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break; // the test is over
            pending.append(buffer.data(), static_cast<std::size_t>(n));
            continue;
        }
        std::istringstream words(pending.substr(0, end));
        pending.erase(0, end + 1);
        std::string command;
        words >> command;
        bool done = true;
        std::string detail;
        if (command == "serve") {
            pty.start();
        } else if (command == "stop") {
            // stop() joins the answering thread, so the "ok" tells the test that the clock has
            // finished answering.
            pty.stop();
        } else if (command == "hangup") {
            pty.hangUp();
        } else if (command == "inject") {
            std::string hex;
            words >> hex;
            const auto bytes = fromHex(hex);
            // Text that is not hexadecimal is answered with "błąd" and nothing reaches the line.
            done = bytes.has_value();
            if (bytes) pty.inject(*bytes);
        } else if (command == "faults") {
            korvala::ClockFaults faults;
            // The first four numbers are required: if one is missing or unreadable, the faults in
            // force stay as they are. "faults 0 2 0 0" asks for a wrong CRC in reply 2 and leaves
            // the fifth fault at 0.
            done = static_cast<bool>(words >> faults.silentFromReply >> faults.badCrcReply >>
                                     faults.strayByteReply >> faults.wrongKindReply);
            if (done && !(words >> faults.misstoreReply)) faults.misstoreReply = 0; // optional

            // The whole set is replaced, so a 0 also switches off a fault asked for earlier.
            if (done) pty.setFaults(faults);
        } else if (command == "state") {
            // The memory is saved before the answer goes out, so the test can read the file as
            // soon as it sees "ok". Without --memory there is nowhere to save, and the command is
            // refused.
            done = !memoryPath.empty() && saveMemory(pty, memoryPath);
            // The leading space separates the count from "ok": after 12 replies the answer is "ok
            // 12". When the save failed, this text is dropped.
            detail = " " + std::to_string(pty.clock().repliesSent());
        } else {
            // An unknown or blank command is refused, but the link stays open for the next one.
            done = false;
        }
        if (!say(done ? "ok" + detail : std::string("błąd"))) break;
    }
    ::close(link);
    // The answering thread has to be finished before main saves the memory for the last time, or a
    // late write could be left out.
    pty.stop();
    return 0;
}

} // namespace

// An option that takes a value came last.
struct MissingValue {};

// Exit status 0 is a normal end, 2 a wrong command line and 1 a failure of the files, the link or
// the pseudo-terminal.
int main(int argc, char** argv) {
    korvala::ClockDevice clock;
    // Faults are gathered apart from the clock because --sample or --memory may still replace the
    // whole clock after the options are read.
    korvala::ClockFaults faults;
    korvala::LineOptions line;
    std::string memoryPath;
    std::string linkPath;
    bool sample = false, rings = false, flight = false;
    int controlPort = 0;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Both helpers move i on to the value they take, so the loop does not read that value as
        // an option of its own.
        const auto text = [&]() -> std::string {
            if (i + 1 >= argc) throw MissingValue{};
            return argv[++i];
        };
        auto number = [&]() -> int {
            if (i + 1 >= argc) throw MissingValue{};
            return std::stoi(argv[++i]);
        };
        try {
            if (arg == "--help" || arg == "-h") {
                usage(std::cout);
                return 0;
            }
            if (arg == "--version" || arg == "-v") {
                std::cout << "korvala-clock " << KORVALA_VERSION << "\n";
                return 0;
            }
            if (arg == "--sample")
                sample = true;
            else if (arg == "--memory")
                memoryPath = text();
            else if (arg == "--link")
                linkPath = text();
            else if (arg == "--rings-assigned")
                rings = true;
            else if (arg == "--flight-in-progress")
                flight = true;
            else if (arg == "--line-time")
                line.lineTime = true;
            else if (arg == "--pieces")
                line.replyInPieces = true;
            else if (arg == "--silent-from")
                faults.silentFromReply = number();
            else if (arg == "--bad-crc")
                faults.badCrcReply = number();
            else if (arg == "--stray-byte")
                faults.strayByteReply = number();
            else if (arg == "--wrong-kind")
                faults.wrongKindReply = number();
            else if (arg == "--misstore")
                faults.misstoreReply = number();
            else if (arg == "--vanish-after")
                line.vanishAfterReplies = number();
            else if (arg == "--late-reply")
                line.lateReply = number();
            else if (arg == "--late-by")
                line.lateBy = std::chrono::milliseconds(number());
            else if (arg == "--control") {
                controlPort = number();
                // 0 stands for no control link further down, so it cannot be accepted as a port
                // here.
                if (controlPort < 1 || controlPort > 65535) {
                    std::cerr << "korvala-clock: opcja „--control” wymaga numeru portu od 1 do 65535.\n";
                    return 2;
                }
            } else {
                std::cerr << "korvala-clock: nieznana opcja „" << arg << "” (korvala-clock --help).\n";
                return 2;
            }
        } catch (const MissingValue&) {
            std::cerr << "korvala-clock: opcja „" << arg << "” wymaga wartości (korvala-clock --help).\n";
            return 2;
        } catch (const std::exception&) {
            // std::stoi throws for text with no number at its start and for one outside the range
            // of int, so "--misstore x" ends here.
            std::cerr << "korvala-clock: opcja „" << arg << "” wymaga liczby (korvala-clock --help).\n";
            return 2;
        }
    }

    // An existing memory file wins over the sample, so --sample together with --memory only fills
    // a file that does not exist yet.
    if (sample) clock = korvala::ClockDevice::sample();
    if (!memoryPath.empty()) {
        if (auto loaded = loadMemory(memoryPath)) clock = std::move(*loaded);
        // The memory is saved at the end of the run: a file that cannot take it is refused
        // now, before any write to the clock could be lost.
        if (const auto writable = korvala::checkWritable(memoryPath); !writable.ok()) {
            std::cerr << "korvala-clock: nie można zapisywać pamięci zegara do " << memoryPath << ": "
                      << writable.error() << ".\n";
            return 1;
        }
    }
    // These come after loading, since a clock taken from the file would otherwise overwrite them.
    if (rings) clock.setRingsAssigned(true);
    if (flight) clock.setFlightInProgress(true);
    clock.setFaults(faults);

    try {
        korvala::PtyClock pty(std::move(clock), line);
        if (!linkPath.empty()) {
            ::unlink(linkPath.c_str());
            // symlink() fails when the name already exists, which is why a link left by an earlier
            // run is removed first.
            if (::symlink(pty.devicePath().c_str(), linkPath.c_str()) != 0) {
                std::cerr << "korvala-clock: nie można utworzyć " << linkPath << ": "
                          << korvala::errnoTextOf(std::strerror(errno)).value_or(std::strerror(errno))
                          << "\n";
                return 1;
            }
        }
        int result = 0;
        // No signal handlers are set under --control; that run ends when the other side closes the
        // link.
        if (controlPort != 0) {
            result = followCommands(pty, controlPort, memoryPath);
        } else {
            // The flush matters: a caller reading the path through a pipe would otherwise wait for
            // it while serve() blocks.
            std::cout << pty.devicePath() << std::endl;
            // Set before the handlers are installed, so that the first signal already finds the
            // clock.
            servingClock = &pty;
            std::signal(SIGINT, onSignal);
            std::signal(SIGTERM, onSignal);
            pty.serve();
            // Cleared before pty is destroyed, so a later signal finds no clock and does nothing.
            servingClock = nullptr;
        }
        if (!linkPath.empty()) ::unlink(linkPath.c_str());
        // The clock no longer answers here, so the file gets its final state. A failed save makes
        // the exit status 1 even when the run itself went well.
        if (!memoryPath.empty() && !saveMemory(pty, memoryPath)) return 1;
        return result;
    } catch (const std::exception& e) {
        std::cerr << "korvala-clock: " << e.what() << "\n";
        return 1;
    }
}
