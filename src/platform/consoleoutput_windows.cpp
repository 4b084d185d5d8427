#include "platform/consoleoutput.h"

#include <cstdio>
#include <windows.h>

namespace korvala {

namespace {

std::FILE* fileOf(Stream stream) {
    return stream == Stream::Out ? stdout : stderr;
}

// The console behind the stream, or nothing when it goes to a file or a pipe.
HANDLE consoleOf(Stream stream) {
    const HANDLE handle = GetStdHandle(stream == Stream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
    return handle;
}

} // namespace

void writeText(Stream stream, const QString& text) {
    const HANDLE console = consoleOf(stream);
    if (console == nullptr) {
        const QByteArray bytes = text.toUtf8();
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), fileOf(stream));
        return;
    }
    // Whatever went out through the C library before comes first.
    std::fflush(fileOf(stream));
    // A console takes a bounded amount in one call.
    constexpr qsizetype kChunk = 8192;
    for (qsizetype at = 0; at < text.size(); at += kChunk) {
        const QStringView part = QStringView(text).mid(at, kChunk);
        DWORD written = 0;
        WriteConsoleW(console, part.utf16(), static_cast<DWORD>(part.size()), &written, nullptr);
    }
}

bool watched(Stream stream) {
    return consoleOf(stream) != nullptr;
}

} // namespace korvala
