// The commands that talk to the clock: the reads of "Czytaj", the writes of "Zapisz", the
// batches of "Synchronizacja", the comparison with the clock, the line's log, and leaving
// while a transfer runs. They go through the clock session alone and show what happens
// through the transfer view; tests drive them without the window's layout.
#pragma once

#include "database/areas.h"
#include "session/clocksession.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <vector>

namespace korvala {

class ComparisonDialog;
class DatabaseSession;
class FileCommands;
class TransferView;
class UserChoices;
class UserDialogs;

class ClockCommands {
    Q_DECLARE_TR_FUNCTIONS(ClockCommands)

public:
    struct Parts {
        ClockSession& clock;
        DatabaseSession& database;
        TransferView& transferView;
        UserDialogs& dialogs;
        UserChoices& choices;
        ComparisonDialog& comparison; // "Pokaż różnice…" of the question before a write
        FileCommands& files;          // the unsaved-changes question before a read replaces them
    };
    // `askChanged` tells the menu when "Nie pytaj więcej" turned the question off.
    ClockCommands(Parts parts, std::function<void(bool ask)> askChanged);

    // "Czytaj"
    void readBreederFromClock() { read(Area::Breeder); }
    void readPigeonsFromClock() { read(Area::Pigeons); }
    void readFlightsFromClock() { read(Area::Flights); }
    void readSettingsFromClock() { read(Area::Settings); }
    // "Zapisz": each reads the clock first and asks with what will change.
    void writePigeonsToClock() { write(Area::Pigeons); }
    void writeFlightsToClock() { write(Area::Flights); }
    void writeSettingsToClock() { write(Area::Settings); }
    // "Synchronizacja"
    void readAllFromClock();
    void writeAllToClock();
    // The clock read into an image of its own, beside the open database.
    void compareWithClock();
    // Saves the traffic of the last transfers, for whoever helps with a clock that does not answer.
    void saveLineLog();
    // "Ustawienia → Pytaj przed zapisem do zegara" and "Sprawdzaj zapis w zegarze".
    void setAskBeforeWriting(bool ask);
    void setCheckAfterWrite(bool check);

    // The port of `portConfig` ("port.cfg"; the clock's line settings on COM1 when it says
    // nothing), or the demo's emulated clock when empty. What went wrong is told once
    // `window` stands, in one box, so that the user sees what it is about.
    void openThePort(const QString& portConfig, QObject* window);
    // The desktop's log-out (SIGTERM), a closed terminal or Ctrl+C: a write in the middle of
    // the clock's memory stops after the record in flight, and `end` hears how far it got
    // (nothing when no transfer ran) instead of a box.
    void stopForSignal(const std::function<void(const QString&)>& end);
    // Whether the program may end now. During a transfer the user is asked first; leaving
    // stops it after the record in flight, and `leave` runs once its end has been told.
    bool mayLeave(const std::function<void()>& leave);

private:
    void read(Area area);
    void write(Area area);
    // The port is open for a transfer, opened anew when it was lost; the user is told when
    // it cannot be.
    bool lineReady();
    bool mayReplace(const std::vector<Area>& areas);
    // The question before a write names what will change; "Pokaż różnice…" shows it all.
    bool askToWrite(const ClockSession::WritePreview& preview);

    Parts parts_;
    std::function<void(bool)> askChanged_;
    bool leaving_ = false; // the program ends once the stopped transfer has been told
};

} // namespace korvala
