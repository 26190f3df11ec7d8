// The main window's commands on a document's text (Quick Find, insertions,
// block and case formatting, bookmarks, Mark Wrapped Lines), help and
// printing entry points, the command table of categories and enabling rules,
// and the toolbars and document context menu built from the commands.
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>

#include <cstring>
#include <iterator>
#include <map>
#include <stdexcept>

#include "editor/app/PenwickWindow.h"
#include "editor/app/TextBlockEdits.h"
#include "editor/dialogs/EditorCommands.h"
#include "editor/dialogs/TextSearch.h"
#include "platform/gui/ThemeIcons.h"
#include "platform/gui/ToolButtonDropDown.h"
#include "shared/AppFiles.h"
#include "shared/CharacterMapDialog.h"
#include "shared/ErrorReport.h"
#include "shared/HelpTopics.h"
#include "shared/Suite.h"

namespace scrivona {

namespace {

// Pairs a command's enabling rule with the name of its category; Category always points at one of
// the string literals in the table below, which last for the whole run.
struct TCommandEntry {
    TCommandRule Rule;
    const char* Category;
};

// Every command by object name (numbered items by the name before the number).
const std::map<QString, TCommandEntry>& commandTable() {
    using R = TCommandRule;
    // Built once, on the first call, and never changed afterwards, so the pointers findEntry hands
    // out stay valid. Numbered items such as dxbbDateTime3 or dxbbSetBookmark7 have no entry of
    // their own; findEntry resolves them through the name without the number.
    static const std::map<QString, TCommandEntry> table = {
        // File
        {"dxbbNew", {R::Always, "File"}},
        {"dxbbOpen", {R::Always, "File"}},
        {"dxbbReload", {R::Open, "File"}},
        {"dxbbQuickOpen", {R::Always, "File"}},
        {"dxbbClose", {R::Open, "File"}},
        {"dxbbCloseAll", {R::Open, "File"}},
        {"dxbbSave", {R::Modified, "File"}},
        {"dxbbSaveAll", {R::Open, "File"}},
        {"dxbbSaveAs", {R::Open, "File"}},
        {"dxbbExportHtml", {R::Open, "File"}},
        {"dxbbExportRtf", {R::Open, "File"}},
        {"dxbbExportUnix", {R::Open, "File"}},
        {"dxbbConvertPlain", {R::Open, "File"}},
        {"dxbbConvertUnix", {R::Open, "File"}},
        {"dxbbConvertUtf8", {R::Open, "File"}},
        {"dxbbPrint", {R::Open, "File"}},
        {"dxbbPrintAll", {R::Open, "File"}},
        {"dxbbPrinterSetup", {R::Open, "File"}},
        {"dxbbPrintPreview", {R::Open, "File"}},
        {"dxbbPageSetup", {R::Open, "File"}},
        {"dxbbExit", {R::Always, "File"}},
        // Edit
        {"dxbbUndo", {R::Modified, "Edit"}},
        {"dxbbRedo", {R::CanRedo, "Edit"}},
        {"dxbbCut", {R::Selection, "Edit"}},
        {"dxbbCopy", {R::Selection, "Edit"}},
        {"dxbbPaste", {R::CanPaste, "Edit"}},
        {"dxbbDelete", {R::Open, "Edit"}},
        {"dxbbSelectAll", {R::Open, "Edit"}},
        // Search
        {"dxbbFind", {R::Open, "Search"}},
        {"dxbbReplace", {R::Open, "Search"}},
        {"dxbbGotoLine", {R::Open, "Search"}},
        {"dxbbFindInFiles", {R::Always, "Search"}},
        {"dxbbFindNext", {R::FindText, "Search"}},
        {"dxbbQuickFind", {R::Open, "Search"}},
        {"dxbbQuickFindBox", {R::Open, "Search"}},
        {"dxbbQuickFindForward", {R::Open, "Search"}},
        {"dxbbQuickFindBack", {R::Open, "Search"}},
        // Insert
        {"dxbbDateTime", {R::Open, "Insert"}},
        {"dxbbInsertCharacter", {R::Open, "Insert"}},
        {"dxbbInsertFile", {R::Open, "Insert"}},
        // Format
        {"dxbbIndent", {R::Selection, "Format"}},
        {"dxbbUndent", {R::Selection, "Format"}},
        {"dxbbQuoteBlock", {R::Selection, "Format"}},
        {"dxbbFont", {R::Selection, "Format"}},
        {"dxbbUpper", {R::Selection, "Format"}},
        {"dxbbLower", {R::Selection, "Format"}},
        // Tools
        {"dxbbSpellCheck", {R::Open, "Tools"}},
        {"dxbbSpellCheckAll", {R::Open, "Tools"}},
        {"dxbbThesaurus", {R::Open, "Tools"}},
        {"dxbbDefinitions", {R::Open, "Tools"}},
        {"dxbbSetBookmark", {R::HasText, "Tools"}},
        {"dxbbGotoBookmark", {R::HasText, "Tools"}},
        // Options
        {"dxbbAutoIndent", {R::Open, "Options"}},
        {"dxbbMarkWrapped", {R::Open, "Options"}},
        {"dxbbShowLineNumbers", {R::Open, "Options"}},
        {"dxbbShowAllChars", {R::Open, "Options"}},
        {"dxbbAddToAutoOpen", {R::Open, "Options"}},
        {"dxbbStartAutoOpen", {R::Open, "Options"}},
        {"dxbbOptions", {R::Always, "Options"}},
        {"dxbbWordWrap", {R::Open, "Options"}},
        {"dxbbMultipleEditors", {R::Always, "Options"}},
        // Help
        {"dxbbHelpTopics", {R::Always, "Help"}},
        {"dxbbHelpContents", {R::Always, "Help"}},
        {"dxbbWebSite", {R::Always, "Help"}},
        {"dxbbVantrel", {R::Vantrel, "Help"}},
        {"dxbbAbout", {R::Always, "Help"}},
    };
    // Callers get a reference to the one static map, never a copy.
    return table;
}

// The exact name is tried first so that a listed name ending in a digit keeps its own entry:
// dxbbConvertUtf8 is found as it stands, while stripping first would look up dxbbConvertUtf and
// find nothing. Otherwise dxbbSetBookmark7 is cut to dxbbSetBookmark, giving HasText and Tools. A
// name with no entry either way gives nullptr.
const TCommandEntry* findEntry(const QString& objectName) {
    if (const auto exact = commandTable().find(objectName); exact != commandTable().end()) return &exact->second;
    QString name = objectName;
    while (!name.isEmpty() && name.back().isDigit()) name.chop(1);
    // Second lookup, on the name with its trailing digits removed.
    const auto it = commandTable().find(name);
    return it == commandTable().end() ? nullptr : &it->second;
}

// The Quick Find box's keys: Enter and F2 search for the text typed in it.
class TQuickFindKeys : public QObject {
public:
    // Parented to the box, so the filter is deleted together with it; run_ is the search to start.
    TQuickFindKeys(QComboBox* box, std::function<void()> run) : QObject(box), run_(std::move(run)) {}

protected:
    // Returning true consumes the event. Any other event type, and any key other than F2, Return
    // or Enter, is passed on untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_F2 && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        // F2 is also the window's Quick Find shortcut; in the box it must
        // reach the box, which searches for what was typed.
        event->accept();
        // The ShortcutOverride event only claims the key so that it arrives as a key press instead
        // of firing the window's shortcut; searching on both events would search twice for one
        // press.
        if (event->type() == QEvent::KeyPress) run_();
        return true;
    }

private:
    std::function<void()> run_;
};

}  // namespace

