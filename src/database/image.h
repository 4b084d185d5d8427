// The database image: every datum of one clock in one fixed block of 10,276 bytes.
// A database file is a raw copy of it, and the clock link maps the clock's memory onto
// its regions. The records below are byte layouts laid over the image, so reading or
// writing a field always reads or writes the image itself.
#pragma once

#include "core/bytes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace korvala {

// Bytes 0-47 of the breeder record: who sold the clock and which clock it is.
struct ClockIdentity {
    Bytes<18> reserved0;
    Bytes<10> reserved18;
    Bytes<10> dealer;
    Bytes<10> clockSerialNumber;
};

// Bytes 48-215: the breeder's own data. Each 19-byte text keeps its last byte as a NUL slot.
struct BreederPart {
    Bytes<19> breederName;
    Bytes<19> breederNumber;
    Bytes<19> division;
    Bytes<19> district;
    Bytes<19> section;
    Bytes<51> address;
    Bytes<9> unshown194;
    Bytes<3> unshown203;
    Bytes<3> unshown206;
    Bytes<7> keyNumber;
};

struct BreederRecord {
    ClockIdentity identity;
    BreederPart breeder;
};

// One pigeon slot; byte for byte the clock's own record. Numbers are big-endian.
struct PigeonRecord {
    Byte flags;
    Byte templateIndex;
    Bytes<2> shortGroup;
    Byte year;
    Bytes<3> longGroup;
    Byte attributes;
    Bytes<5> chipRing;
    Bytes<2> clockData1;
    Bytes<2> clockData2;

    static constexpr Byte kEntered = 0x01;
    // The bits of `attributes`: the colour's low four bits with its fifth at 0x40, the sex,
    // the nomination.
    static constexpr Byte kColourBits = 0x4F;
    static constexpr Byte kSexBit = 0x10;
    static constexpr Byte kNominatedBit = 0x20;

    bool entered() const { return (flags & kEntered) != 0; }
    bool hasChipRing() const { return chipRing[0] != 0; }
    std::uint16_t shortGroupValue() const {
        return static_cast<std::uint16_t>(shortGroup[0] << 8 | shortGroup[1]);
    }
    void setShortGroup(std::uint16_t v) { shortGroup = {static_cast<Byte>(v >> 8), static_cast<Byte>(v)}; }
    std::uint32_t longGroupValue() const {
        return static_cast<std::uint32_t>(longGroup[0]) << 16 |
               static_cast<std::uint32_t>(longGroup[1]) << 8 | longGroup[2];
    }
    void setLongGroup(std::uint32_t v) {
        longGroup = {static_cast<Byte>(v >> 16), static_cast<Byte>(v >> 8), static_cast<Byte>(v)};
    }
    friend bool operator==(const PigeonRecord&, const PigeonRecord&) = default;
};

// One flight slot: the clock's 38-byte record with a NUL terminator after the place.
// Numbers are little-endian, the date is three packed-BCD bytes.
struct FlightRecord {
    Bytes<18> place;
    Byte placeEnd;
    Bytes<3> number;
    Bytes<3> date;
    Bytes<2> basketed;
    Bytes<3> clockDataA;
    Bytes<9> clockDataB;

    static constexpr Byte kEmptyMarker = 0xFF;

    bool empty() const { return place[0] == kEmptyMarker; }
    std::uint32_t numberValue() const {
        return number[0] | static_cast<std::uint32_t>(number[1]) << 8 |
               static_cast<std::uint32_t>(number[2]) << 16;
    }
    void setNumber(std::uint32_t v) {
        number = {static_cast<Byte>(v), static_cast<Byte>(v >> 8), static_cast<Byte>(v >> 16)};
    }
    std::uint16_t basketedValue() const { return static_cast<std::uint16_t>(basketed[0] | basketed[1] << 8); }
    void setBasketed(std::uint16_t v) { basketed = {static_cast<Byte>(v), static_cast<Byte>(v >> 8)}; }
    friend bool operator==(const FlightRecord&, const FlightRecord&) = default;
};

constexpr std::size_t kPigeonSlots = 500;
constexpr std::size_t kFlightSlots = 20;

using PigeonTable = std::array<PigeonRecord, kPigeonSlots>;
using FlightTable = std::array<FlightRecord, kFlightSlots>;

// A length-prefixed text (the date of the last pigeon entry, short date format).
struct LastModificationDate {
    Byte length;
    Bytes<255> text;
};

struct ClockSettings {
    Byte lineCount;
    Byte printerType;
    Bytes<3> pin1; // packed BCD, last byte first: digits 1-2 in pin1[2]
    Bytes<3> pin2;
    Byte smsEnabled;
    Bytes<12> phoneNumber; // semi-octet order, position 10 is a filler
    Byte smsLimit;
    Byte screenSaverEnabled;
};

