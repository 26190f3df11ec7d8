/*
 * Provides a plain-text editor for a document tab and the tab that loads and encodes its file.
 * TDocumentEditor reserves a left viewport margin for a gutter child that it paints itself,
 * overlays wrap marks and a margin line, and filters keys for a length limit, Ctrl+Delete and
 * auto-indent. TEditTab pairs one editor with a syntax highlighter on its document, decoding file
 * bytes into it and encoding its text back in the recorded format.
 */
#include "editor/app/EditTab.h"

#include "editor/syntaxui/SyntaxHighlighter.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QUuid>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scrivona {

namespace {

// Holds no state of its own: its width and its painting both come from the editor.
class TGutter : public QWidget {
public:
    explicit TGutter(TDocumentEditor* editor) : QWidget(editor), editor_(editor) {}
    QSize sizeHint() const override { return {editor_->GutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { editor_->PaintGutter(event); }

private:
    TDocumentEditor* editor_;
};

// Reads with POSIX calls in 64 KiB chunks until end of file, retrying reads interrupted by a
// signal; a regular file gets its stat size reserved first. An open or read failure throws
// std::runtime_error naming the path and the system error, after saving errno because close() may
// overwrite it.
std::string readWholeFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("Cannot open \"" + path.toStdString() + "\": " + std::strerror(errno));
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw std::runtime_error("Cannot read \"" + path.toStdString() + "\": " + std::strerror(error));
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace

TDiskSignature TDiskSignature::Of(const QString& path) {
    TDiskSignature s;
    struct stat st {};
    // A path that stat cannot reach yields Exists false with the other fields at their defaults;
    // stat follows symbolic links, so a link gives its target's signature.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return s;
    s.Exists = true;
    s.Device = st.st_dev;
    s.Inode = st.st_ino;
    s.Size = st.st_size;
    s.ModifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return s;
}

TDocumentEditor::TDocumentEditor(QWidget* parent) : QPlainTextEdit(parent), gutter_(new TGutter(this)) {
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterGeometry(); });
    // When the text scrolls by dy pixels the gutter scrolls with it; otherwise only the strip
    // level with the dirty rectangle repaints.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy)
            gutter_->scroll(0, dy);
        else
            gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    });
    UpdateGutterGeometry();
}

int TDocumentEditor::GutterWidth() const {
    // The width is the larger of the set gutter width and the room for line numbers, 8 pixels plus
    // one '9' per digit: 1234 lines with a 7-pixel '9' need 8 + 4 × 7 = 36. With both off it is 0
    // and the gutter hides.
    if (!gutterVisible_ && !lineNumbers_) return 0;
    int width = gutterVisible_ ? gutterWidth_ : 0;
    if (lineNumbers_) {
        const int digits = QString::number(qMax(1, blockCount())).size();
        width = qMax(width, 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits);
    }
    return width;
}

void TDocumentEditor::SetGutter(bool visible, int width, bool lineNumbers) {
    gutterVisible_ = visible;
    gutterWidth_ = qMax(0, width);
    lineNumbers_ = lineNumbers;
    UpdateGutterGeometry();
}

void TDocumentEditor::SetRightMargin(int column) {
    rightMargin_ = column;
    viewport()->update();
}

void TDocumentEditor::SetShowAllCharacters(bool on) {
    showAll_ = on;
    // The flags go on the document's default option, so whitespace marks appear in every block.
    QTextOption option = document()->defaultTextOption();
    QTextOption::Flags flags = option.flags();
    flags.setFlag(QTextOption::ShowTabsAndSpaces, on);
    flags.setFlag(QTextOption::ShowLineAndParagraphSeparators, on);
    option.setFlags(flags);
    document()->setDefaultTextOption(option);
}

void TDocumentEditor::SetMarkWrappedLines(bool on) {
    if (markWrapped_ == on) return;
    markWrapped_ = on;
    viewport()->update();
}

void TDocumentEditor::contextMenuEvent(QContextMenuEvent* event) {
    if (!popupMenu_) {
        QPlainTextEdit::contextMenuEvent(event);
        return;
    }
    // The signal is emitted before exec(), so connected slots can adjust the menu before it shows.
    emit aboutToPopup();
    popupMenu_->exec(event->globalPos());
}

void TDocumentEditor::UpdateGutterGeometry() {
    const int width = GutterWidth();
    // The viewport margin keeps text out from under the gutter, which sits in that margin at the
    // contents rect's left.
    setViewportMargins(width, 0, 0, 0);
    const QRect cr = contentsRect();
    gutter_->setGeometry(QRect(cr.left(), cr.top(), width, cr.height()));
    gutter_->setVisible(width > 0);
}

void TDocumentEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    UpdateGutterGeometry();
}

void TDocumentEditor::PaintGutter(QPaintEvent* event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (!lineNumbers_) return;
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // Walks down from the first visible block, adding each block's height to find the next top,
    // until a block starts below the area being repainted.
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, top, gutter_->width() - 4, fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top = bottom;
    }
}

