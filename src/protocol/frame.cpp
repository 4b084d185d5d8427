#include "protocol/frame.h"

#include "core/translation.h"
#include <algorithm>

namespace korvala {

namespace {

constexpr std::array<std::uint16_t, 256> makeCrcTable() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t crc = static_cast<std::uint16_t>(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
        table[i] = crc;
    }
    return table;
}

constexpr auto kCrcTable = makeCrcTable();

void putCrc(Byte* at, std::uint16_t crc) {
    at[0] = static_cast<Byte>(crc & 0xFF);
    at[1] = static_cast<Byte>(crc >> 8);
}

std::uint16_t crcAt(const Byte* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

template <std::size_t N>
void putHeader(std::array<Byte, N>& frame, Byte opcode, const Seed& seed, Memory memory,
               std::uint32_t address, Byte length) {
    frame[0] = kCommandHeader0;
    frame[1] = kCommandHeader1;
    frame[2] = opcode;
    std::ranges::copy(seed, frame.begin() + 3);
    frame[8] = static_cast<Byte>(memory);
    frame[9] = static_cast<Byte>(address >> 24);
    frame[10] = static_cast<Byte>(address >> 16);
    frame[11] = static_cast<Byte>(address >> 8);
    frame[12] = static_cast<Byte>(address);
    frame[13] = length;
}

} // namespace

std::uint16_t CRC16(const Byte* data, std::uint16_t count) {
    std::uint16_t crc = 0xFFFF;
    for (std::uint16_t i = 0; i < count; ++i)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ kCrcTable[(crc ^ data[i]) & 0xFF]);
    return crc;
}

Byte NextKeystreamByte(KeystreamRegister& reg) {
    auto& r = reg.r;
    Byte out = 0;
    for (int step = 0; step < 8; ++step) {
        out = static_cast<Byte>(out << 1 | (r[0] & 1));
        int feedback = 0;
        for (std::size_t i = 0; i < r.size(); ++i)
            feedback ^= (r[i] >> kKeystreamTapBits[i]) & 1;
        for (std::size_t i = 0; i + 1 < r.size(); ++i)
            r[i] = static_cast<Byte>(r[i] >> 1 | (r[i + 1] & 1) << 7);
        r[4] = static_cast<Byte>(r[4] >> 1 | feedback << 7);
    }
    return out;
}

void ScrambleBuffer(Byte* bytes, std::size_t count, const Byte* seed) {
    KeystreamRegister reg{};
    std::copy_n(seed, reg.r.size(), reg.r.begin());
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] ^= NextKeystreamByte(reg);
}

ReadCommand buildReadCommand(Memory memory, std::uint32_t address, Byte length, const Seed& seed) {
    ReadCommand frame{};
    putHeader(frame, kReadOpcode, seed, memory, address, length);
    putCrc(&frame[14], CRC16(&frame[8], 6));
    ScrambleBuffer(&frame[8], 8, seed.data());
    return frame;
}

WriteCommand buildWriteCommand(Memory memory, std::uint32_t address, std::span<const Byte> data,
                               const Seed& seed) {
    WriteCommand frame{};
    const std::size_t n = std::min(data.size(), kWriteDataCapacity);
    putHeader(frame, kWriteOpcode, seed, memory, address, static_cast<Byte>(n));
    std::copy_n(data.begin(), n, frame.begin() + 14);
    putCrc(&frame[46], CRC16(&frame[8], 38));
    ScrambleBuffer(&frame[8], 40, seed.data());
    return frame;
}

std::vector<Byte> buildDataReply(std::span<const Byte> payload, const Seed& seed, Byte spare) {
    std::vector<Byte> reply(kReplyOverhead + payload.size());
    reply[0] = kReplyHeader;
    reply[1] = kDataReplyKind;
    std::ranges::copy(seed, reply.begin() + 2);
    reply[7] = spare;
    std::ranges::copy(payload, reply.begin() + 8);
    putCrc(&reply[reply.size() - 2], CRC16(&reply[2], static_cast<std::uint16_t>(payload.size() + 6)));
    ScrambleBuffer(&reply[7], payload.size() + 3, seed.data());
    return reply;
}

