// The demo's line: the built-in emulated clock in memory, behind the same line interface as
// a serial port, so that the whole program can be tried without a clock or a serial port.
// The clock's memory lives in a file of the user's, so what the program writes into it stays
// from one start to the next.
#pragma once

#include "clocklink/serialline.h"
#include "emulator/clockdevice.h"

#include <QTimer>
#include <vector>

namespace korvala {

class DemoLine final : public SerialLine {
public:
    // The memory file; a clock with the sample data when there is none (or it is unreadable).
    explicit DemoLine(QString memoryPath);
    ~DemoLine() override;

    Outcome<> open(const PortSettings& settings) override;
    void close() override;
    bool isOpen() const override { return open_; }
    Outcome<> write(std::span<const Byte> bytes) override;
    std::size_t bytesWaiting() override { return replies_.size(); }
    Outcome<std::size_t> read(std::span<Byte> bytes) override;
    Outcome<> clear() override;

private:
    // Writes the clock's memory to its file when it changed; `tell`: a failure is said
    // (once, until keeping works again).
    void keepMemory(bool tell);

    QString memoryPath_;
    ClockDevice clock_;
    std::vector<Byte> replies_;
    std::vector<Byte> kept_; // the memory as the file holds it
    QString name_;
    bool open_ = false;
    bool keepFailureTold_ = false;
    QTimer keepSoon_; // the memory goes to its file once the line is quiet
};

// The demo's one port, as the port dialog and the line's log name it.
inline constexpr const char* kDemoPortName = "zegar emulowany";

// A line factory for the demo's clock.
LineFactory demoLineFactory(const QString& memoryPath);

} // namespace korvala
