#include "kvrtool/report.h"

#include "breeder/breederview.h"
#include "flights/flightrecord.h"
#include "kvrtool/console.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"
#include "settings/clocksettings.h"

#include "database/areas.h"
#include "platform/qtstrings.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace korvala {

namespace {

QString pinText(const std::array<std::string, kPinDigits>& digits) {
    QString out;
    for (const std::string& d : digits)
        out += q(d);
    return out;
}

QString printerName(int index) {
    return index >= 0 ? QString::fromUtf8(kPrinterTypes[static_cast<std::size_t>(index)])
                      : QStringLiteral("?");
}

} // namespace

QString databaseReportText(const DatabaseImage& image, const QString& today) {
    QStringList out;
    out << q(areaHeading(Area::Breeder));
    const BreederView breeder = breederView(image);
    for (const BreederField& f : kBreederFields)
        out << QStringLiteral("  ") + q(labelled(translate(kBreederContext, f.caption), breeder.*f.text));

    out << QString() << q(areaHeading(Area::Pigeons));
    for (std::size_t i = 0; i < kPigeonSlots; ++i)
        out << q(pigeonLine(i, image.pigeons[i]));
    out << kvrtool::Words::tr("Liczba spisanych: %1").arg(countListedPigeons(image))
        << kvrtool::Words::tr("Liczba przyp.: %1").arg(countAssignedRings(image))
        << kvrtool::Words::tr("Ostatnia modyfikacja: %1")
               .arg(q(lastModificationText(image, today.toStdString())));

    out << QString() << q(areaHeading(Area::Flights));
    for (std::size_t i = 0; i < kFlightSlots; ++i)
        out << q(flightLine(i, image.flights[i]));

    const SettingsView s = settingsView(image.settings);
    out << QString() << q(areaHeading(Area::Settings))
        << kvrtool::Words::tr("  Rodzaj drukarki: %1").arg(printerName(s.printerIndex))
        << kvrtool::Words::tr("  Liczba wierszy: %1").arg(q(s.lineCount))
        << kvrtool::Words::tr("  Kod PIN1: %1").arg(pinText(s.pins[0]))
        << kvrtool::Words::tr("  Kod PIN2: %1").arg(pinText(s.pins[1]))
        << kvrtool::Words::tr("  SMS: %1")
               .arg(s.smsEnabled ? kvrtool::Words::tr("włączony") : kvrtool::Words::tr("wyłączony"))
        << kvrtool::Words::tr("  Nr telefonu: %1").arg(q(s.phoneNumber))
        << kvrtool::Words::tr("  Limit sms: %1").arg(q(s.smsLimit))
        << kvrtool::Words::tr("  Wygaszacz: %1")
               .arg(s.screenSaverEnabled ? kvrtool::Words::tr("włączony") : kvrtool::Words::tr("wyłączony"));
    // A text from the clock is shown, never obeyed: no control character reaches the terminal.
    for (QString& line : out)
        line = inert(line);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// A flight's date as ISO 8601 ("2026-05-15") when its three bytes are packed BCD (day,
// month, year) that make a date; null otherwise.
QJsonValue isoDate(const FlightRecord& r) {
    std::array<int, 3> value{};
    for (std::size_t k = 0; k < value.size(); ++k) {
        const int high = r.date[k] >> 4, low = r.date[k] & 0x0F;
        if (high > 9 || low > 9) return QJsonValue(QJsonValue::Null);
        value[k] = high * 10 + low;
    }
    const QDate date(2000 + value[2], value[1], value[0]);
    return date.isValid() ? QJsonValue(date.toString(Qt::ISODate)) : QJsonValue(QJsonValue::Null);
}

QJsonObject databaseReportJson(const DatabaseImage& image, const QString& today) {
    QJsonObject breederJson;
    const BreederView breeder = breederView(image);
    for (const BreederField& f : kBreederFields)
        breederJson.insert(QLatin1String(f.key), q(std::string(withoutPadding(breeder.*f.text))));

    // Every slot has the same keys; what an empty slot lacks is null.
    const QJsonValue none(QJsonValue::Null);
    QJsonArray pigeons;
    for (std::size_t i = 0; i < kPigeonSlots; ++i) {
        const PigeonRecord& r = image.pigeons[i];
        const PigeonAttributes a = unpackAttributes(r.attributes);
        const bool in = r.entered();
        const bool known = isKnownTemplate(r.templateIndex);
        pigeons.append(QJsonObject{
            {"slot", static_cast<int>(i)},
            {"entered", in},
            {"templateIndex", in ? QJsonValue(r.templateIndex) : none},
            {"templateText",
             in && known ? QJsonValue(QString::fromUtf8(kTemplateTexts[r.templateIndex])) : none},
            {"ring", in ? QJsonValue(q(ringText(r)).trimmed()) : none},
            {"sex", in ? QJsonValue(a.sex) : none},
            {"colourIndex", in ? QJsonValue(a.colour) : none},
            {"colourName", in ? QJsonValue(q(colourName(a.colour))) : none},
            {"nominated", in ? QJsonValue(a.nominated != 0) : none},
            {"chipRingAssigned", r.hasChipRing()},
        });
    }

    QJsonArray flights;
    for (std::size_t i = 0; i < kFlightSlots; ++i) {
        const FlightRecord& r = image.flights[i];
        const bool used = !r.empty();
        const FlightEdits e = flightToEdits(r);
        flights.append(QJsonObject{
            {"slot", static_cast<int>(i)},
            {"used", used},
            {"place", used ? QJsonValue(q(std::string(withoutPadding(e.place)))) : none},
            {"date", used ? isoDate(r) : none},
            {"number", used ? QJsonValue(static_cast<int>(r.numberValue())) : none},
            {"basketed", used ? QJsonValue(r.basketedValue()) : none},
        });
    }

    const SettingsView s = settingsView(image.settings);
    const QJsonObject settings{
        {"printerTypeIndex", image.settings.printerType},
        {"printerType", s.printerIndex >= 0 ? QJsonValue(printerName(s.printerIndex)) : none},
        {"lineCount", image.settings.lineCount},
        {"pin1", pinText(s.pins[0])},
        {"pin2", pinText(s.pins[1])},
        {"smsEnabled", s.smsEnabled},
        {"phoneNumber", q(s.phoneNumber)},
        {"smsLimit", image.settings.smsLimit},
        {"screenSaverEnabled", s.screenSaverEnabled}};
    const SyncOptions sync = image.syncOptions;
    const QJsonObject syncJson{{"pigeons", sync.includes(SyncOptions::kPigeons)},
                               {"flights", sync.includes(SyncOptions::kFlights)},
                               {"settings", sync.includes(SyncOptions::kSettings)}};
    // The date of the last entry is stored as the text the system's date format gave then.
    const QJsonValue date = image.lastModificationDate.length == 0
                                ? none
                                : QJsonValue(q(lastModificationText(image, today.toStdString())));
    return {{"breeder", breederJson},
            {"pigeons", pigeons},
            {"counts",
             QJsonObject{{"entered", countListedPigeons(image)}, {"assigned", countAssignedRings(image)}}},
            {"flights", flights},
            {"settings", settings},
            {"syncOptions", syncJson},
            {"lastModificationDateText", date}};
}

QByteArray databaseReportJsonText(const DatabaseImage& image, const QString& today) {
    QByteArray text = QJsonDocument(databaseReportJson(image, today)).toJson(QJsonDocument::Indented);
    // The version comes first, where a script looks before it reads anything else.
    text.insert(text.indexOf('\n') + 1,
                QByteArray("    \"format\": ") + QByteArray::number(kReportFormat) + ",\n");
    return text;
}

} // namespace korvala
