/*
 * Holds the page setup shared by printing and preview, and the dialog that edits it. Margins are
 * stored as screen pixels and turned into points to build the QPageLayout a printer takes. Paper
 * keys map to and from QPageSize ids, with Custom meaning no paper chosen, so the default
 * printer's or the locale's paper applies. TPageSetupDialog shows the stored values in millimetres
 * or inches by locale and redraws a scaled page picture whenever a control changes. On OK it
 * converts the boxes back to pixels and refuses margins that leave less than an inch of text; only
 * then does it write into the setup it was given.
 */
#include "editor/dialogs/PageSetup.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include <cmath>

namespace scrivona {

namespace {

// The papers the dialog offers; a stored paper outside the list is added.
constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::A3,        QPageSize::A4,     QPageSize::A5,
                                             QPageSize::B5,        QPageSize::Letter, QPageSize::Legal,
                                             QPageSize::Executive, QPageSize::Tabloid};

// A small drawing of the page with its margins, to scale.
class TPagePicture : public QWidget {
public:
    explicit TPagePicture(QWidget* parent = nullptr) : QWidget(parent) { setMinimumSize(150, 170); }
    // Takes the paper size in points with orientation already applied by the caller, and margins
    // in the same unit, then schedules a repaint.
    void Set(const QSizeF& paper, const QMarginsF& margins) {
        paper_ = paper;
        margins_ = margins;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Nothing has been Set yet; returning here also avoids dividing by a zero paper width or
        // height below.
        if (paper_.isEmpty()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Fits the page into the widget less a 6-pixel border on each side, keeping its aspect.
        // For example, a 595x842-point A4 page in a 150x170 widget gives min(138/595, 158/842) =
        // min(0.232, 0.188), so the scale is 0.188.
        const qreal scale = std::min((width() - 12) / paper_.width(), (height() - 12) / paper_.height());
        const QSizeF size = paper_ * scale;
        const QRectF page(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        // The shadow is offset 3 pixels and drawn first, so the white page covers all of it but
        // the lower-right edge.
        p.fillRect(page.translated(3, 3), palette().shadow());
        p.fillRect(page, Qt::white);
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(page);
        // Margins use the same scale as the paper, so the dashed text area stays in proportion to
        // the page.
        const QRectF text = page.adjusted(margins_.left() * scale, margins_.top() * scale, -margins_.right() * scale,
                                          -margins_.bottom() * scale);
        // Margins that meet or cross leave no text area, so only the bare page is drawn.
        if (text.width() <= 0 || text.height() <= 0) return;
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        p.drawRect(text);
        // Grey lines for the text.
        p.setPen(QColor(190, 190, 190));
        // One grey line every 5 pixels, inset 3 pixels from each side, suggests lines of text
        // inside the text area.
        for (qreal y = text.top() + 4; y < text.bottom() - 2; y += 5)
            p.drawLine(QPointF(text.left() + 3, y), QPointF(text.right() - 3, y));
    }

private:
    QSizeF paper_;
    QMarginsF margins_;
};

// Converts pixels at `ppi` to points, 72 per inch, using 96 ppi when ppi is zero or negative. For
// example, 96 pixels at 96 ppi give 72 points, one inch.
qreal pointsOf(int pixels, int ppi) { return pixels * 72.0 / (ppi > 0 ? ppi : 96); }

}  // namespace

QPageLayout TEditorPageSetup::Layout() const {
    // The default 96-pixel margins at 96 ppi become 72 points each.
    const QMarginsF margins(pointsOf(MarginLeft, PixelsPerInch), pointsOf(MarginTop, PixelsPerInch),
                            pointsOf(MarginRight, PixelsPerInch), pointsOf(MarginBottom, PixelsPerInch));
    // EffectivePaper resolves Custom through DefaultPaper, so the layout never carries the Custom
    // id.
    return QPageLayout(QPageSize(EffectivePaper()), Orientation, margins, QPageLayout::Point);
}

QPageSize::PageSizeId TEditorPageSetup::PaperFromKey(const QString& key) {
    // An empty key returns Custom without searching. Otherwise every id up to LastPageSize is
    // tried, comparing keys case-insensitively, so "a4" and "A4" both give A4.
    if (!key.isEmpty())
        for (int id = 0; id <= QPageSize::LastPageSize; ++id)
            if (QPageSize::key(QPageSize::PageSizeId(id)).compare(key, Qt::CaseInsensitive) == 0)
                return QPageSize::PageSizeId(id);
    return QPageSize::Custom;
}

QString TEditorPageSetup::KeyOf(QPageSize::PageSizeId paper) {
    // Custom stores as an empty key, which PaperFromKey reads back as Custom, so "none chosen"
    // survives a save and reload.
    return paper == QPageSize::Custom ? QString() : QPageSize::key(paper);
}

QPageSize::PageSizeId TEditorPageSetup::DefaultPaper(const QLocale& locale) {
    // The static is filled on the first call only, so later calls keep that paper even if the
    // default printer changes.
    static const QPageSize printerPaper = QPrinterInfo::defaultPrinter().defaultPageSize();
    // An invalid printer paper, or one with the Custom id, falls through to the locale's choice.
    if (printerPaper.isValid() && printerPaper.id() != QPageSize::Custom) return printerPaper.id();
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

TEditorPageSetup& SharedPageSetup() {
    // A function-local static: one instance for the process, built on first use.
    static TEditorPageSetup setup;
    return setup;
}

void ApplyPageSetup(QPrinter* printer, const TEditorPageSetup& setup) {
    const QPageLayout layout = setup.Layout();
    // Page coordinates start inside the margins rather than at the paper's edge.
    printer->setFullPage(false);
    // setPageLayout reports false when the printer cannot take the whole layout; the fallback
    // still applies the paper and orientation.
    if (!printer->setPageLayout(layout)) {
        // The printer refused the margins (outside its hardware limits): keep
        // its own, with the paper and orientation asked for.
        printer->setPageSize(layout.pageSize());
        printer->setPageOrientation(layout.orientation());
    }
}

TPageSetupDialog::TPageSetupDialog(TEditorPageSetup& setup, QWidget* parent, const QLocale& locale)
    : QDialog(parent), setup_(setup), metric_(locale.measurementSystem() == QLocale::MetricSystem) {
    setObjectName(QStringLiteral("TPageSetupDialog"));
    setWindowTitle(tr("Page Setup"));

    auto* paperBox = new QGroupBox(tr("Paper"));
    auto* paperForm = new QFormLayout(paperBox);
    paper_ = new QComboBox;
    paper_->setObjectName(QStringLiteral("cboPaperSize"));
    // A stored paper missing from kPapers is appended, so findData finds the shown paper and the
    // current index is always valid.
    const QPageSize::PageSizeId shown = setup.EffectivePaper();
    for (QPageSize::PageSizeId id : kPapers) paper_->addItem(QPageSize::name(id), int(id));
    if (paper_->findData(int(shown)) < 0) paper_->addItem(QPageSize::name(shown), int(shown));
    paper_->setCurrentIndex(paper_->findData(int(shown)));
    paperForm->addRow(tr("Si&ze:"), paper_);

    auto* orientationBox = new QGroupBox(tr("Orientation"));
    auto* orientationLayout = new QVBoxLayout(orientationBox);
    portrait_ = new QRadioButton(tr("P&ortrait"));
    portrait_->setObjectName(QStringLiteral("rbPortrait"));
    landscape_ = new QRadioButton(tr("L&andscape"));
    landscape_->setObjectName(QStringLiteral("rbLandscape"));
    (setup.Orientation == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);

    auto* marginsBox = new QGroupBox(metric_ ? tr("Margins (millimetres)") : tr("Margins (inches)"));
    auto* marginsForm = new QFormLayout(marginsBox);
    left_ = MarginBox("edtMarginLeft");
    right_ = MarginBox("edtMarginRight");
    top_ = MarginBox("edtMarginTop");
    bottom_ = MarginBox("edtMarginBottom");
    // Dividing by this gives the shown number. For example, 96 pixels at 96 ppi are 2540
    // hundredths of a millimetre, shown as 25.40 mm, or 1000 thousandths of an inch, shown as
    // 1.000 in.
    const double unit = metric_ ? 100.0 : 1000.0;  // dialog units per shown unit
    left_->setValue(ToDialogUnits(setup.MarginLeft) / unit);
    right_->setValue(ToDialogUnits(setup.MarginRight) / unit);
    top_->setValue(ToDialogUnits(setup.MarginTop) / unit);
    bottom_->setValue(ToDialogUnits(setup.MarginBottom) / unit);
    marginsForm->addRow(tr("&Left:"), left_);
    marginsForm->addRow(tr("&Right:"), right_);
    marginsForm->addRow(tr("&Top:"), top_);
    marginsForm->addRow(tr("&Bottom:"), bottom_);

    auto* picture = new TPagePicture;
    picture->setObjectName(QStringLiteral("PagePicture"));
    // Rebuilds the picture from the controls: the paper in points, swapped for landscape, and the
    // shown margins turned into points (72/25.4 per millimetre, or 72 per inch).
    auto refresh = [this, picture] {
        const auto id = QPageSize::PageSizeId(paper_->currentData().toInt());
        QSizeF size = QPageSize(id).size(QPageSize::Point);
        if (landscape_->isChecked()) size.transpose();
        const qreal toPoints = metric_ ? 72.0 / 25.4 : 72.0;
        picture->Set(size, QMarginsF(left_->value() * toPoints, top_->value() * toPoints, right_->value() * toPoints,
                                     bottom_->value() * toPoints));
    };
    connect(paper_, &QComboBox::currentIndexChanged, this, refresh);
    // Only landscape_ is connected, because the two radio buttons are exclusive; checking Portrait
    // also toggles landscape_.
    connect(landscape_, &QRadioButton::toggled, this, refresh);
    for (QDoubleSpinBox* box : {left_, right_, top_, bottom_})
        connect(box, &QDoubleSpinBox::valueChanged, this, refresh);
    // Draws the starting state before the dialog is shown.
    refresh();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TPageSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPageSetupDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(paperBox);
    left->addWidget(orientationBox);
    left->addWidget(marginsBox);
    left->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(picture, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());

    // The default shows a warning box; the member can be replaced before OK is pressed.
    ReportError = [](QWidget* parent, const QString& text) { QMessageBox::warning(parent, tr("Page Setup"), text); };
}

// Builds a margin box in the shown unit. The upper limit is 10000 pixels converted through dialog
// units: at 96 ppi that is 264583 hundredths of a millimetre, shown as 2645.83 mm, or 104167
// thousandths of an inch, shown as 104.167 in.
QDoubleSpinBox* TPageSetupDialog::MarginBox(const char* name) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(metric_ ? 2 : 3);
    box->setSingleStep(metric_ ? 1.0 : 0.1);
    box->setSuffix(metric_ ? tr(" mm") : tr(" in"));
    // Up to the largest margin the settings keep.
    box->setRange(0, ToDialogUnits(10000) / (metric_ ? 100.0 : 1000.0));
    return box;
}

// Gives pixels*2540/ppi hundredths of a millimetre, or pixels*1000/ppi thousandths of an inch,
// rounded to the nearest unit, with ppi zero or below taken as 96. For example, 48 pixels at 96
// ppi give 1270 or 500.
int TPageSetupDialog::ToDialogUnits(int pixels) const {
    const int ppi = setup_.PixelsPerInch > 0 ? setup_.PixelsPerInch : 96;
    return static_cast<int>(std::lround(pixels * (metric_ ? 2540.0 : 1000.0) / ppi));
}

// The inverse, also rounded. For example, 2000 hundredths of a millimetre (20 mm) at 96 ppi give
// 2000*96/2540 = 75.59, so 76 pixels.
int TPageSetupDialog::ToPixels(int dialogUnits) const {
    const int ppi = setup_.PixelsPerInch > 0 ? setup_.PixelsPerInch : 96;
    return static_cast<int>(std::lround(dialogUnits * double(ppi) / (metric_ ? 2540.0 : 1000.0)));
}

int TPageSetupDialog::BoxUnits(const QDoubleSpinBox* box) const {
    // Scales the shown value to integer dialog units. For example, 25.40 mm gives 2540.
    return static_cast<int>(std::lround(box->value() * (metric_ ? 100.0 : 1000.0)));
}

void TPageSetupDialog::accept() {
    // Works on a copy, so a failed check below leaves setup_ untouched.
    TEditorPageSetup next = setup_;
    const auto paper = QPageSize::PageSizeId(paper_->currentData().toInt());
    // Keeping the paper that was shown leaves Paper as it was, Custom included, so an unchosen
    // paper keeps following the default.
    if (paper != setup_.EffectivePaper()) next.Paper = paper;  // the default paper stays the default
    next.Orientation = landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    next.MarginLeft = ToPixels(BoxUnits(left_));
    next.MarginRight = ToPixels(BoxUnits(right_));
    next.MarginTop = ToPixels(BoxUnits(top_));
    next.MarginBottom = ToPixels(BoxUnits(bottom_));
    const QPageLayout layout = next.Layout();
    // fullRect is the paper with orientation applied, in points.
    const QSizeF page = layout.fullRect(QPageLayout::Point).size();
    const QMarginsF m = layout.margins(QPageLayout::Point);
    // At least an inch of the page is left for the text each way.
    if (m.left() + m.right() > page.width() - 72 || m.top() + m.bottom() > page.height() - 72) {
        // Returning without QDialog::accept keeps the dialog open. For example, on portrait Letter
        // (612 points wide), left plus right may not exceed 540 points, 7.5 inches.
        if (ReportError) ReportError(this, tr("The margins leave no room for the text on this paper."));
        return;
    }
    // Written only after the check passes, then the dialog closes with Accepted.
    setup_ = next;
    QDialog::accept();
}

bool RunPageSetupDialog(QWidget* parent, TEditorPageSetup& setup) {
    // The dialog uses the default locale; `setup` changes only on an accepted, valid OK.
    TPageSetupDialog dialog(setup, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace scrivona
