#include "kvrtool/console.h"

#include "platform/files.h"

#include <QStringList>
#include <cstdio>

namespace korvala::kvrtool {

QString visible(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            out +=
                QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

void printError(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = visible(line);
    std::fprintf(stderr, "kvrtool: %s\n", qUtf8Printable(lines.join(QLatin1Char('\n'))));
}

void printError(const std::string& text) {
    printError(QString::fromStdString(text));
}

ExitCode transferExitCode(const TransferEnd& end, std::optional<FailureKind> kind) {
    if (end.what == TransferEnd::What::NotHeld) return NotHeld;
    if (end.what == TransferEnd::What::CopyNotKept) return Failure;
    switch (kind.value_or(FailureKind::Failed)) {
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
