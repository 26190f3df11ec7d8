/*
 * Implements the Borders dialog and a live preview of what it will produce. The constructor copies
 * the paragraph and table borders, builds the controls and loads one set into them through Show.
 * Every control that the preview draws calls UpdatePreview, which repaints TBorderPreview. The
 * preview paints by calling back into Borders(), so it always shows the controls' current values
 * rather than a stored copy. The "Apply to" choice reloads the controls from whichever stored set
 * is selected. Callers read Borders() and ApplyToTable() once the dialog is accepted.
 */
#include "wordproc/app/BordersDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace scrivona {

namespace {

// A page with lines of text and the chosen sides around them.
class TBorderPreview : public QWidget {
public:
    // `borders` is called on every paint, so the preview needs no setter and never holds a stale
    // copy.
    explicit TBorderPreview(std::function<rtf::TBorders()> borders, QWidget* parent)
        : QWidget(parent), borders_(std::move(borders)) {
        setMinimumSize(160, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The text block is inset 30 px on every side, and the border lines are drawn on its
        // edges.
        const QRectF text = QRectF(rect()).adjusted(30, 30, -30, -30);
        // Grey bars 9 px apart stand in for lines of text; the bars in the last 12 px are
        // shortened by 30 px to look like a paragraph's closing line.
        for (double y = text.top() + 6; y < text.bottom() - 2; y += 9)
            p.fillRect(QRectF(text.left() + 4, y, text.width() - 8 - (y > text.bottom() - 12 ? 30 : 0), 4),
                       QColor(0xc8, 0xc8, 0xc8));
        const rtf::TBorders b = borders_();
        auto side = [&](const rtf::TBorder& s, QPointF from, QPointF to) {
            if (!s.IsSet()) return;
            // Color packs red, green and blue as 0xRRGGBB, and kAutoColor is drawn black. Width is
            // in twentieths of a point (twips), and dividing by 15 gives pixels at 96 dpi; Thick
            // doubles the result, and the pen never goes below 1 px. Example: 0.75 pt is 15 twips,
            // which gives 1 px; Thick at 1.5 pt is 30/15*2 = 4 px.
            QPen pen(s.Color == rtf::kAutoColor ? QColor(Qt::black)
                                                : QColor((s.Color >> 16) & 255, (s.Color >> 8) & 255, s.Color & 255),
                     std::max(1.0, s.Width / 15.0 * (s.Style == rtf::TBorderStyle::Thick ? 2 : 1)));
            if (s.Style == rtf::TBorderStyle::Dotted) pen.setStyle(Qt::DotLine);
            if (s.Style == rtf::TBorderStyle::Dashed) pen.setStyle(Qt::DashLine);
            p.setPen(pen);
            p.drawLine(from, to);
            if (s.Style == rtf::TBorderStyle::Double) {
                const QPointF d = from.y() == to.y() ? QPointF(0, 3) : QPointF(3, 0);
                p.drawLine(from + d, to + d);
            }
        };
        side(b.Top, text.topLeft(), text.topRight());
        side(b.Bottom, text.bottomLeft(), text.bottomRight());
        side(b.Left, text.topLeft(), text.bottomLeft());
        side(b.Right, text.topRight(), text.bottomRight());
    }

private:
    std::function<rtf::TBorders()> borders_;
};

// Builds the 16x16 colour swatch for btnColor, using the same 0xRRGGBB decoding and
// black-for-automatic rule as the preview.
QIcon ColorIcon(std::int32_t color) {
    QPixmap pixmap(16, 16);
    pixmap.fill(color == rtf::kAutoColor ? QColor(Qt::black)
                                         : QColor((color >> 16) & 255, (color >> 8) & 255, color & 255));
    return QIcon(pixmap);
}

}  // namespace

TfrmBorders::TfrmBorders(const rtf::TBorders& paragraph, const rtf::TBorders& table, bool inTable, QWidget* parent)
    : QDialog(parent), paragraph_(paragraph), table_(table) {
    setObjectName(QStringLiteral("frmBorders"));
    setWindowTitle(tr("Borders"));

    rbParagraph = new QRadioButton(tr("&Paragraph"), this);
    rbParagraph->setObjectName(QStringLiteral("rbParagraph"));
    rbTable = new QRadioButton(tr("&Table"), this);
    rbTable->setObjectName(QStringLiteral("rbTable"));
    // The table choice can only be picked when the caret is in a table.
    rbTable->setEnabled(inTable);
    rbParagraph->setChecked(true);

    chkTop = new QCheckBox(tr("T&op"), this);
    chkBottom = new QCheckBox(tr("Botto&m"), this);
    chkLeft = new QCheckBox(tr("&Left"), this);
    chkRight = new QCheckBox(tr("&Right"), this);
    chkTop->setObjectName(QStringLiteral("chkTop"));
    chkBottom->setObjectName(QStringLiteral("chkBottom"));
    chkLeft->setObjectName(QStringLiteral("chkLeft"));
    chkRight->setObjectName(QStringLiteral("chkRight"));
    btnNone = new QPushButton(tr("&None"), this);
    btnNone->setObjectName(QStringLiteral("btnNone"));
    btnBox = new QPushButton(tr("Bo&x"), this);
    btnBox->setObjectName(QStringLiteral("btnBox"));

    cmbStyle = new QComboBox(this);
    cmbStyle->setObjectName(QStringLiteral("cmbStyle"));
    // Each item stores its TBorderStyle as an int, which Borders() reads back and Show looks up
    // with findData.
    cmbStyle->addItem(tr("Single"), int(rtf::TBorderStyle::Single));
    cmbStyle->addItem(tr("Thick"), int(rtf::TBorderStyle::Thick));
    cmbStyle->addItem(tr("Double"), int(rtf::TBorderStyle::Double));
    cmbStyle->addItem(tr("Dotted"), int(rtf::TBorderStyle::Dotted));
    cmbStyle->addItem(tr("Dashed"), int(rtf::TBorderStyle::Dashed));
    edtWidth = new QDoubleSpinBox(this);
    edtWidth->setObjectName(QStringLiteral("edtWidth"));
    // Width is edited in points, from 0.25 to 6; Borders() multiplies it by 20 to get twips.
    edtWidth->setRange(0.25, 6);
    edtWidth->setSingleStep(0.25);
    edtWidth->setSuffix(tr(" pt"));
    edtSpacing = new QDoubleSpinBox(this);
    edtSpacing->setObjectName(QStringLiteral("edtSpacing"));
    edtSpacing->setRange(0, 31);
    edtSpacing->setSingleStep(1);
    edtSpacing->setSuffix(tr(" pt"));
    btnColor = new QPushButton(tr("Automatic"), this);
    btnColor->setObjectName(QStringLiteral("btnColor"));
    auto* colorMenu = new QMenu(btnColor);
    // Automatic resets color_ to kAutoColor. The preview is repainted by hand because changing
    // color_ emits no signal.
    colorMenu->addAction(tr("Automatic"), this, [this] {
        color_ = rtf::kAutoColor;
        btnColor->setText(tr("Automatic"));
        btnColor->setIcon(ColorIcon(color_));
        UpdatePreview();
    });
    colorMenu->addAction(tr("More Colors..."), this, [this] {
        const QColor chosen = QColorDialog::getColor(Qt::black, this, tr("Border Color"));
        if (!chosen.isValid()) return;
        // Masking with 0xFFFFFF drops the alpha byte, leaving the 0xRRGGBB value the preview and
        // ColorIcon decode. A cancelled colour dialog returns an invalid colour and leaves color_
        // unchanged.
        color_ = std::int32_t(chosen.rgb() & 0xFFFFFF);
        btnColor->setText(chosen.name());
        btnColor->setIcon(ColorIcon(color_));
        UpdatePreview();
    });
    btnColor->setMenu(colorMenu);

    // The preview reads the dialog through Borders(), so it must only repaint after every control
    // it reads exists; UpdatePreview does nothing while pnlPreview is still null.
    pnlPreview = new TBorderPreview([this] { return Borders(); }, this);
    pnlPreview->setObjectName(QStringLiteral("pnlPreview"));

    auto* applyBox = new QGroupBox(tr("Apply to"), this);
    auto* applyLayout = new QHBoxLayout(applyBox);
    applyLayout->addWidget(rbParagraph);
    applyLayout->addWidget(rbTable);

    auto* sidesBox = new QGroupBox(tr("Sides"), this);
    auto* sides = new QGridLayout(sidesBox);
    sides->addWidget(chkTop, 0, 0);
    sides->addWidget(chkBottom, 1, 0);
    sides->addWidget(chkLeft, 0, 1);
    sides->addWidget(chkRight, 1, 1);
    sides->addWidget(btnNone, 2, 0);
    sides->addWidget(btnBox, 2, 1);

    auto* lineBox = new QGroupBox(tr("Line"), this);
    auto* line = new QFormLayout(lineBox);
    line->addRow(tr("&Style:"), cmbStyle);
    line->addRow(tr("&Width:"), edtWidth);
    line->addRow(tr("&Color:"), btnColor);
    line->addRow(tr("&Distance from text:"), edtSpacing);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(applyBox);
    left->addWidget(sidesBox);
    left->addWidget(lineBox);
    auto* right = new QVBoxLayout;
    right->addWidget(pnlPreview, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    // Only the sides, style and width are connected to the preview; spacing is not drawn by the
    // preview.
    for (QCheckBox* box : {chkTop, chkBottom, chkLeft, chkRight})
        connect(box, &QCheckBox::toggled, this, &TfrmBorders::UpdatePreview);
    connect(cmbStyle, &QComboBox::currentIndexChanged, this, &TfrmBorders::UpdatePreview);
    connect(edtWidth, &QDoubleSpinBox::valueChanged, this, &TfrmBorders::UpdatePreview);
    // None and Box only set the checkboxes; their toggled signals then repaint the preview.
    connect(btnNone, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : {chkTop, chkBottom, chkLeft, chkRight}) box->setChecked(false);
    });
    connect(btnBox, &QPushButton::clicked, this, [this] {
        for (QCheckBox* box : {chkTop, chkBottom, chkLeft, chkRight}) box->setChecked(true);
    });
    // Fires for both radio buttons, because unchecking rbTable also toggles it. Show overwrites
    // the controls from the stored set, so edits made before switching are replaced, and
    // paragraph_ and table_ themselves never change.
    connect(rbTable, &QRadioButton::toggled, this, [this](bool table) { Show(table ? table_ : paragraph_); });

