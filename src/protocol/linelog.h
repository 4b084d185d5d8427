// What crossed the line, frame by frame, for whoever helps a fancier whose clock does not
// answer: the time, the direction, the bytes in hex and what they are in words.
#pragma once

#include "database/image.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <span>
#include <string>

namespace korvala {

class LineObserver {
public:
    virtual ~LineObserver() = default;
    virtual void frameSent(std::span<const Byte> frame) = 0;
    virtual void frameReceived(std::span<const Byte> bytes, const std::string& verdict) = 0;
    // A time-out, a port error, a transfer given up.
    virtual void lineEvent(const std::string& text) = 0;
};

// One line of the log: "12:03:04.127 -> FF 01 3C ... | odczyt, pamięć zewnętrzna, adres 49, 18 bajtów".
std::string logLine(std::chrono::system_clock::time_point time, const char* direction,
                    std::span<const Byte> bytes, const std::string& text);

// Keeps the last `capacity` lines, and hands each new line to a sink when one is set.
class LineLog : public LineObserver {
public:
    using Now = std::function<std::chrono::system_clock::time_point()>;
    explicit LineLog(std::size_t capacity, Now now = std::chrono::system_clock::now);

    void frameSent(std::span<const Byte> frame) override;
    void frameReceived(std::span<const Byte> bytes, const std::string& verdict) override;
    void lineEvent(const std::string& text) override;

    void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    const std::deque<std::string>& lines() const { return lines_; }
    // The whole log, a line each.
    std::string text() const;

private:
    void add(std::string line);

    std::size_t capacity_;
    Now now_;
    std::deque<std::string> lines_;
    std::function<void(const std::string&)> sink_;
};

} // namespace korvala
