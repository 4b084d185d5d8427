#include "breeder/breederview.h"

#include "core/text.h"

namespace korvala {

std::uint32_t keyNumber(const BreederPart& breeder) {
    const auto& k = breeder.keyNumber;
    return (static_cast<std::uint32_t>(k[2]) * 65536) | (static_cast<std::uint32_t>(k[1]) * 256) |
           (static_cast<std::uint32_t>(k[0]) + k[3]);
}

BreederView breederView(const DatabaseImage& image) {
    const BreederPart& b = image.breeder.breeder;
    return {fieldText(b.breederName),
            fieldText(b.breederNumber),
            fieldText(b.division),
            fieldText(b.district),
            fieldText(b.section),
            fieldText(b.address),
            std::to_string(keyNumber(b)),
            fieldText(image.breeder.identity.dealer),
            fieldText(image.breeder.identity.clockSerialNumber)};
}

} // namespace korvala
