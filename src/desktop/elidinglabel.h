// A label of one line whose text, when it is wider than the room it has, is shown with
// the middle left out ("Aktualna baza: /home/…/sezon.kvr"), so that a long path never
// pushes its neighbours out of the window. text() stays the whole text.
#pragma once

#include <QLabel>

namespace korvala {

class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace korvala
