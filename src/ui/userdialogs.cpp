#include "ui/userdialogs.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace korvala {

void QtUserDialogs::information(const QString& text) {
    QMessageBox::information(parent_, kApplicationTitle, text, QMessageBox::Ok);
}

void QtUserDialogs::error(const QString& text) {
    QMessageBox::critical(parent_, kApplicationTitle, text, QMessageBox::Ok);
}

bool QtUserDialogs::warningYesNo(const QString& text) {
    return QMessageBox::warning(parent_, QStringLiteral("Ostrzeżenie"), text,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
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

bool QtUserDialogs::confirm(const QString& text, bool& dontAskAgain) {
    QMessageBox box(QMessageBox::Question, kApplicationTitle, text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setDefaultButton(QMessageBox::No);
    auto* dontAsk = new QCheckBox(QStringLiteral("Nie pytaj więcej"), &box);
    box.setCheckBox(dontAsk);
    const bool yes = box.exec() == QMessageBox::Yes;
    dontAskAgain = dontAsk->isChecked();
    return yes;
}

QString QtUserDialogs::openFileName(const QString& filter, const QString& folder) {
    QFileDialog dialog(parent_, QStringLiteral("Otwórz"), folder.isEmpty() ? startFolder_ : folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("kvr"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtUserDialogs::saveFileName(const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent_, QStringLiteral("Zapisz jako"), startFolder_, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace korvala
