// The main window's commands: the actions, menus and toolbars, and their
// enabling with the status bar as the documents change.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <stdexcept>
#include "editor/app/CommandLineItem.h"
#include "editor/app/PenwickWindow.h"
#include "editor/app/SafeSave.h"
#include "editor/dialogs/EditorCommands.h"
#include "editor/syntaxui/SyntaxHighlighter.h"
#include "platform/gui/KeyboardLocks.h"
#include "platform/gui/SuiteIcon.h"
#include "platform/gui/ToolButtonDropDown.h"
#include "platform/gui/X11Desktop.h"
#include "shared/AboutBox.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/HelpTopics.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"
#include "spelling/SuiteSpelling.h"
#include "spelling/ui/LiveSpellingCompanion.h"
#include "spelling/ui/OrthexSpell3.h"

namespace scrivona {

// ---- commands and menus -------------------------------------------------

QAction* TfrmPenwick::AddCommand(const char* name, const QString& caption, const QKeySequence& shortcut,
                                 std::function<void()> handler, const QString& hint) {
    // The action is owned by the window and gets the given name as its object name, which is how
    // Command() and CreateMenus find it later. A shortcut is set only when one is given.
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    // A hint is "short|long": the short text is the tool tip, the long one
    // goes to the status bar's hint panel.
    QString tip = hint.isEmpty() ? QString(caption).remove(QLatin1Char('&')) : hint;
    // The full hint becomes the status tip, which event() passes to the hint panel. Without a
    // hint, the caption minus its '&' marks is used, so "Clos&e All" gives "Close All".
    action->setStatusTip(tip);
    // Section 0 is the text before the first '|', so "Print|Prints the active document" gives the
    // tool tip "Print". A hint with no '|' is used whole.
    action->setToolTip(tip.section(QLatin1Char('|'), 0, 0));
    // A handler is wrapped by Guarded before it is connected. An action made without a handler is
    // not connected and is recorded in unbuilt_ instead.
    if (handler)
        connect(action, &QAction::triggered, this, Guarded(std::move(handler)));
    else
        unbuilt_.insert(action);
    // Adding the action to the window lets its shortcut fire while the window is active, whether
    // or not any menu or toolbar shows it.
    addAction(action);
    return action;
}

// Finds an action by the object name AddCommand gave it, searching only the window's direct
// children. Returns null when no action has that name.
QAction* TfrmPenwick::Command(const QString& objectName) const {
    return findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

void TfrmPenwick::CreateCommands() {
    // Turns a QPlainTextEdit member function into a handler that calls it on the active editor, or
    // does nothing when no editor is active.
    auto onEditor = [this](void (QPlainTextEdit::*f)()) {
        return [this, f] {
            if (auto* e = ActiveEditor()) (e->*f)();
        };
    };
    // File
    AddCommand(
        "dxbbNew", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NewDocument(); },
        tr("Creates a new document"));
    AddCommand(
        "dxbbOpen", tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenWithDialog(); },
        tr("Opens one or more files"));
    // Reload has F5.
    AddCommand(
        "dxbbReload", tr("Reload"), QKeySequence(Qt::Key_F5), [this] { Reload(); },
        tr("Reads the file again from the disk"));
    AddCommand(
        "dxbbQuickOpen", tr("&QuickOpen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q),
        [this] { ShowGeneralOptions(TGenOptionsPage::QuickOpen); }, tr("Edits the Quick Open projects"));
    AddCommand(
        "dxbbClose", tr("Close"), QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { CloseDocument(); },
        tr("Closes the active document"));
    AddCommand(
        "dxbbCloseAll", tr("Clos&e All"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4), [this] { CloseAll(); },
        tr("Closes all documents"));
    AddCommand(
        "dxbbSave", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Save(); },
        tr("Saves the active document"));
    AddCommand(
        "dxbbSaveAll", tr("Save A&ll"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveAll(); },
        tr("Saves all documents"));
    // Save As takes Ctrl+Shift+Alt+S because Ctrl+Shift+S belongs to Save All.
    AddCommand(
        "dxbbSaveAs", tr("Save &As"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_S), [this] { SaveAs(); },
        tr("Saves the active document under a new name"));
    AddCommand(
        "dxbbExportHtml", tr("to &HTML"), {}, [this] { ExportHtml(); }, tr("Exports the document as HTML"));
    AddCommand(
        "dxbbExportRtf", tr("to &RTF"), {}, [this] { ExportRtf(); }, tr("Exports the document as RTF"));
    AddCommand(
        "dxbbExportUnix", tr("to &UNIX"), {}, [this] { ExportUnix(); }, tr("Saves a copy with UNIX line breaks"));
    AddCommand(
        "dxbbConvertPlain", tr("to Plain &Text"), {}, [this] { ConvertToPlainText(); },
        tr("Uses CR LF line breaks from the next save on"));
    AddCommand(
        "dxbbConvertUnix", tr("to &UNIX"), {}, [this] { ConvertToUnix(); },
        tr("Uses LF line breaks from the next save on"));
    AddCommand(
        "dxbbConvertUtf8", tr("to UTF-&8"), {}, [this] { ConvertToUtf8(); },
        tr("Saves the document as UTF-8 from the next save on"));
    // This hint carries a '|', so the tool tip is the short "Print" and the status bar gets the
    // long text.
    AddCommand(
        "dxbbPrint", tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { PrintDocument(false); },
        tr("Print|Prints the active document"));
    // Each tab is made current in turn, and pending events are processed before its editor is
    // printed, so the switch is handled first. After the loop, the last tab stays current.
    AddCommand("dxbbPrintAll", tr("Prin&t All..."), {}, [this] {
        for (int i = 0; i < tabs_->count(); ++i) {
            tabs_->setCurrentIndex(i);
            QApplication::processEvents();
            if (TEditTab* t = ActiveTab()) RunPrintCommand(this, t->Editor(), t->Path, true);
        }
    });
    AddCommand("dxbbPrinterSetup", tr("Printer Setup"), {}, [this] { RunPrinterSetup(this); });
    // The hint panel's text is saved and replaced by a progress note, and a busy cursor is set.
    // processEvents lets both show before the preview runs.
    AddCommand("dxbbPrintPreview", tr("Print Pre&view"), {}, [this] {
        TEditTab* t = ActiveTab();
        if (!t) return;
        const QString hint = panels_[6]->text();
        panels_[6]->setText(tr("Rendering pages..."));
        QApplication::setOverrideCursor(Qt::BusyCursor);
        QApplication::processEvents();
        // Restore puts back the cursor and the panel's text when the lambda is left, whether
        // RunPrintPreviewCommand returns normally or throws.
        struct Restore {
            QLabel* panel;
            QString text;
            ~Restore() {
                QApplication::restoreOverrideCursor();
                panel->setText(text);
            }
        } restore{panels_[6], hint};
        // An untitled document passes an empty path rather than the "untitled" marker.
        RunPrintPreviewCommand(t->Editor(), t->IsUntitled() ? QString() : t->Path, ini_);
    });
    AddCommand("dxbbPageSetup", tr("Pa&ge Setup"), {}, [this] { RunPageSetup(); });
    AddCommand(
        "dxbbExit", tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); }, tr("Ends Penwick"));
    // Edit
    AddCommand(
        "dxbbUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z),
        [this] {
            // After the undo, the document counts as modified only while undo steps remain, so
            // undoing every change clears the mark. Commands and status bar are then refreshed to
            // match.
            TEditTab* t = ActiveTab();
            if (!t) return;
            t->Editor()->undo();
            t->SetModified(t->Editor()->document()->isUndoAvailable());
            RefreshCommands();
            RefreshStatus();
        },
        tr("Undo|Undoes the last change"));
    // Redo and the clipboard commands call the editor directly, without refreshing the commands or
    // the status bar here.
    AddCommand("dxbbRedo", tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
               onEditor(&QPlainTextEdit::redo));
    AddCommand("dxbbCut", tr("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), onEditor(&QPlainTextEdit::cut));
    AddCommand("dxbbCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), onEditor(&QPlainTextEdit::copy));
    AddCommand("dxbbPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), onEditor(&QPlainTextEdit::paste));
    // With no selection, the character after the caret is selected first, so one character is
    // removed. At the end of the text the move fails, nothing is selected and nothing is removed.
    AddCommand("dxbbDelete", tr("D&elete"), {}, [this] {
        if (auto* e = ActiveEditor()) {
            QTextCursor c = e->textCursor();
            if (!c.hasSelection()) c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
    });
    AddCommand("dxbbSelectAll", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A),
               onEditor(&QPlainTextEdit::selectAll));
    // The commands are refreshed after the dialog, even when no editor was active.
    AddCommand("dxbbFind", tr("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (auto* e = ActiveEditor()) RunFindCommand(this, e, ini_);
        RefreshCommands();
    });
    AddCommand("dxbbReplace", tr("&Replace..."), QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
        if (auto* e = ActiveEditor()) RunReplaceCommand(this, e, ini_);
        RefreshCommands();
    });
    AddCommand("dxbbGotoLine", tr("&Go to line..."), QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
        if (auto* e = ActiveEditor()) RunGoToCommand(this, e, ini_);
    });
    AddCommand("dxbbFindInFiles", tr("Find in Files"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
               [this] { FindInFiles(); });
    AddCommand("dxbbFindNext", tr("Find &Next"), QKeySequence(Qt::Key_F3), [this] {
        if (auto* e = ActiveEditor()) RunFindNextCommand(e, ini_);
    });
    AddCommand(
        "dxbbQuickFind", tr("&QuickFind"), QKeySequence(Qt::Key_F2), [this] { QuickFind(); },
        tr("QuickFind|Finds the selection or the Quick Find text once more"));
    // Insert and Format
    AddCommand(
        "dxbbDateTime", tr("&Date/Time"), {}, [] {}, tr("Date/Time|Inserts the current date and time"));
    AddCommand(
        "dxbbInsertCharacter", tr("&Insert Character"), {}, [this] { InsertCharacter(); },
        tr("Insert Character|Inserts characters chosen from a character map"));
    AddCommand(
        "dxbbInsertFile", tr("Insert &File..."), {}, [this] { InsertFile(); },
        tr("Insert File|Inserts the text of a file at the caret"));
    // Indent and Undent share IndentBlock. The flag is true for undenting.
    AddCommand(
        "dxbbIndent", tr("&Indent"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), [this] { IndentBlock(false); },
        tr("Indent|Indents the selected lines"));
    AddCommand(
        "dxbbUndent", tr("&Undent"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), [this] { IndentBlock(true); },
        tr("Undent|Unindents the selected lines"));
    AddCommand(
        "dxbbQuoteBlock", tr("&Quote Block"), {}, [this] { QuoteBlock(); },
        tr("Quote Block|Puts the quote text before each selected line"));
    // Upper and Lower share ChangeCase. The flag is true for upper case.
    AddCommand(
        "dxbbUpper", tr("&Upper"), {}, [this] { ChangeCase(true); },
        tr("Upper|Changes the selected letters to upper case"));
    AddCommand(
        "dxbbLower", tr("&Lower"), {}, [this] { ChangeCase(false); },
        tr("Lower|Changes the selected letters to lower case"));
    // Tools
    AddCommand(
        "dxbbSpellCheck", tr("&Spell Check"), QKeySequence(Qt::Key_F7), [this] { SpellCheck(); },
        tr("Spell Check|Checks the spelling of the active document"));
    AddCommand(
        "dxbbSpellCheckAll", tr("Spell Check All..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F7),
        [this] { SpellCheckAll(); }, tr("Spell Check All|Checks the spelling of every open document"));
    AddCommand(
        "dxbbThesaurus", tr("&Thesaurus"), QKeySequence(Qt::Key_F8), [this] { Thesaurus(); },
        tr("Thesaurus|Finds synonyms for the selected word or the word at the caret"));
    AddCommand(
        "dxbbDefinitions", tr("&Definitions Dictionary"), QKeySequence(Qt::Key_F9), [this] { Definitions(); },
        tr("Definitions Dictionary|Shows the definitions of the selected word or the word at the caret"));
    AddCommand(
        "dxbbSetBookmark", tr("Set &Bookmark"), {}, [] {}, tr("Set Bookmark|Sets a bookmark at the caret"));
    AddCommand(
        "dxbbGotoBookmark", tr("&Go to Bookmark"), {}, [] {}, tr("Go to Bookmark|Moves the caret to a bookmark"));
    // Options
    auto check = [this](const char* name, const QString& caption, std::function<void(bool)> toggled) {
        // Made with an empty handler, so AddCommand puts the action in unbuilt_. It is taken out
        // again at once, because the toggle connected below serves as its handler.
        QAction* a = AddCommand(name, caption, {}, {});
        unbuilt_.erase(a);
        a->setCheckable(true);
        // For a checkable action, triggered comes after the check state has flipped, so the toggle
        // receives the new state. An exception from the toggle is reported here instead of leaving
        // the slot.
        connect(a, &QAction::triggered, this, [this, a, toggled = std::move(toggled)] {
            try {
                toggled(a->isChecked());
            } catch (...) {
                ReportCurrentException();
            }
        });
        return a;
    };
    // Each option toggle acts only on the active editor, so other tabs keep their own setting.
    // RefreshCommands sets these check marks from whichever editor is active.
    check("dxbbAutoIndent", tr("A&uto Indent"), [this](bool on) {
        if (auto* e = ActiveEditor()) e->SetAutoIndent(on);
    });
    check("dxbbMarkWrapped", tr("Mark &Wrapped Lines"), [this](bool on) {
        if (auto* e = ActiveEditor()) e->SetMarkWrappedLines(on);
    });
    // Line numbers are set together with the gutter. Whether the gutter is painted, and its width,
    // are read again through edPersistent_ each time.
    check("dxbbShowLineNumbers", tr("Show Line &Numbers"), [this](bool on) {
        if (auto* e = ActiveEditor())
            e->SetGutter(HasBit(edPersistent_.ReadOptions(), eoPaintGutter), edPersistent_.ReadGutterWidth(), on);
    });
    check("dxbbShowAllChars", tr("Show All &Characters"), [this](bool on) {
        if (auto* e = ActiveEditor()) e->SetShowAllCharacters(on);
    });
    // The AutoOpen list is rebuilt from scratch in tab order. Untitled tabs are skipped, as are
    // paths that are not a regular file on disk now.
    AddCommand("dxbbAddToAutoOpen", tr("Add&/Replace to AutoOpen"), {}, [this] {
        autoOpen_.clear();
        for (int i = 0; i < tabs_->count(); ++i)
            if (!Tab(i)->IsUntitled() && QFileInfo(Tab(i)->Path).isFile()) autoOpen_ << Tab(i)->Path;
    });
    check("dxbbStartAutoOpen", tr("&Start with AutoOpen"), [](bool) {});
    AddCommand(
        "dxbbOptions", tr("O&ptions"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
        [this] { ShowGeneralOptions(TGenOptionsPage::General); }, tr("Shows the General Options"));
    // Turning wrap on also turns the horizontal scroll bar off, and turning it off lets the bar
    // show as needed. WordWrapPinned is set on the tab whichever way the toggle went.
    check("dxbbWordWrap", tr("&Word Wrap"), [this](bool on) {
        if (TEditTab* t = ActiveTab()) {
            t->Editor()->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            t->Editor()->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
            t->WordWrapPinned = true;
            RefreshStatus();
        }
    });
    // Only the stored MultipleInstance value changes here. Nothing else in the running window is
    // touched.
    check("dxbbMultipleEditors", tr("&Allow Multiple Editors"),
          [this](bool on) { ini_.writeBool("Options", "MultipleInstance", on); });
    // Help
    AddCommand(
        "dxbbHelpTopics", tr("Help &Topics"), {}, [] { ShowHelp(help::PenwickTopics); },
        tr("Help Topics|Shows the help topics"));
    AddCommand("dxbbWebSite", tr("Internet &Web Site"), {}, [] { OpenWebAddress(QString::fromLatin1(kWebAddress)); });
    // When the file cannot be started from the application directory, EFileNotFoundAppDir is
    // thrown out of the handler.
    AddCommand("dxbbVantrel", tr("&Vantrel Wizard..."), {}, [] {
        if (!ExecuteAppDirFile(kVantrelFile)) throw EFileNotFoundAppDir(kVantrelFile);
    });
    AddCommand("dxbbAbout", tr("&About"), {}, [this] {
        ShowAboutBox(kTitle, VersionText(), tr("A plain-text editor with highlighting, part of Scrivona."), QIcon(),
                     QString::fromLatin1(kWebAddress), this);
    });

    // Ctrl+Tab and Ctrl+Shift+Tab walk the tabs, wrapping.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // Ctrl+Shift+Tab is bound under both Backtab and Tab, since Shift+Tab is commonly reported as
    // Backtab. ActivateNeighbour gets +1 or -1 for the direction.
    connect(next, &QShortcut::activated, this, [this] { ActivateNeighbour(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [this] { ActivateNeighbour(-1); });
    auto* previous2 = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previous2, &QShortcut::activated, this, [this] { ActivateNeighbour(-1); });

    // CreateTextCommands adds further commands after all of the above exist.
    CreateTextCommands();
}

// Builds the menu bar from actions looked up by object name, so CreateCommands has to run first.
// One action can sit in several places: QuickOpen appears under both File and Options, and Close
// and Save also appear in the tab menu.
void TfrmPenwick::CreateMenus() {
    auto c = [this](const char* name) { return Command(QString::fromLatin1(name)); };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // New File As and Highlighting start empty. They are filled from the enabled schemes each time
    // either is about to show.
    newAsMenu_ = new QMenu(tr("New File As"), this);
    file->addAction(c("dxbbNew"));
    file->addMenu(newAsMenu_);
    file->addAction(c("dxbbOpen"));
    recentMenu_ = file->addMenu(tr("&Reopen"));
    recentMenu_->setObjectName(QStringLiteral("mnuReopen"));
    for (const char* n : {"dxbbReload", "dxbbQuickOpen", "dxbbClose", "dxbbCloseAll"}) file->addAction(c(n));
    file->addSeparator();
    for (const char* n : {"dxbbSave", "dxbbSaveAll", "dxbbSaveAs"}) file->addAction(c(n));
    QMenu* exportMenu = file->addMenu(tr("Expor&t"));
    exportMenu->setObjectName(QStringLiteral("mnuExport"));
    for (const char* n : {"dxbbExportHtml", "dxbbExportRtf", "dxbbExportUnix"}) exportMenu->addAction(c(n));
    QMenu* convertMenu = file->addMenu(tr("Convert"));
    convertMenu->setObjectName(QStringLiteral("mnuConvert"));
    for (const char* n : {"dxbbConvertPlain", "dxbbConvertUnix", "dxbbConvertUtf8"}) convertMenu->addAction(c(n));
    file->addSeparator();
    for (const char* n : {"dxbbPrint", "dxbbPrintAll", "dxbbPrinterSetup", "dxbbPrintPreview", "dxbbPageSetup"})
        file->addAction(c(n));
    file->addSeparator();
    file->addAction(c("dxbbExit"));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    for (const char* n : {"dxbbUndo", "dxbbRedo"}) edit->addAction(c(n));
    edit->addSeparator();
    for (const char* n : {"dxbbCut", "dxbbCopy", "dxbbPaste", "dxbbDelete", "dxbbSelectAll"}) edit->addAction(c(n));
    edit->addSeparator();
    for (const char* n : {"dxbbFind", "dxbbReplace", "dxbbGotoLine", "dxbbFindInFiles", "dxbbFindNext"})
        edit->addAction(c(n));

    QMenu* insert = menuBar()->addMenu(tr("&Insert"));
    insert->setObjectName(QStringLiteral("mnuInsert"));
    for (const char* n : {"dxbbDateTime", "dxbbInsertCharacter", "dxbbInsertFile"}) insert->addAction(c(n));

    QMenu* format = menuBar()->addMenu(tr("For&mat"));
    format->setObjectName(QStringLiteral("mnuFormat"));
    for (const char* n : {"dxbbIndent", "dxbbUndent", "dxbbQuoteBlock"}) format->addAction(c(n));
    format->addAction(c("dxbbFont"));

    highlightingMenu_ = menuBar()->addMenu(tr("Highlighti&ng"));
    highlightingMenu_->setObjectName(QStringLiteral("mnuHighlighting"));

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    for (const char* n : {"dxbbSpellCheck", "dxbbSpellCheckAll", "dxbbThesaurus", "dxbbDefinitions"})
        tools->addAction(c(n));
    tools->addSeparator();
    for (const char* n : {"dxbbSetBookmark", "dxbbGotoBookmark"}) tools->addAction(c(n));

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    for (const char* n : {"dxbbAutoIndent", "dxbbMarkWrapped", "dxbbShowLineNumbers", "dxbbShowAllChars"})
        options->addAction(c(n));
    options->addSeparator();
    for (const char* n : {"dxbbAddToAutoOpen", "dxbbStartAutoOpen"}) options->addAction(c(n));
    options->addSeparator();
    options->addAction(c("dxbbOptions"));
    options->addAction(c("dxbbQuickOpen"));
    options->addSeparator();
    for (const char* n : {"dxbbWordWrap", "dxbbMultipleEditors"}) options->addAction(c(n));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    for (const char* n : {"dxbbHelpTopics", "dxbbWebSite", "dxbbVantrel", "dxbbAbout"}) help->addAction(c(n));

    // The close button of the tab strip and the tab context menu.
    closeButton_ = new QToolButton(tabs_);
    closeButton_->setObjectName(QStringLiteral("btnCloseDocument"));
    closeButton_->setText(QStringLiteral("×"));
    closeButton_->setToolTip(tr("Close"));
    closeButton_->setAutoRaise(true);
    connect(closeButton_, &QToolButton::clicked, this, Guarded([this] { CloseDocument(); }));
    // The close button sits in the tab widget's top-right corner. RefreshCommands hides it while
    // no document is open.
    tabs_->setCornerWidget(closeButton_, Qt::TopRightCorner);
    tabMenu_ = new QMenu(this);
    for (const char* n :
         {"dxbbClose", "dxbbCloseAll", "dxbbSave", "dxbbSaveAll", "dxbbSaveAs", "dxbbPrint", "dxbbPrintPreview"})
        tabMenu_->addAction(c(n));
    // A right click on a tab first makes that tab current, so the menu's commands act on it. The
    // commands are then refreshed before the menu opens. A click off any tab (index -1) keeps the
    // current tab.
    connect(tabs_->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const int index = tabs_->tabBar()->tabAt(pos);
        if (index >= 0) tabs_->setCurrentIndex(index);
        RefreshCommands();
        tabMenu_->exec(tabs_->tabBar()->mapToGlobal(pos));
    });
    // Either menu opening rebuilds both, so they always list the same schemes.
    connect(newAsMenu_, &QMenu::aboutToShow, this, [this] { RebuildHighlightingMenu(); });
    connect(highlightingMenu_, &QMenu::aboutToShow, this, [this] { RebuildHighlightingMenu(); });
    CreateCommandBars();
}

// There are seven panels, in this order: line and column, caret position, insert or overwrite,
// Caps Lock, Num Lock, modified state, and the hint. widths holds each panel's minimum width.
void TfrmPenwick::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    SetHelpTopic(bar, help::PenwickStatusBar);
    bar->setToolTip(tr("Line: Column, Position, Insert/Overwrite, CapsLock, NumLock, Modified"));
    static const int widths[7] = {95, 75, 45, 45, 45, 70, 50};
    for (int i = 0; i < 7; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panels_[i]->setMinimumWidth(widths[i]);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        // Only the hint panel gets stretch 1, so it takes all the spare width.
        if (i < 6)
            bar->addWidget(panels_[i]);
        else
            bar->addWidget(panels_[i], 1);
    }
    // A monospace font keeps the padded "%6d:%4d" text from shifting as the numbers change.
    panels_[0]->setFont(QFont(QStringLiteral("Monospace")));
    // The format panel is a permanent widget, so it stays at the right edge and temporary status
    // bar messages do not cover it.
    formatPanel_ = new QLabel(bar);
    formatPanel_->setObjectName(QStringLiteral("StatusPanelFormat"));
    formatPanel_->setFrameShape(QFrame::Panel);
    formatPanel_->setFrameShadow(QFrame::Sunken);
    formatPanel_->setToolTip(tr("Encoding and line break of the file"));
    bar->addPermanentWidget(formatPanel_);
}

// ---- status and commands ------------------------------------------------

void TfrmPenwick::RefreshStatus() {
    // With no tab, the method returns at once and the panels keep their old text.
    TEditTab* tab = ActiveTab();
    if (!tab) return;
    TDocumentEditor* e = tab->Editor();
    const bool modified = tab->Modified();
    // Every tab's mark is updated, not only the active tab's.
    for (int i = 0; i < tabs_->count(); ++i) UpdateTabMark(i);
    // Save is enabled only while the active document is modified.
    Command(QStringLiteral("dxbbSave"))->setEnabled(modified);
    Command(QStringLiteral("dxbbWordWrap"))->setChecked(e->lineWrapMode() != QPlainTextEdit::NoWrap);

    // Line (from 1) and column (from 0); screen lines while wrapping.
    const QTextCursor cursor = e->textCursor();
    const QTextBlock block = cursor.block();
    // Without wrapping, the line is the block number and the column is the offset within the
    // block.
    int line = cursor.blockNumber();
    int column = cursor.positionInBlock();
    if (e->lineWrapMode() != QPlainTextEdit::NoWrap && block.layout() && block.layout()->lineCount() > 0) {
        const QTextLine textLine = block.layout()->lineForTextPosition(column);
        if (textLine.isValid()) {
            line = block.firstLineNumber() + textLine.lineNumber();
            column -= textLine.textStart();
        }
    }
    // The line is shown from 1 and the column from 0, each padded to a fixed width.
    panels_[0]->setText(QString::asprintf("%6d:%4d", line + 1, column));
    // The position is counted with the document's own line break, as CountedPosition does, and is
    // grouped by the locale's digit separators.
    panels_[1]->setText(QLocale().toString(e->CountedPosition()));
    // Read-Only takes precedence over the modified state. "(AS)" is added while autoSave_ is on,
    // and an unmodified document without auto save leaves the panel empty.
    panels_[5]->setText(e->isReadOnly() ? tr("Read-Only")
                        : modified      ? (autoSave_ ? tr("Modified(AS)") : tr("Modified"))
                                        : (autoSave_ ? tr("(AS)") : QString()));
    panels_[2]->setText(e->overwriteMode() ? tr(" Ovr") : tr(" Ins"));
    formatPanel_->setText(QStringLiteral(" %1  %2 ")
                              .arg(QString::fromLatin1(EncodingName(tab->Format)),
                                   QString::fromLatin1(LineBreakName(tab->Format.LineBreak))));

    ApplyCommandStates(true);
}

// Brings everything that depends on the set of open documents up to date: tab marks, the close
// button, command states, the toggle check marks, the recent menu, the drop-downs, the title and
// the lock panels. The tab widget is hidden while no document is open.
void TfrmPenwick::RefreshCommands() {
    const bool open = tabs_->count() > 0;
    TEditTab* tab = ActiveTab();
    for (int i = 0; i < tabs_->count(); ++i) UpdateTabMark(i);
    closeButton_->setVisible(open);

    ApplyCommandStates();
    RefreshDateTimeCaptions();
    if (tab) {
        TDocumentEditor* e = tab->Editor();
        Command(QStringLiteral("dxbbShowAllChars"))->setChecked(e->ShowAllCharacters());
        Command(QStringLiteral("dxbbShowLineNumbers"))->setChecked(e->LineNumbersVisible());
        Command(QStringLiteral("dxbbAutoIndent"))->setChecked(e->AutoIndent());
        // The toggles are set from the active editor, because each tab keeps its own settings.
        Command(QStringLiteral("dxbbWordWrap"))->setChecked(e->lineWrapMode() != QPlainTextEdit::NoWrap);
    }
    recentMenu_->setEnabled(!recent_.isEmpty());
    RebuildRecentMenu();
    // The drop-down parts of Open and New, while they have something to
    // offer: recent files; a scheme besides "(none)", which is what New
    // itself makes.
    gui::setDropDownEnabled(openButton_, !recent_.isEmpty());
    std::vector<std::pair<std::string, int>> schemes;
    schemes_.EnabledNames(schemes);
    gui::setDropDownEnabled(newButton_, !schemes.empty());

    // With no open document, the title is kTitle alone. Otherwise the active file's title comes
    // before it, joined by " - ".
    const QString title = open && tab ? FileTitle(tab->Path) + QStringLiteral(" - ") + kTitle : kTitle;
    setWindowTitle(title);
    UpdateLockPanels();
    tabs_->setVisible(open);
}

// Both menus are cleared and refilled with "(none)" followed by the enabled schemes. The
// Highlighting entry matching the active tab's SchemeIndex is checked, and those entries are
// disabled while no tab is open.
void TfrmPenwick::RebuildHighlightingMenu() {
    std::vector<std::pair<std::string, int>> names;
    schemes_.EnabledNames(names);
    const int current = ActiveTab() ? ActiveTab()->SchemeIndex : -1;
    highlightingMenu_->clear();
    newAsMenu_->clear();
    auto add = [&](const QString& name, int index) {
        QAction* a = highlightingMenu_->addAction(name);
        a->setCheckable(true);
        a->setChecked(index == current);
        a->setEnabled(ActiveTab() != nullptr);
        connect(a, &QAction::triggered, this, Guarded([this, index] { SetActiveScheme(index); }));
        QAction* n = newAsMenu_->addAction(name);
        // The new document gets the chosen scheme and then has its modified mark cleared, so it
        // starts unmodified whatever SetActiveScheme did to it.
        connect(n, &QAction::triggered, this, Guarded([this, index] {
                    NewDocument();
                    SetActiveScheme(index);
                    if (TEditTab* t = ActiveTab()) t->SetModified(false);
                }));
    };
    // "(none)" uses index -1, the SchemeIndex of a tab without a scheme, so such a tab gets it
    // checked. With no tab at all, it is checked but disabled.
    add(tr("(none)"), -1);
    for (const auto& [name, index] : names) add(QString::fromStdString(name), index);
}

// Reads the lock state at call time. A panel shows nothing while its lock is off.
void TfrmPenwick::UpdateLockPanels() {
    const gui::TKeyboardLocks locks = gui::KeyboardLocks();
    panels_[3]->setText(locks.CapsLock ? tr(" Cap") : QString());
    panels_[4]->setText(locks.NumLock ? tr(" Num") : QString());
}

// Shows the part of a hint after its last '|', or the whole hint when it has none, indented by two
// spaces. "Print|Prints the active document" shows "  Prints the active document". The panel is
// repainted at once, but only when its text changed.
void TfrmPenwick::UpdateHintPanel(const QString& hint) {
    const QString text = QStringLiteral("  ") + hint.section(QLatin1Char('|'), -1);
    if (panels_[6]->text() != text) {
        panels_[6]->setText(text);
        panels_[6]->repaint();
    }
}

// Status tips are sent to the hint panel instead of QMainWindow's own handling, which would show
// them as a status bar message. Returning true stops that handling.
bool TfrmPenwick::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        UpdateHintPanel(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// A lock key's new state is read through a zero-delay timer, so the read happens after the key
// event has been processed.
bool TfrmPenwick::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_CapsLock || key->key() == Qt::Key_NumLock)
            QTimer::singleShot(0, this, [this] { UpdateLockPanels(); });
        // A plain Insert pressed in the active editor toggles overwrite mode and is consumed here.
        // With any modifier, or in another widget, the key goes on unchanged.
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier)
            if (auto* e = ActiveEditor(); e && watched == e) {
                e->setOverwriteMode(!e->overwriteMode());
                RefreshStatus();
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace scrivona
