#include "kvrtool/differences.h"

#include "database/slots.h"
#include "platform/consoleoutput.h"
#include "platform/qtstrings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace korvala::kvrtool {

namespace {

constexpr const char* kSectionKeys[] = {"breeder", "pigeons", "flights", "settings", "file"};

QByteArray json(const std::vector<comparison::Difference>& differences,
                const std::pair<QString, QString>& titles) {
    QJsonArray rows;
    for (const comparison::Difference& d : differences)
        rows.append(QJsonObject{{"area", QLatin1String(kSectionKeys[static_cast<int>(d.section)])},
                                {"slot", d.slot ? QJsonValue(static_cast<int>(*d.slot)) : QJsonValue()},
                                {"field", q(d.field)},
                                {"first", q(d.ours)},
                                {"second", q(d.theirs)}});
    QJsonObject counts;
    const auto bySection = comparison::countsBySection(differences);
    for (const comparison::Section section : comparison::kSections)
        counts.insert(QLatin1String(kSectionKeys[static_cast<int>(section)]),
                      static_cast<int>(bySection[static_cast<std::size_t>(section)]));
    return QJsonDocument(QJsonObject{{"first", titles.first},
                                     {"second", titles.second},
                                     {"equal", differences.empty()},
                                     {"counts", counts},
                                     {"differences", rows}})
        .toJson(QJsonDocument::Indented);
}

// One difference a line, its cells between tabs, each cell free of control characters.
QString text(const std::vector<comparison::Difference>& differences,
             const std::pair<QString, QString>& titles) {
    QStringList lines;
    if (!differences.empty()) {
        lines << Words::tr("Obszar\tMiejsce\tPole\t%1\t%2").arg(inert(titles.first), inert(titles.second));
        for (const comparison::Difference& d : differences)
            lines << QStringList{q(comparison::sectionName(d.section)),
                                 d.slot ? q(slotNumber(*d.slot)) : QString(),
                                 inert(q(comparison::fieldCaption(d.field))), inert(q(d.ours)),
                                 inert(q(d.theirs))}
                         .join(QLatin1Char('\t'));
    }
    lines << q(comparison::summaryText(differences));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

ExitCode printDifferences(const std::vector<comparison::Difference>& differences, bool asJson,
                          const std::pair<QString, QString>& titles) {
    writeText(Stream::Out, asJson ? QString::fromUtf8(json(differences, titles)) : text(differences, titles));
    return differences.empty() ? Equal : Different;
}

} // namespace korvala::kvrtool
