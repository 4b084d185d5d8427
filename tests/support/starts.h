// The nine transfers a user can start, as values that tests can put in tables.
#pragma once

#include "protocol/transfer.h"

#include <functional>

namespace korvala::testing {

using Start = std::function<void(TransferEngine&)>;

inline Start reading(Area area) {
    return [area](TransferEngine& engine) { engine.read(area); };
}
inline Start writing(Area area) {
    return [area](TransferEngine& engine) { engine.write(area); };
}
inline Start batchReading() {
    return [](TransferEngine& engine) { engine.batchRead(); };
}
inline Start batchWriting() {
    return [](TransferEngine& engine) { engine.batchWrite(); };
}

} // namespace korvala::testing
