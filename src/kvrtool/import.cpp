#include "core/text.h"
#include "database/slots.h"
#include "kvrtool/commands.h"
#include "kvrtool/databasefiles.h"
#include "pigeons/ringnumber.h"
#include "platform/consoleoutput.h"
#include "platform/files.h"
#include "platform/qtstrings.h"
#include "session/databasesession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvala::kvrtool {

namespace {

// The options that shape the plan, or the usage error that names the faulty one.
std::optional<QString> readOptions(const Request& request, ImportOptions& options) {
    if (request.statuses) {
        const auto statuses = parseLoftStatuses(request.statuses->toStdString());
        if (!statuses.ok()) return QStringLiteral("--status: ") + q(statuses.error());
        options.statuses = statuses.value();
    }
    for (const QString& pair : request.colours) {
        // A colour's own name has no "=", the file's text may.
        const qsizetype equals = pair.lastIndexOf(QLatin1Char('='));
        const auto colour = equals < 0 ? std::nullopt : colourOfName(pair.mid(equals + 1).toStdString());
        if (!colour)
            return Words::
                tr("--colour %1: podaj TEKST=BARWA, BARWA jedną z barw programu (w dowolnym jego języku).")
                    .arg(pair);
        if (!options.colours.emplace(pair.left(equals).trimmed().toStdString(), *colour).second)
            return Words::tr("--colour: barwę „%1” podano drugi raz.").arg(pair.left(equals).trimmed());
    }
    return std::nullopt;
}

// A text of several lines, each printed as a line of its own.
void printLines(const std::string& text, void (*print)(const QString&)) {
    for (const QString& line : q(text).split(QLatin1Char('\n')))
        print(line);
}

void printPlan(const ImportPlan& plan, const PigeonTable& pigeons, const std::optional<std::string>& refusal,
               bool json) {
    const PigeonTable after = applyImportPlan(pigeons, plan);
    if (json) {
        QJsonArray entered, unfit, unknown;
        for (const PlannedPigeon& p : plan.pigeons) {
            const PigeonAttributes a = unpackAttributes(after[p.slot].attributes);
            QJsonObject pigeon{
                {QStringLiteral("slot"), q(slotNumber(p.slot))},
                {QStringLiteral("ring"), q(ringText(after[p.slot])).trimmed()},
                {QStringLiteral("colour"), p.unknownColour ? QJsonValue() : q(colourName(a.colour))},
                {QStringLiteral("sex"), a.sex},
                {QStringLiteral("nominated"), a.nominated != 0},
                {QStringLiteral("row"), static_cast<qint64>(p.row)}};
            // A colour not chosen yet is none: the file's text stands beside it.
            if (p.unknownColour) pigeon.insert(QStringLiteral("colourInFile"), q(*p.unknownColour));
            entered.append(pigeon);
        }
        for (const LeftOutRow& r : plan.unfit)
            unfit.append(QJsonObject{{QStringLiteral("row"), static_cast<qint64>(r.row)},
                                     {QStringLiteral("ring"), q(r.ring)},
                                     {QStringLiteral("why"), q(r.why)}});
        for (const UnknownColour& u : plan.unknownColours)
            unknown.append(QJsonObject{{QStringLiteral("text"), q(u.text)},
                                       {QStringLiteral("pigeons"), QJsonValue(u.pigeons)}});
        QJsonObject byStatus;
        for (std::size_t s = 0; s < kLoftStatuses; ++s)
            if (plan.leftOutByStatus[s] > 0)
                byStatus.insert(QLatin1String(loftStatusKey(static_cast<LoftStatus>(s))),
                                plan.leftOutByStatus[s]);
        const QJsonObject root{{QStringLiteral("format"), QLatin1String(plan.source->key)},
                               {QStringLiteral("encoding"), QLatin1String(csv::encodingName(plan.encoding))},
                               {QStringLiteral("separator"), QString(QLatin1Char(plan.separator))},
                               {QStringLiteral("columns"), q(columnMappingText(plan.mapping, plan.header))},
                               {QStringLiteral("pigeons"), entered},
                               {QStringLiteral("unfit"), unfit},
                               {QStringLiteral("leftOutByStatus"), byStatus},
                               {QStringLiteral("hidden"), plan.hidden},
                               {QStringLiteral("unknownColours"), unknown},
                               {QStringLiteral("freeSlots"), static_cast<qint64>(plan.freeSlots)},
                               {QStringLiteral("passedOver"),
                                QJsonObject{{QStringLiteral("chipRing"), plan.passedOverChipRing},
                                            {QStringLiteral("clockData"), plan.passedOverClockData}}},
                               {QStringLiteral("refusal"), refusal ? QJsonValue(q(*refusal)) : QJsonValue()}};
        writeText(Stream::Out, QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented)));
        return;
    }
    printLine(Words::tr("Plik: %1, %2, separator: %3, kolumny: %4")
                  .arg(QLatin1String(plan.source->key), QLatin1String(csv::encodingName(plan.encoding)),
                       q(csv::separatorName(plan.separator)),
                       q(columnMappingText(plan.mapping, plan.header))));
    for (const PlannedPigeon& p : plan.pigeons) {
        const PigeonAttributes a = unpackAttributes(after[p.slot].attributes);
        const QString colour = p.unknownColour
                                   ? Words::tr("barwa nieustalona („%1”)").arg(q(excerpt(*p.unknownColour)))
                                   : q(colourName(a.colour));
        printLine(Words::tr("%1: %2, %3, płeć %4, typowany: %5 (wiersz %6)")
                      .arg(q(slotNumber(p.slot)), q(ringText(after[p.slot])).trimmed(), colour)
                      .arg(a.sex)
                      .arg(q(yesNo(a.nominated != 0)))
                      .arg(p.row));
    }
    printLines(importPlanSummary(plan, refusal ? ImportStage::Refused : ImportStage::Planned), printLine);
    if (refusal) printLines(*refusal, printNote);
}

} // namespace

