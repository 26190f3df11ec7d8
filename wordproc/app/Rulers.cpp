/*
 * Draws the two rulers beside the editor and the corner button that chooses the tab kind, and
 * turns mouse drags on them into page-setup and paragraph-format changes. Positions along a ruler
 * are kept in twips from the page's edge. TwipsToRuler and RulerToTwips convert them to widget
 * pixels through the editor's scale and its viewport offset, and MarkTwips reads each mark from
 * the page setup and the caret paragraph's block format. A press asks HitTest for the mark under
 * the mouse or, off any mark, adds a tab stop. Each move sends the snapped position to MoveMark,
 * and the release ends the drag; dragging_, dragTab_ and dragOff_ carry that state from one event
 * to the next. Margin changes go to the editor's page setup, while indent and tab changes rewrite
 * the block formats of the selected paragraphs.
 */
#include "wordproc/app/Rulers.h"

#include "wordproc/app/EditorClass.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace scrivona {

namespace {

// The fixed breadth of both rulers in pixels and the side of the square tab selector, so the
// selector is exactly as broad as a ruler.
constexpr int kThickness = 22;
constexpr int kGrip = 5;  // pixels around a mark that take the mouse

// The blocks of the editor's selection (the caret's block without one).
template <class F>
void ForSelectedBlocks(TEditorClass* editor, F f) {
    const QTextCursor cursor = editor->textCursor();
    // Without a selection, selectionStart and selectionEnd both equal the caret position, so
    // exactly one block is visited.
    QTextBlock block = editor->document()->findBlock(cursor.selectionStart());
    const QTextBlock last = editor->document()->findBlock(cursor.selectionEnd());
    QTextCursor edit(editor->document());
    // The edit block groups the format changes to all visited paragraphs into one undo step.
    edit.beginEditBlock();
    // The walk stops on reaching the last block; the validity check ends it at the document's end.
    while (block.isValid()) {
        QTextCursor at(block);
        // The format is copied, changed by f and written back whole with setBlockFormat, so f must
        // start from the block's own format to keep its other properties.
        QTextBlockFormat format = block.blockFormat();
        f(format);
        at.setBlockFormat(format);
        if (block == last) break;
        block = block.next();
    }
    edit.endEditBlock();
}

}  // namespace

TTabSelector::TTabSelector(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("wpTabSelector"));
    setFixedSize(kThickness, kThickness);
    setToolTip(tr("Kind of tab stop a click on the ruler sets (click to change)"));
}

void TTabSelector::SetTabType(QTextOption::TabType type) {
    type_ = type;
    update();
}

// Cycles left, centre, right, decimal, then back to left: RightTab is found at index 2 and becomes
// kOrder[3], DelimiterTab; DelimiterTab at index 3 wraps to kOrder[0].
void TTabSelector::mousePressEvent(QMouseEvent*) {
    static constexpr QTextOption::TabType kOrder[] = {QTextOption::LeftTab, QTextOption::CenterTab,
                                                      QTextOption::RightTab, QTextOption::DelimiterTab};
    int i = 0;
    while (kOrder[i] != type_) ++i;
    SetTabType(kOrder[(i + 1) % 4]);
}

// Tab marks: an L for left, reversed for right, an inverted T for centre,
// the T with a dot for a decimal tab.
static void DrawTab(QPainter& p, QTextOption::TabType type, int x, int baseline) {
    // Every mark has a 2-pixel stem rising 6 pixels from the baseline; the cases below add only
    // the foot.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(x, baseline - 6, x, baseline);
    switch (type) {
        case QTextOption::LeftTab: p.drawLine(x, baseline, x + 5, baseline); break;
        case QTextOption::RightTab: p.drawLine(x - 5, baseline, x, baseline); break;
        case QTextOption::CenterTab: p.drawLine(x - 4, baseline, x + 4, baseline); break;
        case QTextOption::DelimiterTab:
            p.drawLine(x - 4, baseline, x + 4, baseline);
            p.drawPoint(x + 3, baseline - 4);
            break;
    }
}

void TTabSelector::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    p.setPen(palette().mid().color());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The baseline sits 4 pixels below centre so the 6-pixel stem is roughly centred: at 22 pixels
    // the stem runs from y 9 to 15 at x 10.
    DrawTab(p, type_, width() / 2 - 1, height() / 2 + 4);
}

