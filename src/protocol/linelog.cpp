#include "protocol/linelog.h"

#include "core/localtime.h"
#include "core/text.h"
#include "protocol/frame.h"

#include <cstdio>
#include <ctime>

namespace korvala {

std::string logLine(std::chrono::system_clock::time_point time, const char* direction,
                    std::span<const Byte> bytes, const std::string& text) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
    const std::tm local = localTimeOf(seconds);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return std::string(stamp) + " " + direction + (bytes.empty() ? "" : " ") + hexBytes(bytes) + " | " + text;
}

LineLog::LineLog(std::size_t capacity, Now now) : capacity_(capacity), now_(std::move(now)) {}

void LineLog::frameSent(std::span<const Byte> frame) {
    add(logLine(now_(), "->", frame, describeCommand(frame)));
}

void LineLog::frameReceived(std::span<const Byte> bytes, const std::string& verdict) {
    add(logLine(now_(), "<-", bytes, verdict));
}

void LineLog::lineEvent(const std::string& text) {
    add(logLine(now_(), "!!", {}, text));
}

void LineLog::add(std::string line) {
    if (sink_) sink_(line);
    lines_.push_back(std::move(line));
    while (lines_.size() > capacity_)
        lines_.pop_front();
}

std::string LineLog::text() const {
    std::string all;
    for (const std::string& line : lines_)
        all += line + '\n';
    return all;
}

} // namespace korvala
