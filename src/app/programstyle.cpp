#include "app/programstyle.h"

#include "ui/translations.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace korvala {

void applyProgramStyle(QApplication& app) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Liberation Sans has Arial's metrics: the layouts fit either, and Windows has Arial.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(11);
    app.setFont(font);
    installPolishTranslations(app);
}

} // namespace korvala
