// Windows has no pseudo-terminals. Under wine the clock is served by the Linux build's
// korvala-clock (named by KORVALA_LINUX_CLOCK), which links its pseudo-terminal into the
// prefix's dosdevices as a COM port and takes this class's calls over a local TCP link (wine
// hands a Unix program no Windows pipes).
#include "emulator/ptyclock.h"

#include <winsock2.h> // brings windows.h, which must come after it

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvala {

namespace {

// COM ports that no test names by hand; each clock of a run takes the next.
constexpr int kFirstPort = 20;
constexpr int kLastPort = 250;
// In milliseconds, as WaitForSingleObject takes it, while kConnectSeconds goes into a timeval in
// seconds; both come to ten seconds.
constexpr DWORD kExitWait = 10'000;
constexpr long kConnectSeconds = 10;

// An empty variable counts as unset, so a half-prepared environment fails here by name and not
// later as a broken path.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        throw std::runtime_error(std::string("the emulated clock under wine needs ") + name +
                                 " (scripts/windows/test.sh sets it)");
    return value;
}

// wine's own export: the Unix path of a Windows path.
std::string unixPathOf(const std::wstring& path) {
    using Convert = char*(CDECL*)(LPCWSTR);
    // Looked up at run time because Windows' own kernel32 has no such function; a null result
    // means the program is not running under wine.
    const auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (convert == nullptr) throw std::runtime_error("the emulated clock's line needs wine");
    char* unixPath = convert(path.c_str());
    if (unixPath == nullptr) throw std::runtime_error("no Unix path for the clock's memory file");
    std::string result(unixPath);
    // wine allocates the path on the process heap and leaves freeing it to the caller, so it is
    // copied into result first.
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

// wine maps drive Z: to the Unix root by default, so "/opt/clock" becomes "Z:\opt\clock".
std::wstring windowsPathOf(const std::string& unixPath) {
    std::wstring path = L"Z:";
    for (const char c : unixPath)
        path += c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c));
    return path;
}

std::wstring widened(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

// Call this straight after the call that failed, since GetLastError() holds only the thread's
// latest error and another call may overwrite it.
[[noreturn]] void systemFailure(const char* what) {
    throw std::runtime_error(std::string(what) + ": Windows error " + std::to_string(GetLastError()));
}

} // namespace

// The near end of a korvala-clock process: its handle, the control link and the memory file both
// sides use. Each command waits for its one answer, and nothing here locks, so calls must come
// from one thread at a time.
struct PtyClock::Line {
public:
    Line(const ClockDevice& clock, const LineOptions& options);
    ~Line();

    // Sends one command; gives what follows the clock's "ok".
    std::string command(const std::string& line);
    ClockDevice clock();
    const std::string& path() const { return path_; }

private:
    std::string readLine();

    std::string path_;
    // Carries the clock's memories to the process at the start and back again after each "state".
    std::filesystem::path memoryFile_;
    HANDLE process_ = nullptr;
    SOCKET link_ = INVALID_SOCKET;
    // Bytes received after the last complete line, kept for the next readLine().
    std::string pending_;
};

// The memory file must be written and the socket listening before the process starts, because
// korvala-clock loads the one and connects to the other without trying again.
PtyClock::Line::Line(const ClockDevice& clock, const LineOptions& options) {
    // Shared by all clocks of this process, so the first is given COM20 and the second COM21.
    static std::atomic<int> nextPort{kFirstPort};
    int port = nextPort++;
    if (port > kLastPort) nextPort = port = kFirstPort;
    path_ = "COM" + std::to_string(port);

    wchar_t folder[MAX_PATH + 1];
    wchar_t file[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"kvc", 0, file) == 0)
        systemFailure("GetTempFileName");
    memoryFile_ = file;
    const std::vector<Byte> memory = clock.serialize();
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before the other process opens the file.
    std::ofstream(memoryFile_, std::ios::binary)
        .write(reinterpret_cast<const char*>(memory.data()), static_cast<std::streamsize>(memory.size()));

    WSADATA winsock{};
    WSAStartup(MAKEWORD(2, 2), &winsock);
    // The port is left at 0, so the system picks a free one; getsockname() reads it back for the
    // --control option.
    const SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    if (listener == INVALID_SOCKET || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        systemFailure("the clock's control socket");

    std::string arguments = " --control " + std::to_string(ntohs(address.sin_port)) + " --memory \"" +
                            unixPathOf(memoryFile_.wstring()) + "\" --link \"" + environment("WINEPREFIX") +
                            "/dosdevices/com" + std::to_string(port) + "\"";
    // Options left at their defaults are not passed on, because korvala-clock starts from the same
    // LineOptions defaults.
    if (options.lineTime) arguments += " --line-time";
    if (options.replyInPieces) arguments += " --pieces";
    if (options.vanishAfterReplies > 0)
        arguments += " --vanish-after " + std::to_string(options.vanishAfterReplies);
    if (options.lateReply > 0)
        arguments += " --late-reply " + std::to_string(options.lateReply) + " --late-by " +
                     std::to_string(options.lateBy.count());
    // Kept in a variable of its own because CreateProcessW may write into the command line it is
    // given.
    std::wstring commandLine =
        L"\"" + windowsPathOf(environment("KORVALA_LINUX_CLOCK")) + L"\"" + widened(arguments);

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        systemFailure("korvala-clock");
    // Only the process handle is needed later, for the wait in the destructor.
    CloseHandle(started.hThread);
    process_ = started.hProcess;

    fd_set waiting;
    FD_ZERO(&waiting);
    FD_SET(listener, &waiting);
    timeval limit{kConnectSeconds, 0};
    // The wait is limited so that a process that never connects ends in the exception below and
    // not in a hang. Winsock ignores select()'s first argument.
    if (select(0, &waiting, nullptr, nullptr, &limit) == 1) link_ = accept(listener, nullptr, nullptr);
    closesocket(listener);
    // The first line is the pseudo-terminal's Unix path. Only its arrival counts, since programs
    // here open the COM port, whose symlink exists by then.
    if (link_ == INVALID_SOCKET || readLine().empty())
        throw std::runtime_error("korvala-clock opened no line");
}

