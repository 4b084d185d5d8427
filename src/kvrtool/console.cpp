#include "kvrtool/console.h"

#include "platform/consoleoutput.h"
#include "platform/files.h"
#include "platform/qtstrings.h"

namespace korvala::kvrtool {

void printError(const QString& text) {
    writeText(Stream::Err, QStringLiteral("kvrtool: ") + inert(text) + QLatin1Char('\n'));
}

void printLine(const QString& text) {
    writeText(Stream::Out, inert(text) + QLatin1Char('\n'));
}

void printNote(const QString& text) {
    writeText(Stream::Err, inert(text) + QLatin1Char('\n'));
}

void printError(const std::string& text) {
    printError(QString::fromStdString(text));
}

ExitCode transferExitCode(const TransferEnd& end) {
    if (end.what == TransferEnd::What::NotHeld) return NotHeld;
    if (end.what == TransferEnd::What::CopyNotKept) return Failure;
    switch (end.failure.value_or(FailureKind::Failed)) {
    case FailureKind::TimedOut:
        return NoAnswer;
    case FailureKind::ClockRefused:
        return Refused;
    default:
        return PortFailed;
    }
}

std::optional<QString> sameAsInput(const QString& output, const QStringList& inputs) {
    for (const QString& input : inputs)
        if (sameFile(output, input))
            return Words::tr("wynik „%1” to ten sam plik co dane wejściowe „%2”; podaj dla wyniku inny plik. "
                             "Nic nie zapisano.")
                .arg(output, input);
    return std::nullopt;
}

ExitCode failWith(const std::string& text) {
    printError(text);
    return Failure;
}

} // namespace korvala::kvrtool
