#include "app/programstyle.h"

#include "ui/translations.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace korvala {

void applyProgramStyle(QApplication& app) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    app.setFont(font);
    installPolishTranslations(app);
}

} // namespace korvala
