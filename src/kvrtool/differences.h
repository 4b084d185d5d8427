// The differences between two databases on standard output, as text or JSON, for diff and
// compare alike.
#pragma once

#include "comparison/comparison.h"
#include "kvrtool/console.h"

#include <QString>
#include <utility>
#include <vector>

namespace korvala::kvrtool {

// Prints the differences with the titles of the two sides; Equal or Different, as diff
// exits.
ExitCode printDifferences(const std::vector<comparison::Difference>& differences, bool json,
                          const std::pair<QString, QString>& titles);

} // namespace korvala::kvrtool