TRuler::TRuler(Qt::Orientation orientation, TEditorClass* editor, QWidget* parent)
    : QWidget(parent), orientation_(orientation), editor_(editor) {
    setObjectName(Horizontal() ? QStringLiteral("WPRuler1") : QStringLiteral("WPVertRuler1"));
    // Tracking delivers moves without a button held, so mouseMoveEvent can change the cursor shape
    // over a mark.
    setMouseTracking(true);
    if (Horizontal())
        setFixedHeight(kThickness);
    else
        setFixedWidth(kThickness);
    // Every change that can move a mark or the page under the ruler (caret, layout, text or
    // scrolling) only schedules a repaint.
    auto repaint = [this] { update(); };
    connect(editor, &TEditorClass::cursorPositionChanged, this, repaint);
    connect(editor, &TEditorClass::LayoutChanged, this, repaint);
    connect(editor, &TEditorClass::textChanged, this, repaint);
    connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

QSize TRuler::sizeHint() const { return Horizontal() ? QSize(200, kThickness) : QSize(kThickness, 200); }

void TRuler::SetMetric(bool metric) {
    metric_ = metric;
    update();
}

int TRuler::TwipsToRuler(double twips) const {
    if (!editor_) return 0;
    // Pixels per twip, the editor's current scale.
    const double ppt = editor_->PixelsPerTwip();
    // The ruler lies beside the editor, whose viewport starts inside its frame.
    const QPoint viewportOrigin = editor_->viewport()->mapTo(parentWidget(), QPoint(0, 0)) - pos();
    // Example: viewport origin at 8, page left at 10 in the viewport, 1440 twips at 0.0667 pixels
    // per twip: 8 + 10 + 96 = 114.
    if (Horizontal()) return viewportOrigin.x() + editor_->PageLeftInViewport() + int(std::lround(twips * ppt));
    return viewportOrigin.y() + editor_->PageTopInViewport() + int(std::lround(twips * ppt));
}

double TRuler::RulerToTwips(int x) const {
    if (!editor_) return 0;
    // The inverse of TwipsToRuler through the pixel of the page's edge; that pixel is rounded, so
    // a round trip can be off by under a pixel's worth of twips.
    const double origin = TwipsToRuler(0);
    return (x - origin) / editor_->PixelsPerTwip();
}

double TRuler::Snap(double twips) const {
    // A millimetre is 1440 / 25.4 (about 56.7) twips and a sixteenth inch 90 twips; 1000 twips in
    // inches gives 1000 / 90 = 11.1, rounded to 11 steps, or 990.
    const double step = metric_ ? 1440.0 / 25.4 : 1440.0 / 16;
    return std::round(twips / step) * step;
}

int TRuler::MarkTwips(TMark mark, int index) const {
    if (!editor_) return 0;
    const TPageSetup& page = editor_->PageSetup();
    const QTextBlockFormat block = editor_->textCursor().blockFormat();
    // Paragraph margins, indents and tab positions are measured from the page's left margin in
    // text units, so each is converted and added to it to give twips from the page's edge.
    const int left = page.LeftMargin + int(std::lround(TextUnitsToTwips(block.leftMargin())));
    switch (mark) {
        case TMark::LeftMargin: return page.LeftMargin;
        // Margins are stored as distances from their own edge, so the right and bottom marks lie
        // at the page size minus the margin.
        case TMark::RightMargin: return editor_->PageWidthTwips() - page.RightMargin;
        case TMark::TopMargin: return page.TopMargin;
        case TMark::BottomMargin: return editor_->PageHeightTwips() - page.BottomMargin;
        case TMark::LeftIndent: return left;
        // The text indent is relative to the left indent and can be negative, putting the
        // first-line mark left of it.
        case TMark::FirstIndent: return left + int(std::lround(TextUnitsToTwips(block.textIndent())));
        case TMark::RightIndent:
            return editor_->PageWidthTwips() - page.RightMargin -
                   int(std::lround(TextUnitsToTwips(block.rightMargin())));
        case TMark::Tab: {
            const QList<QTextOption::Tab> tabs = block.tabPositions();
            // An index outside the paragraph's tab list reads as 0, the page's edge.
            if (index < 0 || index >= tabs.size()) return 0;
            return page.LeftMargin + int(std::lround(TextUnitsToTwips(tabs[index].position)));
        }
        case TMark::None: break;
    }
    return 0;
}

void TRuler::paintEvent(QPaintEvent*) {
    if (!editor_) return;
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const TPageSetup& page = editor_->PageSetup();
    const double ppt = editor_->PixelsPerTwip();
    // The page's extent along this ruler in twips.
    const int length = Horizontal() ? editor_->PageWidthTwips() : editor_->PageHeightTwips();
    const int from = TwipsToRuler(0);
    const int to = TwipsToRuler(length);
    const int a = TwipsToRuler(Horizontal() ? page.LeftMargin : page.TopMargin);
    const int b = TwipsToRuler(length - (Horizontal() ? page.RightMargin : page.BottomMargin));
    // A strip along the ruler, inset 3 pixels on each side across it.
    auto band = [&](int s, int e) {
        return Horizontal() ? QRect(s, 3, e - s, height() - 6) : QRect(3, s, width() - 6, e - s);
    };
    // Grey over the whole page, then white over the text area between the margins.
    p.fillRect(band(from, to), QColor(0xc8, 0xc8, 0xc8));
    p.fillRect(band(a, b), Qt::white);
    p.setPen(palette().mid().color());
    p.drawRect(band(from, to).adjusted(0, 0, -1, -1));

    // Scale: whole units numbered from the margin, small steps between.
    const double unit = metric_ ? 1440.0 / 2.54 : 1440.0;
    // Ticks per unit: eighths of an inch, quarters of a centimetre.
    const int steps = metric_ ? 4 : 8;
    QFont small = font();
    small.setPixelSize(9);
    p.setFont(small);
    p.setPen(Qt::black);
    const double origin = Horizontal() ? page.LeftMargin : page.TopMargin;
    // Tick indices count from the margin, so those in the margin are negative: for a 1440-twip
    // margin in inches, first is floor(-8) = -8.
    const int first = int(std::floor(-origin / unit * steps));
    const int last = int(std::ceil((length - origin) / unit * steps));
    for (int i = first; i <= last; ++i) {
        const double t = origin + i * unit / steps;
        // Ticks that fall outside the page itself are skipped.
        if (t < 0 || t > length) continue;
        const int x = TwipsToRuler(t);
        const int mid = (Horizontal() ? height() : width()) / 2;
        if (i % steps == 0) {
            // The margin itself carries no number; numbers count outward from it in both
            // directions, negative indices shown by their absolute value.
            if (i == 0) continue;
            const QString label = QString::number(std::abs(i / steps));
            const QRect box = Horizontal() ? QRect(x - 10, 0, 20, height()) : QRect(0, x - 8, width(), 16);
            p.drawText(box, Qt::AlignCenter, label);
        } else {
            // Half-unit ticks are 4 pixels long, the others 2.
            const int len = i % (steps / 2) == 0 ? 4 : 2;
            if (Horizontal())
                p.drawLine(x, mid - len / 2, x, mid + len / 2);
            else
                p.drawLine(mid - len / 2, x, mid + len / 2, x);
        }
    }
    // The vertical ruler shows only the margins and the scale; without a positive scale the indent
    // marks are not drawn.
    if (!Horizontal() || ppt <= 0) return;

    // Indents: the first-line triangle at the top, the left and right ones
    // at the bottom.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(palette().button());
    // A down triangle hangs from the top edge over rows 1 to 7, the up one stands on the bottom
    // edge over the last 8 rows, the same zones HitTest uses.
    auto triangle = [&](int x, bool down) {
        QPainterPath path;
        if (down) {
            path.moveTo(x - 4, 1);
            path.lineTo(x + 4, 1);
            path.lineTo(x, 7);
        } else {
            path.moveTo(x - 4, height() - 2);
            path.lineTo(x + 4, height() - 2);
            path.lineTo(x, height() - 8);
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    triangle(TwipsToRuler(MarkTwips(TMark::FirstIndent)), true);
    triangle(TwipsToRuler(MarkTwips(TMark::LeftIndent)), false);
    triangle(TwipsToRuler(MarkTwips(TMark::RightIndent)), false);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QList<QTextOption::Tab> tabs = editor_->textCursor().blockFormat().tabPositions();
    for (int i = 0; i < tabs.size(); ++i)
        DrawTab(p, tabs[i].type, TwipsToRuler(MarkTwips(TMark::Tab, i)), height() - 5);
}

TRuler::TMark TRuler::HitTest(const QPoint& pos, int* tabIndex) const {
    *tabIndex = -1;
    if (!editor_) return TMark::None;
    const int along = Horizontal() ? pos.x() : pos.y();
    // A mark is hit within kGrip pixels either side of its position along the ruler.
    auto near = [&](TMark mark, int index = 0) {
        return std::abs(TwipsToRuler(MarkTwips(mark, index)) - along) <= kGrip;
    };
    if (!Horizontal()) {
        if (near(TMark::TopMargin)) return TMark::TopMargin;
        if (near(TMark::BottomMargin)) return TMark::BottomMargin;
        return TMark::None;
    }
    // The first-line mark hangs from the top edge, the left and right indent
    // marks and the tab stops stand on the bottom edge; the band between
    // takes the margins.
    const bool top = pos.y() < 8;
    const bool bottom = pos.y() >= height() - 8;
    // Order settles coinciding marks: with a zero paragraph margin the left indent and left margin
    // share a position, and the bottom zone takes the indent while the middle band takes the
    // margin.
    if (top && near(TMark::FirstIndent)) return TMark::FirstIndent;
    if (bottom && near(TMark::LeftIndent)) return TMark::LeftIndent;
    if (bottom && near(TMark::RightIndent)) return TMark::RightIndent;
    const int tabs = int(editor_->textCursor().blockFormat().tabPositions().size());
    // Tabs are skipped in the top zone, where only the first-line mark lives.
    for (int i = 0; i < tabs && !top; ++i)
        if (near(TMark::Tab, i)) {
            *tabIndex = i;
            return TMark::Tab;
        }
    if (near(TMark::LeftMargin)) return TMark::LeftMargin;
    if (near(TMark::RightMargin)) return TMark::RightMargin;
    return TMark::None;
}

void TRuler::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !editor_) return;
    // HitTest stores the hit tab's index in dragTab_, or -1.
    dragging_ = HitTest(event->position().toPoint(), &dragTab_);
    // A fresh press never starts out marked for removal.
    dragOff_ = false;
    // On a mark, the drag is handled by the move and release events; the vertical ruler never adds
    // tabs.
    if (dragging_ != TMark::None || !Horizontal()) return;
    // A click inside the text area sets a tab stop there.
    const double twips = RulerToTwips(event->position().toPoint().x());
    const TPageSetup& page = editor_->PageSetup();
    // Only clicks strictly between the margins add a stop, at the snapped position.
    if (twips > page.LeftMargin && twips < editor_->PageWidthTwips() - page.RightMargin) AddTab(Snap(twips));
}

void TRuler::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Without a drag, a move only sets the cursor to show whether a mark is under it.
    if (dragging_ == TMark::None) {
        int index;
        setCursor(HitTest(pos, &index) == TMark::None ? Qt::ArrowCursor
                                                      : (Horizontal() ? Qt::SizeHorCursor : Qt::SizeVerCursor));
        return;
    }
    // A tab stop pulled well below the ruler goes away on release.
    dragOff_ = dragging_ == TMark::Tab && pos.y() > height() + 12;
    // The mark follows the mouse live; each call is a separate format change, and each one opens
    // its own edit block.
    MoveMark(dragging_, dragTab_, Snap(RulerToTwips(Horizontal() ? pos.x() : pos.y())));
}

