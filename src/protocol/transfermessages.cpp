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
std::string nothingChosenToWrite() {
    return "Nie zaznaczono żadnego obszaru do zapisu. Wybierz je w menu Ustawienia → Synchronizacja.";
}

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

std::string checkActivity(bool pigeons, bool flights) {
    if (pigeons) return "sprawdzenie zegara przed zapisem spisu gołębi";
    if (flights) return "sprawdzenie zegara przed zapisem listy lotów";
    return "sprawdzenie zegara przed zapisem danych";
}

std::string noAnswer(const std::string& activity, bool writing, bool partlyRead) {
    std::string text = "Zegar nie odpowiedział lub odpowiedział błędnie (" + activity + "). ";
    if (writing)
        return text + "Zegar może teraz zawierać częściowo zapisane dane. Sprawdź kabel i powtórz zapis.";
    if (!partlyRead) text += std::string(kProgramDataUnchanged) + " ";
    return text + "Sprawdź kabel i spróbuj ponownie.";
}

std::string readStopped(const std::string& batchSummary) {
    if (!batchSummary.empty()) return "Odczyt przerwany. " + batchSummary;
    return "Odczyt przerwany. " + std::string(kProgramDataUnchanged);
}

std::string writeStopped(Area area, int done, int all) {
    return "Zapis przerwany (" + writeActivity(area) + "): zapisano " + std::to_string(done) + " z " +
           std::to_string(all) + ". Zegar zawiera częściowo zapisane dane.";
}

std::string writeInterrupted(Area area, int done, int all) {
    return "Zegar zawiera częściowo zapisane dane (" + writeActivity(area) + ": zapisano " +
           std::to_string(done) + " z " + std::to_string(all) + "). Powtórz zapis.";
}

std::string writeStoppedBeforeStart() {
    return "Zapis przerwany. W zegarze nic nie zmieniono.";
}

std::string partialBatchRead(const std::vector<Area>& read, const std::vector<Area>& missing) {
    return "Odczytano: " + joined(read) + ". Nie odczytano: " + joined(missing) + ".";
}

} // namespace korvala::messages
