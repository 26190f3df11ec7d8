#include "wordproc/app/EditorClass.h"

#include "wordproc/app/FormatRules.h"
#include "wordproc/app/ParagraphBorders.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextFrame>

#include <algorithm>
#include <cmath>

namespace scrivona {

int TZoomDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi_;
        case PdmWidth:
        case PdmHeight: return 100000;
        case PdmWidthMM:
        case PdmHeightMM: return int(100000 * 25.4 / dpi_);
        case PdmNumColors: return 1 << 24;
        case PdmDepth: return 24;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
    }
}

TEditorClass::TEditorClass(QWidget* parent) : QTextEdit(parent), FZoomDevice(std::make_unique<TZoomDevice>()) {
    setObjectName(QStringLiteral("TEditorClass"));
    setAcceptRichText(true);
    setTabChangesFocus(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    document()->documentLayout()->setPaintDevice(FZoomDevice.get());
    connect(document(), &QTextDocument::modificationChanged, this, [this] { emit Changed(); });
    ApplyLayout();
}

TEditorClass::~TEditorClass() {
    // The layout must not keep the device that dies with the editor.
    document()->documentLayout()->setPaintDevice(nullptr);
}

void TEditorClass::SetFileName(const QString& Name) {
    FFileName = Name;
    SetDisplayName(QFileInfo(Name).fileName());
}

void TEditorClass::SetDisplayName(const QString& Text) {
    FDisplayName = Text;
    emit DisplayNameChanged();
}

void TEditorClass::NotifyChanged() {
    document()->setModified(true);
    emit Changed();
}

bool TEditorClass::Modified() const { return document()->isModified(); }

void TEditorClass::SetModified(bool Value) { document()->setModified(Value); }

void TEditorClass::SetPageSetup(const TPageSetup& Page) {
    FPage = Page;
    ApplyLayout();
}

void TEditorClass::SetDefaultTabStop(int Twips) {
    FDefaultTabStop = std::max(1, Twips);
    QTextOption option = document()->defaultTextOption();
    option.setTabStopDistance(TwipsToTextUnits(FDefaultTabStop));
    document()->setDefaultTextOption(option);
}

int TEditorClass::PageWidthTwips() const { return FPage.Landscape ? FPage.PageHeight : FPage.PageWidth; }
int TEditorClass::PageHeightTwips() const { return FPage.Landscape ? FPage.PageWidth : FPage.PageHeight; }

void TEditorClass::SetZoom(int Percent) {
    FZoom = std::clamp(Percent, kMinZoom, kMaxZoom);
    ApplyLayout();
}

void TEditorClass::SetAutoZoom(int Mode) {
    FAutoZoom = std::clamp(Mode, 0, 2);
    ApplyAutoZoom();
}

void TEditorClass::SetLayoutMode(int Mode) {
    FLayoutMode = std::clamp(Mode, 0, 2);
    viewport()->update();
    emit LayoutChanged();
}

double TEditorClass::PixelsPerTwip() const { return logicalDpiX() / 1440.0 * FZoom / 100.0; }

bool TEditorClass::RootMarginsMatchPage() const {
    const QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    return frame.leftMargin() == TwipsToTextUnits(FPage.LeftMargin) &&
           frame.rightMargin() == TwipsToTextUnits(FPage.RightMargin) &&
           frame.topMargin() == TwipsToTextUnits(FPage.TopMargin) &&
           frame.bottomMargin() == TwipsToTextUnits(FPage.BottomMargin);
}

void TEditorClass::ApplyLayout() {
    // Zoom is the layout device's resolution: every length of the document
    // scales with it.
    FZoomDevice->SetDpi(std::max(1, int(std::lround(logicalDpiY() * FZoom / 100.0))));
    if (!RootMarginsMatchPage()) {
        // The page margins are the root frame's. Changing them is an edit of
        // the document (undone with it) unless there is nothing to undo yet,
        // as after New or loading, and never a modification by itself.
        const bool modified = document()->isModified();
        const bool history = document()->isUndoAvailable() || document()->isRedoAvailable();
        QTextFrameFormat frame = document()->rootFrame()->frameFormat();
        frame.setLeftMargin(TwipsToTextUnits(FPage.LeftMargin));
        frame.setRightMargin(TwipsToTextUnits(FPage.RightMargin));
        frame.setTopMargin(TwipsToTextUnits(FPage.TopMargin));
        frame.setBottomMargin(TwipsToTextUnits(FPage.BottomMargin));
        document()->rootFrame()->setFrameFormat(frame);
        if (!history) document()->clearUndoRedoStacks();
        document()->setModified(modified);
    }
    setLineWrapColumnOrWidth(int(std::lround(PageWidthTwips() * PixelsPerTwip())));
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
    emit LayoutChanged();
}

void TEditorClass::ApplyAutoZoom() {
    if (FAutoZoom == 0) return;
    const double atFull = logicalDpiX() / 1440.0;
    const double byWidth = (viewport()->width() - 8) / (PageWidthTwips() * atFull);
    double factor = byWidth;
    if (FAutoZoom == 2) factor = std::min(byWidth, (viewport()->height() - 8) / (PageHeightTwips() * atFull));
    const int zoom = std::clamp(int(factor * 100), kMinZoom, kMaxZoom);
    if (zoom != FZoom) SetZoom(zoom);
}

void TEditorClass::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    ApplyAutoZoom();
    emit LayoutChanged();
}

int TEditorClass::PageLeftInViewport() const {
    // With a fixed width the document starts at the viewport's left edge,
    // scrolled by the horizontal scroll bar.
    return -horizontalScrollBar()->value();
}

