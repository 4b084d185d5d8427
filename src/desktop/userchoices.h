// The user's own choices of the program, kept in the user's settings file: whether to ask
// before a write and to check it after, and the language. A choice that cannot be stored
// holds until the program ends, and the user hears so once.
#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <string>
#include <vector>

namespace korvala {

class UserDialogs;

class UserChoices {
    Q_DECLARE_TR_FUNCTIONS(UserChoices)

public:
    UserChoices(UserDialogs& dialogs, const QString& path);

    // Only the values the program itself stores turn the question and the check off; a
    // value edited by hand into anything else (or one that cannot be read) keeps them on,
    // as the safe side.
    bool askBeforeWriting() const;
    void setAskBeforeWriting(bool ask);
    bool checkAfterWrite() const;
    void setCheckAfterWrite(bool check);
    // The columns last chosen for a spreadsheet with this header ("ring=Obrączka,colour=2"),
    // or nothing.
    QString importColumns(const std::vector<std::string>& header) const;
    void rememberImportColumns(const std::vector<std::string>& header, const QString& columns);
    // "Ustawienia → Język": the language spoken from the next start; `spoken` is today's.
    void chooseLanguage(const QString& code, const QString& name, const QString& spoken);

private:
    void store(const QString& key, const QVariant& value, const QString& caption);

    UserDialogs& dialogs_;
    QSettings settings_;
    bool failureShown_ = false;
};

} // namespace korvala
