#include "platform/consoleoutput.h"

#include <cstdio>
#include <unistd.h>

namespace korvala {

namespace {

std::FILE* fileOf(Stream stream) {
    return stream == Stream::Out ? stdout : stderr;
}

} // namespace

void writeText(Stream stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), fileOf(stream));
}

bool watched(Stream stream) {
    return ::isatty(::fileno(fileOf(stream))) != 0;
}

} // namespace korvala
