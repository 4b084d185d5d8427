// What kvrtool's commands share: exit codes, errors on standard error, and the request
// that each command receives from the command line.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace korvala::kvrtool {

enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

void printError(const QString& text);
void printError(const std::string& text);

struct Request {
    QString path;                 // the database file
    QString port;                 // --port, for read and write
    std::optional<QString> areas; // --areas as given
    bool json = false;            // --json, for show
};

} // namespace korvala::kvrtool
