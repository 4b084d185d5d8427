// The serial line through the Win32 API. One overlapped read is always outstanding: for the
// rest of the awaited reply, or for one byte when none is awaited. Its completion routine
// runs on the UI thread itself while the event loop waits (an alertable wait), so no other
// thread wakes it, bytes are taken on the UI thread as on Linux, an idle line wakes nobody,
// and no driver's reading of the special read time-outs matters (wine ignores them).
#include "clocklink/serialline.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <QCoreApplication>

namespace korvala {

namespace {

// The system's own words for an error, as a detail after the Polish reason.
QString systemText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    QString text = length > 0 ? QString::fromWCharArray(buffer, static_cast<qsizetype>(length)).trimmed()
                              : QCoreApplication::translate("Line", "błąd %1").arg(error);
    if (buffer != nullptr) LocalFree(buffer);
    // The sentence around it ends itself.
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

std::pair<FailureKind, QString> openFailure(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return {FailureKind::NotFound,
                QCoreApplication::translate("Line", "nie ma takiego portu (czy przewód jest podłączony?)")};
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return {FailureKind::Busy,
                QCoreApplication::translate("Line",
                                            "port jest zajęty przez inny program. Zamknij program, który go "
                                            "używa, i spróbuj ponownie.")};
    default:
        return {FailureKind::Failed,
                QCoreApplication::translate("Line", "%1 (szczegóły: %2)")
                    .arg(QCoreApplication::translate("Line", "nie można użyć portu"), systemText(error))};
    }
}

BYTE parityCode(Parity p) {
    switch (p) {
    case Parity::Odd:
        return ODDPARITY;
    case Parity::Even:
        return EVENPARITY;
    case Parity::Mark:
        return MARKPARITY;
    case Parity::Space:
        return SPACEPARITY;
    default:
        return NOPARITY;
    }
}

BYTE stopBitsCode(StopBits s) {
    switch (s) {
    case StopBits::OneAndHalf:
        return ONE5STOPBITS;
    case StopBits::Two:
        return TWOSTOPBITS;
    default:
        return ONESTOPBIT;
    }
}

// The line settings as the driver takes them; DTR and RTS stay inactive, as the clock wants.
void applySettings(DCB& dcb, const PortSettings& settings) {
    dcb.BaudRate = static_cast<DWORD>(settings.effectiveBaudRate());
    dcb.ByteSize = static_cast<BYTE>(settings.dataBits);
    dcb.Parity = parityCode(settings.parity);
    dcb.StopBits = stopBitsCode(settings.stopBits);
    dcb.fBinary = TRUE;
    dcb.fParity = settings.parity != Parity::None;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    const bool hardware = settings.flowControl == FlowControl::Hardware;
    const bool software = settings.flowControl == FlowControl::Software;
    dcb.fOutxCtsFlow = hardware;
    dcb.fRtsControl = hardware ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_DISABLE;
    dcb.fOutX = software;
    dcb.fInX = software;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
}

} // namespace

class WinSerialLine final : public SerialLine {
public:
    WinSerialLine() {
        briefDone_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        writeDone_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }
    ~WinSerialLine() override {
        close();
        CloseHandle(briefDone_);
        CloseHandle(writeDone_.hEvent);
    }

    Outcome<> open(const PortSettings& settings) override {
        close();
        name_ = QString::fromStdString(settings.port);
        const std::wstring device = QString::fromStdString(portDevice(settings.port)).toStdWString();
        handle_ = CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OVERLAPPED, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE) {
            const auto [kind, reason] = openFailure(GetLastError());
            return cannotOpen(kind, name_, reason);
        }
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        // Reads without a time-out: each ends when it has all it asked for, which is one byte
        // for the waiting read and, for the rest, only what the driver already holds.
        COMMTIMEOUTS timeouts{};
        timeouts.WriteTotalTimeoutConstant = kWriteTimeoutMs;
        bool configured = GetCommState(handle_, &dcb);
        if (configured) {
            applySettings(dcb, settings);
            configured = SetCommState(handle_, &dcb) && SetCommTimeouts(handle_, &timeouts);
        }
        if (!configured) {
            const DWORD error = GetLastError();
            CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
            return cannotOpen(
                FailureKind::Failed, name_,
                QCoreApplication::translate("Line", "port nie przyjmuje ustawień transmisji (szczegóły: %1)")
                    .arg(systemText(error)));
        }
        PurgeComm(handle_, PURGE_RXCLEAR | PURGE_TXCLEAR);
        received_.clear();
        startRead();
        return {};
    }

    void close() override {
        if (handle_ == INVALID_HANDLE_VALUE) return;
        finishPendingRead();
        abandonWrite();
        CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
        received_.clear();
    }

    bool isOpen() const override { return handle_ != INVALID_HANDLE_VALUE; }

    // A command leaves in the background: the engine waits for the reply, not for the
    // driver (under wine, waiting for a write to end costs a sixth of a millisecond). Each
    // write first sees the one before it to its end.
    Outcome<> write(std::span<const Byte> bytes) override {
        if (!isOpen()) return notOpen(name_);
        if (!finishWrite()) return writeFailed(GetLastError());
        writing_.assign(bytes.begin(), bytes.end());
        if (WriteFile(handle_, writing_.data(), static_cast<DWORD>(writing_.size()), nullptr, &writeDone_) ||
            GetLastError() == ERROR_IO_PENDING) {
            writePending_ = true;
            return {};
        }
        return writeFailed(GetLastError());
    }

    std::size_t bytesWaiting() override { return received_.size(); }

    void expect(std::size_t replyLength) override { expected_ = replyLength; }

    Outcome<std::size_t> read(std::span<Byte> bytes) override {
        return takeReceived(received_, bytes, name_);
    }

    Outcome<> clear() override {
        if (!isOpen()) return notOpen(name_);
        // Bytes already taken by the outstanding read are as stale as those in the driver.
        finishPendingRead();
        (void)finishWrite();
        PurgeComm(handle_, PURGE_RXCLEAR | PURGE_TXCLEAR);
        received_.clear();
        startRead();
        return {};
    }

