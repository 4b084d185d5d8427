// korvala-clock: an emulated Korvala clock on a pseudo-terminal, for trying the program
// without hardware and for testing it against a real serial line.
#include "database/fileio.h"
#include "emulator/ptyclock.h"
#include "version.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

korvala::PtyClock* servingClock = nullptr;

void onSignal(int) {
    if (servingClock != nullptr) servingClock->stop();
}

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
           "  --vanish-after N         zegar znika po N odpowiedziach\n";
}

// The memory file as it stands, nothing when there is none yet; exits on a bad file.
std::optional<korvala::ClockDevice> loadMemory(const std::string& path) {
    if (::access(path.c_str(), F_OK) != 0) return std::nullopt;
    const auto file = korvala::readRegularFile(path, 16 * 1024 * 1024);
    auto clock = file.ok() ? korvala::ClockDevice::deserialize(file.value()) : std::nullopt;
    if (!clock) {
        std::cerr << "korvala-clock: plik " << path << " nie jest pamięcią zegara"
                  << (file.ok() ? std::string() : ": " + file.error()) << ".\n";
        std::exit(1);
    }
    return clock;
}

} // namespace

// An option that takes a value came last.
struct MissingValue {};

int main(int argc, char** argv) {
    korvala::ClockDevice clock;
    korvala::ClockFaults faults;
    korvala::LineOptions line;
    std::string memoryPath;
    std::string linkPath;
    bool sample = false, rings = false, flight = false;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
            else if (arg == "--vanish-after")
                line.vanishAfterReplies = number();
            else {
                std::cerr << "korvala-clock: nieznana opcja „" << arg << "” (korvala-clock --help).\n";
                return 2;
            }
        } catch (const MissingValue&) {
            std::cerr << "korvala-clock: opcja „" << arg << "” wymaga wartości (korvala-clock --help).\n";
            return 2;
        } catch (const std::exception&) {
            std::cerr << "korvala-clock: opcja „" << arg << "” wymaga liczby (korvala-clock --help).\n";
            return 2;
        }
    }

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
    if (rings) clock.setRingsAssigned(true);
    if (flight) clock.setFlightInProgress(true);
    clock.setFaults(faults);

    try {
        korvala::PtyClock pty(std::move(clock), line);
        if (!linkPath.empty()) {
            ::unlink(linkPath.c_str());
            if (::symlink(pty.devicePath().c_str(), linkPath.c_str()) != 0) {
                std::cerr << "korvala-clock: nie można utworzyć " << linkPath << ": " << std::strerror(errno)
                          << "\n";
                return 1;
            }
        }
        std::cout << pty.devicePath() << std::endl;
        servingClock = &pty;
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        pty.serve();
        servingClock = nullptr;
        if (!linkPath.empty()) ::unlink(linkPath.c_str());
        if (!memoryPath.empty()) {
            if (const auto saved = korvala::writeFileSafely(memoryPath, pty.clock().serialize());
                !saved.ok()) {
                std::cerr << "korvala-clock: nie można zapisać " << memoryPath << ": " << saved.error()
                          << ".\n";
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "korvala-clock: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
