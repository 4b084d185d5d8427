// What kvrtool's commands share: exit codes, errors on standard error, and the request
// that each command receives from the command line.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace korvala::kvrtool {

enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

void printError(const QString& text);
void printError(const std::string& text);
// Prints the error and gives Failure, for a command that ends with it.
ExitCode failWith(const std::string& text);

struct Request {
    QString path;                 // the database file
    QStringList files;            // every file named after the command
    QString port;                 // --port, for read and write
    QStringList ports;            // every --port, for detect
    std::optional<QString> areas; // --areas as given
    QString log;                  // --log, for read and write
    bool json = false;            // --json, for show and ports
    QString list;                 // --list, for export and import
    QString format;               // --format, for export
};

} // namespace korvala::kvrtool
