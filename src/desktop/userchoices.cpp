#include "desktop/userchoices.h"

#include "desktop/dialogs/userdialogs.h"
#include "platform/translations.h"

#include <QCryptographicHash>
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

namespace {

// One key a header: its names, hashed.
QString importColumnsKey(const std::vector<std::string>& header) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const std::string& name : header) {
        hash.addData(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
        hash.addData(QByteArrayView("\x1F", 1));
    }
    return QStringLiteral("importColumns/") + QString::fromLatin1(hash.result().toHex());
}

} // namespace

QString UserChoices::importColumns(const std::vector<std::string>& header) const {
    return settings_.value(importColumnsKey(header)).toString();
}

void UserChoices::rememberImportColumns(const std::vector<std::string>& header, const QString& columns) {
    store(importColumnsKey(header), columns, tr("kolumny importu gołębi"));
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