void TDocumentEditor::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    if (markWrapped_ && lineWrapMode() != NoWrap) {
        // A small hooked arrow after each screen line that continues below.
        painter.setPen(QColor(0x80, 0x80, 0xC0));
        const qreal unit = fontMetrics().horizontalAdvance(QLatin1Char('x'));
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
            if (box.top() > event->rect().bottom()) break;
            const QTextLayout* layout = block.layout();
            if (!block.isVisible() || !layout) continue;
            // Every layout line but a block's last is a wrap, so a block shown on three screen
            // lines gets two marks.
            for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                // At the text's end, or at the edge when the text fills the line.
                const qreal x = std::min(box.left() + line.naturalTextRect().right() + unit,
                                         qreal(viewport()->width()) - unit * 0.3);
                const qreal y = box.top() + line.y() + line.ascent() - unit / 2;
                painter.drawLine(QPointF(x, y - unit / 2), QPointF(x, y));
                painter.drawLine(QPointF(x, y), QPointF(x - unit * 0.6, y));
                painter.drawLine(QPointF(x - unit * 0.6, y), QPointF(x - unit * 0.3, y - unit * 0.3));
            }
        }
    }
    if (rightMargin_ <= 0) return;
    // The line sits rightMargin_ widths of 'x' from the text's left edge and moves with horizontal
    // scrolling: column 80, a 7-pixel 'x' and a 4-pixel document margin put it 564 pixels right of
    // the content offset.
    const qreal x = contentOffset().x() + document()->documentMargin() +
                    fontMetrics().horizontalAdvance(QLatin1Char('x')) * rightMargin_;
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawLine(QPointF(x, event->rect().top()), QPointF(x, event->rect().bottom()));
}

long long TDocumentEditor::CountedLength() const {
    const QTextDocument* doc = document();
    // Under CRLF each break counts twice: "ab\ncd" has 6 characters here, 5 without the final
    // separator, 6 with CRLF.
    long long length = doc->characterCount() - 1;  // the paragraph separator after the last line
    if (lineBreak_ == TLineBreak::CRLF) length += doc->blockCount() - 1;
    return length;
}

long long TDocumentEditor::CountedPosition() const {
    const QTextCursor cursor = textCursor();
    long long position = cursor.position();
    // Each block above the caret adds one for its CR.
    if (lineBreak_ == TLineBreak::CRLF) position += cursor.blockNumber();
    return position;
}

void TDocumentEditor::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_Delete) {
        // Delete from the caret to the start of the next word.
        QTextCursor cursor = textCursor();
        if (!cursor.hasSelection()) cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        setTextCursor(cursor);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Characters typed, Return and Tab included; Backspace and Delete make room.
    const bool typesCharacter = !ctrl && !text.isEmpty() && event->key() != Qt::Key_Backspace &&
                                event->key() != Qt::Key_Delete && event->key() != Qt::Key_Escape &&
                                (text.at(0).isPrint() || enter || event->key() == Qt::Key_Tab);
    // A limit of 0 or less means none. At the limit, typed characters are swallowed, while keys
    // that delete or move still pass.
    if (typesCharacter && maxLength_ > 0 && CountedLength() >= maxLength_) {
        event->accept();
        return;
    }
    // Only Shift and keypad may accompany Enter. The new line copies the leading spaces and tabs,
    // up to the caret's column: on "    foo" with the caret at 2 it gets 2 spaces, restoring the 4
    // ahead of "foo". The edit block makes this one undo step.
    if (enter && autoIndent_ && !isReadOnly() && !(event->modifiers() & ~Qt::KeypadModifier & ~Qt::ShiftModifier)) {
        const QString line = textCursor().block().text();
        int n = 0;
        while (n < line.size() && (line.at(n) == QLatin1Char(' ') || line.at(n) == QLatin1Char('\t'))) ++n;
        const int column = textCursor().positionInBlock();
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        cursor.insertBlock();
        cursor.insertText(line.left(qMin(n, column)));
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

TEditTab::TEditTab(QWidget* parent)
    : QWidget(parent), editor_(new TDocumentEditor(this)), parser_(new TSyntaxHighlighter(editor_->document())) {
    editor_->setObjectName(QStringLiteral("EasyRichEdit"));
    parser_->setObjectName(QStringLiteral("EasyEditorParser"));
    // Each tab gets a fresh braced, upper-case UUID followed by '|'.
    PageHint = QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + QLatin1Char('|');
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor_);
    editor_->setFocusPolicy(Qt::StrongFocus);
}

bool TEditTab::Modified() const { return editor_->document()->isModified(); }

void TEditTab::SetModified(bool modified) { editor_->document()->setModified(modified); }

void TEditTab::LoadFile(const QString& path) {
    // If reading throws, the tab's format, text and disk signature stay as they were.
    const std::string bytes = readWholeFile(path);
    TDecodedText decoded = DecodeTextFile(bytes);
    Format = decoded.Format;
    // The line break is set before the text, so CRLF counting holds from the first edit.
    editor_->SetLineBreak(Format.LineBreak);
    editor_->setPlainText(QString::fromUtf8(decoded.Utf8.data(), static_cast<qsizetype>(decoded.Utf8.size())));
    Disk = TDiskSignature::Of(path);
}

TEncodeResult TEditTab::EncodedText() const {
    // The raw text keeps non-breaking spaces, which toPlainText() turns into
    // spaces; blocks are separated by U+2029 there.
    QString text = editor_->document()->toRawText();
    // Blocks are rejoined with '\n' before Format is passed on with the bytes to EncodeTextFile.
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    const QByteArray utf8 = text.toUtf8();
    return EncodeTextFile(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), Format);
}

}  // namespace scrivona
