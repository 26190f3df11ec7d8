// Lexaro's command table: every command with its caption, shortcut, icon
// and handler.
#include "wordproc/app/LexaroCommandParts.h"
#include "wordproc/app/LexaroWindow.h"

#include "definitions/ui/HubDefinitions.h"
#include "platform/core/SettingsStore.h"
#include "shared/AboutBox.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/HelpTopics.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"
#include "spelling/ui/OrthexSpell3.h"
#include "thesaurus/ui/ThesaurusComponent.h"
#include "wordproc/app/EditorClass.h"
#include "wordproc/app/FindDialogs.h"
#include "wordproc/app/FormatRules.h"
#include "wordproc/app/ParagraphDialog.h"
#include "wordproc/app/Rulers.h"
#include "wordproc/app/WPToolsControlParser.h"

#include <QAbstractTextDocumentLayout>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace scrivona {

namespace lexaro {

// Commands that work without a document.
const QStringList kWithoutDocument = {QStringLiteral("&New"),
                                      QStringLiteral("&Open"),
                                      QStringLiteral("Clear MRU List"),
                                      QStringLiteral("&Remove Obsolete"),
                                      QStringLiteral("E&xit"),
                                      QStringLiteral("General O&ptions"),
                                      QStringLiteral("Spe&lling Options"),
                                      QStringLiteral("E&dit Custom Dictionary"),
                                      QStringLiteral("&Vantrel Wizard..."),
                                      QStringLiteral("&Allow Multiple Editors"),
                                      QStringLiteral("&Contents"),
                                      QStringLiteral("Help &Topics"),
                                      QStringLiteral("Internet &Web Site"),
                                      QStringLiteral("&About"),
                                      QStringLiteral("&Horizontal Ruler"),
                                      QStringLiteral("&Vertical Ruler"),
                                      QStringLiteral("Printer Setup")};

// Commands whose window is not part of Lexaro yet: disabled, no handler.
const QStringList kNotBuilt{};

// A colour button's icon: the glyph with a stripe of the colour below.
QIcon StripeIcon(const QString& glyph, const QColor& color, bool highlight) {
    // The icon is drawn on a 20 by 20 pixmap filled transparent, so only the glyph, the optional
    // backdrop and the stripe show. The glyph box covers rows 0 to 15 and the stripe rows 16 to
    // 19, so the two never overlap.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    // For highlight buttons, a light square from x 3 to 16 and y 1 to 14 is painted first, so the
    // glyph is drawn on top of it.
    if (highlight) p.fillRect(QRect(3, 1, 14, 14), QColor(0xf0, 0xf0, 0xf0));
    p.drawText(QRect(0, 0, 20, 16), Qt::AlignCenter, glyph);
    // An invalid colour falls back to black, so a button whose colour is not yet set still shows a
    // stripe. The stripe runs from x 2 to 17 and fills the bottom four rows.
    p.fillRect(QRect(2, 16, 16, 4), color.isValid() ? color : QColor(Qt::black));
    return QIcon(pixmap);
}

// The Bullets and Numbering buttons' picture where the icon theme has none:
// three lines behind dots or the numbers 1 to 3.
QIcon ListIcon(bool numbered) {
    // Three rows are drawn into a 20 by 20 transparent pixmap. Each row has a marker on the left,
    // from x 0 to 6, and a bar from x 8 to 18.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything is painted in the palette's window text colour, so the picture follows the light
    // or dark theme in use.
    const QColor ink = QApplication::palette().color(QPalette::WindowText);
    QFont font = QApplication::font();
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    for (int row = 0; row < 3; ++row) {
        // The rows sit six pixels apart. Row 0 gives y 4, row 1 gives 10 and row 2 gives 16, so
        // the last two-pixel bar ends at 17, inside the 20-pixel icon.
        const int y = 4 + row * 6;
        if (numbered) {
            p.setPen(ink);
            // The number's 7 by 8 box is centred on the bar. For row 2 it spans y 12 to 19,
            // showing "3".
            p.drawText(QRect(0, y - 4, 7, 8), Qt::AlignCenter, QString::number(row + 1));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            // The dot has radius 2 and is centred at x 3.5 and y + 0.5. For row 0 it spans x 1.5
            // to 5.5 and y 2.5 to 6.5, level with the bar at y 4 and 5.
            p.drawEllipse(QPointF(3.5, y + 0.5), 2, 2);
        }
        // The bar is 11 pixels wide and 2 high, drawn after the marker in the same ink.
        p.fillRect(QRect(8, y, 11, 2), ink);
    }
    return QIcon(pixmap);
}

}  // namespace lexaro

using namespace lexaro;

// Builds one command; `handler` runs guarded (errors reach the error box).
// The English caption, marked for translation, is the command's key.
#define LEXARO_COMMAND(caption, keys, ...) AddCommand(caption, keys, [=, this] { __VA_ARGS__; })

