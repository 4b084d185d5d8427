// What the breeder page shows of the breeder record.
#pragma once

#include "core/translation.h"
#include "database/image.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvala {

struct BreederView {
    std::string breederName;
    std::string breederNumber;
    std::string division;
    std::string district;
    std::string section;
    std::string address;
    std::string keyNumber;
    std::string dealer;
    std::string clockSerialNumber;
};

// The key number as the clock's software has always combined its four bytes: the fourth
// byte is added to the first, and the sum is OR-ed in, so its ninth bit can merge with
// the second byte.
std::uint32_t keyNumber(const BreederPart& breeder);

BreederView breederView(const DatabaseImage& image);

// One field of the breeder data, the one table that the page, the comparison and kvrtool's
// report read: its caption (in the context "Breeder"; the page's form keeps its own
// captions), its key in kvrtool's JSON, the bytes of the breeder record that hold it, and
// its text as the page shows it.
struct BreederField {
    const char* caption;
    const char* key;
    std::size_t offset;
    std::size_t size;
    std::string BreederView::*text;
};

inline constexpr const char* kBreederContext = "Breeder";
// Where a field of the breeder's own part, and one of the clock's identity, lies in the record.
#define KORVALA_BREEDER(member) offsetof(BreederRecord, breeder) + offsetof(BreederPart, member)
#define KORVALA_IDENTITY(member) offsetof(BreederRecord, identity) + offsetof(ClockIdentity, member)
inline constexpr BreederField kBreederFields[] = {
    {KORVALA_NOOP("Breeder", "Imię i nazwisko"), "breederName", KORVALA_BREEDER(breederName), 18,
     &BreederView::breederName},
    {KORVALA_NOOP("Breeder", "Numer hodowcy"), "breederNumber", KORVALA_BREEDER(breederNumber), 18,
     &BreederView::breederNumber},
    {KORVALA_NOOP("Breeder", "Oddział"), "division", KORVALA_BREEDER(division), 18, &BreederView::division},
    {KORVALA_NOOP("Breeder", "Okręg"), "district", KORVALA_BREEDER(district), 18, &BreederView::district},
    {KORVALA_NOOP("Breeder", "Sekcja"), "section", KORVALA_BREEDER(section), 18, &BreederView::section},
    {KORVALA_NOOP("Breeder", "Adres hodowcy"), "address", KORVALA_BREEDER(address), 50,
     &BreederView::address},
    {KORVALA_NOOP("Breeder", "Numer klucza"), "keyNumber", KORVALA_BREEDER(keyNumber), 4,
     &BreederView::keyNumber},
    {KORVALA_NOOP("Breeder", "Diler"), "dealer", KORVALA_IDENTITY(dealer), 10, &BreederView::dealer},
    {KORVALA_NOOP("Breeder", "Numer seryjny zegara"), "clockSerialNumber",
     KORVALA_IDENTITY(clockSerialNumber), 10, &BreederView::clockSerialNumber},
};
#undef KORVALA_BREEDER
#undef KORVALA_IDENTITY

} // namespace korvala
