#include "kvrtool/report.h"

#include "app/breederview.h"
#include "flights/flightrecord.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"
#include "settings/clocksettings.h"

#include <QJsonArray>
#include <QStringList>

namespace korvala {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

struct Labelled {
    const char* label;
    const char* key;
    std::string BreederView::*field;
};

constexpr Labelled kBreederFields[] = {
    {"Imię i nazwisko", "breederName", &BreederView::breederName},
    {"Numer hodowcy", "breederNumber", &BreederView::breederNumber},
    {"Oddział", "division", &BreederView::division},
    {"Okręg", "district", &BreederView::district},
    {"Sekcja", "section", &BreederView::section},
    {"Adres hodowcy", "address", &BreederView::address},
    {"Numer klucza", "keyNumber", &BreederView::keyNumber},
    {"Diler", "dealer", &BreederView::dealer},
    {"Numer seryjny zegara", "clockSerialNumber", &BreederView::clockSerialNumber},
};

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
    out << QStringLiteral("Dane hodowcy");
    const BreederView breeder = breederView(image);
    for (const Labelled& f : kBreederFields)
        out << QStringLiteral("  %1: %2").arg(QString::fromUtf8(f.label), q(breeder.*f.field));

    out << QString() << QStringLiteral("Spis gołębi");
    for (std::size_t i = 0; i < kPigeonSlots; ++i)
        out << q(pigeonLine(i, image.pigeons[i]));
    out << QStringLiteral("Liczba spisanych: %1").arg(licz_spisane(image))
        << QStringLiteral("Liczba przyp.: %1").arg(licz_przydzielone(image))
        << QStringLiteral("Ostatnia modyfikacja: %1")
               .arg(q(lastModificationText(image, today.toStdString())));

    out << QString() << QStringLiteral("Lista lotów");
    for (std::size_t i = 0; i < kFlightSlots; ++i)
        out << q(flightLine(i, image.flights[i]));

    const SettingsView s = settingsView(image.settings);
    out << QString() << QStringLiteral("Ustawienia")
        << QStringLiteral("  Rodzaj drukarki: %1").arg(printerName(s.printerIndex))
        << QStringLiteral("  Liczba wierszy: %1").arg(q(s.lineCount))
        << QStringLiteral("  Kod PIN1: %1").arg(pinText(s.pins[0]))
        << QStringLiteral("  Kod PIN2: %1").arg(pinText(s.pins[1]))
        << QStringLiteral("  SMS: %1")
               .arg(s.smsEnabled ? QStringLiteral("włączony") : QStringLiteral("wyłączony"))
        << QStringLiteral("  Nr telefonu: %1").arg(q(s.phoneNumber))
        << QStringLiteral("  Limit sms: %1").arg(q(s.smsLimit))
        << QStringLiteral("  Wygaszacz: %1")
               .arg(s.screenSaverEnabled ? QStringLiteral("włączony") : QStringLiteral("wyłączony"));
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QJsonObject databaseReportJson(const DatabaseImage& image, const QString& today) {
    QJsonObject breederJson;
    const BreederView breeder = breederView(image);
    for (const Labelled& f : kBreederFields)
        breederJson.insert(QLatin1String(f.key), q(breeder.*f.field));

    QJsonArray pigeons;
    for (std::size_t i = 0; i < kPigeonSlots; ++i) {
        const PigeonRecord& r = image.pigeons[i];
        const PigeonAttributes a = unpackAttributes(r.attributes);
        QJsonObject p{{"slot", static_cast<int>(i)}, {"line", q(pigeonLine(i, r))}, {"entered", r.entered()}};
        if (r.entered()) {
            p.insert("templateIndex", r.templateIndex);
            p.insert("ring", q(ringText(r)));
            p.insert("colour", q(colourName(a.colour)));
            p.insert("sex", a.sex);
            p.insert("nominated", a.nominated != 0);
        }
        p.insert("chipRingAssigned", r.hasChipRing());
        pigeons.append(p);
    }

    QJsonArray flights;
    for (std::size_t i = 0; i < kFlightSlots; ++i) {
        const FlightRecord& r = image.flights[i];
        QJsonObject f{{"slot", static_cast<int>(i)}, {"line", q(flightLine(i, r))}, {"empty", r.empty()}};
        if (!r.empty()) {
            const FlightEdits e = flightToEdits(r);
            f.insert("place", q(e.place).trimmed());
            f.insert("date", QJsonArray{q(e.date[0]), q(e.date[1]), q(e.date[2])});
            f.insert("number", static_cast<int>(r.numberValue()));
            f.insert("basketed", r.basketedValue());
        }
        flights.append(f);
    }

    const SettingsView s = settingsView(image.settings);
    const QJsonObject settings{{"printerType", printerName(s.printerIndex)},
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
    const QJsonValue date = image.lastModificationDate.length == 0
                                ? QJsonValue(QJsonValue::Null)
                                : QJsonValue(q(lastModificationText(image, today.toStdString())));
    return {{"breeder", breederJson},
            {"pigeons", pigeons},
            {"counts", QJsonObject{{"entered", licz_spisane(image)}, {"assigned", licz_przydzielone(image)}}},
            {"flights", flights},
            {"settings", settings},
            {"syncOptions", syncJson},
            {"lastModificationDate", date}};
}

} // namespace korvala
