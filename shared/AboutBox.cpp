/*
 * Builds the About dialog and its two custom labels, and shows it through ShowAboutBox, which
 * fills TfrmAbout's public widget pointers and runs it modally. The title label repaints on a 30
 * ms timer to sweep a highlight across its text after each show, then falls back to ordinary
 * QLabel painting. The web label builds its text from a stored address, so the dialog can rebuild
 * it, along with its own captions, on a language change.
 */
#include "AboutBox.h"

#include "platform/gui/SuiteIcon.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace scrivona {

namespace {
// At 30 ms a tick, steps 0 to 40 make one sweep of about 1.2 s.
constexpr int kSweepSteps = 40;
}

TAnimatedLabel::TAnimatedLabel(QWidget* parent) : QLabel(parent) {
    timer_.setInterval(30);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The tick after step 40 puts the label at rest; update() still runs, so the last repaint
        // draws the plain label.
        if (++step_ > kSweepSteps) {
            step_ = -1;
            timer_.stop();
        }
        update();
    });
}

void TAnimatedLabel::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    // Each show restarts the sweep at the left edge.
    step_ = 0;
    timer_.start();
}

void TAnimatedLabel::paintEvent(QPaintEvent* event) {
    if (step_ < 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QColor base = palette().color(QPalette::WindowText);
    const QColor light = palette().color(QPalette::Highlight);
    // pos runs 0 to 1 across the width; at step 20 it is 0.5, so the highlight peaks mid-width and
    // fades to the text colour at 0.35 and 0.65. qBound keeps the stops inside the gradient near
    // the edges.
    const qreal pos = static_cast<qreal>(step_) / kSweepSteps;
    QLinearGradient sweep(0, 0, width(), 0);
    sweep.setColorAt(0.0, base);
    sweep.setColorAt(qBound(0.0, pos - 0.15, 1.0), base);
    sweep.setColorAt(qBound(0.0, pos, 1.0), light);
    sweep.setColorAt(qBound(0.0, pos + 0.15, 1.0), base);
    sweep.setColorAt(1.0, base);
    p.setPen(QPen(QBrush(sweep), 1));
    p.setFont(font());
    // Only the text is drawn, with the label's font and alignment in its contents rect.
    p.drawText(contentsRect(), static_cast<int>(alignment()), text());
}

// ---------------------------------------------------------------------------

TWebLabel::TWebLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void TWebLabel::SetAddress(const QString& address) {
    address_ = address;
    retranslateUi();
}

void TWebLabel::retranslateUi() {
    setText(tr("Web site: %1").arg(address_));
    setToolTip(address_);
}

void TWebLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Only a left-button release still inside the label opens the address, so dragging off
    // cancels. Guarded's returned callable runs at once; OpenWebAddress throws EBrowserError when
    // no browser opens.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Guarded([this] { OpenWebAddress(address_); })();
}

void TWebLabel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("Copy"), this, [this] { QApplication::clipboard()->setText(address_); });
    menu.exec(event->globalPos());
}

// ---------------------------------------------------------------------------

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setFixedSize(48, 48);
    imgIcon->setAlignment(Qt::AlignTop);

    lblTitle = new TAnimatedLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lblTitle->setFont(big);

    lblNotice = new QLabel(this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    lblNotice->setWordWrap(true);
    lblNotice->setTextFormat(Qt::PlainText);

    lblWeb = new TWebLabel(this);
    lblWeb->setObjectName(QStringLiteral("lblWeb"));
    QFont link = lblWeb->font();
    link.setUnderline(true);
    lblWeb->setFont(link);
    QPalette pal = lblWeb->palette();
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Link));
    lblWeb->setPalette(pal);

    bvlBottom = new QFrame(this);
    bvlBottom->setObjectName(QStringLiteral("bvlBottom"));
    bvlBottom->setFrameShape(QFrame::HLine);
    bvlBottom->setFrameShadow(QFrame::Sunken);

    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addSpacing(6);
    text->addWidget(lblNotice);
    text->addSpacing(6);
    text->addWidget(lblWeb);
    text->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(imgIcon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(bvlBottom);
    layout->addLayout(buttons);
    // The dialog keeps its layout's size and cannot be resized; the notice's minimum width keeps
    // wrapped text from shrinking to a narrow column.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    lblNotice->setMinimumWidth(340);

    retranslateUi();
}

void TfrmAbout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TfrmAbout::retranslateUi() {
    setWindowTitle(tr("About"));
    btnOK->setText(tr("OK"));
    lblWeb->retranslateUi();
}

void ShowAboutBox(const QString& title, const QString& version, const QString& notice, const QIcon& icon,
                  const QString& webAddress, QWidget* parent) {
    TfrmAbout box(parent);
    // A null icon falls back to the suite icon, drawn at the label's fixed 48 × 48.
    const QIcon shown = icon.isNull() ? gui::suiteIcon() : icon;
    box.imgIcon->setPixmap(shown.pixmap(48, 48));
    box.lblTitle->setText(title + QStringLiteral(" v") + version);
    box.lblNotice->setText(notice);
    box.lblWeb->SetAddress(webAddress);
    // Settling the size first makes box.rect() final before centring on the screen's available
    // area.
    box.adjustSize();
    if (QScreen* screen = box.screen()) box.move(screen->availableGeometry().center() - box.rect().center());
    box.exec();
}

}  // namespace scrivona
