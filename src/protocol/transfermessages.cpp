#include "protocol/transfermessages.h"

#include "database/outcome.h"

namespace korvala::messages {

namespace {

std::string joined(const std::vector<Area>& areas) {
    std::string text;
    for (const Area a : areas)
        text += (text.empty() ? "" : ", ") + areaName(a);
    return text;
}

} // namespace

std::string areaName(Area area) {
    constexpr const char* kNames[] = {"dane hodowcy", "spis gołębi", "lista lotów", "ustawienia"};
    return kNames[static_cast<int>(area)];
}

std::string areaHeading(Area area) {
    constexpr const char* kHeadings[] = {"Dane hodowcy", "Spis gołębi", "Lista lotów", "Ustawienia"};
    return kHeadings[static_cast<int>(area)];
}

std::string areaObject(Area area) {
    constexpr const char* kObjects[] = {"dane hodowcy", "spis gołębi", "listę lotów", "ustawienia"};
    return kObjects[static_cast<int>(area)];
}

std::string areaRead(Area area) {
    switch (area) {
    case Area::Breeder:
        return "Dane o hodowcy odczytano prawidłowo.";
    case Area::Pigeons:
        return "Spis gołębi odczytany prawidłowo.";
    case Area::Flights:
        return "Lista lotów odczytana prawidłowo.";
    default:
        return "Ustawienia odczytano prawidłowo.";
    }
}

std::string areaWritten(Area area) {
    switch (area) {
    case Area::Pigeons:
        return "Spis gołębi zapisano prawidłowo.";
    case Area::Flights:
        return "Lista lotów zapisana prawidłowo.";
    default:
        return "Ustawienia zapisane prawidłowo.";
    }
}

std::string batchRead() {
    return "Dane odczytano prawidłowo.";
}
std::string batchWritten() {
    return "Dane zapisano prawidłowo.";
}
std::string ringsAssigned() {
    return "Zapis danych nie jest możliwy. Obrączki zostały przyporządkowane.";
}
std::string flightInProgress() {
    return "Zapis danych nie jest możliwy. Trwa lot.";
}
std::string busy() {
    return "Trwa transmisja z zegarem. Poczekaj na jej koniec.";
}

namespace {

std::string readActivity(Area area) {
    switch (area) {
    case Area::Breeder:
        return "odczyt danych hodowcy";
    case Area::Pigeons:
        return "odczyt spisu gołębi";
    case Area::Flights:
        return "odczyt listy lotów";
    default:
        return "odczyt ustawień";
    }
}

std::string noAnswer(const std::string& activity, bool writing, bool partlyRead, const FrontEndWords& words) {
    std::string text = "Zegar nie odpowiedział lub odpowiedział błędnie (" + activity + "). ";
    if (writing)
        return text + "Zegar może teraz zawierać częściowo zapisane dane. Sprawdź kabel i powtórz zapis.";
    if (!partlyRead) text += words.dataUnchanged + " ";
    return text + "Sprawdź kabel i spróbuj ponownie.";
}

std::string partialBatchRead(const std::vector<Area>& read, const std::vector<Area>& missing) {
    return "Odczytano: " + joined(read) + ". Nie odczytano: " + joined(missing) + ".";
}

} // namespace

std::string writeActivity(Area area) {
    switch (area) {
    case Area::Pigeons:
        return "zapis spisu gołębi";
    case Area::Flights:
        return "zapis listy lotów";
    default:
        return "zapis ustawień";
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
        return "sprawdzenie zegara przed zapisem spisu gołębi";
    case Activity::CheckingBeforeFlights:
        return "sprawdzenie zegara przed zapisem listy lotów";
    default:
        return "sprawdzenie zegara przed zapisem danych";
    }
}

namespace {

std::string counted(const TransferEnd& end) {
    return std::to_string(end.done) + " z " + std::to_string(end.all);
}

// Where the clock stands after a write that did not end whole: the copy kept before it
// restores what it held.
std::string copyNote(const TransferEnd& end) {
    if (end.copyPath.empty()) return {};
    return " Kopia tego, co zegar zawierał przed zapisem: " + end.copyPath + ".";
}

// The end of a read that came before a write, or of the read-back after it.
std::string guardSentence(const TransferEnd& end) {
    using What = TransferEnd::What;
    const bool before = end.phase == TransferEnd::Phase::ReadingBeforeWrite;
    const std::string clockState = before ? "W zegarze nic nie zmieniono." : notChecked() + copyNote(end);
    switch (end.what) {
    case What::ReadStopped:
        return std::string(before ? "Zapis przerwany w czasie odczytu zegara przed zapisem. "
                                  : "Sprawdzanie zapisu przerwane. ") +
               clockState;
    case What::NoAnswer:
        return std::string("Zegar nie odpowiedział lub odpowiedział błędnie (") +
               (before ? "odczyt zegara przed zapisem: " : "sprawdzanie zapisu: ") + areaName(end.area) +
               "). " + clockState + " Sprawdź kabel i spróbuj ponownie.";
    default: // the line failed
        return end.lineReason + " " + clockState;
    }
}

} // namespace

std::string progressTitle(Area area, TransferEnd::Phase phase) {
    using Phase = TransferEnd::Phase;
    switch (phase) {
    case Phase::ReadingBeforeWrite:
        return "Odczyt przed zapisem: " + areaName(area);
    case Phase::Writing:
        return "Zapis: " + areaName(area);
    case Phase::Checking:
        return "Sprawdzanie: " + areaName(area);
    case Phase::ReadingForComparison:
        return "Odczyt do porównania: " + areaName(area);
    default:
        return areaHeading(area);
    }
}

std::string notChecked() {
    return "Dane zapisano w zegarze, ale ich nie sprawdzono.";
}

std::string checkedNote() {
    return "sprawdzono w zegarze";
}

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
        return "Odczytano zegar.";
    case What::AlreadyInClock:
        return "Zegar zawiera już te dane; niczego nie zapisano.";
    case What::Busy:
        return busy();
    case What::NothingChosenToWrite:
        return "Nie zaznaczono żadnego obszaru do zapisu. " + words.chooseAreas;
    case What::RingsAssigned:
        return ringsAssigned();
    case What::FlightInProgress:
        return flightInProgress();
    case What::NotConfirmed:
        return "Zapis anulowany. W zegarze nic nie zmieniono.";
    case What::StoppedBeforeStart:
        return "Zapis przerwany. W zegarze nic nie zmieniono.";
    case What::WriteStopped:
        return "Zapis przerwany (" + writeActivity(end.area) + "): zapisano " + counted(end) +
               ". Zegar zawiera częściowo zapisane dane." + copyNote(end);
    case What::ReadStopped:
        return "Odczyt przerwany. " +
               (end.read.empty() ? words.dataUnchanged : partialBatchRead(end.read, end.missing));
    case What::NoAnswer:
        return noAnswer(activityText(end.activity, end.area), end.activity == TransferEnd::Activity::Writing,
                        !end.read.empty(), words) +
               (end.activity == TransferEnd::Activity::Writing ? copyNote(end) : std::string());
    case What::LineFailed:
        if (!end.wrote) return end.lineReason;
        return end.lineReason + " Zegar zawiera częściowo zapisane dane (" + writeActivity(end.area) +
               ": zapisano " + counted(end) + "). Powtórz zapis." + copyNote(end);
    case What::CopyNotKept:
        return "Niczego nie zapisano w zegarze: nie udało się zachować kopii tego, co zegar zawiera, a bez "
               "niej zapis się nie zaczyna. " +
               end.copyFailure;
    case What::NotHeld:
        return "Zegar nie zawiera tego, co zapisano (" + end.notHeld +
               "): zapis potwierdził każdy rekord, ale odczyt sprawdzający zwrócił inne dane. Powtórz zapis; "
               "jeśli błąd wróci, pamięć zegara może być uszkodzona." +
               copyNote(end);
    }
    return {};
}

std::string endText(const TransferEnd& end, const FrontEndWords& words) {
    const std::string sentence = endSentence(end, words);
    // A batch read that gave up says what it had already brought in ("Przerwij" says it itself).
    if (end.failed() && !end.read.empty()) return sentence + " " + partialBatchRead(end.read, end.missing);
    return sentence;
}

} // namespace korvala::messages
