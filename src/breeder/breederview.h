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
inline constexpr BreederField kBreederFields[] = {
    {KORVALA_NOOP("Breeder", "Imię i nazwisko"), "breederName", 48, 18, &BreederView::breederName},
    {KORVALA_NOOP("Breeder", "Numer hodowcy"), "breederNumber", 67, 18, &BreederView::breederNumber},
    {KORVALA_NOOP("Breeder", "Oddział"), "division", 86, 18, &BreederView::division},
    {KORVALA_NOOP("Breeder", "Okręg"), "district", 105, 18, &BreederView::district},
    {KORVALA_NOOP("Breeder", "Sekcja"), "section", 124, 18, &BreederView::section},
    {KORVALA_NOOP("Breeder", "Adres hodowcy"), "address", 143, 50, &BreederView::address},
    {KORVALA_NOOP("Breeder", "Numer klucza"), "keyNumber", 209, 4, &BreederView::keyNumber},
    {KORVALA_NOOP("Breeder", "Diler"), "dealer", 28, 10, &BreederView::dealer},
    {KORVALA_NOOP("Breeder", "Numer seryjny zegara"), "clockSerialNumber", 38, 10,
     &BreederView::clockSerialNumber},
};

} // namespace korvala
