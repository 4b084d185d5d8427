// Ctrl+C, SIGTERM (the desktop's log-out) and SIGHUP (a closed terminal) as an event of the
// event loop, so that a running transfer can stop after the record in flight and say how
// far it got, instead of the process dying in the middle of a write. On Windows the
// console's Ctrl+C and Ctrl+Break count as SIGINT, its closing, log-off and shutdown as
// SIGTERM.
#pragma once

#include <QObject>
#include <memory>

namespace korvala {

class StopSignals : public QObject {
    Q_OBJECT
public:
    // Catches the three signals while the object lives; one object at a time.
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

    // The signal that arrived first, or 0.
    int received() const { return received_; }
    // The exit code of a program that ends because of it: 128 and the signal's number.
    int exitCode() const { return 128 + received_; }

signals:
    void arrived(int signal);

private:
    std::unique_ptr<QObject> notifier_; // wakes the event loop when a signal arrives
    int received_ = 0;
};

} // namespace korvala
