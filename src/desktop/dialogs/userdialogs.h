// Every question and message box, and every file dialog, goes through this interface, so
// that tests can answer them.
#pragma once

#include "core/outcome.h"
#include "platform/qtstrings.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace korvala {

inline const QString kApplicationTitle = QStringLiteral("PCKorvala 1.00Beta");

class UserDialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~UserDialogs() = default;
    // A modal box with the application's title and OK.
    virtual void information(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // The warning box with Yes and No; true for Yes.
    virtual bool warningYesNo(const QString& text) = 0;
    // Closes the warning box that is open, as No: what it asks no longer holds.
    virtual void withdrawWarning() = 0;
    // A question with "Tak", "Nie" and "Anuluj".
    virtual Answer questionYesNoCancel(const QString& text) = 0;
    // A question with buttons of these captions and "Anuluj": the index of the chosen
    // button, or -1 for "Anuluj" (and for closing the box).
    virtual int choose(const QString& text, const QStringList& buttons) = 0;
    // A question with "Tak" and "Nie" and a "Nie pytaj więcej" box; true for "Tak".
    // `dontAskAgain` says whether the box was ticked. With `details`, a "Pokaż różnice…"
    // button runs it and the question stays.
    virtual bool confirm(const QString& text, bool& dontAskAgain,
                         const std::function<void()>& details = nullptr) = 0;
    // The chosen path, or an empty text when the user cancelled; `folder` is where the
    // dialog starts (empty: where the dialogs usually start).
    virtual QString openFileName(const QString& filter, const QString& folder = QString()) = 0;
    // The print dialog with its preview; `paint` lays the pages out on the chosen printer.
    virtual void print(const QString& title, const std::function<void(QPagedPaintDevice&)>& paint) = 0;
    // Asks before overwriting an existing file.
    virtual QString saveFileName(const QString& filter, const QString& defaultSuffix) = 0;
};

// "Przerwij": the button that stops what runs (a transfer, the search for the clock).
QString stopButtonText();

// Where the core's failures become messages: an error box for a failed outcome. True when
// the outcome succeeded. The core's lines stay lines; a file's text within one shows inert.
template <typename T> bool reportOutcome(UserDialogs& dialogs, const Outcome<T>& outcome) {
    if (outcome.ok()) return true;
    QStringList lines = QString::fromStdString(outcome.error()).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = inert(line);
    dialogs.error(lines.join(QLatin1Char('\n')));
    return false;
}

// The real boxes and dialogs of the toolkit.
class QtUserDialogs : public UserDialogs {
    Q_DECLARE_TR_FUNCTIONS(QtUserDialogs)

public:
    explicit QtUserDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    // Where the file dialogs open; empty: the current folder.
    void setStartFolder(const QString& folder) { startFolder_ = folder; }
    void information(const QString& text) override;
    void error(const QString& text) override;
    bool warningYesNo(const QString& text) override;
    void withdrawWarning() override;
    Answer questionYesNoCancel(const QString& text) override;
    int choose(const QString& text, const QStringList& buttons) override;
    bool confirm(const QString& text, bool& dontAskAgain,
                 const std::function<void()>& details = nullptr) override;
    QString openFileName(const QString& filter, const QString& folder = QString()) override;
    void print(const QString& title, const std::function<void(QPagedPaintDevice&)>& paint) override;
    QString saveFileName(const QString& filter, const QString& defaultSuffix) override;

private:
    QString startFolder() const;

    QWidget* parent_;
    QString startFolder_;
    QPointer<QMessageBox> openWarning_;
};

} // namespace korvala
