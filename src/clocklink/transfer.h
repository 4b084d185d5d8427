// The transfer engine: reads the four areas of the clock into the image and writes three
// of them back, one command and one reply at a time, and chains them into the batch
// transfers. It talks to the clock through a ClockPort and to the user through a
// TransferOwner, so the same engine runs over a serial port, a pseudo-terminal or an
// in-memory clock.
#pragma once

#include "clocklink/frame.h"
#include "database/image.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvala {

// A failure of the serial line itself (not open, gone, refused a write).
class PortError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ClockPort {
public:
    virtual ~ClockPort() = default;
    // Hands the whole buffer to the line. Throws PortError.
    virtual void write(std::span<const Byte> bytes) = 0;
    // How many received bytes wait to be read.
    virtual std::size_t bytesWaiting() = 0;
    // Takes at most bytes.size() of the waiting bytes. Throws PortError.
    virtual std::size_t read(std::span<Byte> bytes) = 0;
    // Discards the waiting bytes of both directions. Throws PortError.
    virtual void clear() = 0;
};

enum class Area { Breeder, Pigeons, Flights, Settings };

class TransferOwner {
public:
    virtual ~TransferOwner() = default;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgressPosition(int position) = 0;
    // A region of the image has been replaced by what was read from the clock.
    virtual void areaReplaced(Area area) = 0;
    // A completed transfer, for a modal box with OK.
    virtual void showMessage(const std::string& text) = 0;
    // The clock refused a write (rings assigned, flight in progress); nothing was written.
    virtual void showRefusal(const std::string& text) = 0;
    // A failed transfer: the clock did not answer, or the line failed.
    virtual void showError(const std::string& text) = 0;
};

// The state numbers of the engine and what each waits for.
enum TransferStep : Byte {
    Idle = 0,
    ReadingPigeons = 1,
    ReadingFlights = 2,
    ReadingBreederA = 3,
    ReadingBreederB = 4,
    ReadingSettings = 5,
    CheckingClock = 6,
    WritingFlights = 100,
    WritingPigeons = 101,
    WritingSettings = 102,
};

// Completion codes of readDone and writeDone, and the writes that wait for a pre-check.
enum ReadDone : Byte { BreederRead = 1, PigeonsRead = 2, FlightsRead = 3, SettingsRead = 4 };
enum WriteDone : Byte { PigeonsWritten = 1, FlightsWritten = 2, SettingsWritten = 3 };
enum PendingWrite : Byte {
    NoPendingWrite = 0,
    PendingPigeons = 1,
    PendingFlights = 2,
    PendingBatch = 4,
    // The batch write, when it includes the flight list, also asks whether a flight runs.
    PendingBatchFlightCheck = 8,
};

struct TransferState {
    Byte state = Idle;
    std::uint32_t recordIndex = 0;
    std::uint32_t half = 0;
    Byte readDone = 0;
    Byte writeDone = 0;
    Byte pendingWrite = NoPendingWrite;
    Byte showResult = 0;
};

// The clock's memory map.
namespace clockmap {
constexpr std::uint32_t kBreederFields = 49; // five 18-byte texts, 18 apart
constexpr std::uint32_t kPigeons = 700;      // 500 records of 18 bytes
constexpr std::uint32_t kFlights = 44700;    // 20 records of 38 bytes
constexpr std::uint32_t kClockFlightSize = 38;
constexpr std::uint32_t kRingsAssignedFlag = 87;    // internal
constexpr std::uint32_t kFlightInProgressFlag = 91; // internal
constexpr std::uint32_t kPins = 198;                // external, six bytes
constexpr std::uint32_t kLineCount = 1083;          // internal
constexpr std::uint32_t kPrinterType = 2347;        // internal; SMS switch and phone follow
constexpr std::uint32_t kSmsEnabled = 2351;
constexpr std::uint32_t kScreenSaver = 2403; // internal; SMS limit 4 bytes on
constexpr std::uint32_t kSmsLimit = 2407;
} // namespace clockmap

class TransferEngine {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Now = std::function<TimePoint()>;

    // How long the engine waits for an acceptable reply before it gives the transfer up.
    static constexpr std::chrono::milliseconds kReplyTimeout{2000};

