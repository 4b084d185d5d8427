// The serial line to the clock: one small interface over the operating system's port, with
// one implementation per system (Qt Serial Port on Linux, the Win32 API on Windows) and an
// in-memory one that talks to the emulated clock. Everything runs on the UI thread: the
// line tells of arrived bytes and of its loss through signals from the event loop.
#pragma once

#include "core/outcome.h"
#include "ports/portconfig.h"
#include "protocol/clockport.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace korvala {

class SerialLine : public QObject, public ClockPort {
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens the port the settings name with their line settings. The failure names the port
    // and the reason in Polish, with its kind (NotFound, Busy, NoPermission, Failed).
    virtual Outcome<> open(const PortSettings& settings) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // What the user is told to do about a port that is not open, in the front end's words.
    void setAdvice(QString advice) { advice_ = std::move(advice); }

signals:
    // Bytes wait to be read.
    void dataArrived();
    // The device has gone (an adapter pulled out, the other end hung up): the line has
    // closed itself; the reason is a Polish sentence fragment ("urządzenie zostało odłączone").
    void lost(const QString& reason);
    // Something the user must hear of that is not a transfer's (the demo's clock could not
    // keep its memory): a whole Polish message.
    void trouble(const QString& message);

protected:
    // "Port COM3 nie jest otwarty." and the advice: what every call on a closed line answers.
    Outcome<> notOpen(const QString& name) const;
    // Takes at most out.size() bytes from the front of what the line holds for reading.
    Outcome<std::size_t> takeReceived(std::vector<Byte>& received, std::span<Byte> out,
                                      const QString& name) const;
    // "Nie można otworzyć portu COM3: <reason>."
    static Outcome<> cannotOpen(FailureKind kind, const QString& name, const QString& reason);

private:
    QString advice_;
};

// Makes a line of the kind the program talks through.
using LineFactory = std::function<std::unique_ptr<SerialLine>()>;

// The operating system's serial port.
std::unique_ptr<SerialLine> makeSystemLine();

} // namespace korvala