void TRuler::mouseReleaseEvent(QMouseEvent*) {
    // Removal happens only on release; MoveMark does not reorder the tab list, so dragTab_ still
    // names the dragged stop.
    if (dragging_ == TMark::Tab && dragOff_) RemoveTab(dragTab_);
    dragging_ = TMark::None;
    dragTab_ = -1;
}

void TRuler::MoveMark(TMark mark, int tabIndex, double twips) {
    if (!editor_) return;
    TPageSetup page = editor_->PageSetup();
    const int width = editor_->PageWidthTwips();
    const int height = editor_->PageHeightTwips();
    constexpr int kMinText = 720;  // half an inch of text always stays
    // Margins are whole twips; indents and tabs keep the fractional value.
    const int t = int(std::lround(twips));
    // Indents and tabs are stored relative to the left margin as it stands before this change.
    const double leftMargin = page.LeftMargin;
    switch (mark) {
        // At least kMinText stays between the margins: on a 12240-twip page with a 1440 right
        // margin the left margin can reach 12240 - 1440 - 720 = 10080.
        case TMark::LeftMargin: page.LeftMargin = std::clamp(t, 0, width - page.RightMargin - kMinText); break;
        // The right margin is the distance from the page's right edge to the mouse.
        case TMark::RightMargin: page.RightMargin = std::clamp(width - t, 0, width - page.LeftMargin - kMinText); break;
        case TMark::TopMargin: page.TopMargin = std::clamp(t, 0, height - page.BottomMargin - kMinText); break;
        case TMark::BottomMargin:
            page.BottomMargin = std::clamp(height - t, 0, height - page.TopMargin - kMinText);
            break;
        case TMark::LeftIndent: {
            // The left indent carries the first line with it.
            const double indent = std::max(0.0, twips - leftMargin);
            ForSelectedBlocks(editor_, [&](QTextBlockFormat& f) {
                // The first line's absolute offset before the change; the new text indent is that
                // offset minus the new left indent, so the first line stays put. With left 720 and
                // indent -360 (first line at 360), a left of 1080 gives an indent of -720.
                const double first = f.leftMargin() + f.textIndent();
                f.setLeftMargin(TwipsToTextUnits(indent));
                f.setTextIndent(first - f.leftMargin());
            });
            break;
        }
        case TMark::FirstIndent: {
            const double first = std::max(0.0, twips - leftMargin);
            ForSelectedBlocks(editor_,
                              [&](QTextBlockFormat& f) { f.setTextIndent(TwipsToTextUnits(first) - f.leftMargin()); });
            break;
        }
        case TMark::RightIndent: {
            // The right indent is measured inward from the right margin and never goes past it.
            const double indent = std::max(0.0, width - page.RightMargin - twips);
            ForSelectedBlocks(editor_, [&](QTextBlockFormat& f) { f.setRightMargin(TwipsToTextUnits(indent)); });
            break;
        }
        case TMark::Tab: {
            const double at = std::max(0.0, twips - leftMargin);
            ForSelectedBlocks(editor_, [&](QTextBlockFormat& f) {
                QList<QTextOption::Tab> tabs = f.tabPositions();
                // Selected paragraphs without a stop at that index are left as they are.
                if (tabIndex < 0 || tabIndex >= tabs.size()) return;
                tabs[tabIndex].position = TwipsToTextUnits(at);
                f.setTabPositions(tabs);
            });
            break;
        }
        case TMark::None: return;
    }
    // Indent and tab changes already went into the document through the block formats; only margin
    // changes need the page setup stored.
    if (mark == TMark::LeftMargin || mark == TMark::RightMargin || mark == TMark::TopMargin ||
        mark == TMark::BottomMargin) {
        editor_->SetPageSetup(page);
        editor_->NotifyChanged();
    }
    update();
}

