#include "documents/listdocument.h"

#include "breeder/breederview.h"
#include "database/areas.h"
#include "database/slots.h"
#include "flights/flightrecord.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"
#include "platform/files.h"
#include "platform/qtstrings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace korvala {

namespace {

QString cell(const QString& text) {
    return QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

QString caption(const char* context, const char* source) {
    return q(translate(context, source));
}

QString header(const QStringList& titles) {
    QString row = QStringLiteral("<tr>");
    for (const QString& t : titles)
        row += QStringLiteral("<th align=\"left\">%1</th>").arg(t);
    return row + QStringLiteral("</tr>");
}

QString pigeonRows(const PigeonTable& pigeons) {
    QString rows =
        header({QCoreApplication::translate("List", "Poz."), caption(kPigeonContext, pigeonCaption::kRing),
                caption(kPigeonContext, pigeonCaption::kSex), caption(kPigeonContext, pigeonCaption::kColour),
                caption(kPigeonContext, pigeonCaption::kNominated)});
    for (std::size_t i = 0; i < pigeons.size(); ++i) {
        if (!pigeons[i].entered()) continue;
        const PigeonAttributes a = unpackAttributes(pigeons[i].attributes);
        rows += QStringLiteral("<tr>") + cell(q(slotNumber(i))) + cell(q(ringText(pigeons[i])).trimmed()) +
                cell(QString::number(a.sex)) + cell(q(colourName(a.colour))) +
                cell(q(yesNo(a.nominated != 0))) + QStringLiteral("</tr>");
    }
    return rows;
}

// A flight's date in the page's one form, as the page's own date is written; digits that
// make no date stand as the flight list shows them.
QString printedDate(const FlightEdits& edits) {
    const QDate date(2000 + q(edits.date[2]).toInt(), q(edits.date[1]).toInt(), q(edits.date[0]).toInt());
    return date.isValid() ? paperDate(date) : q(flightDateText(edits));
}

QString flightRows(const FlightTable& flights) {
    QString rows = header({QCoreApplication::translate("List", "Poz."),
                           caption(kFlightContext, flightCaption::kPlaceColumn),
                           caption(kFlightContext, flightCaption::kDateColumn),
                           caption(kFlightContext, flightCaption::kNumberColumn),
                           caption(kFlightContext, flightCaption::kBasketedColumn)});
    for (std::size_t i = 0; i < flights.size(); ++i) {
        if (flights[i].empty()) continue;
        const FlightEdits e = flightToEdits(flights[i]);
        rows += QStringLiteral("<tr>") + cell(q(slotNumber(i))) + cell(q(e.place).trimmed()) +
                cell(printedDate(e)) + cell(q(e.number)) + cell(q(e.basketed)) + QStringLiteral("</tr>");
    }
    return rows;
}

} // namespace

QString paperDate(const QDate& date, const QLocale& region) {
    const QLocale form = region.language() == QLocale::C ? QLocale() : region;
    QString format = form.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return form.toString(date, format);
}

void paintList(const DatabaseImage& image, ListKind kind, const QDate& today, QPagedPaintDevice& device) {
    const BreederView breeder = breederView(image);
    const QString title = q(areaHeading(listArea(kind)));
    QString html =
        QCoreApplication::translate("List", "<h2>%1</h2><p>Hodowca: %2, numer hodowcy: %3<br>Data: %4</p>")
            .arg(title, q(breeder.breederName).toHtmlEscaped(), q(breeder.breederNumber).toHtmlEscaped(),
                 paperDate(today).toHtmlEscaped());
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"0\" width=\"100%\">") +
            (kind == ListKind::Pigeons ? pigeonRows(image.pigeons) : flightRows(image.flights)) +
            QStringLiteral("</table>");
    QTextDocument document;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(10);
    document.setDefaultFont(font);
    document.setHtml(html);
    device.setPageSize(QPageSize(QPageSize::A4));
    document.print(&device); // with a page number at the foot of each page
}

Outcome<> writeListPdf(const DatabaseImage& image, ListKind kind, const QDate& today, const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(q(areaHeading(listArea(kind))));
        writer.setCreator(QStringLiteral("PCKorvala"));
        paintList(image, kind, today, writer);
    }
    return saveFile(path,
                    std::string_view(buffer.data().constData(), static_cast<std::size_t>(buffer.size())));
}

} // namespace korvala