PtyClock::Line::~Line() {
    // The end of the link stops the clock; it removes its COM port as it goes.
    if (link_ != INVALID_SOCKET) closesocket(link_);
    // The process saves its memory file on the way out, so the file is removed only after this
    // wait; otherwise it could be written anew.
    WaitForSingleObject(process_, kExitWait);
    CloseHandle(process_);
    // With an error_code remove() reports a failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove(memoryFile_, ignored);
    WSACleanup();
}

std::string PtyClock::Line::readLine() {
    std::size_t end = 0;
    // One recv() may bring part of a line or several, so reading goes on until a newline is held.
    // An empty result means a closed or failed link, or a blank line.
    while ((end = pending_.find('\n')) == std::string::npos) {
        char buffer[4096];
        const int got = recv(link_, buffer, sizeof buffer, 0);
        if (got <= 0) return {};
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return line;
}

std::string PtyClock::Line::command(const std::string& line) {
    const std::string sent = line + "\n";
    if (send(link_, sent.data(), static_cast<int>(sent.size()), 0) != static_cast<int>(sent.size()))
        systemFailure("korvala-clock's link");
    const std::string answer = readLine();
    // Only the start is compared, because "state" adds its count after "ok". A "błąd" or a lost
    // link throws.
    if (answer.rfind("ok", 0) != 0) throw std::runtime_error("korvala-clock refused \"" + line + "\"");
    // "ok 12" gives "12", skipping the space as well; a bare "ok" gives an empty string.
    return answer.substr(answer.size() > 2 ? 3 : 2);
}

ClockDevice PtyClock::Line::clock() {
    // This must come before the file is read, since "state" is what makes the other process save
    // its memories there.
    const int replies = std::stoi(command("state"));
    std::ifstream file(memoryFile_, std::ios::binary);
    const std::vector<Byte> memory{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto clock = ClockDevice::deserialize(memory);
    if (!clock) throw std::runtime_error("korvala-clock left no memory file");
    clock->setRepliesSent(replies);
    return std::move(*clock);
}

PtyClock::PtyClock(ClockDevice clock, LineOptions options) : line_(std::make_unique<Line>(clock, options)) {}
// Defined here because the unique_ptr needs the complete Line to delete it, and the header only
// declares that type.
PtyClock::~PtyClock() = default;
const std::string& PtyClock::devicePath() const {
    return line_->path();
}
// The clock's own process serves; this one only starts it.
void PtyClock::serve() {
    // Returns once the process has answered "ok", while serve() on Linux returns only when
    // answering has ended.
    start();
}
void PtyClock::start() {
    line_->command("serve");
}
void PtyClock::stop() {
    line_->command("stop");
}
void PtyClock::hangUp() {
    // The control link outlives the hang-up, so clock() can still fetch the memories afterwards.
    line_->command("hangup");
}

void PtyClock::inject(std::span<const Byte> bytes) {
    std::string hex;
    for (const Byte b : bytes) {
        char digits[3];
        // Two digits for each byte, padded with a zero, because the other side refuses an odd
        // length: 0x0a and 0xff are sent as "inject 0aff".
        std::snprintf(digits, sizeof digits, "%02x", b);
        hex += digits;
    }
    line_->command("inject " + hex);
}

ClockDevice PtyClock::clock() const {
    return line_->clock();
}

void PtyClock::setFaults(const ClockFaults& faults) {
    // The numbers go by position, so their order must match the one followCommands reads.
    line_->command("faults " + std::to_string(faults.silentFromReply) + " " +
                   std::to_string(faults.badCrcReply) + " " + std::to_string(faults.strayByteReply) + " " +
                   std::to_string(faults.wrongKindReply) + " " + std::to_string(faults.misstoreReply));
}

} // namespace korvala