void TRuler::AddTab(double twips) {
    // Stored relative to the left margin in text units, like every paragraph position.
    const double at = TwipsToTextUnits(twips - editor_->PageSetup().LeftMargin);
    const QTextOption::TabType type = selector_ ? selector_->TabType() : QTextOption::LeftTab;
    ForSelectedBlocks(editor_, [&](QTextBlockFormat& f) {
        QList<QTextOption::Tab> tabs = f.tabPositions();
        // Decimal stops align on a full stop; the other kinds take no delimiter.
        QTextOption::Tab tab(at, type, type == QTextOption::DelimiterTab ? QChar(u'.') : QChar());
        tabs.append(tab);
        // Kept in position order, the order of the indices that MarkTwips, HitTest and MoveMark
        // use.
        std::sort(tabs.begin(), tabs.end(), [](const auto& x, const auto& y) { return x.position < y.position; });
        f.setTabPositions(tabs);
    });
    update();
}

void TRuler::RemoveTab(int index) {
    ForSelectedBlocks(editor_, [&](QTextBlockFormat& f) {
        QList<QTextOption::Tab> tabs = f.tabPositions();
        // Each selected paragraph loses its stop at that index; paragraphs with fewer stops keep
        // theirs.
        if (index >= 0 && index < tabs.size()) tabs.removeAt(index);
        f.setTabPositions(tabs);
    });
    update();
}

}  // namespace scrivona
