#include "desktop/userchoices.h"

#include "desktop/dialogs/userdialogs.h"
#include "platform/translations.h"

#include <QDir>
#include <utility>

namespace korvala {

namespace {

const QString kDontAskKey = QStringLiteral("zegar/niePytajPrzedZapisem");
const QString kCheckWriteKey = QStringLiteral("zegar/sprawdzajZapis");

} // namespace

UserChoices::UserChoices(UserDialogs& dialogs, const QString& path)
    : dialogs_(dialogs), settings_(path, QSettings::IniFormat) {}

bool UserChoices::askBeforeWriting() const {
    return settings_.value(kDontAskKey).toString() != QStringLiteral("true");
}

void UserChoices::setAskBeforeWriting(bool ask) {
    store(kDontAskKey, !ask, QCoreApplication::translate("MainWindow", "Pytaj przed zapisem do zegara"));
}

bool UserChoices::checkAfterWrite() const {
    return settings_.value(kCheckWriteKey).toString() != QStringLiteral("false");
}

void UserChoices::setCheckAfterWrite(bool check) {
    store(kCheckWriteKey, check, QCoreApplication::translate("MainWindow", "Sprawdzaj zapis w zegarze"));
}

void UserChoices::chooseLanguage(const QString& code, const QString& name, const QString& spoken) {
    const QString stored = settings_.value(kLanguageKey).toString();
    if (code == stored || (stored.isEmpty() && code == spoken)) return;
    store(kLanguageKey, code, name);
    if (code != spoken)
        dialogs_.information(tr("Program będzie mówił językiem „%1” od następnego uruchomienia.").arg(name));
}

void UserChoices::store(const QString& key, const QVariant& value, const QString& caption) {
    settings_.setValue(key, value);
    settings_.sync();
    if (settings_.status() == QSettings::NoError || std::exchange(failureShown_, true)) return;
    dialogs_.error(tr("Nie udało się zapisać ustawień programu w pliku %1. Wybór „%2” obowiązuje "
                      "tylko do końca pracy programu.")
                       .arg(QDir::toNativeSeparators(settings_.fileName()), caption));
}

} // namespace korvala
