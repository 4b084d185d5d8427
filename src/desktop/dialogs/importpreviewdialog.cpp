#include "desktop/dialogs/importpreviewdialog.h"

#include "database/slots.h"
#include "pigeons/pigeonlist.h"
#include "pigeons/ringnumber.h"
#include "platform/qtstrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvala {

namespace {

constexpr QSize kStartSize(860, 700);
// What the window manager's frame takes around the dialog.
constexpr QSize kFrameAllowance(32, 64);
// A cell or a column's name is cut to this many characters, a message to kMessageLength.
constexpr int kCellLength = 60;
constexpr int kMessageLength = 240;
using csv::kEncodings;
using csv::kSeparators;

// A text of the file (or a message quoting one) as the preview shows it.
QString shown(const std::string& text, int limit = kCellLength) {
    return inert(q(excerpt(text, static_cast<std::size_t>(limit))));
}

} // namespace

ImportPreviewDialog::ImportPreviewDialog(QWidget* parent, Planner planner, ImportPlan plan,
                                         ImportOptions options)
    : QDialog(parent), planner_(std::move(planner)), plan_(std::move(plan)), options_(std::move(options)),
      format_(new QLabel(this)), separator_(new QComboBox(this)), encoding_(new QComboBox(this)),
      statusRow_(new QWidget(this)), table_(new QTableWidget(this)), leftOut_(new QListWidget(this)),
      colours_(new QFormLayout), verdict_(new QLabel(this)),
      skip_(new QCheckBox(tr("Pomiń wiersze, które nie pasują, i importuj pozostałe"), this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("ImportPreview"));
    setWindowTitle(tr("Import gołębi z pliku CSV"));
    format_->setObjectName(QStringLiteral("ImportFormat"));
    separator_->setObjectName(QStringLiteral("ImportSeparator"));
    encoding_->setObjectName(QStringLiteral("ImportEncoding"));
    table_->setObjectName(QStringLiteral("ImportPlan"));
    leftOut_->setObjectName(QStringLiteral("ImportLeftOut"));
    verdict_->setObjectName(QStringLiteral("ImportVerdict"));
    skip_->setObjectName(QStringLiteral("ImportSkipUnfit"));
    buttons_->setObjectName(QStringLiteral("ImportButtons"));
    verdict_->setWordWrap(true);
    verdict_->setTextFormat(Qt::PlainText);
    // A long word of the file (cut, but still wider than a screen at 200 %) must not widen
    // the dialog past the screen: the verdict takes the width it is given.
    QSizePolicy verdictWidth = verdict_->sizePolicy();
    verdictWidth.setHorizontalPolicy(QSizePolicy::Ignored);
    verdict_->setSizePolicy(verdictWidth);
    format_->setWordWrap(true);
    format_->setTextFormat(Qt::PlainText);

    for (const char s : kSeparators)
        separator_->addItem(q(csv::separatorName(s)));
    for (const csv::Encoding encoding : kEncodings)
        encoding_->addItem(QLatin1String(csv::encodingName(encoding)));
    auto* fileRow = new QHBoxLayout;
    auto* separatorLabel = new QLabel(tr("Separator:"), this);
    separatorLabel->setBuddy(separator_);
    auto* encodingLabel = new QLabel(tr("Kodowanie:"), this);
    encodingLabel->setBuddy(encoding_);
    fileRow->addWidget(separatorLabel);
    fileRow->addWidget(separator_);
    fileRow->addSpacing(16);
    fileRow->addWidget(encodingLabel);
    fileRow->addWidget(encoding_);
    fileRow->addStretch(1);

    // The ring and its parts on the left, the rest on the right.
    auto* mappingBox = new QGroupBox(tr("Kolumny pliku"), this);
    auto* mapping = new QGridLayout(mappingBox);
    constexpr std::size_t kLeftColumn = 5;
    for (std::size_t f = 0; f < kImportFields; ++f) {
        columns_[f] = new QComboBox(mappingBox);
        // A long column name widens the popup, not the dialog.
        columns_[f]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        columns_[f]->setMinimumContentsLength(12);
        columns_[f]->setObjectName(QStringLiteral("ImportColumn_") +
                                   QLatin1String(importFieldKey(static_cast<ImportField>(f))));
        auto* caption = new QLabel(q(importFieldCaption(static_cast<ImportField>(f))), mappingBox);
        caption->setBuddy(columns_[f]);
        const int row = static_cast<int>(f < kLeftColumn ? f : f - kLeftColumn);
        const int column = f < kLeftColumn ? 0 : 2;
        mapping->addWidget(caption, row, column);
        mapping->addWidget(columns_[f], row, column + 1);
    }
    mapping->setColumnStretch(1, 1);
    mapping->setColumnStretch(3, 1);
    auto* statusLayout = new QHBoxLayout(statusRow_);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(new QLabel(tr("Gołębie o statusie:"), statusRow_));
    for (std::size_t s = 0; s < kLoftStatuses; ++s) {
        statuses_[s] = new QCheckBox(q(loftStatusName(static_cast<LoftStatus>(s))), statusRow_);
        statuses_[s]->setObjectName(QStringLiteral("ImportStatus_") +
                                    QLatin1String(loftStatusKey(static_cast<LoftStatus>(s))));
        statuses_[s]->setChecked(options_.statuses.contains(static_cast<LoftStatus>(s)));
        statusLayout->addWidget(statuses_[s]);
        connect(statuses_[s], &QCheckBox::toggled, this, [this] {
            replan();
            recountChosenColours();
        });
    }
    statusLayout->addStretch(1);

    table_->setColumnCount(5);
    table_->setHorizontalHeaderLabels({translated(kSlotContext, kSlotCaption),
                                       translated(kPigeonContext, pigeonCaption::kRing),
                                       translated(kPigeonContext, pigeonCaption::kColour),
                                       translated(kPigeonContext, pigeonCaption::kSex), tr("Wiersz pliku")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    auto* coloursBox = new QGroupBox(tr("Barwy, których program nie zna"), this);
    coloursBox->setObjectName(QStringLiteral("ImportColours"));
    colours_->setObjectName(QStringLiteral("ImportColourRows"));
    coloursBox->setLayout(colours_);

    // What the file gives scrolls; the verdict and the buttons stay in sight.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ImportScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(format_);
    layout->addLayout(fileRow);
    layout->addWidget(mappingBox);
    layout->addWidget(statusRow_);
    layout->addWidget(table_, 3);
    layout->addWidget(new QLabel(tr("Pominięte:"), this));
    layout->addWidget(leftOut_, 1);
    table_->setMinimumHeight(120);
    leftOut_->setMinimumHeight(60);
    layout->addWidget(coloursBox);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(scroll, 1);
    outer->addWidget(verdict_);
    outer->addWidget(skip_);
    outer->addWidget(buttons_);
    // The screen the window stands on, at any scale: the dialog never reaches past it.
    const QRect room = (parent ? parent->screen() : screen())->availableGeometry();
    resize(kStartSize.boundedTo(room.size() - kFrameAllowance));

    connect(separator_, &QComboBox::activated, this, [this](int index) {
        options_.separator = kSeparators[index];
        options_.mapping.reset(); // the columns are others now
        forgetColours();
        replan();
    });
    connect(encoding_, &QComboBox::activated, this, [this](int index) {
        options_.encoding = kEncodings[index];
        forgetColours();
        replan();
    });
    connect(skip_, &QCheckBox::toggled, this, &ImportPreviewDialog::updateVerdict);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    fillColumnBoxes();
    showPlan();
}

bool ImportPreviewDialog::skipUnfit() const {
    return skip_->isChecked();
}

ColumnMapping ImportPreviewDialog::chosenMapping() const {
    ColumnMapping mapping;
    for (std::size_t f = 0; f < kImportFields; ++f)
        if (const int index = columns_[f]->currentIndex(); index > 0)
            mapping.columns[f] = static_cast<std::size_t>(index - 1);
    return mapping;
}

void ImportPreviewDialog::replan() {
    for (std::size_t s = 0; s < kLoftStatuses; ++s)
        if (statuses_[s]->isChecked())
            options_.statuses.insert(static_cast<LoftStatus>(s));
        else
            options_.statuses.erase(static_cast<LoftStatus>(s));
    options_.colours.clear(); // "(wybierz barwę)" again takes a choice back
    for (const ColourChoice& choice : colourChoices_)
        if (choice.box->currentIndex() > 0) options_.colours[choice.text] = choice.box->currentIndex() - 1;
    const auto header = plan_.header;
    const bool wasPlanned = planned_;
    const auto planned = planner_(options_);
    planned_ = planned.ok();
    failure_ = planned.ok() ? QString() : shown(planned.error(), kMessageLength);
    if (planned.ok()) plan_ = planned.value();
    // Boxes emptied by a reading that failed come back with the first one that works.
    if (!planned_ || !wasPlanned || plan_.header != header) fillColumnBoxes();
    showPlan();
}

void ImportPreviewDialog::fillColumnBoxes() {
    for (std::size_t f = 0; f < kImportFields; ++f) {
        QComboBox* box = columns_[f];
        disconnect(box, nullptr, this, nullptr);
        box->clear();
        box->addItem(tr("(brak)"));
        if (planned_)
            for (std::size_t c = 0; c < plan_.header.size(); ++c)
                box->addItem(QStringLiteral("%1: %2").arg(c + 1).arg(shown(plan_.header[c])));
        const auto column = plan_.mapping.columns[f];
        box->setCurrentIndex(planned_ && column ? static_cast<int>(*column) + 1 : 0);
        box->setEnabled(planned_ && plan_.source->takesMapping());
        connect(box, &QComboBox::activated, this, [this] {
            options_.mapping = chosenMapping();
            forgetColours();
            replan();
        });
    }
}

void ImportPreviewDialog::showPlan() {
    format_->setText(planned_ ? tr("Rozpoznano: %1.").arg(tr(plan_.source->caption)) : failure_);
    // A choice the file cannot be read with stays in sight, to be chosen otherwise.
    const char separator = planned_ ? plan_.separator : options_.separator.value_or(plan_.separator);
    const csv::Encoding encoding = planned_ ? plan_.encoding : options_.encoding.value_or(plan_.encoding);
    separator_->setCurrentIndex(static_cast<int>(std::ranges::find(kSeparators, separator) - kSeparators));
    encoding_->setCurrentIndex(static_cast<int>(std::ranges::find(kEncodings, encoding) - kEncodings));
    statusRow_->setVisible(planned_ && plan_.source->takesStatuses);
    table_->setRowCount(0);
    leftOut_->clear();
    if (planned_) {
        table_->setRowCount(static_cast<int>(plan_.pigeons.size()));
        for (int r = 0; r < table_->rowCount(); ++r) {
            const PlannedPigeon& p = plan_.pigeons[static_cast<std::size_t>(r)];
            const PigeonAttributes a = unpackAttributes(p.record.attributes);
            // A colour not known yet shows as the file writes it, until it is chosen.
            const QString colour =
                p.unknownColour ? tr("„%1” ?").arg(shown(*p.unknownColour)) : q(colourName(a.colour));
            const QStringList cells = {q(slotNumber(p.slot)), shown(ringText(p.record)).trimmed(), colour,
                                       QString::number(a.sex), QString::number(p.row)};
            for (int c = 0; c < cells.size(); ++c)
                table_->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
        for (const LeftOutRow& row : plan_.unfit)
            leftOut_->addItem(shown(leftOutRowText(row), kMessageLength));
        for (std::size_t s = 0; s < kLoftStatuses; ++s)
            if (plan_.leftOutByStatus[s] > 0)
                leftOut_->addItem(tr("gołębie o statusie „%1”: %2")
                                      .arg(q(loftStatusName(static_cast<LoftStatus>(s))))
                                      .arg(plan_.leftOutByStatus[s]));
        if (plan_.hidden > 0) leftOut_->addItem(tr("gołębie ukryte w Pigeon Planner: %1").arg(plan_.hidden));
        // A slot that holds a chip ring or the clock's bytes is no free slot for a pigeon.
        if (const std::string passedOver = passedOverText(plan_); !passedOver.empty())
            leftOut_->addItem(q(passedOver).trimmed());
    }
    table_->resizeColumnsToContents();
    fillColours();
    updateVerdict();
}

void ImportPreviewDialog::forgetColours() {
    // The file reads otherwise now: its colours' texts may be others.
    while (colours_->rowCount() > 0)
        colours_->removeRow(0);
    colourChoices_.clear();
    colourBoxesMade_ = 0;
    options_.colours.clear();
}

void ImportPreviewDialog::fillColours() {
    // A colour chosen keeps its box, to be changed again; a colour unknown now gets one, and
    // one that no pigeon taken has any more goes.
    if (!planned_) return;
    for (std::size_t i = colourChoices_.size(); i-- > 0;)
        if (colourChoices_[i].box->currentIndex() == 0 &&
            std::ranges::none_of(plan_.unknownColours,
                                 [&](const UnknownColour& u) { return u.text == colourChoices_[i].text; })) {
            colours_->removeRow(static_cast<int>(i));
            colourChoices_.erase(colourChoices_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    for (const UnknownColour& unknown : plan_.unknownColours) {
        const auto known = std::ranges::find(colourChoices_, unknown.text, &ColourChoice::text);
        if (known != colourChoices_.end()) {
            known->pigeons = unknown.pigeons;
            continue;
        }
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("ImportColour_%1").arg(colourBoxesMade_++));
        box->addItem(tr("(wybierz barwę)"));
        for (int c = 0; c < kColourCount; ++c)
            box->addItem(q(colourName(c)));
        connect(box, &QComboBox::activated, this, &ImportPreviewDialog::replan);
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(box);
        colours_->addRow(label, box);
        colourChoices_.push_back({unknown.text, label, box, unknown.pigeons});
    }
    showColourCounts();
}

void ImportPreviewDialog::recountChosenColours() {
    // A chosen colour is known to the plan, which then no longer counts its pigeons: the
    // same plan without the choices does.
    if (!planned_ || options_.colours.empty()) return;
    ImportOptions unchosen = options_;
    unchosen.colours.clear();
    const auto counted = planner_(unchosen);
    if (!counted.ok()) return;
    for (ColourChoice& choice : colourChoices_) {
        const auto& unknown = counted.value().unknownColours;
        const auto found = std::ranges::find(unknown, choice.text, &UnknownColour::text);
        if (choice.box->currentIndex() > 0) choice.pigeons = found == unknown.end() ? 0 : found->pigeons;
    }
    showColourCounts();
}

void ImportPreviewDialog::showColourCounts() {
    for (const ColourChoice& choice : colourChoices_)
        choice.label->setText(tr("%1 (gołębi: %2)")
                                  .arg(choice.text.empty() ? tr("(bez barwy)") : shown(choice.text),
                                       QString::number(choice.pigeons)));
}

void ImportPreviewDialog::updateVerdict() {
    const auto refusal = planned_ ? planRefusal(plan_, skip_->isChecked()) : std::optional<std::string>();
    skip_->setVisible(planned_ && !plan_.unfit.empty());
    verdict_->setText(
        !planned_ ? tr("Tego pliku nie można odczytać z tymi ustawieniami.")
        : refusal ? shown(refusal->substr(0, refusal->find('\n')), kMessageLength) // the rows stand above
                  : tr("Gołębie do wpisania: %1. OK wpisuje je do spisu.").arg(plan_.pigeons.size()));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(planned_ && !refusal);
}

} // namespace korvala
