#include "desktop/elidinglabel.h"

#include <QPainter>
#include <QStyle>

namespace korvala {

QSize ElidingLabel::minimumSizeHint() const {
    // As narrow as an ellipsis: the layout gives the label what its neighbours leave.
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")), QLabel::minimumSizeHint().height()};
}

void ElidingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width());
    style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

} // namespace korvala
