// The definitions window's sense numbers (clicked to narrow to one sense) and
// definition boxes (read-only rich text whose selection Replace takes, moved
// between with the arrow keys, and whose word links browse).
#include "definitions/ui/DefinitionsWindow.h"
#include "shared/ErrorReport.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTextCursor>
#include <QTimer>

namespace scrivona {

// The label keeps the index of the sense it numbers; clicked reports the label itself so the form
// can read that index.
TSenseNumberLabel::TSenseNumberLabel(int senseIndex, QWidget* parent) : QLabel(parent), senseIndex_(senseIndex) {
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
}

void TSenseNumberLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Emits only when the button is released inside the label, so a press dragged off the label
    // does nothing.
    if (rect().contains(event->position().toPoint())) emit clicked(this);
}

// The box has no scroll bars because the form sizes it to the full height of its text.
TDefEdit::TDefEdit(TSennicForm* form, QWidget* parent) : QTextBrowser(parent), form_(form) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With setOpenLinks(false), a click on an anchor does not make the browser load the link; only
    // anchorClicked acts on it.
    setOpenLinks(false);
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // The words under a definition browse to that word.
    connect(this, &QTextBrowser::anchorClicked, form_, [this](const QUrl& url) {
        const QString word = url.path();
        // url.path() is the word the form stored as the link's path. The look-up is deferred to
        // the event loop because browseTo rebuilds the definitions and deletes this very box.
        QTimer::singleShot(0, form_, Guarded([form = form_, word] { form->browseTo(word); }));
    });
}

QString TDefEdit::SelectedText() const {
    QString text = textCursor().selectedText();
    // Qt separates paragraphs and lines in selectedText with U+2029 and U+2028. These become
    // spaces, and simplified trims and collapses runs of whitespace, so a selection across two
    // paragraphs gives one line.
    text.replace(QChar::ParagraphSeparator, QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' '));
    return text.simplified();
}

int TDefEdit::LineHeight() const { return fontMetrics().lineSpacing(); }

void TDefEdit::focusInEvent(QFocusEvent* event) {
    QTextBrowser::focusInEvent(event);
    // The form records this box as the one whose selection Replace takes.
    form_->defEditEntered(this);
}

void TDefEdit::focusOutEvent(QFocusEvent* event) {
    QTextBrowser::focusOutEvent(event);
    // The window losing the focus as a whole (another window, a menu) is
    // no leaving: the box keeps its selection for Replace.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        form_->defEditLeft(this);
}

void TDefEdit::keyPressEvent(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    switch (event->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The page keys scroll the whole definitions area, not just this box.
            form_->Defs->verticalScrollBar()->triggerAction(event->key() == Qt::Key_PageUp
                                                                ? QAbstractSlider::SliderPageStepSub
                                                                : QAbstractSlider::SliderPageStepAdd);
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (plain) {
                // The cursor moves on a copy. If it cannot move further, it is on the first or
                // last line, and the focus passes to the neighbouring box. Otherwise the normal
                // key handling below moves the real cursor.
                QTextCursor probe = textCursor();
                if (!probe.movePosition(event->key() == Qt::Key_Up ? QTextCursor::Up : QTextCursor::Down)) {
                    form_->moveFromDefEdit(this, event->key() == Qt::Key_Up ? -1 : 1);
                    return;
                }
            }
            break;
        case Qt::Key_Tab:
            // Tab goes to the relation tabs when they are shown and have tabs, and otherwise to
            // the word list.
            if (form_->ViewTabs->isVisible() && form_->ViewTabs->count() > 0)
                form_->ViewTabs->setFocus(Qt::TabFocusReason);
            else
                form_->Synonyms->setFocus(Qt::TabFocusReason);
            return;
        case Qt::Key_Backtab: form_->KeyWord->setFocus(Qt::BacktabFocusReason); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter acts like a click on the sense number, which toggles the sense's selection.
            if (NumberLabel) form_->senseClicked(NumberLabel);
            return;
        case Qt::Key_Escape:
            event->ignore();  // the window's Cancel
            return;
        default: break;
    }
    QTextBrowser::keyPressEvent(event);
}

void TDefEdit::keyReleaseEvent(QKeyEvent* event) {
    QTextBrowser::keyReleaseEvent(event);
    // After every key or mouse release, the form checks again whether this box has a selection
    // that Replace can take.
    form_->defEditSelectionDone(this);
}

void TDefEdit::mouseReleaseEvent(QMouseEvent* event) {
    QTextBrowser::mouseReleaseEvent(event);
    form_->defEditSelectionDone(this);
}

}  // namespace scrivona
