// Databases that tests start from.
#pragma once

#include "database/image.h"

namespace korvala::testing {

// What "Nowy" gives.
inline DatabaseImage newDatabase() {
    DatabaseImage image = zeroImage();
    resetToNewDatabase(image);
    return image;
}

} // namespace korvala::testing
