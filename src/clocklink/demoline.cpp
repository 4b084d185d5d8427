#include "clocklink/demoline.h"

#include "core/fileio.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace korvala {

namespace {

constexpr std::size_t kLargestMemoryFile = 1024 * 1024;
constexpr int kQuietBeforeKeepingMs = 500;

ClockDevice loadClock(const QString& path) {
    const auto file = readRegularFile(fileSystemPath(path), kLargestMemoryFile);
    if (file.ok())
        if (auto clock = ClockDevice::deserialize(file.value())) return std::move(*clock);
    return ClockDevice::sample();
}

} // namespace

DemoLine::DemoLine(QString memoryPath) : memoryPath_(std::move(memoryPath)), clock_(loadClock(memoryPath_)) {
    kept_ = clock_.serialize();
    keepSoon_.setSingleShot(true);
    keepSoon_.setInterval(kQuietBeforeKeepingMs);
    connect(&keepSoon_, &QTimer::timeout, this, [this] { keepMemory(true); });
}

DemoLine::~DemoLine() {
    keepMemory(false);
}

Outcome<> DemoLine::open(const PortSettings& settings) {
    name_ = QString::fromStdString(settings.port);
    open_ = true;
    replies_.clear();
    return {};
}

void DemoLine::close() {
    open_ = false;
    replies_.clear();
    keepMemory(true);
}

Outcome<> DemoLine::write(std::span<const Byte> bytes) {
    if (!open_) return notOpen(name_);
    const std::vector<Byte> reply = clock_.receive(bytes);
    if (reply.empty()) return {};
    replies_.insert(replies_.end(), reply.begin(), reply.end());
    // The reply arrives from the event loop, as a serial port's bytes do.
    QTimer::singleShot(0, this, [this] {
        if (!replies_.empty()) emit dataArrived();
    });
    keepSoon_.start();
    return {};
}

Outcome<std::size_t> DemoLine::read(std::span<Byte> bytes) {
    return takeReceived(replies_, bytes, name_);
}

Outcome<> DemoLine::clear() {
    if (!open_) return notOpen(name_);
    replies_.clear();
    clock_.lineIdle();
    return {};
}

void DemoLine::keepMemory(bool tell) {
    keepSoon_.stop();
    std::vector<Byte> memory = clock_.serialize();
    if (memory == kept_) return;
    QDir().mkpath(QFileInfo(memoryPath_).absolutePath());
    // A demo that cannot keep its memory still works, but what was written into its clock
    // is gone at the next start: the user hears of it.
    const auto kept = writeFileSafely(fileSystemPath(memoryPath_), memory);
    if (kept.ok()) {
        kept_ = std::move(memory);
        keepFailureTold_ = false;
        return;
    }
    if (!tell || std::exchange(keepFailureTold_, true)) return;
    emit trouble(
        QCoreApplication::translate(
            "Line", "Pamięć emulowanego zegara nie została zachowana w pliku %1: %2. To, co zapisano "
                    "w zegarze, zniknie po zamknięciu programu.")
            .arg(QString::fromStdString(quotedPath(memoryPath_)), QString::fromStdString(kept.error())));
}

LineFactory demoLineFactory(const QString& memoryPath) {
    return [memoryPath] { return std::make_unique<DemoLine>(memoryPath); };
}

} // namespace korvala