std::optional<std::span<const Byte>> acceptDataReply(std::span<Byte> reply) {
    if (reply.size() < kReplyOverhead || reply[0] != kReplyHeader || reply[1] != kDataReplyKind)
        return std::nullopt;
    const std::size_t n = reply.size() - kReplyOverhead;
    ScrambleBuffer(&reply[7], n + 3, &reply[2]);
    if (CRC16(&reply[2], static_cast<std::uint16_t>(n + 6)) != crcAt(&reply[reply.size() - 2]))
        return std::nullopt;
    return std::span<const Byte>(&reply[8], n);
}

bool acceptAcknowledgement(std::span<const Byte> reply) {
    return reply.size() == kAcknowledgementSize && reply[0] == kReplyHeader &&
           reply[1] == kAcknowledgementKind;
}

std::string replyVerdict(std::span<const Byte> reply, bool acknowledgement, bool accepted) {
    if (accepted)
        return acknowledgement ? translate("LineLog", "potwierdzenie zapisu przyjęte")
                               : translate("LineLog", "odpowiedź z danymi przyjęta");
    if (reply.size() < 2 || reply[0] != kReplyHeader) return translate("LineLog", "odrzucona: zły nagłówek");
    if (acknowledgement) return translate("LineLog", "odrzucona: to nie potwierdzenie zapisu");
    if (reply[1] != kDataReplyKind) return translate("LineLog", "odrzucona: to nie odpowiedź z danymi");
    return translate("LineLog", "odrzucona: zła suma kontrolna (CRC)");
}

std::string describeCommand(std::span<const Byte> frame) {
    const auto command = decodeCommand(frame);
    if (!command) return translate("LineLog", "nieczytelne polecenie");
    const bool external = command->memory == Memory::External;
    const char* const text =
        command->write
            ? (external ? KORVALA_NOOP("LineLog", "zapis, pamięć zewnętrzna, adres %1, %2 bajtów")
                        : KORVALA_NOOP("LineLog", "zapis, pamięć wewnętrzna, adres %1, %2 bajtów"))
            : (external ? KORVALA_NOOP("LineLog", "odczyt, pamięć zewnętrzna, adres %1, %2 bajtów")
                        : KORVALA_NOOP("LineLog", "odczyt, pamięć wewnętrzna, adres %1, %2 bajtów"));
    return withArgs(translate("LineLog", text),
                    {std::to_string(command->address), std::to_string(command->length)});
}

std::optional<ClockCommand> decodeCommand(std::span<const Byte> frame) {
    if (frame.size() < kReadCommandSize || frame[0] != kCommandHeader0 || frame[1] != kCommandHeader1)
        return std::nullopt;
    const bool write = frame[2] == kWriteOpcode;
    if (!write && frame[2] != kReadOpcode) return std::nullopt;
    const std::size_t size = write ? kWriteCommandSize : kReadCommandSize;
    if (frame.size() != size) return std::nullopt;
    std::array<Byte, kWriteCommandSize> plain{};
    std::copy(frame.begin(), frame.end(), plain.begin());
    ScrambleBuffer(&plain[8], size - 8, &plain[3]);
    const std::size_t crcOffset = size - 2;
    if (CRC16(&plain[8], static_cast<std::uint16_t>(crcOffset - 8)) != crcAt(&plain[crcOffset]))
        return std::nullopt;
    if (plain[8] > 1) return std::nullopt;
    ClockCommand command{};
    command.write = write;
    command.memory = static_cast<Memory>(plain[8]);
    command.address = static_cast<std::uint32_t>(plain[9]) << 24 |
                      static_cast<std::uint32_t>(plain[10]) << 16 |
                      static_cast<std::uint32_t>(plain[11]) << 8 | plain[12];
    command.length = plain[13];
    if (write && (command.length == 0 || command.length > kWriteDataCapacity)) return std::nullopt;
    if (write) std::copy_n(plain.begin() + 14, kWriteDataCapacity, command.data.begin());
    return command;
}

} // namespace korvala