// A name with no entry defaults to Open, so such an action is enabled only while at least one tab
// exists.
TCommandRule TfrmPenwick::CommandRule(const QString& objectName) {
    const TCommandEntry* entry = findEntry(objectName);
    return entry ? entry->Rule : TCommandRule::Open;
}

// A name with no entry gets an empty category.
QString TfrmPenwick::CommandCategory(const QString& objectName) {
    const TCommandEntry* entry = findEntry(objectName);
    return entry ? QString::fromLatin1(entry->Category) : QString();
}

// ---- help on the place the user is at ---------------------------------------

THelpTopic TfrmPenwick::HelpTopicHere() const {
    // The status bar never has the focus: F1 means it while the mouse pointer rests on it.
    QStatusBar* bar = statusBar();
    // The widget under the pointer in global coordinates; null when the pointer is outside the
    // application's windows.
    const QWidget* pointed = QApplication::widgetAt(QCursor::pos());
    // The pointer being on the bar itself or on any widget inside it, such as a status label,
    // selects the status bar topic.
    if (pointed && bar->isVisible() && (pointed == bar || bar->isAncestorOf(pointed))) return help::PenwickStatusBar;
    // Elsewhere the focused control's topic, or that of the nearest control around it.
    return HelpTopicOf(QApplication::focusWidget(), this).value_or(help::PenwickContents);
}

