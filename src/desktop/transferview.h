// What a transfer with the clock shows in the window while it runs and when it ends: the
// progress bar with the area's name, "Przerwij", the label that tells what the last
// transfer did, and the message of its end. It follows the clock session's signals.
#pragma once

#include "session/clocksession.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace korvala {

class DatabaseSession;
class UserDialogs;

class TransferView {
    Q_DECLARE_TR_FUNCTIONS(TransferView)

public:
    struct View {
        QProgressBar& progress;
        QLabel& lastTransfer;
        QPushButton& stop;
    };

    TransferView(View view, UserDialogs& dialogs, ClockSession& clock, const DatabaseSession& database);

    bool transferring() const { return clock_.running(); }
    // Another command came after the transfer: the progress bar and the label no longer
    // tell of it.
    void clearView();
    // The next word of the running transfer goes to `end` instead of a box (the program
    // is ending).
    void endWith(std::function<void(const QString&)> end) { end_ = std::move(end); }
    // Runs once the running transfer has ended and its word was told (the window closes).
    void afterEnd(std::function<void()> then) { afterEnd_ = std::move(then); }

private:
    void runningChanged(bool running);
    void areaStarted(Area area, TransferEnd::Phase phase);
    void areaDone(Area area, bool writing);
    void ended(const TransferEnd& end);
    void tell(const TransferEnd& end);

    View view_;
    UserDialogs& dialogs_;
    ClockSession& clock_;
    const DatabaseSession& database_;
    QStringList areasDone_;
    bool copyFailureShown_ = false; // a failure to keep a copy is told once
    std::function<void(const QString&)> end_;
    std::function<void()> afterEnd_;
};

} // namespace korvala
