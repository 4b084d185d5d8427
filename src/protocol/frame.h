// The frames exchanged with the clock: CRC-16/MODBUS, the keystream scrambler, the read
// and write commands, and the acceptance of the clock's replies.
#pragma once

#include "database/image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvala {

enum class Memory : Byte { Internal = 0, External = 1 };

using Seed = std::array<Byte, 5>;

constexpr std::size_t kReadCommandSize = 16;
constexpr std::size_t kWriteCommandSize = 48;
constexpr std::size_t kWriteDataCapacity = 32;
constexpr std::size_t kAcknowledgementSize = 2;
constexpr std::size_t kReplyOverhead = 10; // header, kind, seed, spare, CRC

constexpr Byte kCommandHeader0 = 0xFF;
constexpr Byte kCommandHeader1 = 0x01;
constexpr Byte kReadOpcode = 0x3C;
constexpr Byte kWriteOpcode = 0x46;
constexpr Byte kReplyHeader = 0x55;
constexpr Byte kDataReplyKind = 0x03;
constexpr Byte kAcknowledgementKind = 0x07;

// The tap of each register byte R0..R4 that feeds the keystream register back. The PC and
// the clock must agree on them.
constexpr std::array<int, 5> kKeystreamTapBits = {0, 3, 5, 2, 1};

std::uint16_t CRC16(const Byte* data, std::uint16_t count);
inline std::uint16_t CRC16(std::span<const Byte> bytes) {
    return CRC16(bytes.data(), static_cast<std::uint16_t>(bytes.size()));
}

struct KeystreamRegister {
    Seed r; // r[0] is R0, the least significant byte
};

Byte NextKeystreamByte(KeystreamRegister& reg);
// XORs the bytes with the keystream of the seed; the same call scrambles and descrambles.
void ScrambleBuffer(Byte* bytes, std::size_t count, const Byte* seed);

using ReadCommand = std::array<Byte, kReadCommandSize>;
using WriteCommand = std::array<Byte, kWriteCommandSize>;

ReadCommand buildReadCommand(Memory memory, std::uint32_t address, Byte length, const Seed& seed);
// The data area behind the data bytes is zero.
WriteCommand buildWriteCommand(Memory memory, std::uint32_t address, std::span<const Byte> data,
                               const Seed& seed);

// Builds the clock's data reply; used by the emulated clock and by tests.
std::vector<Byte> buildDataReply(std::span<const Byte> payload, const Seed& seed, Byte spare);

// Accepts a data reply of exactly 10 + n bytes: descrambles it in place and gives its
// payload, or nothing when the header, the kind or the CRC is wrong.
std::optional<std::span<const Byte>> acceptDataReply(std::span<Byte> reply);
bool acceptAcknowledgement(std::span<const Byte> reply);

// In words for the line's log: that a reply of the awaited length was taken, or why not.
std::string replyVerdict(std::span<const Byte> reply, bool acknowledgement, bool accepted);

// A command as the clock sees it after descrambling and checking it.
struct ClockCommand {
    bool write;
    Memory memory;
    std::uint32_t address;
    Byte length;
    std::array<Byte, kWriteDataCapacity> data;
};

// Decodes a complete command frame (16 bytes for a read, 48 for a write); nothing when
// its header, opcode, memory selector, length or CRC is wrong.
std::optional<ClockCommand> decodeCommand(std::span<const Byte> frame);

// What a command frame asks, in words: "odczyt, pamięć zewnętrzna, adres 700, 18 bajtów".
std::string describeCommand(std::span<const Byte> frame);

} // namespace korvala
