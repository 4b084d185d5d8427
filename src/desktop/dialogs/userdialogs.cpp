#include "desktop/dialogs/userdialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeView>

namespace korvala {

void QtUserDialogs::information(const QString& text) {
    QMessageBox::information(parent_, kApplicationTitle, text, QMessageBox::Ok);
}

void QtUserDialogs::error(const QString& text) {
    QMessageBox::critical(parent_, kApplicationTitle, text, QMessageBox::Ok);
}

bool QtUserDialogs::warningYesNo(const QString& text) {
    QMessageBox box(QMessageBox::Warning, tr("Ostrzeżenie"), text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setDefaultButton(QMessageBox::No);
    openWarning_ = &box;
    return box.exec() == QMessageBox::Yes;
}

void QtUserDialogs::withdrawWarning() {
    if (openWarning_) openWarning_->done(QMessageBox::No);
}

void QtUserDialogs::print(const QString& title, const std::function<void(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, parent_);
    preview.setWindowTitle(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&](QPrinter* target) { paint(*target); });
    preview.exec();
}

UserDialogs::Answer QtUserDialogs::questionYesNoCancel(const QString& text) {
    switch (QMessageBox::question(parent_, kApplicationTitle, text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

int QtUserDialogs::choose(const QString& text, const QStringList& buttons) {
    QMessageBox box(QMessageBox::Warning, kApplicationTitle, text, QMessageBox::Cancel, parent_);
    QList<QAbstractButton*> choices;
    for (const QString& caption : buttons)
        choices.append(box.addButton(caption, QMessageBox::AcceptRole));
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return static_cast<int>(choices.indexOf(box.clickedButton()));
}

bool QtUserDialogs::confirm(const QString& text, bool& dontAskAgain, const std::function<void()>& details) {
    QMessageBox box(QMessageBox::Question, kApplicationTitle, text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setDefaultButton(QMessageBox::No);
    auto* dontAsk = new QCheckBox(tr("Nie pytaj więcej"), &box);
    box.setCheckBox(dontAsk);
    QAbstractButton* showDetails =
        details ? box.addButton(tr("Pokaż różnice…"), QMessageBox::ActionRole) : nullptr;
    // Every button of a message box closes it: after the differences, the question comes back.
    for (box.exec(); showDetails != nullptr && box.clickedButton() == showDetails; box.exec())
        details();
    dontAskAgain = dontAsk->isChecked();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

namespace {

// Wide enough that the name, size, type and date columns show whole.
constexpr QSize kFileDialogSize(860, 520);

// The dialog starts in `folder` when it exists, else in the user's home folder, and with
// no name filled in: a folder that is missing must not turn into a file name.
QString runFileDialog(QFileDialog& dialog, const QString& folder) {
    dialog.setDirectory(QFileInfo(folder).isDir() ? folder : QDir::homePath());
    dialog.selectFile(QString());
    dialog.resize(kFileDialogSize);
    // The detail view shows each name, size and date whole; the type column knows no
    // database files and would only say "unknown".
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        details->header()->hideSection(2);
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString QtUserDialogs::startFolder() const {
    return startFolder_.isEmpty() ? QDir::currentPath() : startFolder_;
}

QString QtUserDialogs::openFileName(const QString& filter, const QString& folder) {
    QFileDialog dialog(parent_, QCoreApplication::translate("MainWindow", "Otwórz"), QString(), filter);
    // The file is taken as typed: a list to import may have any name, and a database's
    // ".kvr" is added by the command that opens one.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return runFileDialog(dialog, folder.isEmpty() ? startFolder() : folder);
}

QString QtUserDialogs::saveFileName(const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent_, tr("Zapisz jako"), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    return runFileDialog(dialog, startFolder());
}

QString stopButtonText() {
    return QCoreApplication::translate("UserDialogs", "Przerwij");
}

} // namespace korvala
