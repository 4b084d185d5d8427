// pckorvala: the PC companion program of the Korvala pigeon-racing clock.
#include "app/mainwindow.h"
#include "app/programstyle.h"
#include "ui/userdialogs.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(korvala::kApplicationTitle);
    korvala::applyProgramStyle(app);
    try {
        // Declared before the window, which keeps using it, so it is destroyed after the window.
        korvala::QtUserDialogs dialogs;
        // value(1) gives an empty string when the program starts without arguments.
        korvala::TForm1 window(
            dialogs, {QStringLiteral("port.cfg"),
                      [] { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); },
                      korvala::TransferEngine::kReplyTimeout, QApplication::arguments().value(1)});
        // The window needs the dialogs to be built, so they get their parent only now; those shown
        // during construction have none.
        dialogs.setParent(&window);
        if (const QScreen* screen = window.screen())
            window.move(screen->availableGeometry().center() - window.rect().center());
        window.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        // This also catches exceptions thrown while the window is being built, hence the null
        // parent.
        QMessageBox::critical(nullptr, korvala::kApplicationTitle, QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
