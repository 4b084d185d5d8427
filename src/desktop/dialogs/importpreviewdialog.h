// "Importuj gołębie z CSV…" shows this before anything changes: the format it recognised,
// the separator and the encoding (either can be changed), which column holds which field,
// which pigeon goes into which slot, the rows left out and why, and a choice for each
// colour the program does not know. "OK" imports the plan shown; "Anuluj" and Esc change
// nothing. Every text of the file shows inert and cut to a readable length, and the
// dialog fits the screen it opens on, scrolling what does not fit.
#pragma once

#include "core/outcome.h"
#include "pigeons/pigeonimport.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QTableWidget;

namespace korvala {

class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // What the file would give with these options (the file is read again each time).
    using Planner = std::function<Outcome<ImportPlan>(const ImportOptions&)>;

    ImportPreviewDialog(QWidget* parent, Planner planner, ImportPlan plan, ImportOptions options);

    // The plan shown, as "OK" takes it, and whether the rows that do not fit are left out.
    const ImportPlan& plan() const { return plan_; }
    bool skipUnfit() const;

private:
    void replan();
    void showPlan();
    void fillColumnBoxes();
    void fillColours();
    void recountChosenColours();
    void showColourCounts();
    void forgetColours();
    void updateVerdict();
    ColumnMapping chosenMapping() const;

    Planner planner_;
    ImportPlan plan_;
    ImportOptions options_;
    bool planned_ = true; // the options give a plan (a separator or an encoding may not)
    QString failure_;

    QLabel* format_;
    QComboBox* separator_;
    QComboBox* encoding_;
    std::array<QComboBox*, kImportFields> columns_{};
    std::array<QCheckBox*, kLoftStatuses> statuses_{};
    QWidget* statusRow_;
    QTableWidget* table_;
    QListWidget* leftOut_;
    QFormLayout* colours_;
    // A colour of the file the program does not know, with its box and how many pigeons
    // it has.
    struct ColourChoice {
        std::string text;
        QLabel* label;
        QComboBox* box;
        int pigeons;
    };
    std::vector<ColourChoice> colourChoices_;
    int colourBoxesMade_ = 0;
    QLabel* verdict_;
    QCheckBox* skip_;
    QDialogButtonBox* buttons_;
};

} // namespace korvala
