#include "app/programstyle.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace korvala {

void applyProgramStyle(QApplication& app) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    app.setFont(font);
}

} // namespace korvala
