#include "kvrtool/console.h"

#include "platform/consoleoutput.h"
#include "platform/files.h"

namespace korvala::kvrtool {

namespace {

// Line and paragraph separators and the marks that turn the direction of what follows.
bool movesText(char16_t u) {
    return u == 0x200E || u == 0x200F || (u >= 0x2028 && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

bool shownAsEscape(char16_t u) {
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || movesText(u);
}

} // namespace

QString visible(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A backslash is doubled where it could be read as the start of an escape; a Windows
        // path ("C:\Users\Jan") stays as it is.
        const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : u' ';
        if (u == u'\\' && (next == u'\\' || next == u'x' || next == u'u' || shownAsEscape(next)))
            out += QStringLiteral("\\\\");
        else if (shownAsEscape(u))
            out += (u <= 0xFF ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
                   QString::number(u, 16).toUpper().rightJustified(u <= 0xFF ? 2 : 4, QLatin1Char('0'));
        else
            out += QChar(u);
    }
    return out;
}

void printError(const QString& text) {
    writeText(Stream::Err, QStringLiteral("kvrtool: ") + visible(text) + QLatin1Char('\n'));
}

void printLine(const QString& text) {
    writeText(Stream::Out, visible(text) + QLatin1Char('\n'));
}

void printNote(const QString& text) {
    writeText(Stream::Err, visible(text) + QLatin1Char('\n'));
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
