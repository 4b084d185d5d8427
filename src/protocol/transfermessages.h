// Everything the transfers say to the user, in one place.
#pragma once

#include "protocol/memorymap.h"

#include <string>
#include <vector>

namespace korvala::messages {

// An area as a list names it ("spis gołębi"), as a heading ("Spis gołębi") and as what
// is overwritten ("listę lotów").
std::string areaName(Area area);
std::string areaHeading(Area area);
std::string areaObject(Area area);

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
// "PC -> Zegar" with no area ticked in "Synchronizacja".
std::string nothingChosenToWrite();

// What the transfer that gave up was doing: "odczyt spisu gołębi", "sprawdzenie zegara...".
std::string readActivity(Area area);
std::string writeActivity(Area area);
std::string checkActivity(bool pigeons, bool flights);

// The clock did not answer, or not acceptably, during `activity`.
std::string noAnswer(const std::string& activity, bool writing, bool partlyRead);

// "Przerwij" during a read (with what a batch had already read) and during a write.
std::string readStopped(const std::string& batchSummary);
std::string writeStopped(Area area, int done, int all);
// A write that the line's failure cut short: what the clock now holds.
std::string writeInterrupted(Area area, int done, int all);
std::string writeStoppedBeforeStart();

// What a batch read that ended early had already brought in, and what not.
std::string partialBatchRead(const std::vector<Area>& read, const std::vector<Area>& missing);

} // namespace korvala::messages
