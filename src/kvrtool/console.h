// What kvrtool's commands share: exit codes, errors on standard error, and the request
// that each command receives from the command line.
#pragma once

#include "core/outcome.h"
#include "wording/transferwords.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace korvala::kvrtool {

// kvrtool's own words, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(kvrtool)
};

// What kvrtool's exit code says; a transfer stopped by a signal ends with 128 and the
// signal's number (130 for Ctrl+C).
enum ExitCode : int {
    Success = 0,
    Failure = 1,     // a file or its data
    Usage = 2,       // a wrong command line
    LogNotSaved = 3, // the transfer succeeded, its log could not be saved
    PortFailed = 4,  // the port cannot be opened or failed under the transfer
    NoAnswer = 5,    // the clock did not answer (no clock found, for detect)
    Refused = 6,     // the clock refused the write
    NotHeld = 7,     // the write was checked: the clock does not hold what was written
    // diff and compare exit as diff does: equal, different, or trouble.
    Equal = 0,
    Different = 1,
    Trouble = 2,
};

// The exit code of a transfer that failed with this end, the line or the clock failing in
// the way its kind says.
ExitCode transferExitCode(const TransferEnd& end);

// An error on standard error, behind "kvrtool: ". A text from a file, a file name or the
// clock is never sent raw to the terminal: each line is shown as `inert` shows it.
void printError(const QString& text);
void printError(const std::string& text);
// One line of kvrtool's own on standard output or standard error, shown as `inert` shows it.
void printLine(const QString& text);
void printNote(const QString& text);
// kvrtool's own words inside the shared sentences: it changes files, not a program's data,
// and has options, not menus.
inline constexpr messages::FrontEndWords kCommandLineWords{
    KORVALA_NOOP("Transfer", "Żaden plik nie został zmieniony."),
    KORVALA_NOOP("Transfer", "Podaj je opcją --areas.")};
// Prints the error and gives Failure, for a command that ends with it.
ExitCode failWith(const std::string& text);

// An output must never land on one of the command's inputs (nor through a link to one):
// the error that names both, or nothing when the output is another file.
std::optional<QString> sameAsInput(const QString& output, const QStringList& inputs);

struct Request {
    QString path;                    // the database file
    QStringList files;               // every file named after the command
    QString port;                    // --port, for read and write
    QStringList ports;               // every --port, for detect
    std::optional<QString> areas;    // --areas as given
    QString log;                     // --log, for read and write
    bool json = false;               // --json, for show and ports
    QString list;                    // --list, for export and import
    QString format;                  // --format, for export
    bool acceptLonger = false;       // --accept-longer: a database file longer than a database may be used
    bool noCheck = false;            // --no-check: a write is not read back
    bool dryRun = false;             // --dry-run: the import's plan, nothing written
    bool skipUnfit = false;          // --skip-unfit: rows that do not fit are left out
    std::optional<QString> statuses; // --status, for import
    QStringList colours;             // every --colour TEXT=NAME
    std::optional<QString> columns;  // --columns, for import
};

} // namespace korvala::kvrtool
