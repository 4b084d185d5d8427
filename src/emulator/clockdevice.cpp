#include "emulator/clockdevice.h"

#include "core/text.h"
#include "pigeons/ringnumber.h"
#include "protocol/memorymap.h"

#include <algorithm>
#include <cstring>

namespace korvala {

namespace {

constexpr char kFileMagic[] = "KORVALA-CLOCK-1\n";
constexpr std::size_t kMagicSize = sizeof(kFileMagic) - 1;

void put(std::span<Byte> memory, std::uint32_t address, std::span<const Byte> bytes) {
    std::ranges::copy(bytes, memory.begin() + address);
}

template <std::size_t N> void putText(Bytes<N>& field, std::string_view utf8) {
    const auto encoded = utf8ToCp1250(utf8);
    field.fill(0);
    if (encoded.ok())
        std::copy_n(encoded.value().begin(), std::min(encoded.value().size(), N), field.begin());
}

} // namespace

ClockDevice::ClockDevice()
    : external_(kExternalSize, 0), internal_(kInternalSize, 0), random_(std::random_device{}()) {}

std::span<Byte> ClockDevice::memory(Memory m) {
    return m == Memory::External ? external_ : internal_;
}
std::span<const Byte> ClockDevice::memory(Memory m) const {
    return m == Memory::External ? external_ : internal_;
}

void ClockDevice::setRingsAssigned(bool on) {
    memory(clockmap::ringsAssignedCheck().memory)[clockmap::ringsAssignedCheck().address] = on ? 1 : 0;
}
void ClockDevice::setFlightInProgress(bool on) {
    memory(clockmap::flightInProgressCheck().memory)[clockmap::flightInProgressCheck().address] = on ? 1 : 0;
}

void ClockDevice::lineIdle() {
    pending_.clear();
}

std::vector<Byte> ClockDevice::receive(std::span<const Byte> bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    std::vector<Byte> out;
    std::size_t start = 0;
    while (pending_.size() - start >= 3) {
        if (pending_[start] != kCommandHeader0 || pending_[start + 1] != kCommandHeader1 ||
            (pending_[start + 2] != kReadOpcode && pending_[start + 2] != kWriteOpcode)) {
            ++start; // not the start of a command: resynchronise on the next byte
            continue;
        }
        const std::size_t size = pending_[start + 2] == kWriteOpcode ? kWriteCommandSize : kReadCommandSize;
        if (pending_.size() - start < size) break;
        const auto command = decodeCommand(std::span<const Byte>(pending_).subspan(start, size));
        if (!command) {
            ++start;
            continue;
        }
        start += size;
        const std::vector<Byte> reply = answer(*command);
        out.insert(out.end(), reply.begin(), reply.end());
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(start));
    return out;
}

std::vector<Byte> ClockDevice::answer(const ClockCommand& command) {
    const std::span<Byte> mem = memory(command.memory);
    std::vector<Byte> reply;
    if (command.write) {
        for (std::size_t i = 0; i < command.length; ++i)
            if (command.address + i < mem.size()) mem[command.address + i] = command.data[i];
        // A clock whose memory is failing acknowledges what it did not keep.
        if (replies_ + 1 == faults_.misstoreReply && command.address < mem.size())
            mem[command.address] ^= 0x01;
        reply = {kReplyHeader, kAcknowledgementKind};
    } else {
        std::vector<Byte> payload(command.length, 0);
        for (std::size_t i = 0; i < payload.size(); ++i)
            if (command.address + i < mem.size()) payload[i] = mem[command.address + i];
        Seed seed;
        for (Byte& b : seed)
            b = static_cast<Byte>(random_() & 0xFF);
        reply = buildDataReply(payload, seed, 0);
    }
    applyFaults(reply, !command.write);
    return reply;
}

void ClockDevice::applyFaults(std::vector<Byte>& reply, bool isData) {
    const int number = ++replies_;
    if (faults_.silentFromReply != 0 && number >= faults_.silentFromReply) {
        reply.clear();
        return;
    }
    if (number == faults_.badCrcReply) reply.back() ^= 0x5A;
    if (number == faults_.wrongKindReply) reply[1] = isData ? kAcknowledgementKind : kDataReplyKind;
    if (number == faults_.strayByteReply) reply.insert(reply.begin(), Byte{0x00});
}

void ClockDevice::storeImage(const DatabaseImage& image) {
    // Where a read of each area finds its bytes is where they are kept.
    for (const Area area : {Area::Breeder, Area::Pigeons, Area::Flights, Area::Settings})
        for (const clockmap::Exchange& e : clockmap::readPlan(area).exchanges) {
            const std::span<Byte> target = memory(e.memory);
            for (const clockmap::Placement& p : e.placements)
                put(target, e.address + p.payload, image.bytes().subspan(p.image, p.count));
        }
}

DatabaseImage ClockDevice::sampleImage() {
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);
    BreederPart& b = image.breeder.breeder;
    putText(b.breederName, "Jan Kowalski");
    putText(b.breederNumber, "0123-45");
    putText(b.division, "Opole");
    putText(b.district, "Śląsk Opolski");
    putText(b.section, "Grodków");
    putText(b.address, "ul. Gołębia 7, 49-200 Grodków");
    b.keyNumber = {0x39, 0x30, 0x01, 0x00, 0, 0, 0};
    putText(image.breeder.identity.dealer, "Żuraw-Pol");
    putText(image.breeder.identity.clockSerialNumber, "KV00012345");

