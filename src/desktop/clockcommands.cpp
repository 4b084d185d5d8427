#include "desktop/clockcommands.h"

#include "clocklink/demoline.h"
#include "clocklink/portconfigfile.h"
#include "comparison/changes.h"
#include "desktop/dialogs/comparisondialog.h"
#include "desktop/dialogs/userdialogs.h"
#include "desktop/filecommands.h"
#include "desktop/transferview.h"
#include "desktop/userchoices.h"
#include "platform/qtstrings.h"
#include "protocol/batch.h"
#include "session/databasesession.h"
#include "wording/transferwords.h"

#include <QStringList>
#include <QTimer>
#include <algorithm>

namespace korvala {

ClockCommands::ClockCommands(Parts parts, std::function<void(bool ask)> askChanged)
    : parts_(parts), askChanged_(std::move(askChanged)) {
    parts_.clock.setConsent(
        [this](const ClockSession::WritePreview& preview) { return askToWrite(preview); });
    parts_.clock.setCheckAfterWrite(parts_.choices.checkAfterWrite());
    parts_.clock.setReconnectAdvice(
        QCoreApplication::translate("Line", "Podłącz zegar; następne przesyłanie otworzy port samo (port "
                                            "wybiera się w menu Ustawienia → Komunikacja)."));
}

bool ClockCommands::lineReady() {
    return parts_.clock.running() || reportOutcome(parts_.dialogs, parts_.clock.reopenIfLost());
}

// A read replaces its areas whole: changes not yet saved there are asked about first, as
// "Otwórz" asks.
bool ClockCommands::mayReplace(const std::vector<Area>& areas) {
    const bool unsaved =
        std::ranges::any_of(areas, [this](Area area) { return parts_.database.modifiedIn(area); });
    return parts_.clock.running() || !unsaved || parts_.files.settleUnsavedChanges();
}

void ClockCommands::read(Area area) {
    if (mayReplace({area}) && lineReady()) parts_.clock.read(area);
}

void ClockCommands::readAllFromClock() {
    if (mayReplace(batch::readAreas(parts_.database.image().syncOptions)) && lineReady())
        parts_.clock.readAll();
}

void ClockCommands::write(Area area) {
    if (lineReady()) parts_.clock.write(area);
}

// Before a write the session reads the whole clock and keeps a copy of it; the question,
// unless the user said not to ask again, names what the write will change. With nothing
// ticked the session says so without the line.
void ClockCommands::writeAllToClock() {
    if (batch::writeAreas(parts_.database.image().syncOptions).empty() || lineReady())
        parts_.clock.writeAll();
}

void ClockCommands::compareWithClock() {
    if (lineReady()) parts_.clock.compareWithClock();
}

bool ClockCommands::askToWrite(const ClockSession::WritePreview& preview) {
    if (!parts_.choices.askBeforeWriting()) return true;
    QStringList names;
    for (const Area area : preview.areas)
        names << q(areaObject(area));
    bool dontAskAgain = false;
    const bool yes = parts_.dialogs.confirm(
        tr("Nadpisać w zegarze: %1?\n\nW zegarze zmieni się: %2.")
            .arg(names.join(QStringLiteral(", ")), q(comparison::changesText(preview.changes))),
        dontAskAgain, [this, &clock = preview.clock] {
            parts_.comparison.showDifferences(parts_.database.image(), clock, tr("W zegarze"));
            parts_.comparison.exec();
        });
    if (dontAskAgain && yes) setAskBeforeWriting(false);
    return yes;
}

void ClockCommands::setAskBeforeWriting(bool ask) {
    askChanged_(ask);
    parts_.choices.setAskBeforeWriting(ask);
}

void ClockCommands::setCheckAfterWrite(bool check) {
    parts_.clock.setCheckAfterWrite(check);
    parts_.choices.setCheckAfterWrite(check);
}

void ClockCommands::saveLineLog() {
    const QString path = parts_.dialogs.saveFileName(tr("Dziennik łącza (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty() || refuseTheOpenDatabase(parts_.dialogs, parts_.database, path)) return;
    reportOutcome(parts_.dialogs, parts_.clock.saveLineLog(path));
}

void ClockCommands::openThePort(const QString& portConfig, QObject* window) {
    if (portConfig.isEmpty()) {
        reportOutcome(parts_.dialogs, parts_.clock.open(PortSettings{.port = kDemoPortName}));
        return;
    }
    const auto config = loadPortConfigFile(portConfig);
    const auto opened = parts_.clock.open(config.ok() ? config.value() : PortSettings{});
    QStringList trouble;
    for (const std::string* error :
         {config.ok() ? nullptr : &config.error(), opened.ok() ? nullptr : &opened.error()})
        if (error != nullptr) trouble << q(*error);
    if (!trouble.isEmpty())
        QTimer::singleShot(0, window,
                           [this, trouble] { parts_.dialogs.error(trouble.join(QStringLiteral("\n\n"))); });
}

void ClockCommands::stopForSignal(const std::function<void(const QString&)>& end) {
    if (!parts_.clock.running()) return end(QString());
    parts_.transferView.endWith(end);
    parts_.clock.stopAfterRecord();
}

bool ClockCommands::mayLeave(const std::function<void()>& leave) {
    if (!parts_.clock.running()) return true;
    if (leaving_) return false; // stopping already
    // The transfer goes on while the question is open; when it ends first, the question no
    // longer holds and goes, so that its "Tak" cannot close the program under the end's word.
    const auto withdraw =
        QObject::connect(&parts_.clock, &ClockSession::runningChanged, &parts_.clock, [this](bool running) {
            if (!running) parts_.dialogs.withdrawWarning();
        });
    const bool stop = parts_.dialogs.warningYesNo(
        tr("Trwa przesyłanie danych z zegarem. Przerwać je po bieżącym rekordzie i "
           "zamknąć program?\n\nPrzerwany zapis zostawia w zegarze częściowo "
           "zapisane dane; program powie wtedy, co zegar zawiera i gdzie jest "
           "kopia sprzed zapisu."));
    QObject::disconnect(withdraw);
    if (!stop || !parts_.clock.running()) return false;
    leaving_ = true;
    parts_.transferView.afterEnd([this, leave] {
        leaving_ = false;
        leave();
    });
    parts_.clock.stopAfterRecord();
    return false;
}

} // namespace korvala
