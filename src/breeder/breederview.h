// What the breeder page shows of the breeder record.
#pragma once

#include "database/image.h"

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

} // namespace korvala
