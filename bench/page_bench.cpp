// The cost of the list pages' operations in the program's own window (offscreen): the
// median over a thousand of each slot operation, and a file open that refreshes all four
// pages.
#include "desktop/dialogs/userdialogs.h"
#include "desktop/mainwindow.h"
#include "desktop/pages/pigeonpage.h"
#include "desktop/programstyle.h"
#include "emulator/clockdevice.h"
#include "session/databasefile.h"
#include "timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace korvala {
namespace {

class SilentDialogs : public UserDialogs {
public:
    void information(const QString&) override {}
    void error(const QString& text) override { std::fprintf(stderr, "%s\n", qUtf8Printable(text)); }
    bool warningYesNo(const QString&) override { return true; }
    void withdrawWarning() override {}
    Answer questionYesNoCancel(const QString&) override { return Answer::No; }
    int choose(const QString&, const QStringList&) override { return 0; }
    bool confirm(const QString&, bool&, const std::function<void()>&) override { return true; }
    QString openFileName(const QString&, const QString&) override { return path; }
    void print(const QString&, const std::function<void(QPagedPaintDevice&)>&) override {}
    QString saveFileName(const QString&, const QString&) override { return path; }
    QString path;
};

void report(const char* operation, double ms) {
    std::printf("%12.3f  %s\n", ms, operation);
}

} // namespace
} // namespace korvala

int main(int argc, char** argv) {
    using namespace korvala;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyProgramStyle(app);
    QTemporaryDir dir;
    SilentDialogs dialogs;
    const QString files[] = {dir.filePath("sample.kvr"), dir.filePath("new.kvr")};
    DatabaseImage empty = zeroImage();
    resetToNewDatabase(empty);
    if (!saveDatabaseFile(files[0], ClockDevice::sampleImage()).ok() ||
        !saveDatabaseFile(files[1], empty).ok())
        return 1;
    dialogs.path = files[0];
    MainWindow window(dialogs, {dir.filePath("port.cfg"),
                                [] { return QStringLiteral("15.12.2026"); },
                                TransferEngine::kReplyTimeout,
                                {},
                                dir.filePath("user.ini"),
                                dir.filePath("odczyty"),
                                {},
                                std::nullopt,
                                kPolish,
                                {},
                                {},
                                {}});
    window.show();
    window.fileCommands().openFromDialog();
    window.showPage(1);
    auto* page = window.findChild<PigeonPage*>(QStringLiteral("Panel1"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    const int runs = 1000;
    auto at = [&](int slot) { list->setCurrentRow(slot); };

    std::printf("%12s  %s\n", "median [ms]", "operation");
    report("Wprowadź dane", medianMs(runs, [&](int i) {
               at(i % 400);
               page->enterSlotData();
           }));
    report("Przesuń w górę", medianMs(runs, [&](int i) {
               at(1 + i % 400);
               page->runSlotOperation(SlotOperation::MoveUp);
           }));
    report("Przesuń w dół", medianMs(runs, [&](int i) {
               at(i % 400);
               page->runSlotOperation(SlotOperation::MoveDown);
           }));
    at(5);
    page->runSlotOperation(SlotOperation::Copy);
    report("Wstaw z bufora", medianMs(runs, [&](int i) {
               at(i % 400);
               page->runSlotOperation(SlotOperation::Paste);
           }));
    report("Usuń gołębia", medianMs(runs, [&](int i) {
               at(i % 400);
               page->runSlotOperation(SlotOperation::Erase);
           }));
    report("Otwórz (4 strony)", medianMs(100, [&](int i) {
               dialogs.path = files[i % 2]; // a different database each time
               window.fileCommands().openFromDialog();
           }));
    return 0;
}
