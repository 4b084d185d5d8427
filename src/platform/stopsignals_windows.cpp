#include "platform/stopsignals.h"

#include <QWinEventNotifier>
#include <atomic>
#include <csignal>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace korvala {

namespace {

// The console calls its handler on a thread of its own: it notes the signal and sets an
// event that the event loop waits on.
HANDLE wakeUp = nullptr;
std::atomic<int> pending{0};

BOOL WINAPI onConsoleEvent(DWORD event) {
    const bool closing =
        event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
    int expected = 0;
    pending.compare_exchange_strong(expected, closing ? SIGTERM : SIGINT);
    SetEvent(wakeUp);
    // Windows ends the process as soon as the handler of a closing console returns: wait
    // here while the program stops after the record in flight and exits by itself.
    if (closing) Sleep(INFINITE);
    return TRUE;
}

} // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
    wakeUp = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (wakeUp == nullptr) return;
    auto notifier = std::make_unique<QWinEventNotifier>(wakeUp);
    connect(notifier.get(), &QWinEventNotifier::activated, this, [this] {
        const int signal = pending.exchange(0);
        if (signal == 0) return;
        if (received_ == 0) received_ = signal;
        emit arrived(signal);
    });
    notifier_ = std::move(notifier);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

StopSignals::~StopSignals() {
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    notifier_.reset();
    if (wakeUp != nullptr) CloseHandle(std::exchange(wakeUp, nullptr));
}

} // namespace korvala
