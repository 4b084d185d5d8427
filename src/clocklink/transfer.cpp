#include "clocklink/transfer.h"

#include <algorithm>
#include <array>
#include <utility>

namespace korvala {

namespace {

constexpr Byte kShortRead = 18;
constexpr Byte kFlightHalfRead = 19;

constexpr int kBreederSteps = 11;
constexpr int kBreederFieldSteps = 5;
constexpr int kSettingsReadSteps = 4;
constexpr int kSettingsWriteSteps = 6;

constexpr const char* kRingsAssigned = "Zapis danych nie jest możliwy. Obrączki zostały przyporządkowane.";
constexpr const char* kFlightInProgress = "Zapis danych nie jest możliwy. Trwa lot.";

template <typename T> std::span<Byte> bytesOf(T& record) {
    return std::span<Byte>(reinterpret_cast<Byte*>(&record), sizeof(T));
}
template <typename T> std::span<const Byte> bytesOf(const T& record) {
    return std::span<const Byte>(reinterpret_cast<const Byte*>(&record), sizeof(T));
}

// The second part of the breeder read: which clock address each step reads and where
// its payload bytes go in the breeder record (payload offset, record offset, count).
struct Placement {
    std::size_t from, to, count;
};
struct BreederStep {
    std::uint32_t address;
    std::array<Placement, 2> placements;
};
constexpr std::array<BreederStep, 6> kBreederBSteps = {{
    {139, {{{0, 143, 18}, {0, 0, 0}}}},
    {157, {{{0, 161, 18}, {0, 0, 0}}}},
    {175, {{{0, 179, 14}, {14, 194, 4}}}},
    {193, {{{0, 198, 18}, {0, 0, 0}}}},
    {28, {{{0, 28, 10}, {0, 0, 0}}}},
    {38, {{{0, 38, 10}, {0, 0, 0}}}},
}};

std::string areaName(Byte state, Byte pendingWrite) {
    switch (state) {
    case ReadingBreederA:
    case ReadingBreederB:
        return "odczyt danych hodowcy";
    case ReadingPigeons:
        return "odczyt spisu gołębi";
    case ReadingFlights:
        return "odczyt listy lotów";
    case ReadingSettings:
        return "odczyt ustawień";
    case WritingPigeons:
        return "zapis spisu gołębi";
    case WritingFlights:
        return "zapis listy lotów";
    case WritingSettings:
        return "zapis ustawień";
    default:
        return pendingWrite == PendingPigeons   ? "sprawdzenie zegara przed zapisem spisu gołębi"
               : pendingWrite == PendingFlights ? "sprawdzenie zegara przed zapisem listy lotów"
                                                : "sprawdzenie zegara przed zapisem danych";
    }
}

bool isWrite(Byte state) {
    return state >= WritingFlights;
}

const char* areaTitle(Area area) {
    switch (area) {
    case Area::Breeder:
        return "dane hodowcy";
    case Area::Pigeons:
        return "spis gołębi";
    case Area::Flights:
        return "lista lotów";
    default:
        return "ustawienia";
    }
}

std::string joinAreas(const std::vector<Area>& areas) {
    std::string text;
    for (const Area a : areas)
        text += (text.empty() ? "" : ", ") + std::string(areaTitle(a));
    return text;
}

} // namespace

TransferEngine::TransferEngine(DatabaseImage& image, ClockPort& port, TransferOwner& owner, Now now,
                               std::chrono::milliseconds replyTimeout)
    : image_(image), port_(port), owner_(owner), now_(std::move(now)), replyTimeout_(replyTimeout),
      settleTime_(replyTimeout / 2), random_(std::random_device{}()) {}

Seed TransferEngine::nextSeed() {
    Seed seed;
    for (Byte& b : seed)
        b = static_cast<Byte>(random_() & 0xFF);
    return seed;
}

bool TransferEngine::startTransfer() {
    if (busy() || batchRunning()) {
        owner_.showRefusal(kBusyMessage);
        return false;
    }
    try {
        port_.clear();
        return true;
    } catch (const PortError& e) {
        owner_.showError(e.what());
        return false;
    }
}

// Sends the first command now, or once the line has been quiet long enough after a
// transfer that ended early.
void TransferEngine::launch(void (TransferEngine::*begin)()) {
    waitingStart_ = begin;
    if (!lineUnsettled_ || now_() >= lastLineActivity_ + settleTime_) launchWaitingStart();
}

void TransferEngine::launchWaitingStart() {
    const auto begin = std::exchange(waitingStart_, nullptr);
    try {
        port_.clear();
    } catch (const PortError& e) {
        fail(e.what());
        return;
    }
    lineUnsettled_ = false;
    (this->*begin)();
}

// Bytes that no command waits for (noise, a late reply) are dropped as they come.
void TransferEngine::discardWaitingBytes() {
    std::array<Byte, 256> scratch{};
    try {
        while (port_.bytesWaiting() > 0)
            if (port_.read(scratch) == 0) break;
    } catch (const PortError&) {
        return; // the line's own error reaches the user through its owner
    }
    lastLineActivity_ = now_();
}

void TransferEngine::transmit(std::span<const Byte> frame) {
    deadline_ = now_() + replyTimeout_;
    try {
        port_.write(frame);
    } catch (const PortError& e) {
        fail(e.what());
    }
}

void TransferEngine::send(Memory memory, std::uint32_t address, std::span<const Byte> data) {
    transmit(buildWriteCommand(memory, address, data, nextSeed()));
}

void TransferEngine::sendRead(Memory memory, std::uint32_t address, Byte length) {
    transmit(buildReadCommand(memory, address, length, nextSeed()));
}

void TransferEngine::progress(int maximum) {
    owner_.setProgressMaximum(maximum);
    owner_.setProgressPosition(0);
}

void TransferEngine::advance(int position) {
    owner_.setProgressPosition(position);
}

void TransferEngine::finish() {
    state_.state = Idle;
    deadline_.reset();
}

void TransferEngine::cancel() {
    const bool ran = busy();
    finish();
    waitingStart_ = nullptr;
    state_.pendingWrite = NoPendingWrite;
    state_.showResult = 0;
    batchReading_ = false;
    batchWriting_ = false;
    if (ran) {
        lineUnsettled_ = true;
        lastLineActivity_ = now_();
    }
}

void TransferEngine::fail(const std::string& message) {
    const std::string summary = batchReadSummary();
    cancel();
    owner_.showError(summary.empty() ? message : message + " " + summary);
}

// What a batch read that ends early has already brought into the program, and what not.
std::string TransferEngine::batchReadSummary() const {
    if (!batchReading_ || batchAreasRead_.empty()) return {};
    std::vector<Area> missing;
    const SyncOptions options = image_.syncOptions;
    const std::pair<Area, bool> planned[] = {
        {Area::Breeder, true},
        {Area::Pigeons, options.includes(SyncOptions::kPigeons)},
        {Area::Flights, options.includes(SyncOptions::kFlights)},
        {Area::Settings, options.includes(SyncOptions::kSettings)},
    };
    for (const auto& [area, included] : planned)
        if (included && std::ranges::find(batchAreasRead_, area) == batchAreasRead_.end())
            missing.push_back(area);
    return "Odczytano: " + joinAreas(batchAreasRead_) + ". Nie odczytano: " + joinAreas(missing) + ".";
}

void TransferEngine::replaced(Area area) {
    if (batchReading_) batchAreasRead_.push_back(area);
    owner_.areaReplaced(area);
}

void TransferEngine::complete(const char* singleMessage) {
    finish();

    if (state_.showResult != 0) {
        state_.showResult = 0;
        owner_.showMessage(singleMessage);
    }
    if (batchReading_) continueBatchRead();
    if (batchWriting_) continueBatchWrite();
}

// --- Starting the transfers ---------------------------------------------------------

void TransferEngine::readBreeder() {
    if (!startTransfer()) return;
    state_.showResult = 1;
    launch(&TransferEngine::beginBreederRead);
}

void TransferEngine::readPigeons() {
    if (!startTransfer()) return;
    state_.showResult = 1;
    launch(&TransferEngine::beginPigeonRead);
}

void TransferEngine::readFlights() {
    if (!startTransfer()) return;
    state_.showResult = 1;
    launch(&TransferEngine::beginFlightRead);
}

void TransferEngine::readSettings() {
    if (!startTransfer()) return;
    state_.showResult = 1;
    launch(&TransferEngine::beginSettingsRead);
}

void TransferEngine::writePigeons() {
    if (!startTransfer()) return;
    state_.showResult = 1;
    launch(&TransferEngine::beginPigeonPreCheck);
}

void TransferEngine::writeFlights() {
    if (!startTransfer()) return;
    state_.showResult = 1;
    launch(&TransferEngine::beginFlightPreCheck);
}

void TransferEngine::writeSettings() {
    if (!startTransfer()) return;
    state_.showResult = 1;
    launch(&TransferEngine::beginSettingsWrite);
}

void TransferEngine::batchRead() {
    if (!startTransfer()) return;
    state_.showResult = 0;
    state_.readDone = 0;
    batchReading_ = true;
    batchAreasRead_.clear();
    launch(&TransferEngine::beginBreederRead);
}

void TransferEngine::batchWrite() {
    if (!startTransfer()) return;
    state_.showResult = 0;
    launch(&TransferEngine::beginBatchPreCheck);
}

void TransferEngine::beginPigeonPreCheck() {
    beginPreCheck(PendingPigeons, clockmap::kRingsAssignedFlag);
}
void TransferEngine::beginFlightPreCheck() {
    beginPreCheck(PendingFlights, clockmap::kFlightInProgressFlag);
}
void TransferEngine::beginBatchPreCheck() {
    beginPreCheck(PendingBatch, clockmap::kRingsAssignedFlag);
}

void TransferEngine::beginBreederRead() {
    breederStaging_ = BreederRecord{};
    state_.state = ReadingBreederA;
    state_.recordIndex = 0;
    progress(kBreederSteps);
    sendRead(Memory::External, clockmap::kBreederFields, kShortRead);
}

void TransferEngine::beginPigeonRead() {
    state_.state = ReadingPigeons;
    state_.recordIndex = 0;
    progress(static_cast<int>(kPigeonSlots));
    sendRead(Memory::External, clockmap::kPigeons, kShortRead);
}

void TransferEngine::beginFlightRead() {
    flightStaging_ = FlightTable{};
    state_.state = ReadingFlights;
    state_.recordIndex = 0;
    state_.half = 0;
    progress(static_cast<int>(kFlightSlots));
    sendRead(Memory::External, clockmap::kFlights, kFlightHalfRead);
}

void TransferEngine::beginSettingsRead() {
    settingsStaging_ = ClockSettings{};
    state_.state = ReadingSettings;
    state_.recordIndex = 0;
    progress(kSettingsReadSteps);
    sendRead(Memory::Internal, clockmap::kLineCount, kShortRead);
}

void TransferEngine::beginPreCheck(PendingWrite pending, std::uint32_t flagAddress) {
    state_.state = CheckingClock;
    state_.pendingWrite = pending;
    sendRead(Memory::Internal, flagAddress, kShortRead);
}

void TransferEngine::beginPigeonWrite() {
    state_.state = WritingPigeons;
    state_.recordIndex = 0;
    progress(static_cast<int>(kPigeonSlots));
    send(Memory::External, clockmap::kPigeons, bytesOf(image_.pigeons[0]));
}

void TransferEngine::beginFlightWrite() {
    state_.state = WritingFlights;
    state_.recordIndex = 0;
    state_.half = 0;
    progress(static_cast<int>(kFlightSlots));
    sendFlightHalf();
}

void TransferEngine::beginSettingsWrite() {
    state_.state = WritingSettings;
    state_.recordIndex = 0;
    progress(kSettingsWriteSteps);
    sendSettingsStep();
}

// --- Receiving ------------------------------------------------------------------------

std::size_t TransferEngine::expectedReplyLength() const {
    switch (state_.state) {
    case ReadingFlights:
        return kReplyOverhead + kFlightHalfRead;
    case ReadingPigeons:
    case ReadingBreederA:
    case ReadingBreederB:
    case ReadingSettings:
    case CheckingClock:
        return kReplyOverhead + kShortRead;
    case WritingFlights:
    case WritingPigeons:
    case WritingSettings:
        return kAcknowledgementSize;
    default:
        return 0;
    }
}

void TransferEngine::onBytesReceived() {
    const std::size_t length = expectedReplyLength();
    if (length == 0 || waitingStart_ != nullptr) return discardWaitingBytes();
    // A reply is read only when exactly its length waits: never in pieces, never together
    // with other bytes.
    if (port_.bytesWaiting() != length) return;
    const std::span<Byte> reply(receiveBuffer_.data(), length);
    try {
        if (port_.read(reply) != length) return;
    } catch (const PortError& e) {
        fail(e.what());
        return;
    }
    if (isWrite(state_.state)) {
        if (acceptAcknowledgement(reply)) step({});
        return;
    }
    if (const auto payload = acceptDataReply(reply)) step(*payload);
}

void TransferEngine::checkTimeout() {
    if (waitingStart_ != nullptr) {
        if (now_() >= lastLineActivity_ + settleTime_) launchWaitingStart();
        return;
    }
    if (!deadline_ || now_() < *deadline_) return;
    const Byte state = state_.state;
    std::string message =
        "Zegar nie odpowiedział lub odpowiedział błędnie (" + areaName(state, state_.pendingWrite) + "). ";
    if (isWrite(state))
        message += "Zegar może teraz zawierać częściowo zapisane dane. Sprawdź kabel i powtórz zapis.";
    else if (!batchReadSummary().empty())
        message += "Sprawdź kabel i spróbuj ponownie.";
    else
        message += "Dane w programie nie zostały zmienione. Sprawdź kabel i spróbuj ponownie.";
    fail(message);
}

void TransferEngine::step(std::span<const Byte> payload) {
    switch (state_.state) {
    case ReadingPigeons:
        return stepPigeonRead(payload);
    case ReadingFlights:
        return stepFlightRead(payload);
    case ReadingBreederA:
        return stepBreederA(payload);
    case ReadingBreederB:
        return stepBreederB(payload);
    case ReadingSettings:
        return stepSettingsRead(payload);
    case CheckingClock:
        return stepPreCheck(payload);
    case WritingPigeons:
        return stepPigeonWrite();
    case WritingFlights:
        return stepFlightWrite();
    case WritingSettings:
        return stepSettingsWrite();
    default:
        return;
    }
}

// --- Reading --------------------------------------------------------------------------

void TransferEngine::stepBreederA(std::span<const Byte> p) {
    const std::uint32_t i = state_.recordIndex;
    std::copy_n(p.begin(), kShortRead, bytesOf(breederStaging_).begin() + 48 + 19 * i);
    state_.recordIndex = i + 1;
    advance(static_cast<int>(i + 1));
    if (state_.recordIndex < kBreederFieldSteps) {
        sendRead(Memory::External, clockmap::kBreederFields + kShortRead * state_.recordIndex, kShortRead);
        return;
    }
    state_.state = ReadingBreederB;
    state_.recordIndex = 0;
    sendRead(Memory::External, kBreederBSteps[0].address, kShortRead);
}

void TransferEngine::stepBreederB(std::span<const Byte> p) {
    const std::uint32_t i = state_.recordIndex;
    for (const Placement& place : kBreederBSteps[i].placements)
        std::copy_n(p.begin() + static_cast<std::ptrdiff_t>(place.from), place.count,
                    bytesOf(breederStaging_).begin() + static_cast<std::ptrdiff_t>(place.to));
    state_.recordIndex = i + 1;
    advance(static_cast<int>(i + 1 + kBreederFieldSteps));
    if (state_.recordIndex < kBreederBSteps.size()) {
        sendRead(Memory::External, kBreederBSteps[state_.recordIndex].address, kShortRead);
        return;
    }
    state_.readDone = BreederRead;
    image_.breeder() = breederStaging_;
    replaced(Area::Breeder);
    complete("Dane o hodowcy odczytano prawidłowo.");
}

void TransferEngine::stepPigeonRead(std::span<const Byte> p) {
    const std::uint32_t i = state_.recordIndex;
    std::copy_n(p.begin(), kShortRead, bytesOf(pigeonStaging_[i]).begin());
    state_.recordIndex = i + 1;
    advance(static_cast<int>(i + 1));
    if (state_.recordIndex < kPigeonSlots) {
        sendRead(Memory::External, clockmap::kPigeons + kShortRead * state_.recordIndex, kShortRead);
        return;
    }
    state_.readDone = PigeonsRead;
    image_.pigeons = pigeonStaging_;
    replaced(Area::Pigeons);
    complete("Spis gołębi odczytany prawidłowo.");
}

void TransferEngine::stepFlightRead(std::span<const Byte> p) {
    const std::uint32_t i = state_.recordIndex;
    const std::span<Byte> record = bytesOf(flightStaging_[i]);
    if (state_.half == 0) {
        std::copy_n(p.begin(), 18, record.begin());
        record[19] = p[18];
        state_.half = 1;
        sendRead(Memory::External, clockmap::kFlights + clockmap::kClockFlightSize * i + kFlightHalfRead,
                 kFlightHalfRead);
        return;
    }
    std::copy_n(p.begin(), kFlightHalfRead, record.begin() + 20);
    state_.recordIndex = i + 1;
    state_.half = 0;
    advance(static_cast<int>(i + 1));
    if (state_.recordIndex < kFlightSlots) {
        sendRead(Memory::External, clockmap::kFlights + clockmap::kClockFlightSize * state_.recordIndex,
                 kFlightHalfRead);
        return;
    }
    state_.readDone = FlightsRead;
    image_.flights = flightStaging_;
    replaced(Area::Flights);
    complete("Lista lotów odczytana prawidłowo.");
}

void TransferEngine::stepSettingsRead(std::span<const Byte> p) {
    ClockSettings& s = settingsStaging_;
    switch (state_.recordIndex) {
    case 0:
        s.lineCount = p[0];
        break;
    case 1:
        s.printerType = p[0];
        s.smsEnabled = p[4];
        std::copy_n(p.begin() + 5, s.phoneNumber.size(), s.phoneNumber.begin());
        break;
    case 2:
        s.screenSaverEnabled = p[0];
        s.smsLimit = p[4];
        break;
    default:
        std::copy_n(p.begin(), 3, s.pin1.begin());
        std::copy_n(p.begin() + 3, 3, s.pin2.begin());
        break;
    }
    state_.recordIndex += 1;
    advance(static_cast<int>(state_.recordIndex));
    switch (state_.recordIndex) {
    case 1:
        return sendRead(Memory::Internal, clockmap::kPrinterType, kShortRead);
    case 2:
        return sendRead(Memory::Internal, clockmap::kScreenSaver, kShortRead);
    case 3:
        return sendRead(Memory::External, clockmap::kPins, kShortRead);
    default:
        break;
    }
    state_.readDone = SettingsRead;
    image_.settings = settingsStaging_;
    replaced(Area::Settings);
    complete("Ustawienia odczytano prawidłowo.");
}

// --- Writing --------------------------------------------------------------------------

void TransferEngine::stepPreCheck(std::span<const Byte> p) {
    const Byte pending = std::exchange(state_.pendingWrite, NoPendingWrite);
    if (p[0] != 0 || pending == NoPendingWrite) {
        finish();
        // A refusal writes nothing; the engine waits for the next start.
        if (pending != NoPendingWrite)
            owner_.showRefusal(pending == PendingFlights || pending == PendingBatchFlightCheck
                                   ? kFlightInProgress
                                   : kRingsAssigned);
        return;
    }
    switch (pending) {
    case PendingPigeons:
        return beginPigeonWrite();
    case PendingFlights:
        return beginFlightWrite();
    case PendingBatch:
        if (image_.syncOptions.includes(SyncOptions::kFlights))
            return beginPreCheck(PendingBatchFlightCheck, clockmap::kFlightInProgressFlag);
        return beginFirstBatchWrite();
    default:
        return beginFirstBatchWrite();
    }
}

void TransferEngine::beginFirstBatchWrite() {
    const SyncOptions options = image_.syncOptions;
    finish();
    state_.writeDone = 0;
    if (options.includes(SyncOptions::kPigeons))
        beginPigeonWrite();
    else if (options.includes(SyncOptions::kFlights))
        beginFlightWrite();
    else if (options.includes(SyncOptions::kSettings))
        beginSettingsWrite();
    else
        return;
    batchWriting_ = true;
}

void TransferEngine::stepPigeonWrite() {
    const std::uint32_t i = state_.recordIndex + 1;
    state_.recordIndex = i;
    advance(static_cast<int>(i));
    if (i < kPigeonSlots) {
        send(Memory::External, clockmap::kPigeons + kShortRead * i, bytesOf(image_.pigeons[i]));
        return;
    }
    state_.writeDone = PigeonsWritten;
    complete("Spis gołębi zapisano prawidłowo.");
}

void TransferEngine::sendFlightHalf() {
    const std::uint32_t i = state_.recordIndex;
    const std::span<const Byte> record = bytesOf(image_.flights[i]);
    const std::uint32_t address = clockmap::kFlights + clockmap::kClockFlightSize * i;
    if (state_.half == 0) {
        // The place, then the lowest byte of the number; the place's terminator stays home.
        std::array<Byte, kFlightHalfRead> data{};
        std::copy_n(record.begin(), 18, data.begin());
        data[18] = record[19];
        send(Memory::External, address, data);
    } else {
        send(Memory::External, address + kFlightHalfRead, record.subspan(20, kFlightHalfRead));
    }
}

void TransferEngine::stepFlightWrite() {
    if (state_.half == 0) {
        state_.half = 1;
        sendFlightHalf();
        return;
    }
    state_.recordIndex += 1;
    state_.half = 0;
    advance(static_cast<int>(state_.recordIndex));
    if (state_.recordIndex < kFlightSlots) {
        sendFlightHalf();
        return;
    }
    state_.writeDone = FlightsWritten;
    complete("Lista lotów zapisana prawidłowo.");
}

void TransferEngine::sendSettingsStep() {
    const ClockSettings& s = image_.settings;
    switch (state_.recordIndex) {
    case 0:
        return send(Memory::Internal, clockmap::kLineCount, std::span(&s.lineCount, 1));
    case 1:
        return send(Memory::Internal, clockmap::kPrinterType, std::span(&s.printerType, 1));
    case 2: {
        // The clock expects "F" in the filler position, whatever the image holds there.
        std::array<Byte, 13> data{};
        data[0] = s.smsEnabled;
        std::copy_n(s.phoneNumber.begin(), 10, data.begin() + 1);
        data[11] = 'F';
        data[12] = s.phoneNumber[11];
        return send(Memory::Internal, clockmap::kSmsEnabled, data);
    }
    case 3:
        return send(Memory::Internal, clockmap::kScreenSaver, std::span(&s.screenSaverEnabled, 1));
    case 4:
        return send(Memory::Internal, clockmap::kSmsLimit, std::span(&s.smsLimit, 1));
    default: {
        std::array<Byte, 6> pins{};
        std::ranges::copy(s.pin1, pins.begin());
        std::ranges::copy(s.pin2, pins.begin() + 3);
        return send(Memory::External, clockmap::kPins, pins);
    }
    }
}

void TransferEngine::stepSettingsWrite() {
    state_.recordIndex += 1;
    advance(static_cast<int>(state_.recordIndex));
    if (state_.recordIndex < kSettingsWriteSteps) {
        sendSettingsStep();
        return;
    }
    state_.writeDone = SettingsWritten;
    complete("Ustawienia zapisane prawidłowo.");
}

// --- Batches: each area starts as soon as the one before it has completed -------------

void TransferEngine::continueBatchRead() {
    const SyncOptions options = image_.syncOptions;
    const Byte done = state_.readDone;
    if (done == 0) return;
    if (done != SettingsRead) state_.readDone = 0;
    if (done == BreederRead && options.includes(SyncOptions::kPigeons)) return beginPigeonRead();
    if (done <= PigeonsRead && options.includes(SyncOptions::kFlights)) return beginFlightRead();
    if (done <= FlightsRead && options.includes(SyncOptions::kSettings)) return beginSettingsRead();
    batchReading_ = false;
    owner_.showMessage("Dane odczytano prawidłowo.");
}

void TransferEngine::continueBatchWrite() {
    const SyncOptions options = image_.syncOptions;
    const Byte done = state_.writeDone;
    if (done == 0) return;
    if (done != SettingsWritten) state_.writeDone = 0;
    if (done == PigeonsWritten && options.includes(SyncOptions::kFlights)) return beginFlightWrite();
    if (done <= FlightsWritten && options.includes(SyncOptions::kSettings)) return beginSettingsWrite();
    batchWriting_ = false;
    owner_.showMessage("Dane zapisano prawidłowo.");
}

} // namespace korvala
