#include "desktop/programstyle.h"

#include "platform/translations.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QSysInfo>

namespace korvala {

void applyProgramStyle(QApplication& app) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Liberation Sans has Arial's metrics: the layouts fit either. Windows asks for its own
    // Arial, never for a Liberation Sans that another program may have brought along, and
    // then for Tahoma, the font of its own dialogs (wine brings one).
    QFont font;
    font.setFamilies(QSysInfo::productType() == QLatin1String("windows")
                         ? QStringList{QStringLiteral("Arial"), QStringLiteral("Tahoma")}
                         : QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(11);
    app.setFont(font);
}

} // namespace korvala