    // In a table whose paragraph has no borders, the table's are the likely aim.
    if (inTable && !paragraph.Any() && table.Any()) rbTable->setChecked(true);
    Show(rbTable->isChecked() ? table_ : paragraph_);
}

// Checks each side that has a line and loads one line's settings into the shared style, width,
// colour and spacing controls, because the dialog edits a single line for all sides.
void TfrmBorders::Show(const rtf::TBorders& borders) {
    chkTop->setChecked(borders.Top.IsSet());
    chkBottom->setChecked(borders.Bottom.IsSet());
    chkLeft->setChecked(borders.Left.IsSet());
    chkRight->setChecked(borders.Right.IsSet());
    // The line of the first side that has one; a thin single line otherwise.
    rtf::TBorder model{rtf::TBorderStyle::Single, 15, 0, rtf::kAutoColor};
    // Sides are tried in the order top, left, bottom, right. When no side is set, the default is a
    // Single line of 15 twips (0.75 pt) with no spacing and automatic colour.
    for (const rtf::TBorder* side : {&borders.Top, &borders.Left, &borders.Bottom, &borders.Right})
        if (side->IsSet()) {
            model = *side;
            break;
        }
    // A style missing from the combo makes findData return -1; clamping to 0 selects Single.
    cmbStyle->setCurrentIndex(std::max(0, cmbStyle->findData(int(model.Style))));
    // Converts twips to points with a floor of the spin box's 0.25 pt minimum. Example: a width of
    // 10 shows as 0.5 pt, and a width of 0 shows as 0.25 pt. Spacing beyond 31 pt is clamped by
    // the spin box's range.
    edtWidth->setValue(std::max(0.25, model.Width / 20.0));
    edtSpacing->setValue(model.Space / 20.0);
    color_ = model.Color;
    btnColor->setIcon(ColorIcon(color_));
    btnColor->setText(color_ == rtf::kAutoColor
                          ? tr("Automatic")
                          : QColor((color_ >> 16) & 255, (color_ >> 8) & 255, color_ & 255).name());
    // The checkbox changes above have already repainted, but a change of colour alone emits
    // nothing, so a final repaint is needed.
    UpdatePreview();
}

// Every checked side gets the same line, and unchecked sides keep a default-constructed TBorder.
// Points are rounded to whole twips; for example 0.25 pt gives 5 and 6 pt gives 120.
rtf::TBorders TfrmBorders::Borders() const {
    rtf::TBorder line;
    line.Style = rtf::TBorderStyle(cmbStyle->currentData().toInt());
    line.Width = int(std::lround(edtWidth->value() * 20));
    line.Space = int(std::lround(edtSpacing->value() * 20));
    line.Color = color_;
    rtf::TBorders b;
    if (chkTop->isChecked()) b.Top = line;
    if (chkBottom->isChecked()) b.Bottom = line;
    if (chkLeft->isChecked()) b.Left = line;
    if (chkRight->isChecked()) b.Right = line;
    return b;
}

bool TfrmBorders::ApplyToTable() const { return rbTable->isChecked(); }

void TfrmBorders::UpdatePreview() {
    if (pnlPreview) pnlPreview->update();
}

}  // namespace scrivona
