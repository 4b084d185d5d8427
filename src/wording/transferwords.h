// Everything the transfers say to the user, in one place.
#pragma once

#include "core/outcome.h"
#include "core/translation.h"
#include "database/areas.h"
#include "protocol/transfer.h"

#include <string>
#include <vector>

namespace korvala::messages {

// A single transfer that completed.
std::string areaRead(Area area);
std::string areaWritten(Area area);
// "Zegar -> PC" and "PC -> Zegar" that completed.
std::string batchRead();
std::string batchWritten();

// The clock refuses writing while it has assigned chip rings or a flight runs.
std::string ringsAssigned();
std::string flightInProgress();

// A start while another transfer runs.
std::string busy();

// What a front end says in its own words inside the shared sentences.
// Texts as they stand in the code, in Polish; the sentences translate them.
struct FrontEndWords {
    const char* dataUnchanged; // nothing of the user's data was changed
    const char* chooseAreas;   // where the areas of "PC -> Zegar" are chosen
};
// The window's words: the data in the program, its menu.
inline constexpr FrontEndWords kProgramWords{
    KORVALA_NOOP("Transfer", "Dane w programie nie zostały zmienione."),
    KORVALA_NOOP("Transfer", "Wybierz je w menu Ustawienia → Synchronizacja.")};

// A database file that did not open: the reason, and after a file that is no database
// (BadData) that nothing changed.
std::string notOpened(FailureKind kind, const std::string& reason, const FrontEndWords& words);

// The progress bar's title while an area travels in a phase: "Spis gołębi", "Odczyt przed
// zapisem: spis gołębi", "Zapis: spis gołębi", "Sprawdzanie: spis gołębi".
std::string progressTitle(Area area, TransferEnd::Phase phase);

// What a checked write adds where the window and kvrtool tell of its success.
std::string checkedNote(); // "sprawdzono w zegarze"
// A write that ended whole, whose read-back did not.
std::string notChecked();

// The sentences of a transfer's end.
std::string endText(const TransferEnd& end, const FrontEndWords& words);

// What the transfer that gave up was doing: "odczyt spisu gołębi", "sprawdzenie zegara...".
std::string activityText(TransferEnd::Activity activity, Area area);
std::string writeActivity(Area area);

} // namespace korvala::messages