// Which areas the batch transfers include; the other five bits are kept as they are.
struct SyncOptions {
    Byte bits;

    static constexpr Byte kPigeons = 0x01;
    static constexpr Byte kFlights = 0x02;
    static constexpr Byte kSettings = 0x04;
    static constexpr Byte kAreas = kPigeons | kFlights | kSettings;

    bool includes(Byte area) const { return (bits & area) != 0; }
    void set(Byte area, bool on) { bits = static_cast<Byte>(on ? bits | area : bits & ~area); }
};

struct DatabaseImage {
    BreederRecord breeder;
    PigeonTable pigeons;
    FlightTable flights;
    LastModificationDate lastModificationDate;
    ClockSettings settings;
    SyncOptions syncOptions;

    static constexpr std::size_t kSize = 10276;

    std::span<Byte, kSize> bytes() { return std::span<Byte, kSize>(reinterpret_cast<Byte*>(this), kSize); }
    std::span<const Byte, kSize> bytes() const {
        return std::span<const Byte, kSize>(reinterpret_cast<const Byte*>(this), kSize);
    }

    friend bool operator==(const DatabaseImage& a, const DatabaseImage& b) {
        return std::equal(a.bytes().begin(), a.bytes().end(), b.bytes().begin());
    }
};

// The layout is the file format and the clock's memory map: it must never drift.
static_assert(sizeof(ClockIdentity) == 48);
static_assert(offsetof(ClockIdentity, dealer) == 28 && offsetof(ClockIdentity, clockSerialNumber) == 38);
static_assert(sizeof(BreederPart) == 168);
static_assert(offsetof(BreederPart, breederNumber) == 67 - 48 && offsetof(BreederPart, division) == 86 - 48 &&
              offsetof(BreederPart, district) == 105 - 48 && offsetof(BreederPart, section) == 124 - 48 &&
              offsetof(BreederPart, address) == 143 - 48 && offsetof(BreederPart, unshown194) == 194 - 48 &&
              offsetof(BreederPart, unshown203) == 203 - 48 &&
              offsetof(BreederPart, unshown206) == 206 - 48 && offsetof(BreederPart, keyNumber) == 209 - 48);
static_assert(sizeof(BreederRecord) == 216 && offsetof(BreederRecord, breeder) == 48);
static_assert(sizeof(PigeonRecord) == 18);
static_assert(offsetof(PigeonRecord, shortGroup) == 2 && offsetof(PigeonRecord, year) == 4 &&
              offsetof(PigeonRecord, longGroup) == 5 && offsetof(PigeonRecord, attributes) == 8 &&
              offsetof(PigeonRecord, chipRing) == 9 && offsetof(PigeonRecord, clockData1) == 14 &&
              offsetof(PigeonRecord, clockData2) == 16);
static_assert(sizeof(FlightRecord) == 39);
static_assert(offsetof(FlightRecord, placeEnd) == 18 && offsetof(FlightRecord, number) == 19 &&
              offsetof(FlightRecord, date) == 22 && offsetof(FlightRecord, basketed) == 25 &&
              offsetof(FlightRecord, clockDataA) == 27 && offsetof(FlightRecord, clockDataB) == 30);
static_assert(sizeof(LastModificationDate) == 256);
static_assert(sizeof(ClockSettings) == 23);
static_assert(offsetof(ClockSettings, pin1) == 2 && offsetof(ClockSettings, pin2) == 5 &&
              offsetof(ClockSettings, smsEnabled) == 8 && offsetof(ClockSettings, phoneNumber) == 9 &&
              offsetof(ClockSettings, smsLimit) == 21 && offsetof(ClockSettings, screenSaverEnabled) == 22);
static_assert(offsetof(DatabaseImage, breeder) == 0);
static_assert(offsetof(DatabaseImage, pigeons) == 216);
static_assert(offsetof(DatabaseImage, flights) == 9216);
static_assert(offsetof(DatabaseImage, lastModificationDate) == 9996);
static_assert(offsetof(DatabaseImage, settings) == 10252);
static_assert(offsetof(DatabaseImage, syncOptions) == 10275);
static_assert(sizeof(DatabaseImage) == DatabaseImage::kSize);

// Region offsets within the image, as the clock link and the file code address them.
constexpr std::size_t kBreederOffset = offsetof(DatabaseImage, breeder);
constexpr std::size_t kPigeonsOffset = offsetof(DatabaseImage, pigeons);
constexpr std::size_t kFlightsOffset = offsetof(DatabaseImage, flights);
constexpr std::size_t kSettingsOffset = offsetof(DatabaseImage, settings);

// A zero-filled image, as the main window holds before its first reset.
DatabaseImage zeroImage();

// Resets the image to a new database. The last modification date, the six NUL slots of
// the breeder texts and byte 18 of every flight record keep whatever they held.
void resetToNewDatabase(DatabaseImage& image);

} // namespace korvala
