// One document of Penwick: a tab page holding its editor (component 0) and
// the editor's highlighter (component 1), with the document's file, its
// format on disk and its link to a highlighting scheme.
#pragma once

#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <sys/types.h>

#include "editor/app/TextFile.h"

namespace scrivona {

class TSyntaxHighlighter;

// What a file on disk looked like when the editor last read or wrote it, so
// that a change by another program can be told from the editor's own save.
struct TDiskSignature {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    long long ModifiedNs = 0;
    bool operator==(const TDiskSignature&) const = default;
    static TDiskSignature Of(const QString& path);
};

// The editing control: a plain-text editor with a gutter (line numbers when
// shown), a right-margin line, auto indent, Ctrl+Delete and the maximum text
// length of a "-MAXL" start.
class TDocumentEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TDocumentEditor(QWidget* parent = nullptr);

    void SetGutter(bool visible, int width, bool lineNumbers);
    void SetRightMargin(int column);  // -1: none
    int RightMargin() const { return rightMargin_; }
    bool LineNumbersVisible() const { return lineNumbers_; }
    void SetAutoIndent(bool on) { autoIndent_ = on; }
    bool AutoIndent() const { return autoIndent_; }
    void SetShowAllCharacters(bool on);
    bool ShowAllCharacters() const { return showAll_; }
    // A mark at the end of every screen line that wraps on to the next.
    void SetMarkWrappedLines(bool on);
    bool MarkWrappedLines() const { return markWrapped_; }
    // The menu a right click shows (when live spelling has not shown its
    // suggestions); aboutToPopup comes first. Null: the control's own menu.
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    QMenu* PopupMenu() const { return popupMenu_; }

    // Typing stops once the text holds this many characters (line breaks
    // counted by the document's own line break); 0 or less: no limit.
    void SetMaxTextLength(long long length) { maxLength_ = length; }
    void SetLineBreak(TLineBreak lineBreak) { lineBreak_ = lineBreak; }
    // The text length as the limit and the status bar count it.
    long long CountedLength() const;
    // The caret's offset counted the same way.
    long long CountedPosition() const;

    // Paints the gutter; called by the gutter widget.
    void PaintGutter(QPaintEvent* event);
    int GutterWidth() const;

signals:
    void aboutToPopup();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateGutterGeometry();

    QWidget* gutter_;
    bool gutterVisible_ = true;
    int gutterWidth_ = 32;
    bool lineNumbers_ = false;
    int rightMargin_ = -1;
    bool autoIndent_ = true;
    bool showAll_ = false;
    bool markWrapped_ = false;
    QPointer<QMenu> popupMenu_;
    long long maxLength_ = -1;
    TLineBreak lineBreak_ = TLineBreak::LF;
};

class TEditTab : public QWidget {
    Q_OBJECT
public:
    explicit TEditTab(QWidget* parent = nullptr);

    TDocumentEditor* Editor() const { return editor_; }
    TSyntaxHighlighter* Parser() const { return parser_; }

    static inline const QString kUntitled = QStringLiteral("untitled");

    QString Path = kUntitled;  // full path, or "untitled"
    TTextFileFormat Format;    // how the file is written back
    int SchemeIndex = -1;      // the parser's tag
    QString SchemeHint = "|";  // the scheme file's path and "|", or "|"
    bool WordWrapPinned = false;
    QString PageHint;     // a fresh GUID and "|"
    TDiskSignature Disk;  // the file as last read or written

    bool IsUntitled() const { return Path == kUntitled; }
    bool Modified() const;
    void SetModified(bool modified);
    bool Pristine() const { return IsUntitled() && !Modified(); }

    // Replaces the text by the file's; throws std::runtime_error naming the
    // file and the reason when it cannot be read.
    void LoadFile(const QString& path);
    // The bytes Save would write.
    TEncodeResult EncodedText() const;

private:
    TDocumentEditor* editor_;
    TSyntaxHighlighter* parser_;
};

}  // namespace scrivona
