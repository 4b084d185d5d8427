// A transfer owner that keeps everything the engine tells it, for tests.
#pragma once

#include "protocol/transfer.h"
#include "wording/transferwords.h"

#include <functional>
#include <string>
#include <vector>

namespace korvala::testing {

class RecordingObserver : public TransferObserver {
public:
    void setProgressMaximum(int maximum) override { progressMaximum = maximum; }
    void setProgressPosition(int position) override {
        progressPosition = position;
        if (onProgress) onProgress(position, progressMaximum);
    }
    void areaReplaced(Area area) override { areas.push_back(area); }
    // The window's words for each end: a failure among the errors, the rest among the messages.
    void ended(const TransferEnd& end) override {
        (end.failed() ? errors : messages)
            .push_back(korvala::messages::endText(end, korvala::messages::kProgramWords));
    }
    void lineTrouble(const std::string& text) override { errors.push_back(text); }

    // Called at every progress step, with the position and the maximum.
    std::function<void(int, int)> onProgress;
    int progressMaximum = 0;
    int progressPosition = 0;
    std::vector<Area> areas;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
};

} // namespace korvala::testing
