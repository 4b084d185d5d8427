#include "kvrtool/console.h"

#include <cstdio>

namespace korvala::kvrtool {

void printError(const QString& text) {
    std::fprintf(stderr, "kvrtool: %s\n", qUtf8Printable(text));
}

void printError(const std::string& text) {
    std::fprintf(stderr, "kvrtool: %s\n", text.c_str());
}

ExitCode failWith(const std::string& text) {
    printError(text);
    return Failure;
}

} // namespace korvala::kvrtool
