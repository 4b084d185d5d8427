// A transfer owner that keeps everything the engine tells it, for tests.
#pragma once

#include "protocol/transfer.h"
#include "wording/transferwords.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvala::testing {

class RecordingObserver : public TransferObserver {
public:
    explicit RecordingObserver(DatabaseImage* readInto = nullptr) : into(readInto) {}

    void setProgressMaximum(int maximum) override { progressMaximum = maximum; }
    void setProgressPosition(int position) override {
        progressPosition = position;
        if (onProgress) onProgress(position, progressMaximum);
    }
    // The database's part: an area read whole goes into `into`, when there is one.
    void areaRead(Area area, std::span<const Byte> region) override {
        areas.push_back(area);
        if (into != nullptr)
            std::ranges::copy(region,
                              into->bytes().begin() + static_cast<std::ptrdiff_t>(regionOf(area).offset));
    }
    // The window's words for each end: a failure among the errors, the rest among the messages.
    void ended(const TransferEnd& end) override {
        lastEnd = end;
        (end.failed() ? errors : messages)
            .push_back(korvala::messages::endText(end, korvala::messages::kProgramWords));
    }
    void lineTrouble(const std::string& text) override { errors.push_back(text); }

    // Called at every progress step, with the position and the maximum.
    std::function<void(int, int)> onProgress;
    DatabaseImage* into = nullptr;
    std::optional<TransferEnd> lastEnd;
    int progressMaximum = 0;
    int progressPosition = 0;
    std::vector<Area> areas;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
};

} // namespace korvala::testing
