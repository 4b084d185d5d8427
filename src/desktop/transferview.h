// What a transfer with the clock shows in the window while it runs and when it ends: the
// progress bar with the area's name, "Przerwij", the label that tells what the last
// transfer did, the message of its end, and the kept copy of a read. It observes the clock
// link (the window owns the link); the window asks it whether a transfer runs.
#pragma once

#include "protocol/transfer.h"

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace korvala {

class ClockLink;
class DatabaseSession;
class UserDialogs;

class TransferView : public TransferObserver {
public:
    struct View {
        QProgressBar& progress;
        QLabel& lastTransfer;
        QPushButton& stop;
    };

    TransferView(View view, UserDialogs& dialogs, DatabaseSession& session);

    // The link whose transfers it shows (built with the view as its observer).
    void watch(ClockLink& link);
    bool transferring() const;
    // A command has started a transfer, or tried to: the view follows.
    void started();
    // Another command came after the transfer: the progress bar and the label no longer
    // tell of it.
    void clearView();
    // The next word of the running transfer goes to `end` instead of a box (the program
    // is ending).
    void endWith(std::function<void(const QString&)> end) { end_ = std::move(end); }

    // A region of the image was replaced by a read: the window refreshes its page.
    std::function<void(Area)> onAreaReplaced;
    // A transfer began or ended: the window enables or disables its commands.
    std::function<void()> onRunningChanged;

private:
    void follow();
    void keepCopyOfRead();
    void tell(const std::string& text, bool error);

    void areaStarted(Area area, bool writing) override;
    void areaDone(Area area, bool writing) override;
    void setProgressMaximum(int maximum) override;
    void setProgressPosition(int position) override;
    void areaReplaced(Area area) override;
    void showMessage(const std::string& text) override;
    void showRefusal(const std::string& text) override;
    void showError(const std::string& text) override;

    View view_;
    UserDialogs& dialogs_;
    DatabaseSession& session_;
    ClockLink* link_ = nullptr;
    bool wasRunning_ = false;
    QStringList areasDone_;
    bool readDone_ = false;         // an area was read in the running transfer
    bool copyFailureShown_ = false; // a failure to keep a copy is told once
    std::function<void(const QString&)> end_;
};

} // namespace korvala
