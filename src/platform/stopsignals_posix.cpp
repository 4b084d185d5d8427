#include "platform/stopsignals.h"

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace korvala {

namespace {

constexpr std::array kStopSignals{SIGINT, SIGTERM, SIGHUP};
// A signal handler may only write to a descriptor: the event loop reads the other end.
int wakeUp[2] = {-1, -1};

extern "C" void onStopSignal(int signal) {
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(wakeUp[1], &number, 1);
}

} // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto notifier = std::make_unique<QSocketNotifier>(wakeUp[0], QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this] {
        unsigned char number = 0;
        while (::read(wakeUp[0], &number, 1) == 1) {
            if (received_ == 0) received_ = number;
            emit arrived(number);
        }
    });
    notifier_ = std::move(notifier);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kStopSignals)
        ::sigaction(signal, &action, nullptr);
}

StopSignals::~StopSignals() {
    for (const int signal : kStopSignals)
        std::signal(signal, SIG_DFL);
    notifier_.reset();
    for (int& fd : wakeUp)
        if (fd >= 0) ::close(std::exchange(fd, -1));
}

} // namespace korvala