int TEditorClass::PageTopInViewport() const { return -verticalScrollBar()->value(); }

void TEditorClass::paintEvent(QPaintEvent* event) {
    if (!RootMarginsMatchPage()) {
        const QTextFrameFormat frame = document()->rootFrame()->frameFormat();
        const double plain = document()->documentMargin();
        if (frame.leftMargin() == plain && frame.rightMargin() == plain && frame.topMargin() == plain &&
            frame.bottomMargin() == plain) {
            // Replacing the whole content (setHtml, setPlainText, clear)
            // resets the root frame: the page margins go back on.
            ApplyLayout();
            return;
        }
        // An undo or redo moved the margins: the page follows the document.
        FPage.LeftMargin = int(std::lround(TextUnitsToTwips(frame.leftMargin())));
        FPage.RightMargin = int(std::lround(TextUnitsToTwips(frame.rightMargin())));
        FPage.TopMargin = int(std::lround(TextUnitsToTwips(frame.topMargin())));
        FPage.BottomMargin = int(std::lround(TextUnitsToTwips(frame.bottomMargin())));
        emit LayoutChanged();
    }
    const int pageWidth = int(std::lround(PageWidthTwips() * PixelsPerTwip()));
    if (FLayoutMode == 2) {
        // Print layout: the desk around the page.
        QPainter desk(viewport());
        const int right = PageLeftInViewport() + pageWidth;
        if (right < viewport()->width())
            desk.fillRect(QRect(right, 0, viewport()->width() - right, viewport()->height()), QColor(0xa0, 0xa0, 0xa0));
    }
    QTextEdit::paintEvent(event);
    {
        // Paragraph borders, in the document's coordinates.
        QPainter borders(viewport());
        const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
        borders.translate(-scroll);
        PaintParagraphBorders(borders, *document(), QRectF(event->rect()).translated(scroll));
    }
    if (FLayoutMode == 0) return;
    // Where the pages break: every text height of a page below the top margin.
    const double ppt = PixelsPerTwip();
    const double textHeight = (PageHeightTwips() - FPage.TopMargin - FPage.BottomMargin) * ppt;
    if (textHeight < 8) return;
    QPainter painter(viewport());
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
    const double top = FPage.TopMargin * ppt + PageTopInViewport();
    const double docHeight = document()->size().height();
    for (double y = top + textHeight; y - top < docHeight && y < viewport()->height(); y += textHeight)
        if (y >= 0) painter.drawLine(PageLeftInViewport(), int(y), PageLeftInViewport() + pageWidth, int(y));
}

void TEditorClass::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        emit Changed();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

TEditorClassLiveSpell::TEditorClassLiveSpell(TEditorClass* Editor, TOrthexSpell3Base* MainSpelling)
    : TOrthexLiveRichEdit(Editor) {
    setObjectName(QStringLiteral("LiveSpell"));
    ApplySpellingConfiguration(MainSpelling);
}

void TEditorClassLiveSpell::ApplySpellingConfiguration(TOrthexSpell3Base* MainSpelling) {
    using P = TSpellPopupOption;
    LiveMenuOptions = {P::spDialog,    P::spAutoCorrect, P::spChangeAll, P::spAdd,
                       P::spIgnoreAll, P::spIgnore,      P::spReplace};
    SetEngine(MainSpelling);
    SetLiveSpellingOptions(true);
    MarkAllLinesForCheck();
    Repaint();
}

void TEditorClass::StartLiveSpelling(TOrthexSpell3Base* MainSpelling) {
    if (FLiveSpell || !MainSpelling) return;
    FLiveSpell = new TEditorClassLiveSpell(this, MainSpelling);
}

void TEditorClass::ApplySpellingConfiguration(TOrthexSpell3Base* MainSpelling) {
    if (FLiveSpell) FLiveSpell->ApplySpellingConfiguration(MainSpelling);
}

bool TEditorClass::canInsertFromMimeData(const QMimeData* source) const {
    // Files dropped on the editor open on tabs of their own (the window takes them).
    if (source->hasUrls()) {
        bool files = true;
        for (const QUrl& url : source->urls()) files = files && url.isLocalFile();
        if (files) return false;
    }
    return QTextEdit::canInsertFromMimeData(source);
}

void TEditorClass::LoadFromFile(const QString& Path) {
    // The file is read into a document of its own, which has no layout yet:
    // building a large document under the editor's layout would lay it out
    // again after every paragraph. The editor then shows the new document.
    auto fresh = std::make_unique<QTextDocument>(this);
    fresh->setDefaultFont(document()->defaultFont());
    fresh->setDefaultTextOption(document()->defaultTextOption());
    LoadDocumentFile(Path, *fresh);
    AdoptDocument(fresh.release());
    // A rich-text file brings its page; the margins go on the root frame.
    if (const auto page = DocumentPageSetup(*document())) FPage = *page;
    ApplyLayout();
    document()->setModified(false);
}

void TEditorClass::AdoptDocument(QTextDocument* Document) {
    QPointer<QTextDocument> old = document();
    if (old) old->documentLayout()->setPaintDevice(nullptr);
    setDocument(Document);
    Document->documentLayout()->setPaintDevice(FZoomDevice.get());
    connect(Document, &QTextDocument::modificationChanged, this, [this] { emit Changed(); });
    // A document the editor made itself goes with the switch; one read from
    // a file belongs to the editor.
    if (old && old != Document && old->parent() == this) old->deleteLater();
}

void TEditorClass::SaveToFile(const QString& Path) {
    SetDocumentPageSetup(*document(), FPage);
    SaveDocumentFile(Path, *document());
}

}  // namespace scrivona
