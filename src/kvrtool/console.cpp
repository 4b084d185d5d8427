#include "kvrtool/console.h"

#include <cstdio>

namespace korvala::kvrtool {

void printError(const QString& text) {
    std::fprintf(stderr, "kvrtool: %s\n", qUtf8Printable(text));
}

} // namespace korvala::kvrtool