// Each command is created once, registered in commands_ and byCaption_, and added to the window at
// the end. Command() lookups made while building, such as the one for "More Highlight Colors...",
// only work after that command's AddCommand has run. Handlers look up other commands only when
// triggered, after all are built.
void TfrmLexaro::CreateCommands() {
    // `source` is the English caption: the key by which Command() finds the
    // command and from which its object name is made; the text shown is its
    // translation.
    auto AddCommand = [this](const char* source, const QKeySequence& keys, std::function<void()> handler) {
        // The untranslated caption is the key for kNotBuilt and byCaption_. tr(source) gives the
        // text the user sees.
        const QString caption = QString::fromUtf8(source);
        auto* action = new QAction(tr(source), this);
        // The raw source is kept as a QByteArray. The Date/Time and "More Highlight Colors..."
        // commands later clear or replace it, because their shown text differs from their key.
        action->setProperty(kCaptionSource, QByteArray(source));
        QString name = caption;
        // The object name drops mnemonics, ellipses, spaces, slashes and parentheses. For example,
        // "&Date/Time 1" becomes "actDateTime1" and "N&ormal (with page breaks)" becomes
        // "actNormalwithpagebreaks".
        name.remove(u'&').remove(QStringLiteral("...")).remove(u' ').remove(u'/').remove(u'(').remove(u')');
        action->setObjectName(QStringLiteral("act") + name);
        // An empty sequence leaves the action without a shortcut.
        if (!keys.isEmpty()) action->setShortcut(keys);
        // WindowShortcut makes the key fire only while this window is active.
        action->setShortcutContext(Qt::WindowShortcut);
        // A caption listed in kNotBuilt gets no triggered connection, so triggering it runs
        // nothing. With the list empty, every command here is connected.
        if (!kNotBuilt.contains(caption))
            connect(action, &QAction::triggered, this, Guarded([handler = std::move(handler)] { handler(); }));
        // commands_ keeps creation order for the addAction loop at the end. byCaption_ is what
        // Command() searches by English caption.
        commands_.append(action);
        byCaption_.insert(caption, action);
        return action;
    };
    // K turns portable key text such as "Ctrl+N" into a QKeySequence.
    const auto K = [](const char* keys) { return QKeySequence(QString::fromLatin1(keys)); };

    // File
    LEXARO_COMMAND(QT_TR_NOOP("&New"), K("Ctrl+N"), NewDocument());
    // Cancelling returns an empty list, which stops the command before anything changes. Only the
    // folder of the first chosen file is remembered as the next starting folder, and then all
    // chosen files are opened.
    LEXARO_COMMAND(QT_TR_NOOP("&Open"), K("Ctrl+O"), {
        const QStringList files = QFileDialog::getOpenFileNames(
            this, tr("Open"), Settings.OpenInitialDir, QtFilters(Settings.OpenFilter).join(QStringLiteral(";;")));
        if (files.isEmpty()) return;
        Settings.OpenInitialDir = QFileInfo(files.first()).absolutePath();
        OpenFiles(files);
    });
    // RequireEditor is called before the current tab index is read; its returned editor is not
    // used here.
    LEXARO_COMMAND(QT_TR_NOOP("Close"), K("Ctrl+F4"), {
        RequireEditor();
        CloseDocument(pgcEditTab->currentIndex());
    });
    // Close All takes no editor argument and does not call RequireEditor.
    LEXARO_COMMAND(QT_TR_NOOP("Clos&e All"), K("Shift+Ctrl+F4"), CloseAll());
    // Reload, Save and Save As pass the editor from RequireEditor straight to the document method.
    LEXARO_COMMAND(QT_TR_NOOP("Reloa&d"), K("F5"), ReloadDocument(RequireEditor()));
    LEXARO_COMMAND(QT_TR_NOOP("&Save"), K("Ctrl+S"), SaveDocument(RequireEditor()));
    LEXARO_COMMAND(QT_TR_NOOP("Save A&ll"), K("Shift+Ctrl+S"), SaveAll());
    LEXARO_COMMAND(QT_TR_NOOP("Save &As"), K("Shift+Ctrl+Alt+S"), SaveDocumentAs(RequireEditor()));
    // The shared printer_ is first prepared from this editor's page setup and then printed to with
    // no dialog.
    LEXARO_COMMAND(QT_TR_NOOP("&Print"), K("Ctrl+P"), {
        TEditorClass* editor = RequireEditor();
        ApplyPageSetupToPrinter(editor, printer_.get());
        PrintEditor(editor, printer_.get());
    });
    // The page setup is applied before the dialog opens, so the dialog starts from this document's
    // settings. With text selected, the Selection choice is preset. Nothing prints unless the
    // dialog is accepted.
    LEXARO_COMMAND(QT_TR_NOOP("&Print..."), K("Shift+Ctrl+P"), {
        TEditorClass* editor = RequireEditor();
        ApplyPageSetupToPrinter(editor, printer_.get());
        QPrintDialog dialog(printer_.get(), this);
        if (editor->textCursor().hasSelection()) dialog.setOption(QAbstractPrintDialog::PrintSelection);
        if (dialog.exec() == QDialog::Accepted) PrintEditor(editor, printer_.get());
    });
    // A single dialog serves every open document. RequireEditor's result is unused, and the loop
    // covers all documents, not only the current one.
    LEXARO_COMMAND(QT_TR_NOOP("Prin&t All..."), QKeySequence(), {
        RequireEditor();
        QPrintDialog dialog(printer_.get(), this);
        if (dialog.exec() != QDialog::Accepted) return;
        for (int i = 0; i < DocumentCount(); ++i) {
            // Because printer_ is shared, each document's page setup is applied just before that
            // document prints. Otherwise it would print with the previous document's settings.
            ApplyPageSetupToPrinter(Editor(i), printer_.get());
            PrintEditor(Editor(i), printer_.get());
        }
    });
    // This command is on the no-document list. Clearing every dialog option hides choices such as
    // page range and selection; the dialog's result is ignored.
    LEXARO_COMMAND(QT_TR_NOOP("Printer Setup"), QKeySequence(), {
        QPrintDialog dialog(printer_.get(), this);
        dialog.setWindowTitle(tr("Printer Setup"));
        dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
        dialog.exec();  // the printer keeps the choice
    });
    // paintRequested fires whenever the preview needs pages, so PrintEditor can run several times
    // during one exec. The captured editor pointer is used only while the modal preview is open.
    LEXARO_COMMAND(QT_TR_NOOP("Print Pre&view"), QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        ApplyPageSetupToPrinter(editor, printer_.get());
        QPrintPreviewDialog preview(printer_.get(), this);
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this, editor](QPrinter* printer) { PrintEditor(editor, printer); });
        preview.exec();
    });
    // setFullPage(false) is set before the dialog, and the accepted layout is then read back in
    // inches.
    LEXARO_COMMAND(QT_TR_NOOP("Pa&ge Setup"), QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        ApplyPageSetupToPrinter(editor, printer_.get());
        printer_->setFullPage(false);
        QPageSetupDialog dialog(printer_.get(), this);
        if (dialog.exec() != QDialog::Accepted) return;
        const QPageLayout layout = printer_->pageLayout();
        const QSizeF size = layout.pageSize().size(QPageSize::Inch);
        const QMarginsF margins = layout.margins(QPageLayout::Inch);
        TPageSetup page;
        page.PageWidth = int(std::lround(size.width() * 1440));
        page.PageHeight = int(std::lround(size.height() * 1440));
        page.LeftMargin = int(std::lround(margins.left() * 1440));
        page.RightMargin = int(std::lround(margins.right() * 1440));
        page.TopMargin = int(std::lround(margins.top() * 1440));
        page.BottomMargin = int(std::lround(margins.bottom() * 1440));
        page.Landscape = layout.orientation() == QPageLayout::Landscape;
        if (page != editor->PageSetup()) {
            // The editor's setup is replaced and the document marked changed only when some field
            // differs. Accepting the dialog unchanged leaves the document unmodified.
            editor->SetPageSetup(page);
            editor->NotifyChanged();
        }
    });
    // Only one file can be picked. It uses the same starting folder and filters as Open, but
    // unlike Open it does not update OpenInitialDir.
    LEXARO_COMMAND(QT_TR_NOOP("Insert &File..."), QKeySequence(), {
        RequireEditor();
        const QString file = QFileDialog::getOpenFileName(this, tr("Insert File"), Settings.OpenInitialDir,
                                                          QtFilters(Settings.OpenFilter).join(QStringLiteral(";;")));
        if (!file.isEmpty()) InsertFile(file);
    });
    // After the recent list is cleared, the recent-files menu is rebuilt so it matches. The same
    // applies to the next command.
    LEXARO_COMMAND(QT_TR_NOOP("Clear MRU List"), QKeySequence(), {
        Recent.Clear();
        UpdateRecentMenu();
    });
    LEXARO_COMMAND(QT_TR_NOOP("&Remove Obsolete"), QKeySequence(), {
        Recent.RemoveObsolete();
        UpdateRecentMenu();
    });
    // Exit calls close() on the window.
    LEXARO_COMMAND(QT_TR_NOOP("E&xit"), K("Alt+F4"), close());

    // Edit
    LEXARO_COMMAND(QT_TR_NOOP("&Undo"), K("Ctrl+Z"), RequireEditor()->undo());
    LEXARO_COMMAND(QT_TR_NOOP("&Redo"), K("Ctrl+Y"), RequireEditor()->redo());
    LEXARO_COMMAND(QT_TR_NOOP("Cut"), K("Ctrl+X"), RequireEditor()->cut());
    LEXARO_COMMAND(QT_TR_NOOP("&Copy"), K("Ctrl+C"), RequireEditor()->copy());
    LEXARO_COMMAND(QT_TR_NOOP("&Paste"), K("Ctrl+V"), RequireEditor()->paste());
    // textCursor() returns a cursor on the same document, so removing its selection edits the
    // text. With no selection, nothing is removed.
    LEXARO_COMMAND(QT_TR_NOOP("D&elete"), QKeySequence(), RequireEditor()->textCursor().removeSelectedText());
    LEXARO_COMMAND(QT_TR_NOOP("Select &All"), K("Ctrl+A"), RequireEditor()->selectAll());

    // Search
    auto selectionAsSearch = [this](TEditorClass* editor) {
        // selectedText() marks paragraph breaks as U+2029. A selection qualifies as search text
        // only if it has 1 to 29 characters on one line, for example "hello world". A 30-character
        // or multi-paragraph selection gives an empty string, so the caller falls back to
        // searchText_.
        const QString selected = editor->textCursor().selectedText();
        return selected.size() >= 1 && selected.size() <= 29 && !selected.contains(QChar::ParagraphSeparator)
                   ? selected
                   : QString();
    };
    LEXARO_COMMAND(QT_TR_NOOP("&Find..."), K("Ctrl+F"), {
        TEditorClass* editor = RequireEditor();
        if (!findDialog_) {
            // The dialog is built on first use with this window as parent. Its signal is connected
            // only inside this branch, so reopening it never adds a second connection.
            findDialog_ = new TFindDialog(false, this);
            connect(findDialog_, &TFindDialog::FindNext, this, Guarded([this] {
                        // Each search from the dialog stores its text in searchText_, which Find
                        // Next (F3) and the dialogs reuse.
                        searchText_ = findDialog_->FindText();
                        FindNext(searchText_, int(findDialog_->Flags()));
                    }));
        }
        const QString selected = selectionAsSearch(editor);
        findDialog_->SetFindText(selected.isEmpty() ? searchText_ : selected);
        findDialog_->show();
        findDialog_->raise();
        findDialog_->activateWindow();
    });
    // F3 repeats searchText_ with the Find dialog's flags if that dialog exists, and with 0
    // otherwise. The Replace dialog's flags are not consulted here.
    LEXARO_COMMAND(QT_TR_NOOP("Find &Next"), K("F3"),
                   FindNext(searchText_, findDialog_ ? int(findDialog_->Flags()) : 0));
    LEXARO_COMMAND(QT_TR_NOOP("&Replace..."), K("Ctrl+H"), {
        TEditorClass* editor = RequireEditor();
        if (!replaceDialog_) {
            // The Replace dialog is a second TFindDialog instance, built with true, so its search
            // flags and text are separate from Find's.
            replaceDialog_ = new TFindDialog(true, this);
            connect(replaceDialog_, &TFindDialog::FindNext, this, Guarded([this] {
                        searchText_ = replaceDialog_->FindText();
                        FindNext(searchText_, int(replaceDialog_->Flags()));
                    }));
            // Replace changes the current selection only if it already equals the search text. The
            // comparison is case sensitive only when Match Case is ticked. The handler then
            // searches again, so the first press on unmatched text just finds the next match.
            connect(replaceDialog_, &TFindDialog::Replace, this, Guarded([this] {
                        TEditorClass* editor = RequireEditor();
                        searchText_ = replaceDialog_->FindText();
                        QTextCursor cursor = editor->textCursor();
                        const Qt::CaseSensitivity cs =
                            replaceDialog_->chkMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
                        // The insert takes place only when the compare returns 0. A selection of
                        // "Cat" matches "cat" only when Match Case is off.
                        if (cursor.hasSelection() && cursor.selectedText().compare(searchText_, cs) == 0)
                            cursor.insertText(replaceDialog_->ReplaceText());
                        FindNext(searchText_, int(replaceDialog_->Flags()));
                    }));
            // FindBackward is stripped because the scan always runs forward from position 0. The
            // single edit block lets one undo revert every replacement.
            connect(replaceDialog_, &TFindDialog::ReplaceAll, this, Guarded([this] {
                        TEditorClass* editor = RequireEditor();
                        searchText_ = replaceDialog_->FindText();
                        const auto flags = replaceDialog_->Flags() & ~QTextDocument::FindBackward;
                        QTextCursor edit(editor->document());
                        edit.beginEditBlock();
                        // Each later search starts at found.position(), which after insertText
                        // lies at the end of the inserted text. The replacement itself is never
                        // searched again, so replacing "a" with "aa" still ends.
                        QTextCursor found = editor->document()->find(searchText_, 0, flags);
                        int count = 0;
                        while (!found.isNull()) {
                            found.insertText(replaceDialog_->ReplaceText());
                            ++count;
                            found = editor->document()->find(searchText_, found.position(), flags);
                        }
                        edit.endEditBlock();
                        // %n selects the plural form for count, and the message clears after 5000
                        // ms.
                        statusBar()->showMessage(tr("%n replacement(s) made", nullptr, count), 5000);
                    }));
        }
        const QString selected = selectionAsSearch(editor);
        replaceDialog_->SetFindText(selected.isEmpty() ? searchText_ : selected);
        replaceDialog_->show();
        replaceDialog_->raise();
        replaceDialog_->activateWindow();
    });
    // A usable selection overwrites the QuickFind box. If the box is still empty, focus moves
    // there and no search runs.
    LEXARO_COMMAND(QT_TR_NOOP("&QuickFind"), K("F2"), {
        TEditorClass* editor = RequireEditor();
        const QString selected = selectionAsSearch(editor);
        if (!selected.isEmpty()) edtQuickFind->setText(selected);
        if (edtQuickFind->text().isEmpty()) {
            edtQuickFind->setFocus();
            return;
        }
        searchText_ = edtQuickFind->text();
        FindNext(searchText_);
    });

    // Insert
    for (int item = 1; item <= 5; ++item) {
        // The five keys must stay distinct because they are byCaption_ keys. Item n gets the
        // shortcut Shift+Ctrl+n.
        static constexpr const char* kDateTimeKeys[] = {"&Date/Time 1", "&Date/Time 2", "&Date/Time 3", "&Date/Time 4",
                                                        "&Date/Time 5"};
        QAction* action =
            AddCommand(kDateTimeKeys[item - 1], QKeySequence(QStringLiteral("Shift+Ctrl+%1").arg(item)), [this, item] {
                TEditorClass* editor = RequireEditor();
                editor->textCursor().insertText(DateTimeItemText(item, QDateTime::currentDateTime()));
            });
        // The menu shows the date and time itself, which is not translated.
        action->setProperty(kCaptionSource, QVariant());
        // Only the mnemonic prefix is set here. For example, item 3 gets "&3. ".
        action->setText(QStringLiteral("&%1. ").arg(item));
    }
    LEXARO_COMMAND(QT_TR_NOOP("&Insert Character"), QKeySequence(), InsertCharacter());

    // Tools
    LEXARO_COMMAND(QT_TR_NOOP("&Spell Check"), K("F7"), {
        TEditorClass* editor = RequireEditor();
        EnsureMainDictionaryFiles(kVerbloomKey);
        OrthexSpell->SetDialogParent(this);
        OrthexSpell->SpellCheckSource(std::make_unique<TWPToolsControlParser>(editor), 3);
        editor->setFocus();
    });
    // The thesaurus service is acquired before use. If no component is returned, a runtime_error
    // ends the command.
    LEXARO_COMMAND(QT_TR_NOOP("&Thesaurus"), K("F8"), {
        TEditorClass* editor = RequireEditor();
        CheckAppDirFile("Thesaurus.qxt");
        TManagedThesaurus* service = ManagedThesaurus();
        TRoruzuvev3* thesaurus = ThesaurusComponentOf(service ? service->Acquire() : nullptr);
        if (!thesaurus) throw std::runtime_error("The thesaurus is not available");
        struct TRelease {
            TManagedThesaurus* service;
            // This destructor runs on every exit from the handler after this point, including
            // exceptions, so the Release is paired with the Acquire above.
            ~TRelease() {
                if (service) service->Release();
            }
        } release{service};
        thesaurus->DialogOwner = this;
        TWPToolsControlParser parser(editor);
        if (!thesaurus->CheckParser(&parser)) {
            // When CheckParser returns false, LookupWordText is called with an empty string. A
            // non-empty result is inserted at the caret, replacing any selection.
            const QString replacement = thesaurus->LookupWordText(QString());
            if (!replacement.isEmpty()) editor->textCursor().insertText(replacement);
        }
        editor->setFocus();
    });
    // The module may be null. In that case the database path comes from FindAppDirFile and is
    // empty when the file is not found. The word range start and end come from WordAtCaret, and
    // only a non-empty chosen text replaces it.
    LEXARO_COMMAND(QT_TR_NOOP("Definitions ClipBoard"), K("F9"), {
        TEditorClass* editor = RequireEditor();
        CheckAppDirFile("definitions.ydd");
        TManagedDefinitions* service = ManagedDefinitions();
        TDataManagedDefinitions* module = service ? service->Acquire() : nullptr;
        struct TRelease {
            TManagedDefinitions* service;
            ~TRelease() {
                if (service) service->Release();
            }
        } release{service};
        int start = 0, end = 0;
        const QString word = TWPToolsControlParser::WordAtCaret(editor, &start, &end);
        const QString database =
            module ? module->DatabaseFile : QString::fromStdString(FindAppDirFile("definitions.ydd").value_or(""));
        const std::optional<QString> chosen = SennicDefinitionsExecute(module, word, database);
        if (chosen && !chosen->isEmpty()) {
            // The cursor spans exactly the word's start to end range. After the insert it is set
            // back on the editor, so the caret lands after the new text.
            QTextCursor cursor = editor->textCursor();
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.insertText(*chosen);
            editor->setTextCursor(cursor);
            editor->NotifyChanged();
        }
        editor->setFocus();
    });
    // Options, spelling options and the custom dictionary editor need no document, as
    // kWithoutDocument lists them.
    LEXARO_COMMAND(QT_TR_NOOP("General O&ptions"), QKeySequence(), ShowOptions());
    LEXARO_COMMAND(QT_TR_NOOP("Spe&lling Options"), K("Shift+Ctrl+P"), OpenSpellingOptions(*OrthexSpell, this));
    LEXARO_COMMAND(QT_TR_NOOP("E&dit Custom Dictionary"), QKeySequence(), OpenEditCustomDictionary(*OrthexSpell, this));
    // If ExecuteAppDirFile reports failure, EFileNotFoundAppDir is thrown, and the guarded handler
    // shows it.
    LEXARO_COMMAND(QT_TR_NOOP("&Vantrel Wizard..."), QKeySequence(), {
        if (!ExecuteAppDirFile(kVantrelFile)) throw EFileNotFoundAppDir(kVantrelFile);
    });
    // A checkable action flips its checked state before triggered fires, so isChecked() here reads
    // the new value that is stored and written.
    QAction* multiple = LEXARO_COMMAND(QT_TR_NOOP("&Allow Multiple Editors"), QKeySequence(), {
        Settings.MultipleInstance = Command(QStringLiteral("&Allow Multiple Editors"))->isChecked();
        WriteMultipleInstance(store_, Settings.MultipleInstance);
    });
    multiple->setCheckable(true);
    // setChecked does not emit triggered, so loading the saved state writes nothing back.
    multiple->setChecked(Settings.MultipleInstance);

    // Format: font
    LEXARO_COMMAND(QT_TR_NOOP("&Font..."), QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, editor->currentFont(), this);
        if (!ok) return;
        QTextCharFormat format;
        format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
        editor->mergeCurrentCharFormat(format);
    });
    // The current size is rounded, raised by one and capped at kMaxFontSize. For example, 11.5 pt
    // rounds to 12 and becomes "13". Decrease mirrors this with kMinFontSize.
    LEXARO_COMMAND(QT_TR_NOOP("I&ncrease Font Size"), K("Alt+="), {
        TEditorClass* editor = RequireEditor();
        SetFontSizeText(QString::number(std::min(kMaxFontSize, int(std::lround(editor->fontPointSize())) + 1)));
    });
    LEXARO_COMMAND(QT_TR_NOOP("D&ecrease Font Size"), K("Alt+-"), {
        TEditorClass* editor = RequireEditor();
        SetFontSizeText(QString::number(std::max(kMinFontSize, int(std::lround(editor->fontPointSize())) - 1)));
    });
    struct TStyle {
        const char* caption;
        const char* keys;
    };
    // A null keys entry means the style has no shortcut.
    static constexpr TStyle kStyles[] = {{QT_TR_NOOP("&Bold"), "Ctrl+B"},      {QT_TR_NOOP("&Italic"), "Ctrl+I"},
                                         {QT_TR_NOOP("&Underline"), "Ctrl+U"}, {QT_TR_NOOP("Supe&rscript"), nullptr},
                                         {QT_TR_NOOP("Su&bscript"), nullptr},  {QT_TR_NOOP("Stri&keout"), nullptr}};
    // All six styles share one handler. The handler captures the caption and compares it with each
    // literal to decide which property to set.
    for (const TStyle& style : kStyles) {
        const QString caption = QString::fromLatin1(style.caption);
        QAction* action = AddCommand(style.caption, style.keys ? K(style.keys) : QKeySequence(), [this, caption] {
            TEditorClass* editor = RequireEditor();
            // Being checkable, the action already holds its new state when the handler runs.
            const bool on = Command(caption)->isChecked();
            QTextCharFormat format;
            // The format carries only the chosen property, so mergeCurrentCharFormat leaves the
            // selection's other attributes alone.
            if (caption == QStringLiteral("&Bold")) format.setFontWeight(on ? QFont::Bold : QFont::Normal);
            if (caption == QStringLiteral("&Italic")) format.setFontItalic(on);
            if (caption == QStringLiteral("&Underline")) format.setFontUnderline(on);
            if (caption == QStringLiteral("Stri&keout")) format.setFontStrikeOut(on);
            // Superscript and Subscript both set the vertical alignment. Switching either off sets
            // AlignNormal.
            if (caption == QStringLiteral("Supe&rscript"))
                format.setVerticalAlignment(on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
            if (caption == QStringLiteral("Su&bscript"))
                format.setVerticalAlignment(on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
            editor->mergeCurrentCharFormat(format);
            // Without a selection, only the typing format changes, so the document is marked
            // changed only when text was reformatted.
            if (editor->textCursor().hasSelection()) editor->NotifyChanged();
        });
        action->setCheckable(true);
    }
    // The stored fontColor_ is applied without asking; "More Colors..." sets that colour and then
    // triggers this command.
    LEXARO_COMMAND(QT_TR_NOOP("Font Color"), QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        QTextCharFormat format;
        format.setForeground(fontColor_);
        editor->mergeCurrentCharFormat(format);
        if (editor->textCursor().hasSelection()) editor->NotifyChanged();
    });
    LEXARO_COMMAND(QT_TR_NOOP("Automatic"), QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        QTextCursor cursor = editor->textCursor();
        QTextCharFormat format;
        format.clearForeground();
        format.setForeground(QBrush());
        if (cursor.hasSelection()) {
            // Clear the property so the text takes the default colour again.
            QTextCursor edit = cursor;
            // One edit block groups the per-character changes into a single undo step.
            edit.beginEditBlock();
            // A merge cannot remove a property, so each one-character range gets its own format
            // minus the foreground. For example, a selection from 5 to 8 rewrites characters 5, 6
            // and 7, each keeping its other attributes.
            for (int pos = cursor.selectionStart(); pos < cursor.selectionEnd();) {
                QTextCursor one(editor->document());
                one.setPosition(pos);
                one.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
                QTextCharFormat f = one.charFormat();
                f.clearForeground();
                one.setCharFormat(f);
                ++pos;
            }
            edit.endEditBlock();
            editor->NotifyChanged();
        } else {
            // With no selection, only the typing format loses its colour.
            QTextCharFormat f = editor->currentCharFormat();
            f.clearForeground();
            editor->setCurrentCharFormat(f);
        }
    });
    // Cancelling returns an invalid colour and changes nothing. Otherwise the button icon is
    // redrawn, and Font Color is triggered after fontColor_ is set so it applies the new colour.
    LEXARO_COMMAND(QT_TR_NOOP("More Colors..."), QKeySequence(), {
        const QColor color = QColorDialog::getColor(fontColor_, this, tr("Font Color"));
        if (!color.isValid()) return;
        fontColor_ = color;
        btnFontColor->setIcon(StripeIcon(QStringLiteral("A"), fontColor_, false));
        Command(QStringLiteral("Font Color"))->trigger();
    });
    // The highlight colour goes through HighlightRefOf and ColorFromRef before use. The merge only
    // touches the selected text.
    LEXARO_COMMAND(QT_TR_NOOP("Highlight Color"), QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        QTextCursor cursor = editor->textCursor();
        if (!cursor.hasSelection()) return;  // highlighting takes a selection
        QTextCharFormat format;
        format.setBackground(ColorFromRef(HighlightRefOf(highlightColor_)));
        cursor.mergeCharFormat(format);
        editor->NotifyChanged();
    });
    // Highlight removal repeats the per-character loop used by Automatic, clearing the background
    // instead of the foreground.
    LEXARO_COMMAND(QT_TR_NOOP("None"), QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        QTextCursor cursor = editor->textCursor();
        if (!cursor.hasSelection()) return;
        QTextCursor edit = cursor;
        edit.beginEditBlock();
        for (int pos = cursor.selectionStart(); pos < cursor.selectionEnd(); ++pos) {
            QTextCursor one(editor->document());
            one.setPosition(pos);
            one.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            QTextCharFormat f = one.charFormat();
            f.clearBackground();
            one.setCharFormat(f);
        }
        edit.endEditBlock();
        editor->NotifyChanged();
    });
    // This caption is not marked for translation; it is only a distinct key, so byCaption_ can
    // hold it alongside the font menu's "More Colors...".
    LEXARO_COMMAND("More Highlight Colors...", QKeySequence(), {
        const QColor color = QColorDialog::getColor(highlightColor_, this, tr("Highlight Color"));
        if (!color.isValid()) return;
        highlightColor_ = color;
        btnHighlightColor->setIcon(StripeIcon(QStringLiteral("ab"), highlightColor_, true));
        Command(QStringLiteral("Highlight Color"))->trigger();
    });
    // Shown as "More Colors..." on the highlight menu.
    Command(QStringLiteral("More Highlight Colors..."))->setProperty(kCaptionSource, QByteArray("More Colors..."));
    // The shown text uses the same translation as the font command's "More Colors...".
    Command(QStringLiteral("More Highlight Colors..."))->setText(tr("More Colors..."));

    // Format: paragraph
    auto* alignGroup = new QActionGroup(this);
    struct TAlign {
        const char* caption;
        const char* keys;
        Qt::Alignment alignment;
    };
    // Center maps to AlignHCenter. Justify has no shortcut, and Align Right uses Ctrl+Alt+R.
    static constexpr TAlign kAligns[] = {{QT_TR_NOOP("Align Left"), "Ctrl+L", Qt::AlignLeft},
                                         {QT_TR_NOOP("Center"), "Ctrl+E", Qt::AlignHCenter},
                                         {QT_TR_NOOP("Align Right"), "Ctrl+Alt+R", Qt::AlignRight},
                                         {QT_TR_NOOP("&Justify"), nullptr, Qt::AlignJustify}};
    for (const TAlign& align : kAligns) {
        const Qt::Alignment alignment = align.alignment;
        // setAlignment acts on every paragraph the selection touches. The document is marked
        // changed even if the alignment was already set.
        QAction* action = AddCommand(align.caption, align.keys ? K(align.keys) : QKeySequence(), [this, alignment] {
            TEditorClass* editor = RequireEditor();
            editor->setAlignment(alignment);
            editor->NotifyChanged();
        });
        action->setCheckable(true);
        alignGroup->addAction(action);
    }
    // Every block from the one holding the selection start to the one holding the selection end,
    // inclusive, gets its left margin shifted.
    auto indentBy = [this](int twips) {
        TEditorClass* editor = RequireEditor();
        QTextCursor cursor = editor->textCursor();
        QTextBlock block = editor->document()->findBlock(cursor.selectionStart());
        const QTextBlock last = editor->document()->findBlock(cursor.selectionEnd());
        cursor.beginEditBlock();
        while (block.isValid()) {
            QTextBlockFormat format = block.blockFormat();
            // 720 twips is half an inch. The margin is clamped at 0, so undenting a block at 0.2
            // in leaves it at 0 rather than negative.
            format.setLeftMargin(std::max(0.0, format.leftMargin() + TwipsToTextUnits(twips)));
            // A cursor built on the block sets that block's format alone, leaving the outer
            // cursor's selection untouched.
            QTextCursor(block).setBlockFormat(format);
            if (block == last) break;
            block = block.next();
        }
        cursor.endEditBlock();
        editor->NotifyChanged();
    };
    AddCommand(QT_TR_NOOP("&Indent"), K("Shift+Ctrl+I"), [indentBy] { indentBy(720); });
    AddCommand(QT_TR_NOOP("&Undent"), K("Shift+Ctrl+U"), [indentBy] { indentBy(-720); });
    // When the caption's action is checked, this lists the current text; when it is unchecked, it
    // unlists every selected block. The action's check state, not the style argument, decides
    // which.
    auto listStyle = [this](QTextListFormat::Style style, const QString& caption) {
        TEditorClass* editor = RequireEditor();
        QTextCursor cursor = editor->textCursor();
        const bool on = Command(caption)->isChecked();
        cursor.beginEditBlock();
        if (on) {
            QTextListFormat format;
            format.setStyle(style);
            // If the caret is already in a list, that whole list takes the new style. Otherwise
            // createList turns the selected blocks into a new list.
            if (QTextList* list = cursor.currentList())
                list->setFormat(format);
            else
                cursor.createList(format);
        } else if (QTextList* list = cursor.currentList()) {
            // The same inclusive walk as indentBy removes each selected block from its list and
            // sets its indent level to 0.
            QTextBlock block = editor->document()->findBlock(cursor.selectionStart());
            const QTextBlock last = editor->document()->findBlock(cursor.selectionEnd());
            while (block.isValid()) {
                if (QTextList* l = block.textList()) l->remove(block);
                QTextBlockFormat f = block.blockFormat();
                f.setIndent(0);
                QTextCursor(block).setBlockFormat(f);
                if (block == last) break;
                block = block.next();
            }
            (void)list;
        }
        cursor.endEditBlock();
        editor->NotifyChanged();
    };
    // Each of the two commands passes its own caption, so its own check state decides between
    // creating and removing the list.
    AddCommand(QT_TR_NOOP("Bu&llets"), QKeySequence(), [listStyle] {
        listStyle(QTextListFormat::ListDisc, QStringLiteral("Bu&llets"));
    })->setCheckable(true);
    AddCommand(QT_TR_NOOP("Nu&mbering"), QKeySequence(), [listStyle] {
        listStyle(QTextListFormat::ListDecimal, QStringLiteral("Nu&mbering"));
    })->setCheckable(true);
    // The dialog preselects the entry matching the current list's style, or None. Every choice is
    // applied through the Bullets command.
    LEXARO_COMMAND(QT_TR_NOOP("&Bullets and Numbering..."), QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        static const QList<QPair<QString, QTextListFormat::Style>> kStyles = {
            {tr("None"), QTextListFormat::ListStyleUndefined},
            {tr("Bullets (disc)"), QTextListFormat::ListDisc},
            {tr("Bullets (circle)"), QTextListFormat::ListCircle},
            {tr("Bullets (square)"), QTextListFormat::ListSquare},
            {tr("1. 2. 3."), QTextListFormat::ListDecimal},
            {tr("a. b. c."), QTextListFormat::ListLowerAlpha},
            {tr("A. B. C."), QTextListFormat::ListUpperAlpha},
            {tr("i. ii. iii."), QTextListFormat::ListLowerRoman},
            {tr("I. II. III."), QTextListFormat::ListUpperRoman}};
        QStringList names;
        int current = 0;
        QTextCursor cursor = editor->textCursor();
        for (int i = 0; i < kStyles.size(); ++i) {
            names << kStyles[i].first;
            // current stays 0, which is None, when the caret is not in a list or its style is not
            // in the table.
            if (cursor.currentList() && cursor.currentList()->format().style() == kStyles[i].second) current = i;
        }
        bool ok = false;
        const QString chosen =
            QInputDialog::getItem(this, tr("Bullets and Numbering"), tr("&List style:"), names, current, false, &ok);
        if (!ok) return;
        const auto style = kStyles[names.indexOf(chosen)].second;
        QAction* bullets = Command(QStringLiteral("Bu&llets"));
        if (style == QTextListFormat::ListStyleUndefined) {
            // Unchecking Bullets first makes listStyle take its removal path. The ListDisc
            // argument is then not used.
            bullets->setChecked(false);
            listStyle(QTextListFormat::ListDisc, QStringLiteral("Bu&llets"));
        } else {
            // Bullets is checked before the call so that listStyle applies the chosen style rather
            // than removing the list.
            bullets->setChecked(true);
            listStyle(style, QStringLiteral("Bu&llets"));
        }
    });
    // The dialog works in metric units when MeasurementUnitsEnglish is off. Its whole block format
    // replaces the current paragraph format.
    LEXARO_COMMAND(QT_TR_NOOP("&Paragraph..."), QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        TParagraphDialog dialog(editor->textCursor().blockFormat(), !Settings.MeasurementUnitsEnglish, this);
        if (dialog.exec() != QDialog::Accepted) return;
        editor->textCursor().setBlockFormat(dialog.Format());
        editor->NotifyChanged();
    });
    LEXARO_COMMAND(QT_TR_NOOP("&Borders..."), QKeySequence(), EditBorders());
    // Only the tab positions are merged, so the paragraph's other block settings stay.
    LEXARO_COMMAND(QT_TR_NOOP("&TabStops..."), QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        TTabStopsDialog dialog(editor->textCursor().blockFormat().tabPositions(), !Settings.MeasurementUnitsEnglish,
                               this);
        if (dialog.exec() != QDialog::Accepted) return;
        QTextBlockFormat format;
        format.setTabPositions(dialog.Tabs());
        editor->textCursor().mergeBlockFormat(format);
        editor->NotifyChanged();
    });
    // Preset 0 is the default style.
    AddCommand(QT_TR_NOOP("&Default Style"), K("Ctrl+F6"), [this] { ApplyParagraphPreset(0); });
    static constexpr const char* kPresets[] = {QT_TR_NOOP("Format Style &1"), QT_TR_NOOP("Format Style &2"),
                                               QT_TR_NOOP("Format Style &3"), QT_TR_NOOP("Format Style &4"),
                                               QT_TR_NOOP("Format Style &5"), QT_TR_NOOP("Format Style &6")};
    // Presets 1 to 6 get Ctrl+F7 to Ctrl+F12. For example, preset 3 maps to Ctrl+F9.
    for (int preset = 1; preset <= 6; ++preset)
        AddCommand(kPresets[preset - 1], QKeySequence(QStringLiteral("Ctrl+F%1").arg(preset + 6)),
                   [this, preset] { ApplyParagraphPreset(preset); });

    // View
    LEXARO_COMMAND(QT_TR_NOOP("Zoom &In"), QKeySequence(),
                   SetZoomText(QString::number(ZoomInStep(RequireEditor()->Zoom()))));
    // Like Zoom In, the next step is computed from the editor's current zoom and passed through
    // SetZoomText as text.
    LEXARO_COMMAND(QT_TR_NOOP("Zoom O&ut"), QKeySequence(),
                   SetZoomText(QString::number(ZoomOutStep(RequireEditor()->Zoom()))));
    // The exclusive group keeps one layout checked. Each mode index 0 to 2 follows the order of
    // kLayouts.
    auto* layoutGroup = new QActionGroup(this);
    static constexpr const char* kLayouts[] = {QT_TR_NOOP("&Normal"), QT_TR_NOOP("N&ormal (with page breaks)"),
                                               QT_TR_NOOP("&Print Layout")};
    for (int mode = 0; mode < 3; ++mode) {
        // The mode is applied to the current editor, kept in Settings and written to the store.
        QAction* action = AddCommand(kLayouts[mode], QKeySequence(), [this, mode] {
            RequireEditor()->SetLayoutMode(mode);
            Settings.LayoutMode = mode;
            WriteLayoutMode(store_, mode);
        });
        action->setCheckable(true);
        layoutGroup->addAction(action);
    }
    // The rulers work without a document. The checked state is read after the toggle and applied
    // through ApplyViewSettings.
    QAction* horizontal = LEXARO_COMMAND(QT_TR_NOOP("&Horizontal Ruler"), QKeySequence(), {
        Settings.ViewHorizRuler = Command(QStringLiteral("&Horizontal Ruler"))->isChecked();
        ApplyViewSettings();
    });
    horizontal->setCheckable(true);
    // Each ruler's saved setting becomes its initial check. setChecked does not emit triggered, so
    // nothing is reapplied here.
    horizontal->setChecked(Settings.ViewHorizRuler);
    QAction* vertical = LEXARO_COMMAND(QT_TR_NOOP("&Vertical Ruler"), QKeySequence(), {
        Settings.ViewVertRuler = Command(QStringLiteral("&Vertical Ruler"))->isChecked();
        ApplyViewSettings();
    });
    vertical->setCheckable(true);
    vertical->setChecked(Settings.ViewVertRuler);

    // Help
    LEXARO_COMMAND(QT_TR_NOOP("&Contents"), K("F1"), ShowHelp(help::LexaroContents));
    // Help Topics opens the same topic as Contents.
    LEXARO_COMMAND(QT_TR_NOOP("Help &Topics"), QKeySequence(), ShowHelp(help::LexaroContents));
    LEXARO_COMMAND(QT_TR_NOOP("Internet &Web Site"), QKeySequence(), OpenWebAddress(QString::fromLatin1(kWebAddress)));
    LEXARO_COMMAND(QT_TR_NOOP("&About"), QKeySequence(), {
        ShowAboutBox(QStringLiteral("Lexaro"), VersionText(), tr("The word processor of the Scrivona writing aids."),
                     QIcon(), QString::fromLatin1(kWebAddress), this);
    });

    // Tabs
    auto* nextTab = new QAction(this);
    // These two actions are not made through AddCommand, so they are not in commands_ or
    // byCaption_, and Command() cannot find them.
    nextTab->setShortcut(K("Ctrl+Tab"));
    connect(nextTab, &QAction::triggered, this, [this] {
        // The next tab wraps around. With 3 documents, index 2 moves to 0. Nothing happens with
        // one document or none.
        if (DocumentCount() > 1) pgcEditTab->setCurrentIndex((pgcEditTab->currentIndex() + 1) % DocumentCount());
    });
    auto* previousTab = new QAction(this);
    previousTab->setShortcut(K("Ctrl+Shift+Tab"));
    connect(previousTab, &QAction::triggered, this, [this] {
        if (DocumentCount() > 1)
            pgcEditTab->setCurrentIndex((pgcEditTab->currentIndex() + DocumentCount() - 1) % DocumentCount());
    });
    addAction(nextTab);
    addAction(previousTab);
    // Adding every command to the window lets its shortcut work whether or not any menu or toolbar
    // shows it.
    for (QAction* action : commands_) addAction(action);
}

#undef LEXARO_COMMAND

}  // namespace scrivona
