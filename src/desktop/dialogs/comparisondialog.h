// The differences between the open database and another (a file, a kept copy, the clock):
// a table of area, slot, field and the two values, filtered by area, with the count per
// area, copied as spreadsheet rows.
#pragma once

#include "comparison/comparison.h"

#include <QDialog>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace korvala {

class ComparisonDialog : public QDialog {
    Q_OBJECT
public:
    explicit ComparisonDialog(QWidget* parent = nullptr);

    // Shows the differences between the two images; `theirs` names the other side.
    void showDifferences(const DatabaseImage& ours, const DatabaseImage& theirs, const QString& theirsTitle);
    // The rows the filter lets through, as spreadsheet rows, onto the clipboard.
    void copyShown();

private:
    void fillFilter();
    // The differences of the area the filter shows.
    std::vector<comparison::Difference> shown() const;
    void applyFilter();

    QLabel* summary_;
    QComboBox* filter_;
    QTableWidget* table_;
    QPushButton* copy_;
    std::vector<comparison::Difference> differences_;
    QString theirsTitle_;
};

} // namespace korvala
