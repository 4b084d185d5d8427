#include "desktop/dialogs/comparisondialog.h"

#include "database/slots.h"
#include "platform/qtstrings.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvala {

namespace {

const char* const kOursTitle = QT_TRANSLATE_NOOP("korvala::ComparisonDialog", "W tej bazie");
constexpr QSize kStartSize(760, 460);

} // namespace

ComparisonDialog::ComparisonDialog(QWidget* parent)
    : QDialog(parent), summary_(new QLabel(this)), filter_(new QComboBox(this)),
      table_(new QTableWidget(this)), copy_(new QPushButton(tr("Kopiuj"), this)) {
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowTitle(tr("Porównanie"));
    summary_->setObjectName(QStringLiteral("ComparisonSummary"));
    summary_->setWordWrap(true);
    filter_->setObjectName(QStringLiteral("ComparisonFilter"));
    table_->setObjectName(QStringLiteral("ComparisonTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    copy_->setObjectName(QStringLiteral("CopyComparison"));
    copy_->setToolTip(tr("Kopiuje pokazane wiersze do schowka, do wklejenia w arkuszu"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Zamknij"));
    buttons->addButton(copy_, QDialogButtonBox::ActionRole);

    auto* filterRow = new QHBoxLayout;
    auto* filterLabel = new QLabel(tr("Obszar:"), this);
    filterLabel->setBuddy(filter_);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addLayout(filterRow);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    resize(kStartSize);

    connect(filter_, &QComboBox::currentIndexChanged, this, &ComparisonDialog::applyFilter);
    connect(copy_, &QPushButton::clicked, this, &ComparisonDialog::copyShown);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ComparisonDialog::showDifferences(const DatabaseImage& ours, const DatabaseImage& theirs,
                                       const QString& theirsTitle) {
    differences_ = comparison::compare(ours, theirs);
    theirsTitle_ = theirsTitle;
    summary_->setText(q(comparison::summaryText(differences_)));
    table_->setColumnCount(5);
    const auto [area, slot, field] = comparison::placeHeadings();
    table_->setHorizontalHeaderLabels({q(area), q(slot), q(field), tr(kOursTitle), theirsTitle});
    fillFilter();
    applyFilter();
}

// "Wszystkie obszary", then each area that differs, with its count.
void ComparisonDialog::fillFilter() {
    const QSignalBlocker quiet(filter_);
    filter_->clear();
    filter_->addItem(tr("Wszystkie obszary (%1)").arg(differences_.size()), -1);
    const auto counts = comparison::countsBySection(differences_);
    for (const comparison::Section section : comparison::kSections)
        if (const std::size_t n = counts[static_cast<std::size_t>(section)]; n != 0)
            filter_->addItem(QStringLiteral("%1 (%2)").arg(q(comparison::sectionName(section))).arg(n),
                             static_cast<int>(section));
    filter_->setEnabled(!differences_.empty());
}

std::vector<comparison::Difference> ComparisonDialog::shown() const {
    const int section = filter_->currentData().toInt();
    std::vector<comparison::Difference> rows;
    for (const comparison::Difference& d : differences_)
        if (section < 0 || static_cast<int>(d.section) == section) rows.push_back(d);
    return rows;
}

void ComparisonDialog::applyFilter() {
    const std::vector<comparison::Difference> rows = shown();
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const comparison::Difference& d = rows[static_cast<std::size_t>(row)];
        const QString cells[] = {q(comparison::sectionName(d.section)),
                                 d.slot ? q(slotNumber(*d.slot)) : QString(),
                                 q(comparison::fieldCaption(d.field)), q(d.ours), q(d.theirs)};
        for (int column = 0; column < 5; ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    table_->resizeColumnsToContents();
    copy_->setEnabled(!rows.empty()); // nothing to copy of equal databases
}

void ComparisonDialog::copyShown() {
    QApplication::clipboard()->setText(q(comparison::differencesCsv(
        shown(), tr(kOursTitle).toStdString(), theirsTitle_.toStdString(), csv::kPasteSeparator)));
}

} // namespace korvala
