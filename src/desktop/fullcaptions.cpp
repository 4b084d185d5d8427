#include "desktop/fullcaptions.h"

#include "desktop/elidinglabel.h"

#include <QLabel>
#include <QWidget>

namespace korvala {

namespace {

// The words of a caption, without the dash or colon that leads to its field.
QString wordsOf(const QString& caption) {
    QString words = caption.trimmed();
    while (!words.isEmpty() &&
           (words.back() == QLatin1Char('-') || words.back() == QLatin1Char(':') || words.back().isSpace()))
        words.chop(1);
    return words.toCaseFolded();
}

// The control whose left edge is nearest to the right of the label, on the label's line.
QWidget* controlBeside(const QLabel& label) {
    QWidget* nearest = nullptr;
    for (QWidget* w : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = w->geometry();
        if (w == &label || qobject_cast<const QLabel*>(w) || r.left() <= label.x() ||
            r.top() >= label.geometry().bottom() || r.bottom() <= label.geometry().top())
            continue;
        if (!nearest || r.left() < nearest->x()) nearest = w;
    }
    return nearest;
}

void explain(QWidget& caption, const QString& shown, const QString& full, QWidget* named) {
    if (full.isEmpty() || wordsOf(shown) == wordsOf(full)) return;
    caption.setToolTip(full);
    caption.setAccessibleDescription(full);
    if (named) named->setAccessibleDescription(full);
}

QString textOf(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    return w.property("text").toString();
}

} // namespace

void showFullCaptions(QWidget& top, std::initializer_list<std::pair<QWidget*, QString>> fullForms) {
    for (const auto& [caption, full] : fullForms)
        explain(*caption, textOf(*caption), full, nullptr);
    for (QLabel* label : top.findChildren<QLabel*>()) {
        if (dynamic_cast<ElidingLabel*>(label) || label->text().isEmpty() || !label->toolTip().isEmpty())
            continue;
        if (QWidget* beside = controlBeside(*label); beside && !beside->accessibleName().isEmpty())
            explain(*label, label->text(), beside->accessibleName(), beside);
    }
}

} // namespace korvala