private:
    static constexpr DWORD kWriteTimeoutMs = 2'000;

    // A port that takes no more writes has gone (a cable pulled, an adapter unplugged): it
    // closes and tells of it once, as a line that has gone, once the write's caller is done;
    // no failing read tells of it a second time.
    Outcome<> writeFailed(DWORD error) {
        const QString reason = systemText(error);
        close();
        QMetaObject::invokeMethod(
            this, [this, reason] { emit lost(reason); }, Qt::QueuedConnection);
        return {};
    }

    // Waits for the rest of the awaited reply in one read, or for any one byte when none is
    // awaited: under wine every completed read costs a round through its server, so a reply
    // taken byte by byte adds up to a millisecond an exchange.
    void startRead() {
        if (!isOpen() || readPending_) return;
        requested_ = static_cast<DWORD>(std::clamp<std::size_t>(
            expected_ > received_.size() ? expected_ - received_.size() : 1, 1, chunk_.size()));
        readDone_ = OVERLAPPED{};
        readDone_.hEvent = this; // a completion routine's own use of the field
        if (ReadFileEx(handle_, chunk_.data(), requested_, &readDone_, &WinSerialLine::readCompleted)) {
            readPending_ = true;
            return;
        }
        deviceGone();
    }

    // Waits for the write in the background to end; whether all of it left.
    bool finishWrite() {
        if (!writePending_) return true;
        writePending_ = false;
        DWORD count = 0;
        return GetOverlappedResult(handle_, &writeDone_, &count, TRUE) && count == writing_.size();
    }

    // A line that closes takes no write along half done.
    void abandonWrite() {
        if (writePending_) CancelIoEx(handle_, &writeDone_);
        (void)finishWrite();
    }

    // Cancels the outstanding read and waits for its completion routine; what it took is
    // dropped.
    void finishPendingRead() {
        if (!readPending_) return;
        cancelling_ = true;
        CancelIoEx(handle_, &readDone_);
        while (readPending_)
            SleepEx(INFINITE, TRUE); // the completion routine runs and clears it
        cancelling_ = false;
    }

    // Runs on this thread while its event loop waits (an alertable wait): no other thread
    // wakes it.
    static void CALLBACK readCompleted(DWORD error, DWORD count, OVERLAPPED* overlapped) {
        static_cast<WinSerialLine*>(overlapped->hEvent)->onReadDone(error, count);
    }

    void onReadDone(DWORD error, DWORD count) {
        readPending_ = false;
        if (cancelling_) return;
        if (error != ERROR_SUCCESS) return deviceGone();
        received_.insert(received_.end(), chunk_.begin(), chunk_.begin() + count);
        // After a single byte, whatever else the driver holds comes along at once.
        if (requested_ == 1 && !takeWaitingBytes()) return deviceGone();
        // The engine answers first (its next command tells what to wait for), then the
        // next read goes out.
        if (count > 0) emit dataArrived();
        startRead();
    }

    // Takes what the driver holds after the first byte; it is there, so the read ends at once.
    bool takeWaitingBytes() {
        COMSTAT status{};
        DWORD errors = 0;
        if (!ClearCommError(handle_, &errors, &status)) return false;
        if (status.cbInQue == 0) return true;
        std::vector<Byte> bytes(status.cbInQue);
        const auto count = runBriefly(
            [&](OVERLAPPED* o) { return ReadFile(handle_, bytes.data(), status.cbInQue, nullptr, o); });
        if (!count) return false;
        received_.insert(received_.end(), bytes.begin(), bytes.begin() + *count);
        return true;
    }

    // Runs an overlapped call that ends at once or nearly so to its end; how many bytes it
    // moved, nothing when it failed.
    template <typename Call> std::optional<DWORD> runBriefly(const Call& start) {
        OVERLAPPED brief{};
        brief.hEvent = briefDone_;
        DWORD count = 0;
        if ((start(&brief) || GetLastError() == ERROR_IO_PENDING) &&
            GetOverlappedResult(handle_, &brief, &count, TRUE))
            return count;
        return std::nullopt;
    }

    // The adapter was pulled out or its driver gave up: one message, the port closed, and
    // no read issued again that would fail at once, over and over.
    void deviceGone() {
        abandonWrite();
        CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
        received_.clear();
        emit lost(QCoreApplication::translate("Line",
                                              "urządzenie zostało odłączone albo linia została rozłączona"));
    }

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    OVERLAPPED readDone_{};
    bool cancelling_ = false;
    HANDLE briefDone_ = nullptr; // the event of taking the bytes that wait
    OVERLAPPED writeDone_{};
    std::vector<Byte> writing_; // the command on its way, kept until it has left
    bool writePending_ = false;
    bool readPending_ = false;
    std::array<Byte, 64> chunk_{}; // longer than any reply of the clock
    DWORD requested_ = 1;
    std::size_t expected_ = 0;
    std::vector<Byte> received_;
    QString name_;
};

std::unique_ptr<SerialLine> makeSystemLine() {
    return std::make_unique<WinSerialLine>();
}

} // namespace korvala
