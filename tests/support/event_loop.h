// Running Qt's event loop in tests without sleeping, so that exchanges run at line speed.
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <functional>

namespace korvala::testing {

// Runs the event loop until the condition holds (true) or `limit` has passed (false).
// Unlike QTest::qWaitFor it never sleeps between events. The limit only ends a test that has
// already failed, so it is generous against any work a test waits on, on a busy machine too.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::minutes(5)) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition()) loop.quit();
    });
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    check.start(5);
    if (!condition()) loop.exec();
    return condition();
}

inline void processEventsFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace korvala::testing
