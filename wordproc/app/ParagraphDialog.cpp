/*
 * Builds the paragraph and tab-stop dialogs. Lengths are kept in Qt text units and shown in the
 * ruler's unit by way of twips: unitTwips_ holds the twips per shown unit, 1440 per inch or
 * 1440/2.54 (about 566.9) per centimetre. LengthBox converts a length into the box, and Units
 * converts it back out. TParagraphDialog starts from the given block format, and Format returns a
 * copy of it with the dialog's values set, so properties the dialog does not show pass through
 * unchanged. TTabStopsDialog edits a private copy of the tab list; each button changes that copy
 * and then refills the list widget.
 */
#include "wordproc/app/ParagraphDialog.h"

#include "wordproc/app/EditorClass.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace scrivona {

namespace {

// The box accepts minimum to 50 units and steps by 0.1 cm or 0.05 inch. A length of 1440 twips
// shows as 1.00" or 2.54 cm; the spin box clamps a length beyond the range to its bound.
QDoubleSpinBox* LengthBox(double units, double unitTwips, bool metric, double minimum = 0) {
    auto* box = new QDoubleSpinBox;
    box->setDecimals(2);
    box->setRange(minimum, 50);
    box->setSingleStep(metric ? 0.1 : 0.05);
    box->setSuffix(metric ? QStringLiteral(" cm") : QStringLiteral("\""));
    box->setValue(TextUnitsToTwips(units) / unitTwips);
    return box;
}

// The inverse of LengthBox: 2.54 cm times 566.93 twips per centimetre is 1440 twips, which is then
// converted to text units.
double Units(const QDoubleSpinBox* box, double unitTwips) { return TwipsToTextUnits(box->value() * unitTwips); }

// Kept in the same order as the kTypes tables below, since one index picks from both; the strings
// are marked here and translated where they are used.
const char* kKinds[] = {QT_TRANSLATE_NOOP("scrivona::TTabStopsDialog", "Left"),
                        QT_TRANSLATE_NOOP("scrivona::TTabStopsDialog", "Right"),
                        QT_TRANSLATE_NOOP("scrivona::TTabStopsDialog", "Center"),
                        QT_TRANSLATE_NOOP("scrivona::TTabStopsDialog", "Decimal")};

}  // namespace