// ---- creating the commands -----------------------------------------------

void TfrmPenwick::CreateTextCommands() {
    // Only empty prompt hooks get these default dialogs; one set before this call is kept.
    if (!Prompts.OpenFileName)
        Prompts.OpenFileName = [](QWidget* parent, const QString& filter, const QString& folder) {
            // A plain open-file dialog titled Insert File, starting in the given folder; an empty
            // result means the user cancelled.
            return QFileDialog::getOpenFileName(parent, tr("Insert File"), folder, filter);
        };
    if (!Prompts.InsertCharacters)
        Prompts.InsertCharacters = [](QWidget* parent, const QFont& font) {
            // The dialog is shown in the editor's font; cancelling yields an empty string, which
            // InsertCharacter treats as nothing to insert.
            TCharacterMapDialog dialog(font, help::PenwickInsertCharacter, parent);
            return dialog.exec() == QDialog::Accepted ? dialog.SelectedCharacters() : QString();
        };

    // Date/Time: five items whose captions show the current time.
    auto* dateTime = new QMenu(this);
    dateTime->setObjectName(QStringLiteral("mnuDateTime"));
    // i runs 1 to 5 and indexes kDateTimeItems[i - 1], so that table needs at least five entries.
    for (int i = 1; i <= 5; ++i) {
        const TDateTimeItem& item = kDateTimeItems[i - 1];
        // The QByteArray holding the name is a temporary, so its pointer is only valid during this
        // call. The caption starts as just the number; RefreshDateTimeCaptions fills in the time.
        // The status tip follows the short text|long text form used throughout.
        QAction* a = AddCommand(
            QStringLiteral("dxbbDateTime%1").arg(i).toLatin1().constData(), QStringLiteral("&%1. ").arg(i), {},
            [this, i] { InsertDateTime(i); }, tr("Date/Time|%1").arg(QString::fromLatin1(item.Description)));
        // The item's description is also kept on the action as a property.
        a->setProperty("description", QString::fromLatin1(item.Description));
        dateTime->addAction(a);
    }
    // Hangs the five items under the Date/Time command, which must already exist.
    Command(QStringLiteral("dxbbDateTime"))->setMenu(dateTime);
    // Captions are rebuilt every time the menu opens, so they show the time at which it was
    // opened.
    connect(dateTime, &QMenu::aboutToShow, this, [this] { RefreshDateTimeCaptions(); });

    // Bookmarks 1 to 9.
    auto* setMarks = new QMenu(this);
    setMarks->setObjectName(QStringLiteral("mnuSetBookmark"));
    auto* goMarks = new QMenu(this);
    goMarks->setObjectName(QStringLiteral("mnuGotoBookmark"));
    // One Set and one Go to command per bookmark number, 1 to 9, each calling with its own n.
    for (int n = 1; n <= 9; ++n) {
        setMarks->addAction(AddCommand(
            QStringLiteral("dxbbSetBookmark%1").arg(n).toLatin1().constData(), QStringLiteral("&%1").arg(n), {},
            [this, n] { SetBookmark(n); }, tr("Set Bookmark %1|Sets bookmark %1 at the caret").arg(n)));
        goMarks->addAction(AddCommand(
            QStringLiteral("dxbbGotoBookmark%1").arg(n).toLatin1().constData(), QStringLiteral("&%1").arg(n), {},
            [this, n] { GotoBookmark(n); }, tr("Go to Bookmark %1|Moves the caret to bookmark %1").arg(n)));
    }
    // The numbered items become submenus of the two parent commands, which must already exist.
    Command(QStringLiteral("dxbbSetBookmark"))->setMenu(setMarks);
    Command(QStringLiteral("dxbbGotoBookmark"))->setMenu(goMarks);

    // Format, Font: Upper and Lower.
    auto* font = new QMenu(this);
    font->setObjectName(QStringLiteral("mnuFont"));
    // dxbbUpper and dxbbLower must already exist as commands; the same actions are reused here.
    font->addAction(Command(QStringLiteral("dxbbUpper")));
    font->addAction(Command(QStringLiteral("dxbbLower")));
    // Font does nothing when triggered; it only carries the Upper/Lower submenu.
    AddCommand(
        "dxbbFont", tr("&Font"), {}, [] {}, tr("Font|Changes the case of the selected text"))
        ->setMenu(font);

    // Quick Find: the direction list and the box.
    quickFindDirection_ = new QActionGroup(this);
    // Forward and Back are checkable members of one QActionGroup, which is exclusive by default,
    // so checking one unchecks the other.
    for (const auto& [name, caption] :
         {std::pair{"dxbbQuickFindForward", tr("Forward")}, std::pair{"dxbbQuickFindBack", tr("Back")}}) {
        QAction* a = AddCommand(
            name, caption, {}, [] {}, tr("%1|Quick Find searches in this direction").arg(caption));
        a->setCheckable(true);
        quickFindDirection_->addAction(a);
    }
    // Forward is the starting direction; QuickFindBackward reads this group's state.
    Command(QStringLiteral("dxbbQuickFindForward"))->setChecked(true);
    quickFindBox_ = new QComboBox(this);
    quickFindBox_->setObjectName(QStringLiteral("cboQuickFind"));
    quickFindBox_->setEditable(true);
    // NoInsert stops Enter from adding the typed text itself; QuickFind keeps the history list.
    quickFindBox_->setInsertPolicy(QComboBox::NoInsert);
    // Keeps the box wide enough for about 14 characters.
    quickFindBox_->setMinimumContentsLength(14);
    quickFindBox_->setToolTip(tr("Quick Find"));
    quickFindBox_->setStatusTip(tr("Quick Find|The text Quick Find searches for (F2 or Enter searches)"));
    // The filter goes on the line edit because typed keys reach it rather than the combo box.
    quickFindBox_->lineEdit()->installEventFilter(
        new TQuickFindKeys(quickFindBox_, Guarded([this] { QuickFind(true); })));
    // Choosing an earlier search from the list also searches at once.
    connect(quickFindBox_, &QComboBox::activated, this, Guarded([this] { QuickFind(true); }));
    // The command focuses the box and selects its text, so typing replaces the previous search.
    AddCommand(
        "dxbbQuickFindBox", tr("&Quick Find:"), {},
        [this] {
            quickFindBox_->setFocus();
            quickFindBox_->lineEdit()->selectAll();
        },
        tr("Quick Find|Moves to the Quick Find box"));

    // Help: F1 opens the help at the place the user is at, else at its contents.
    AddCommand(
        "dxbbHelpContents", tr("&Contents"), QKeySequence(Qt::Key_F1), [this] { ShowHelp(HelpTopicHere()); },
        tr("Contents|Shows the help on the part of the window you are in, or its contents"));
}

