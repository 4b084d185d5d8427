#include "wording/transferwords.h"

#include "comparison/changes.h"
#include "core/outcome.h"
#include "core/translation.h"

namespace korvala::messages {

namespace {

// "spis gołębi: 1 gołąb (016); ustawienia: kod PIN2": the settings' text names its area itself.
std::string notHeldText(const std::vector<AreaChange>& changes) {
    std::string text;
    for (const AreaChange& change : changes)
        text +=
            (text.empty() ? "" : "; ") +
            (change.area == Area::Settings ? comparison::changeText(change)
                                           : labelled(areaName(change.area), comparison::changeText(change)));
    return text;
}

std::string counted(const TransferEnd& end) {
    return withArgs(translate("Transfer", "%1 z %2"), {std::to_string(end.done), std::to_string(end.all)});
}

std::string joined(const std::vector<Area>& areas) {
    std::string text;
    for (const Area a : areas)
        text += (text.empty() ? "" : ", ") + areaName(a);
    return text;
}

} // namespace

std::string areaRead(Area area) {
    switch (area) {
    case Area::Breeder:
        return translate("Transfer", "Dane o hodowcy odczytano prawidłowo.");
    case Area::Pigeons:
        return translate("Transfer", "Spis gołębi odczytany prawidłowo.");
    case Area::Flights:
        return translate("Transfer", "Lista lotów odczytana prawidłowo.");
    default:
        return translate("Transfer", "Ustawienia odczytano prawidłowo.");
    }
}

std::string areaWritten(Area area) {
    switch (area) {
    case Area::Pigeons:
        return translate("Transfer", "Spis gołębi zapisano prawidłowo.");
    case Area::Flights:
        return translate("Transfer", "Lista lotów zapisana prawidłowo.");
    default:
        return translate("Transfer", "Ustawienia zapisane prawidłowo.");
    }
}

std::string batchRead() {
    return translate("Transfer", "Dane odczytano prawidłowo.");
}
std::string batchWritten() {
    return translate("Transfer", "Dane zapisano prawidłowo.");
}
std::string ringsAssigned() {
    return translate("Transfer", "Zapis danych nie jest możliwy. Obrączki zostały przyporządkowane.");
}
std::string flightInProgress() {
    return translate("Transfer", "Zapis danych nie jest możliwy. Trwa lot.");
}
std::string busy() {
    return translate("Transfer", "Trwa transmisja z zegarem. Poczekaj na jej koniec.");
}

namespace {

std::string readActivity(Area area) {
    switch (area) {
    case Area::Breeder:
        return translate("Transfer", "odczyt danych hodowcy");
    case Area::Pigeons:
        return translate("Transfer", "odczyt spisu gołębi");
    case Area::Flights:
        return translate("Transfer", "odczyt listy lotów");
    default:
        return translate("Transfer", "odczyt ustawień");
    }
}

// `acknowledged`: of a write, how many records the clock acknowledged ("141 z 500").
std::string noAnswer(const std::string& activity, const std::optional<std::string>& acknowledged,
                     bool partlyRead, const FrontEndWords& words) {
    std::string text =
        withArgs(translate("Transfer", "Zegar nie odpowiedział lub odpowiedział błędnie (%1). "), {activity});
    if (acknowledged)
        return text +
               withArgs(translate("Transfer", "Zegar może teraz zawierać częściowo zapisane dane "
                                              "(potwierdził zapis %1). Sprawdź kabel i powtórz zapis."),
                        {*acknowledged});
    if (!partlyRead) text += translate("Transfer", words.dataUnchanged) + " ";
    return text + translate("Transfer", "Sprawdź kabel i spróbuj ponownie.");
}

std::string partialBatchRead(const std::vector<Area>& read, const std::vector<Area>& missing) {
    return withArgs(translate("Transfer", "Odczytano: %1. Nie odczytano: %2."),
                    {joined(read), joined(missing)});
}

} // namespace

std::string writeActivity(Area area) {
    switch (area) {
    case Area::Pigeons:
        return translate("Transfer", "zapis spisu gołębi");
    case Area::Flights:
        return translate("Transfer", "zapis listy lotów");
    default:
        return translate("Transfer", "zapis ustawień");
    }
}

std::string activityText(TransferEnd::Activity activity, Area area) {
    using Activity = TransferEnd::Activity;
    switch (activity) {
    case Activity::Reading:
        return readActivity(area);
    case Activity::Writing:
        return writeActivity(area);
    case Activity::CheckingBeforePigeons:
        return translate("Transfer", "sprawdzenie zegara przed zapisem spisu gołębi");
    case Activity::CheckingBeforeFlights:
        return translate("Transfer", "sprawdzenie zegara przed zapisem listy lotów");
    default:
        return translate("Transfer", "sprawdzenie zegara przed zapisem danych");
    }
}

namespace {

// Where the clock stands after a write that did not end whole: the copy kept before it
// restores what it held.
std::string copyNote(const TransferEnd& end) {
    if (end.copyPath.empty()) return {};
    return withArgs(translate("Transfer", " Kopia tego, co zegar zawierał przed zapisem: %1."),
                    {end.copyPath});
}

// The end of a read that came before a write, or of the read-back after it.
std::string guardSentence(const TransferEnd& end) {
    using What = TransferEnd::What;
    const bool before = end.phase == TransferEnd::Phase::ReadingBeforeWrite;
    const std::string clockState =
        before ? translate("Transfer", "W zegarze nic nie zmieniono.") : notChecked() + copyNote(end);
    switch (end.what) {
    case What::ReadStopped:
        return (before ? translate("Transfer", "Zapis przerwany w czasie odczytu zegara przed zapisem. ")
                       : translate("Transfer", "Sprawdzanie zapisu przerwane. ")) +
               clockState;
    case What::NoAnswer:
        return withArgs(translate("Transfer", "Zegar nie odpowiedział lub odpowiedział błędnie (%1). "),
                        {withArgs(before ? translate("Transfer", "odczyt zegara przed zapisem: %1")
                                         : translate("Transfer", "sprawdzanie zapisu: %1"),
                                  {areaName(end.area)})}) +
               clockState + translate("Transfer", " Sprawdź kabel i spróbuj ponownie.");
    default: // the line failed
        return end.lineReason + " " + clockState;
    }
}

} // namespace

std::string progressTitle(Area area, TransferEnd::Phase phase) {
    using Phase = TransferEnd::Phase;
    switch (phase) {
    case Phase::ReadingBeforeWrite:
        return withArgs(translate("Transfer", "Odczyt przed zapisem: %1"), {areaName(area)});
    case Phase::Writing:
        return withArgs(translate("Transfer", "Zapis: %1"), {areaName(area)});
    case Phase::Checking:
        return withArgs(translate("Transfer", "Sprawdzanie: %1"), {areaName(area)});
    case Phase::ReadingForComparison:
        return withArgs(translate("Transfer", "Odczyt do porównania: %1"), {areaName(area)});
    default:
        return areaHeading(area);
    }
}

std::string notChecked() {
    return translate("Transfer", "Dane zapisano w zegarze, ale ich nie sprawdzono.");
}

std::string checkedNote() {
    return translate("Transfer", "sprawdzono w zegarze");
}

namespace {

// The end without what a batch read had brought in.
std::string endSentence(const TransferEnd& end, const FrontEndWords& words) {
    using What = TransferEnd::What;
    using Phase = TransferEnd::Phase;
    if ((end.phase == Phase::ReadingBeforeWrite || end.phase == Phase::Checking) &&
        (end.what == What::ReadStopped || end.what == What::NoAnswer || end.what == What::LineFailed))
        return guardSentence(end);
    switch (end.what) {
    case What::AreaRead:
        return areaRead(end.area);
    case What::AreaWritten:
        return areaWritten(end.area);
    case What::BatchRead:
        return batchRead();
    case What::BatchWritten:
        return batchWritten();
    case What::ApartRead:
        return translate("Transfer", "Odczytano zegar.");
    case What::AlreadyInClock:
        return translate("Transfer", "Zegar zawiera już te dane; niczego nie zapisano.");
    case What::Busy:
        return busy();
    case What::NothingChosenToWrite:
        return translate("Transfer", "Nie zaznaczono żadnego obszaru do zapisu. ") +
               translate("Transfer", words.chooseAreas);
    case What::RingsAssigned:
        return ringsAssigned();
    case What::FlightInProgress:
        return flightInProgress();
    case What::NotConfirmed:
        return translate("Transfer", "Zapis anulowany. W zegarze nic nie zmieniono.");
    case What::StoppedBeforeStart:
        return translate("Transfer", "Zapis przerwany. W zegarze nic nie zmieniono.");
    case What::WriteStopped:
        return withArgs(
                   translate("Transfer",
                             "Zapis przerwany (%1): zapisano %2. Zegar zawiera częściowo zapisane dane."),
                   {writeActivity(end.area), counted(end)}) +
               copyNote(end);
    case What::ReadStopped:
        return translate("Transfer", "Odczyt przerwany. ") + (end.read.empty()
                                                                  ? translate("Transfer", words.dataUnchanged)
                                                                  : partialBatchRead(end.read, end.missing));
    case What::NoAnswer:
        return noAnswer(activityText(end.activity, end.area),
                        end.activity == TransferEnd::Activity::Writing ? std::optional(counted(end))
                                                                       : std::nullopt,
                        !end.read.empty(), words) +
               (end.activity == TransferEnd::Activity::Writing ? copyNote(end) : std::string());
    case What::LineFailed:
        if (!end.wrote) return end.lineReason;
        return end.lineReason +
               withArgs(translate("Transfer",
                                  " Zegar zawiera częściowo zapisane dane (%1: zapisano %2). Powtórz zapis."),
                        {writeActivity(end.area), counted(end)}) +
               copyNote(end);
    case What::CopyNotKept:
        return translate("Transfer", "Niczego nie zapisano w zegarze: nie udało się zachować kopii tego, co "
                                     "zegar zawiera, a bez "
                                     "niej zapis się nie zaczyna. ") +
               end.copyFailure;
    case What::NotHeld:
        return withArgs(
                   translate(
                       "Transfer",
                       "Zegar nie zawiera tego, co zapisano (%1): zapis potwierdził każdy rekord, ale odczyt "
                       "sprawdzający zwrócił inne dane. Powtórz zapis; jeśli błąd wróci, pamięć zegara może "
                       "być uszkodzona."),
                   {notHeldText(end.notHeld)}) +
               copyNote(end);
    }
    return {};
}

} // namespace

std::string notOpened(FailureKind kind, const std::string& reason, const FrontEndWords& words) {
    return kind == FailureKind::BadData ? reason + translate("Transfer", words.dataUnchanged) : reason;
}

std::string endText(const TransferEnd& end, const FrontEndWords& words) {
    const std::string sentence = endSentence(end, words);
    // A batch read that gave up says what it had already brought in ("Przerwij" says it itself).
    if (end.failed() && !end.read.empty()) return sentence + " " + partialBatchRead(end.read, end.missing);
    return sentence;
}

} // namespace korvala::messages