    // Pigeons across the templates and layouts; every third has a chip ring.
    struct SamplePigeon {
        int templateIndex;
        const char *a, *b, *c;
    };
    constexpr SamplePigeon kPigeons[] = {
        {1, "12", "24", "123456"},   {1, "12", "24", "123457"},  {0, "08", "23", "004711"},
        {2, "123", "24", "45678"},   {4, "045", "23", "11223"},  {6, "24", "1234567", ""},
        {17, "23", "7654321", ""},   {5, "01234", "24", "0056"}, {9, "55555", "22", "1234"},
        {19, "ABCD", "24", "00123"}, {20, "KLM", "23", "54321"}, {24, "22", "0101010", ""},
    };
    std::size_t slot = 0;
    for (int round = 0; round < 3; ++round) {
        for (const SamplePigeon& p : kPigeons) {
            // Each round steps the number by ten, so that no ring stands twice.
            const int step = 10 * round;
            const std::string last = std::string(p.c).empty() ? "" : std::to_string(std::stoi(p.c) + step);
            const std::string second = std::string(p.c).empty() ? std::to_string(std::stoi(p.b) + step) : p.b;
            auto record = editsToRing(PigeonRecord{}, p.templateIndex, p.a, second, last);
            if (!record.ok()) continue;
            PigeonRecord r = record.value();
            r.attributes = packAttributes(0, static_cast<int>(slot % 21), static_cast<int>(slot % 2),
                                          slot % 5 == 0 ? 1 : 0);
            if (slot % 3 == 0) r.chipRing = {0x1A, static_cast<Byte>(slot), 0x3C, 0x4D, 0x01};
            image.pigeons[slot++] = r;
        }
    }

    constexpr const char* kPlaces[] = {"Opole", "Kluczbork", "Łódź", "Częstochowa", "Poznań", "Świnoujście"};
    for (std::size_t i = 0; i < std::size(kPlaces); ++i) {
        FlightRecord& f = image.flights[i];
        const auto place = utf8ToCp1250(kPlaces[i]);
        f.place.fill(' ');
        std::copy_n(place.value().begin(), std::min<std::size_t>(place.value().size(), 18), f.place.begin());
        f.placeEnd = 0;
        f.setNumber(static_cast<std::uint32_t>(i + 1));
        // Packed BCD: the 15th of May to October 2026.
        const auto month = static_cast<Byte>(5 + i);
        f.date = {0x15, static_cast<Byte>((month / 10) << 4 | month % 10), 0x26};
        f.setBasketed(static_cast<std::uint16_t>(40 + 7 * i));
        f.clockDataA = {0x0A, static_cast<Byte>(i), 0x0C};
    }

    ClockSettings& s = image.settings;
    s.lineCount = 40;
    s.printerType = 1;
    s.pin1 = {0x56, 0x34, 0x12};
    s.pin2 = {0x21, 0x43, 0x65};
    s.smsEnabled = 1;
    s.phoneNumber = {'8', '4', '1', '6', '3', '2', '5', '4', '7', '6', 'F', '9'};
    s.smsLimit = 25;
    s.screenSaverEnabled = 1;
    // The clock keeps the PINs inside its breeder block too.
    std::copy_n(s.pin1.begin(), 3, b.unshown203.begin());
    std::copy_n(s.pin2.begin(), 3, b.unshown206.begin());
    return image;
}

ClockDevice ClockDevice::sample() {
    ClockDevice clock;
    clock.storeImage(sampleImage());
    return clock;
}

std::vector<Byte> ClockDevice::serialize() const {
    std::vector<Byte> out(kMagicSize + external_.size() + internal_.size());
    std::memcpy(out.data(), kFileMagic, kMagicSize);
    std::ranges::copy(external_, out.begin() + kMagicSize);
    std::ranges::copy(internal_, out.begin() + static_cast<std::ptrdiff_t>(kMagicSize + external_.size()));
    return out;
}

std::optional<ClockDevice> ClockDevice::deserialize(std::span<const Byte> bytes) {
    if (bytes.size() != kMagicSize + kExternalSize + kInternalSize ||
        std::memcmp(bytes.data(), kFileMagic, kMagicSize) != 0)
        return std::nullopt;
    ClockDevice clock;
    std::copy_n(bytes.begin() + kMagicSize, kExternalSize, clock.external_.begin());
    std::copy_n(bytes.begin() + kMagicSize + kExternalSize, kInternalSize, clock.internal_.begin());
    return clock;
}

} // namespace korvala