// Needs CreateTextCommands to have run first, since it uses quickFindDirection_ and quickFindBox_;
// recentMenu_, newAsMenu_ and highlightingMenu_ must also be set by then.
void TfrmPenwick::CreateCommandBars() {
    // Shorthand for fetching a command by its Latin-1 name.
    auto c = [this](const char* name) { return Command(QString::fromLatin1(name)); };
    // Every command's category.
    for (QAction* a : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        a->setProperty("category", CommandCategory(a->objectName()));

    // The Edit menu's Quick Find items.
    if (auto* edit = findChild<QMenu*>(QStringLiteral("mnuEdit"))) {
        // Added only when an Edit menu named mnuEdit exists; the submenu goes at its end.
        QMenu* quick = edit->addMenu(tr("&Quick Find"));
        quick->setObjectName(QStringLiteral("mnuQuickFind"));
        quick->addActions({c("dxbbQuickFindBox"), c("dxbbQuickFind")});
        quick->addSeparator();
        // These are the same QAction objects as in the toolbar's direction menu, so a choice made
        // in either place shows in both.
        quick->addActions(quickFindDirection_->actions());
    }

    // Pictures from the desktop's icon theme, or from Adwaita where it has
    // none; a command without a picture shows its caption.
    const std::pair<const char*, const char*> glyphs[] = {
        {"dxbbNew", "document-new"},
        {"dxbbOpen", "document-open"},
        {"dxbbClose", "window-close"},
        {"dxbbSave", "document-save"},
        {"dxbbSaveAs", "document-save-as"},
        {"dxbbPrint", "document-print"},
        {"dxbbPrintPreview", "document-print-preview"},
        {"dxbbCut", "edit-cut"},
        {"dxbbCopy", "edit-copy"},
        {"dxbbPaste", "edit-paste"},
        {"dxbbUndo", "edit-undo"},
        {"dxbbRedo", "edit-redo"},
        {"dxbbIndent", "format-indent-more"},
        {"dxbbUndent", "format-indent-less"},
        {"dxbbFind", "edit-find"},
        {"dxbbReplace", "edit-find-replace"},
        {"dxbbSpellCheck", "tools-check-spelling"},
        {"dxbbDefinitions", "accessories-dictionary"},
        {"dxbbOptions", "preferences-system"},
        {"dxbbHelpContents", "help-contents"},
    };
    // Every name in the list must belong to an existing command.
    for (const auto& [name, icon] : glyphs) c(name)->setIcon(gui::themeIcon(icon));

    // Each bar's object name starts as its translated title; callers replace it with a fixed
    // English name, so the layout kept by saveState and restoreState does not depend on the
    // interface language.
    auto bar = [this](const QString& title, std::initializer_list<const char*> names) {
        QToolBar* b = addToolBar(title);
        b->setObjectName(title);
        // Toolbar pictures are drawn at 16 by 16 pixels.
        b->setIconSize(QSize(16, 16));
        for (const char* n : names) b->addAction(Command(QString::fromLatin1(n)));
        return b;
    };
    // Row 1: File, Edit, Format.
    QToolBar* fileBar = bar(tr("File"), {"dxbbNew", "dxbbOpen", "dxbbQuickOpen", "dxbbClose", "dxbbCloseAll",
                                         "dxbbSave", "dxbbSaveAll", "dxbbSaveAs"});
    // Fixed name, as explained for the bar helper.
    fileBar->setObjectName(QStringLiteral("File"));
    // Split buttons; RefreshCommands enables their drop-down parts.
    openButton_ = qobject_cast<QToolButton*>(fileBar->widgetForAction(c("dxbbOpen")));
    if (openButton_) {
        // In MenuButtonPopup mode a click on the button runs Open, while its arrow shows the
        // recent-files menu.
        openButton_->setMenu(recentMenu_);
        openButton_->setPopupMode(QToolButton::MenuButtonPopup);
    }
    newButton_ = qobject_cast<QToolButton*>(fileBar->widgetForAction(c("dxbbNew")));
    if (newButton_) {
        newButton_->setMenu(newAsMenu_);
        newButton_->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // Print from the toolbar prints at once; the menu's Print asks first.
    auto* print = new QToolButton(fileBar);
    print->setObjectName(QStringLiteral("btnPrintNow"));
    print->setIcon(c("dxbbPrint")->icon());
    print->setText(c("dxbbPrint")->text());
    // The tooltip is the part before the bar; the status tip keeps the whole string.
    print->setToolTip(tr("Print|Prints the document at once with the current settings").section('|', 0, 0));
    print->setStatusTip(tr("Print|Prints the document at once with the current settings"));
    print->setAutoRaise(true);
    // Starts with Print's current state, and the connection below keeps it in step whenever Print
    // is enabled or disabled.
    print->setEnabled(c("dxbbPrint")->isEnabled());
    connect(c("dxbbPrint"), &QAction::enabledChanged, print, &QWidget::setEnabled);
    // PrintDocument(true) passes false as RunPrintCommand's last argument, the opposite of the
    // menu's Print.
    connect(print, &QToolButton::clicked, this, Guarded([this] { PrintDocument(true); }));
    fileBar->addWidget(print)->setObjectName(QStringLiteral("dxbbPrintNow"));
    fileBar->addAction(c("dxbbPrintPreview"));
    bar(tr("Edit"), {"dxbbCut", "dxbbCopy", "dxbbPaste", "dxbbUndo", "dxbbRedo"})
        ->setObjectName(QStringLiteral("Edit"));
    bar(tr("Format"), {"dxbbIndent", "dxbbUndent", "dxbbQuoteBlock"})->setObjectName(QStringLiteral("Format"));
    // The bars added after this break go on a second row.
    addToolBarBreak();
    // Row 2: Search, Tools, Options.
    QToolBar* search = bar(tr("Search"), {"dxbbFind", "dxbbFindNext", "dxbbReplace"});
    search->setObjectName(QStringLiteral("Search"));
    // As the box's buddy, the label's &Q mnemonic moves the focus to the box.
    auto* boxLabel = new QLabel(tr("&Quick Find:"), search);
    boxLabel->setBuddy(quickFindBox_);
    search->addWidget(boxLabel);
    // The box itself is placed on the Search bar.
    search->addWidget(quickFindBox_);
    search->addAction(c("dxbbQuickFind"));
    // Gives the toolbar's Quick Find button a drop-down holding the two direction choices.
    if (auto* quick = qobject_cast<QToolButton*>(search->widgetForAction(c("dxbbQuickFind")))) {
        // The menu belongs to the button and goes away with it.
        auto* directions = new QMenu(quick);
        directions->addActions(quickFindDirection_->actions());
        quick->setMenu(directions);
        quick->setPopupMode(QToolButton::MenuButtonPopup);
    }
    bar(tr("Tools"), {"dxbbSpellCheck", "dxbbThesaurus", "dxbbDefinitions"})->setObjectName(QStringLiteral("Tools"));
    QToolBar* optionsBar = bar(tr("Options"), {"dxbbOptions"});
    optionsBar->setObjectName(QStringLiteral("Options"));
    // The help contents are on no bar or menu: F1 reaches them.

    // The bars' help button, beside the menus.
    auto* helpButton = new QToolButton(menuBar());
    helpButton->setObjectName(QStringLiteral("btnBarHelp"));
    helpButton->setText(QStringLiteral("?"));
    helpButton->setToolTip(tr("Help"));
    helpButton->setAutoRaise(true);
    connect(helpButton, &QToolButton::clicked, this, Guarded([] { ShowHelp(help::PenwickCommandBars); }));
    menuBar()->setCornerWidget(helpButton, Qt::TopRightCorner);

    // The document context menu, shown by every editor.
    documentMenu_ = new QMenu(this);
    documentMenu_->setObjectName(QStringLiteral("pmDocument"));
    documentMenu_->addActions({c("dxbbClose"), c("dxbbCloseAll")});
    QMenu* fileMenu = documentMenu_->addMenu(tr("&File"));
    fileMenu->addActions({c("dxbbNew"), c("dxbbOpen"), c("dxbbSave"), c("dxbbSaveAll"), c("dxbbSaveAs")});
    documentMenu_->addSeparator();
    documentMenu_->addActions({c("dxbbUndo"), c("dxbbRedo")});
    documentMenu_->addSeparator();
    documentMenu_->addActions({c("dxbbCut"), c("dxbbCopy"), c("dxbbPaste"), c("dxbbSelectAll"), c("dxbbDelete")});
    documentMenu_->addSeparator();
    documentMenu_->addAction(c("dxbbWordWrap"));
    // highlightingMenu_ must already exist; it is rebuilt each time this menu opens.
    documentMenu_->addMenu(highlightingMenu_);
    documentMenu_->addActions({c("dxbbSetBookmark"), c("dxbbGotoBookmark")});
    documentMenu_->addSeparator();
    documentMenu_->addActions({c("dxbbSpellCheck"), c("dxbbThesaurus"), c("dxbbDefinitions")});
    documentMenu_->addSeparator();
    documentMenu_->addAction(c("dxbbExit"));
    // Before showing, the commands' states, the status bar and the highlighting list are brought
    // up to date, so the menu matches the editor that was clicked.
    connect(documentMenu_, &QMenu::aboutToShow, this, [this] {
        RefreshCommands();
        RefreshStatus();
        RebuildHighlightingMenu();
    });
}

// ---- enabling -----------------------------------------------------------

void TfrmPenwick::ApplyCommandStates(bool documentOnly) {
    // With no tab, tab and e are null, and every rule that needs an editor comes out disabled.
    TEditTab* tab = ActiveTab();
    TDocumentEditor* e = tab ? tab->Editor() : nullptr;
    // True when at least one document tab exists.
    const bool open = tabs_->count() > 0;
    // Only actions that are direct children of the window are handled, which is where the commands
    // live.
    for (QAction* a : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Actions listed in unbuilt_ are always disabled, whatever their rule.
        if (unbuilt_.count(a)) {
            a->setEnabled(false);
            continue;
        }
        const TCommandRule rule = CommandRule(a->objectName());
        // Only the rules that editing the active document can change.
        if (documentOnly && (rule == TCommandRule::Always || rule == TCommandRule::Open ||
                             rule == TCommandRule::FindText || rule == TCommandRule::Vantrel))
            continue;
        // Starts from open; the switch then sets the value for each listed rule.
        bool on = open;
        switch (rule) {
            case TCommandRule::Always: on = true; break;
            case TCommandRule::Open: on = open; break;
            case TCommandRule::Selection: on = e && e->textCursor().hasSelection(); break;
            case TCommandRule::CanPaste: on = e && e->canPaste(); break;
            case TCommandRule::Modified: on = tab && tab->Modified(); break;
            case TCommandRule::CanRedo: on = e && e->document()->isRedoAvailable(); break;
            // Enabled only when a search text is stored in the shared search settings, as
            // QuickFind leaves one.
            case TCommandRule::FindText: on = open && !LoadedSearchSettings(ini_).TextToFind.isEmpty(); break;
            case TCommandRule::HasText: on = e && !e->document()->isEmpty(); break;
            // Looked up again on each full refresh, so the command follows whether the program
            // file exists now.
            case TCommandRule::Vantrel: on = FindProgramFile(kVantrelFile).has_value(); break;
        }
        a->setEnabled(on);
    }
    // Keeps the Mark Wrapped Lines check mark in step with the active editor's own setting.
    if (e) Command(QStringLiteral("dxbbMarkWrapped"))->setChecked(e->MarkWrappedLines());
    // A document-only refresh leaves the box and the top-level menus as they are.
    if (documentOnly) return;
    // quickFindBox_ may still be null if this runs before CreateTextCommands.
    if (quickFindBox_) quickFindBox_->setEnabled(open);
    // Whole top-level menus are greyed out while no document is open; any of them that is missing
    // is skipped.
    for (const char* menu : {"mnuEdit", "mnuInsert", "mnuFormat", "mnuTools"})
        if (auto* m = findChild<QMenu*>(QString::fromLatin1(menu))) m->menuAction()->setEnabled(open);
}

// One timestamp is taken, so all five captions show the same moment; captions use DisplayFormat,
// while InsertDateTime uses InsertFormat.
void TfrmPenwick::RefreshDateTimeCaptions() {
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 1; i <= 5; ++i)
        if (QAction* a = Command(QStringLiteral("dxbbDateTime%1").arg(i)))
            a->setText(QStringLiteral("&%1. ").arg(i) +
                       FormatDateTime(QString::fromLatin1(kDateTimeItems[i - 1].DisplayFormat), now, QLocale()));
}

// ---- the commands -------------------------------------------------------

bool TfrmPenwick::QuickFindBackward() const { return Command(QStringLiteral("dxbbQuickFindBack"))->isChecked(); }

// fromBox is true for Enter, F2 or a choice in the box, where the box's text wins; otherwise a
// one-line selection is first copied into the box.
void TfrmPenwick::QuickFind(bool fromBox) {
    TDocumentEditor* e = ActiveEditor();
    if (!e) return;
    // A selection over several lines cannot be one line's match.
    QString selected = e->textCursor().selectedText();
    // selectedText marks line breaks with U+2029, so its presence means the selection spans lines.
    if (selected.contains(QChar::ParagraphSeparator)) selected.clear();
    // Neither a usable selection nor typed text: nothing to search for.
    if (selected.isEmpty() && quickFindBox_->currentText().isEmpty()) return;
    // From the menu, the selection takes the place of the box's text.
    if (!fromBox && !selected.isEmpty()) quickFindBox_->setEditText(selected);
    const QString text = quickFindBox_->currentText();
    // Reached when called from an empty box while text is selected: the box's empty text is used,
    // so nothing is searched.
    if (text.isEmpty()) return;
    // The box keeps what was searched for, newest first.
    const int known = quickFindBox_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (known != 0) {
        if (known > 0) quickFindBox_->removeItem(known);
        quickFindBox_->insertItem(0, text);
        quickFindBox_->setCurrentIndex(0);
    }
    // A reference to the shared settings, so Find Next and the FindText rule see the text stored
    // here.
    TEditSearchSettings& settings = LoadedSearchSettings(ini_);
    settings.TextToFind = text;
    settings.Origin = TEditSearchSettings::FromCursor;
    settings.Scope = TEditSearchSettings::Global;
    settings.Direction = QuickFindBackward() ? TEditSearchSettings::Backward : TEditSearchSettings::Forward;
    SearchText(e, settings, true);
    // Refreshing makes Find Next enabled now that a search text is stored.
    RefreshCommands();
}

// Numbers outside 1 to 5 are ignored.
void TfrmPenwick::InsertDateTime(int item) {
    TDocumentEditor* e = ActiveEditor();
    if (!e || item < 1 || item > 5) return;
    // insertText replaces any selection with the formatted time.
    QTextCursor c = e->textCursor();
    c.insertText(FormatDateTime(QString::fromLatin1(kDateTimeItems[item - 1].InsertFormat),
                                QDateTime::currentDateTime(), QLocale()));
    // Puts the editor's caret after the inserted text.
    e->setTextCursor(c);
}

void TfrmPenwick::InsertCharacter() {
    TDocumentEditor* e = ActiveEditor();
    if (!e) return;
    // The editor's font is passed on so the dialog shows glyphs as they will appear.
    const QString text = Prompts.InsertCharacters(this, e->font());
    if (text.isEmpty()) return;
    QTextCursor c = e->textCursor();
    InsertAtSelectionStart(c, text);
    e->setTextCursor(c);
    e->setFocus();
}

void TfrmPenwick::InsertFile() {
    TDocumentEditor* e = ActiveEditor();
    if (!e) return;
    // Offers the same file types as the Open command, starting in openFolder_.
    const QString path = Prompts.OpenFileName(this, QtFileFilter(schemes_.BuildOpenFilter()), openFolder_);
    if (path.isEmpty()) return;
    QFile file(path);
    // Failing to open or to read the file is reported by throwing, with the path and Qt's error
    // text.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open \"" + path.toStdString() + "\": " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    // Checked after readAll, which can stop early on a read error.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("Cannot read \"" + path.toStdString() + "\": " + file.errorString().toStdString());
    // The file's lines, each followed by a line break (the document's own
    // line break is used when it is saved).
    const TDecodedText decoded = DecodeTextFile(std::string_view(bytes.constData(), bytes.size()));
    // An empty file inserts nothing, not even a line break.
    if (bytes.isEmpty()) return;
    QTextCursor c = e->textCursor();
    // A line break is always appended after the decoded text, so the inserted lines end on a line
    // of their own.
    InsertAtSelectionStart(c, QString::fromStdString(decoded.Utf8) + QLatin1Char('\n'));
    e->setTextCursor(c);
}

void TfrmPenwick::IndentBlock(bool unindent) {
    TDocumentEditor* e = ActiveEditor();
    if (!e) return;
    QTextCursor c = e->textCursor();
    // The indent width comes from the editor's stored settings; unindent selects the direction.
    IndentLines(c, edPersistent_.ReadBlockIndent(), unindent);
    e->setTextCursor(c);
}

void TfrmPenwick::QuoteBlock() {
    TDocumentEditor* e = ActiveEditor();
    if (!e) return;
    QTextCursor c = e->textCursor();
    // When QuoteLines reports no change, the caret and the modified flag are left alone.
    if (!QuoteLines(c, edPersistent_.ReadBlockQuoteChars())) return;
    e->setTextCursor(c);
    // The tab is marked modified and the status bar refreshed.
    ActiveTab()->SetModified(true);
    RefreshStatus();
}

void TfrmPenwick::ChangeCase(bool upper) {
    TDocumentEditor* e = ActiveEditor();
    if (!e) return;
    QTextCursor c = e->textCursor();
    // The cursor is put back only when the case was actually changed.
    if (ChangeSelectionCase(c, upper)) e->setTextCursor(c);
}

void TfrmPenwick::SetBookmark(int number) {
    // Each editor has its own bookmarks, reached through TEditorBookmarks::Of; with no editor
    // nothing happens.
    if (TDocumentEditor* e = ActiveEditor()) TEditorBookmarks::Of(e)->Set(number, e->textCursor());
}

void TfrmPenwick::GotoBookmark(int number) {
    if (TDocumentEditor* e = ActiveEditor()) TEditorBookmarks::Of(e)->Go(number);
}

void TfrmPenwick::PrintDocument(bool fromToolbar) {
    // RunPrintCommand's last argument is true from the menu and false from the toolbar.
    if (TEditTab* t = ActiveTab()) RunPrintCommand(this, t->Editor(), t->Path, !fromToolbar);
}

// ---- the toolbars' layout -------------------------------------------------

void TfrmPenwick::RestoreToolBarLayout() {
    // The layout is stored as base64 under Options, Toolbar Layout; when nothing is stored, the
    // layout built in CreateCommandBars stays.
    const std::string state = ini_.readString("Options", "Toolbar Layout", "");
    // restoreState finds each bar by its object name, which is why the bars get fixed names.
    if (!state.empty()) restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
}

void TfrmPenwick::SaveToolBarLayout() {
    // Saves the bars' layout in the same key that RestoreToolBarLayout reads.
    ini_.writeString("Options", "Toolbar Layout", saveState().toBase64().toStdString());
}

}  // namespace scrivona