    TransferEngine(DatabaseImage& image, ClockPort& port, TransferOwner& owner,
                   Now now = std::chrono::steady_clock::now,
                   std::chrono::milliseconds replyTimeout = kReplyTimeout);

    // The single transfers of the menus.
    void readBreeder();
    void readPigeons();
    void readFlights();
    void readSettings();
    void writePigeons();
    void writeFlights();
    void writeSettings();
    // "Zegar -> PC" and "PC -> Zegar".
    void batchRead();
    void batchWrite();

    // Call whenever bytes have arrived.
    void onBytesReceived();
    // Call now and then: gives up a transfer whose reply is overdue, and sends the first
    // command of a start that waits for the line to fall quiet.
    void checkTimeout();
    // The line is gone: the running transfer ends without a word (the caller says why).
    void cancel();

    const TransferState& state() const { return state_; }
    // A transfer runs: it waits for a reply, or for the line to fall quiet before it begins.
    bool busy() const { return deadline_.has_value() || waitingStart_ != nullptr; }
    bool batchRunning() const { return batchReading_ || batchWriting_; }

    // What a start says while another transfer runs; it changes nothing.
    static constexpr const char* kBusyMessage = "Trwa transmisja z zegarem. Poczekaj na jej koniec.";

private:
    std::size_t expectedReplyLength() const;
    void step(std::span<const Byte> payload);
    bool startTransfer(); // refuses while busy, clears the line; false when it may not start
    void launch(void (TransferEngine::*begin)());
    void launchWaitingStart();
    void discardWaitingBytes();
    std::string batchReadSummary() const;
    void transmit(std::span<const Byte> frame);
    void send(Memory memory, std::uint32_t address, std::span<const Byte> data);
    void sendRead(Memory memory, std::uint32_t address, Byte length);
    void progress(int maximum);
    void advance(int position);
    void finish();
    void fail(const std::string& message);
    void replaced(Area area);
    void complete(const char* singleMessage);
    Seed nextSeed();

    void beginBreederRead();
    void beginPigeonRead();
    void beginFlightRead();
    void beginSettingsRead();
    void beginPigeonWrite();
    void beginFlightWrite();
    void beginSettingsWrite();
    void beginPreCheck(PendingWrite pending, std::uint32_t flagAddress);
    void beginPigeonPreCheck();
    void beginFlightPreCheck();
    void beginBatchPreCheck();

    void stepBreederA(std::span<const Byte> p);
    void stepBreederB(std::span<const Byte> p);
    void stepPigeonRead(std::span<const Byte> p);
    void stepFlightRead(std::span<const Byte> p);
    void stepSettingsRead(std::span<const Byte> p);
    void stepPreCheck(std::span<const Byte> p);
    void stepPigeonWrite();
    void stepFlightWrite();
    void stepSettingsWrite();

    void sendFlightHalf();
    void sendSettingsStep();
    void continueBatchRead();
    void continueBatchWrite();
    void beginFirstBatchWrite();

    DatabaseImage& image_;
    ClockPort& port_;
    TransferOwner& owner_;
    Now now_;
    std::chrono::milliseconds replyTimeout_;
    TransferState state_;
    bool batchReading_ = false;
    bool batchWriting_ = false;
    std::optional<TimePoint> deadline_;
    // After a transfer that ended early, its late reply may still come: the next start
    // waits until the line has been quiet this long, so a reply is only ever taken for the
    // command it answers.
    std::chrono::milliseconds settleTime_;
    bool lineUnsettled_ = false;
    TimePoint lastLineActivity_{};
    void (TransferEngine::*waitingStart_)() = nullptr;
    // The areas a running batch read has replaced in the image so far.
    std::vector<Area> batchAreasRead_;
    std::array<Byte, 29> receiveBuffer_{};
    std::mt19937 random_;

    // Holding areas: a region of the image is replaced only when its read is complete.
    BreederRecord breederStaging_{};
    PigeonTable pigeonStaging_{};
    FlightTable flightStaging_{};
    ClockSettings settingsStaging_{};
};

} // namespace korvala