ExitCode importCommand(const Request& request) {
    if (request.list != QLatin1String("pigeons")) {
        printError(Words::tr("z pliku CSV wczytuje się tylko spis gołębi: --list pigeons."));
        return Usage;
    }
    const QString& list = request.files[0];
    const QString& database = request.files[1];
    const QString& output = request.files[2];
    // The result may replace the database it started from, never the list.
    if (const auto same = sameAsInput(output, {list})) {
        printError(*same);
        return Usage;
    }
    if (request.json && !request.dryRun) {
        printError(Words::tr("opcja --json idzie tylko z --dry-run."));
        return Usage;
    }
    ImportOptions options;
    if (const auto wrong = readOptions(request, options)) {
        printError(*wrong);
        return Usage;
    }
    const FileStamp before = stampOf(output);
    DatabaseSession session;
    const bool inPlace = sameFile(output, database);
    if (const auto failed =
            openDatabase(session, database, request,
                         inPlace && !request.dryRun ? LongerFile::NeedsConsent : LongerFile::Warn))
        return *failed;
    const auto file = readFile(list);
    if (!file.ok()) return failWith(file.error());
    auto plan = session.planPigeonImport(textOf(file.value()), options);
    if (plan.ok() && request.columns) {
        // The columns are named by the file's own header.
        const auto mapping = parseColumnMapping(request.columns->toStdString(), plan.value().header);
        if (!mapping.ok()) {
            printError(QStringLiteral("--columns: ") + q(mapping.error()));
            return Usage;
        }
        options.mapping = mapping.value();
        plan = session.planPigeonImport(textOf(file.value()), options);
    }
    if (!plan.ok()) return failWith(plan.error());
    if (request.dryRun) {
        const auto refusal = planRefusal(plan.value(), request.skipUnfit);
        printPlan(plan.value(), session.image().pigeons, refusal, request.json);
        return refusal ? Failure : Success;
    }
    const auto imported = session.apply(change::Import{&plan.value(), request.skipUnfit});
    if (!imported.ok()) {
        printLines(imported.error(), printNote);
        return Failure;
    }
    if (const auto saved = saveDatabase(session, output, before); !saved.ok()) return failWith(saved.error());
    printLines(importPlanSummary(plan.value()), printNote);
    return Success;
}

} // namespace korvala::kvrtool