TParagraphDialog::TParagraphDialog(const QTextBlockFormat& format, bool metric, QWidget* parent)
    : QDialog(parent), format_(format), unitTwips_(metric ? 1440.0 / 2.54 : 1440.0) {
    setObjectName(QStringLiteral("ParagraphDialog"));
    setWindowTitle(tr("Paragraph"));
    cmbAlignment = new QComboBox;
    cmbAlignment->addItems({tr("Left"), tr("Centered"), tr("Right"), tr("Justified")});
    // Centre is tested first, then right, then justify; any other alignment shows as Left.
    const Qt::Alignment a = format.alignment() & Qt::AlignHorizontal_Mask;
    cmbAlignment->setCurrentIndex(a & Qt::AlignHCenter ? 1 : a & Qt::AlignRight ? 2 : a & Qt::AlignJustify ? 3 : 0);
    edtLeft = LengthBox(format.leftMargin(), unitTwips_, metric);
    edtRight = LengthBox(format.rightMargin(), unitTwips_, metric);
    // The first-line indent may be negative, down to -50 units, for a hanging indent.
    edtFirst = LengthBox(format.textIndent(), unitTwips_, metric, -50);
    edtBefore = LengthBox(format.topMargin(), unitTwips_, metric);
    edtAfter = LengthBox(format.bottomMargin(), unitTwips_, metric);
    cmbLineSpacing = new QComboBox;
    cmbLineSpacing->addItems({tr("Single"), tr("1.5 lines"), tr("Double")});
    // Only a proportional height is read; any other kind shows as Single. Values from 150 up to
    // 199 choose 1.5 lines and 200 or more choose Double, so 175 shows 1.5 lines and 120 shows
    // Single.
    const double height = format.lineHeightType() == QTextBlockFormat::ProportionalHeight ? format.lineHeight() : 100;
    cmbLineSpacing->setCurrentIndex(height >= 200 ? 2 : height >= 150 ? 1 : 0);
    auto* form = new QFormLayout;
    form->addRow(tr("&Alignment:"), cmbAlignment);
    form->addRow(tr("&Left indent:"), edtLeft);
    form->addRow(tr("&Right indent:"), edtRight);
    form->addRow(tr("&First line:"), edtFirst);
    form->addRow(tr("Spacing &before:"), edtBefore);
    form->addRow(tr("Spacing a&fter:"), edtAfter);
    form->addRow(tr("Li&ne spacing:"), cmbLineSpacing);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QTextBlockFormat TParagraphDialog::Format() const {
    QTextBlockFormat f = format_;
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    // The index is clamped, so a combo box with no choice (-1) gives Left.
    f.setAlignment(kAlign[std::clamp(cmbAlignment->currentIndex(), 0, 3)]);
    f.setLeftMargin(Units(edtLeft, unitTwips_));
    f.setRightMargin(Units(edtRight, unitTwips_));
    f.setTextIndent(Units(edtFirst, unitTwips_));
    f.setTopMargin(Units(edtBefore, unitTwips_));
    f.setBottomMargin(Units(edtAfter, unitTwips_));
    static constexpr int kHeights[] = {100, 150, 200};
    // Line spacing is always written as a proportional height of 100, 150 or 200 percent, which
    // replaces any other kind of height in the original format.
    f.setLineHeight(kHeights[std::clamp(cmbLineSpacing->currentIndex(), 0, 2)], QTextBlockFormat::ProportionalHeight);
    return f;
}

TTabStopsDialog::TTabStopsDialog(const QList<QTextOption::Tab>& tabs, bool metric, QWidget* parent)
    : QDialog(parent), tabs_(tabs), unitTwips_(metric ? 1440.0 / 2.54 : 1440.0) {
    setObjectName(QStringLiteral("TabStopsDialog"));
    setWindowTitle(tr("Tab Stops"));
    lstTabs = new QListWidget;
    edtPosition = LengthBox(0, unitTwips_, metric);
    cmbKind = new QComboBox;
    for (const char* kind : kKinds) cmbKind->addItem(tr(kind));
    auto* set = new QPushButton(tr("&Set"));
    auto* clear = new QPushButton(tr("&Clear"));
    auto* clearAll = new QPushButton(tr("Clear &All"));
    // Decimal is stored as a delimiter tab whose delimiter is '.'.
    static constexpr QTextOption::TabType kTypes[] = {QTextOption::LeftTab, QTextOption::RightTab,
                                                      QTextOption::CenterTab, QTextOption::DelimiterTab};
    connect(set, &QPushButton::clicked, this, [this] {
        const QTextOption::TabType type = kTypes[std::clamp(cmbKind->currentIndex(), 0, 3)];
        const double at = Units(edtPosition, unitTwips_);
        // A tab within half a text unit of the new position is replaced, so setting the same
        // position again changes its kind instead of adding a second tab.
        tabs_.removeIf([&](const QTextOption::Tab& t) { return std::abs(t.position - at) < 0.5; });
        tabs_.append(QTextOption::Tab(at, type, type == QTextOption::DelimiterTab ? QChar(u'.') : QChar()));
        // The sort keeps row i of the list on tabs_[i], which Clear and the row handler below rely
        // on.
        std::sort(tabs_.begin(), tabs_.end(), [](const auto& x, const auto& y) { return x.position < y.position; });
        Refill();
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        const int row = lstTabs->currentRow();
        // With no current row (-1), nothing is removed.
        if (row >= 0 && row < tabs_.size()) tabs_.removeAt(row);
        Refill();
    });
    connect(clearAll, &QPushButton::clicked, this, [this] {
        tabs_.clear();
        Refill();
    });
    // Choosing a row puts that tab's position and kind back into the edit boxes, ready for Set.
    connect(lstTabs, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || row >= tabs_.size()) return;
        edtPosition->setValue(TextUnitsToTwips(tabs_[row].position) / unitTwips_);
        const int kind = int(std::find(std::begin(kTypes), std::end(kTypes), tabs_[row].type) - std::begin(kTypes));
        cmbKind->setCurrentIndex(kind);
    });
    auto* form = new QFormLayout;
    form->addRow(tr("&Position:"), edtPosition);
    form->addRow(tr("&Kind:"), cmbKind);
    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addWidget(set);
    side->addWidget(clear);
    side->addWidget(clearAll);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(lstTabs);
    top->addLayout(side);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // Shows the tabs given at the start.
    Refill();
}

// Rebuilds the whole list from tabs_. A left tab at 720 twips shows as "0.50  Left" in inches; a
// type missing from kTypes is found at index 4 and clamped to the Decimal label.
void TTabStopsDialog::Refill() {
    lstTabs->clear();
    for (const QTextOption::Tab& tab : tabs_) {
        static constexpr QTextOption::TabType kTypes[] = {QTextOption::LeftTab, QTextOption::RightTab,
                                                          QTextOption::CenterTab, QTextOption::DelimiterTab};
        const int kind = int(std::find(std::begin(kTypes), std::end(kTypes), tab.type) - std::begin(kTypes));
        lstTabs->addItem(QString::number(TextUnitsToTwips(tab.position) / unitTwips_, 'f', 2) + QStringLiteral("  ") +
                         tr(kKinds[std::clamp(kind, 0, 3)]));
    }
}

}  // namespace scrivona
