/*
 * Runs the main window's documents: each tab holds a TEditTab with its editor, highlighter, path,
 * text format and disk signature, and each command here works on the active tab or walks the tabs.
 * Items from the command line, dialogs, drops and menus go through OpenDocument, which applies
 * option items or hands a file to OpenFile. OpenFile brings an already open path forward, or
 * builds a tab, links its scheme, configures its editor, loads the file and watches it. Saving
 * runs SaveTab, SaveTabAs and WriteTab, and closing runs CloseTab, whose refusal clears
 * closingPermitted_ for CloseAll and closeEvent. The building_ flag keeps the currentChanged
 * handler quiet while tabs are added or removed, and file-watcher signals reach CheckFilesOnDisk
 * through a 100 ms single-shot timer.
 */
#include "editor/app/PenwickWindow.h"

#include "editor/app/CommandLineItem.h"
#include "editor/app/SafeSave.h"
#include "editor/dialogs/EditorCommands.h"
#include "editor/syntaxui/SyntaxHighlighter.h"
#include "platform/gui/SuiteIcon.h"
#include "platform/gui/X11Desktop.h"
#include "shared/AboutBox.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"
#include "spelling/SuiteSpelling.h"
#include "spelling/ui/LiveSpellingCompanion.h"
#include "spelling/ui/OrthexSpell3.h"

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

namespace scrivona {

namespace {

// File dialogs start in this folder when no open or save folder is remembered.
QString defaultFolder() { return QDir::homePath(); }

// The tab mark of a modified document: a small filled circle.
QIcon modifiedMark() {
    // The icon is built once on first use and shared by every modified tab: an 8-pixel circle
    // inset 2 pixels in a 12-pixel square.
    static const QIcon icon = [] {
        QPixmap pixmap(12, 12);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xD0, 0x40, 0x30));
        painter.drawEllipse(QRectF(2, 2, 8, 8));
        return QIcon(pixmap);
    }();
    return icon;
}

// The default prompts: the usual boxes and dialogs.
TPenwickPrompts defaultPrompts() {
    // Information and InputText are left empty here; their callers test for that and fall back to
    // a message box and an input dialog.
    TPenwickPrompts p;
    p.Confirm = [](QWidget* parent, const QString& text) {
        // Returns the pressed button among Yes, No and Cancel, with Yes as the default.
        return QMessageBox::question(parent, TfrmPenwick::kTitle, text,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    };
    p.WarnYesNo = [](QWidget* parent, const QString& text) {
        // Returns true only when Yes is pressed.
        return QMessageBox::warning(parent, TfrmPenwick::kTitle, text, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::Yes) == QMessageBox::Yes;
    };
    p.Error = [](QWidget* parent, const QString& text) {
        QMessageBox::critical(parent, TfrmPenwick::kTitle, text, QMessageBox::Ok);
    };
    p.SaveFileName = [](QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
                        const QString& suggested) {
        QFileDialog dialog(parent, title, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(suffix);
        // SaveTabAs and the exports treat an empty result as a cancelled dialog.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().first();
    };
    p.OpenFileNames = [](QWidget* parent, const QString& filter, const QString& folder) {
        return QFileDialog::getOpenFileNames(parent, QString(), folder, filter);
    };
    return p;
}

// A file-dialog filter of the Part's form ("Text|*.txt|All|*.*") in Qt's
// form ("Text (*.txt);;All (*.*)"): a pair's display text keeps its masks.
QString qtFilter(const std::string& filter) {
    // For example, "Text|*.txt;*.text|All|*.*" splits into four parts and becomes "Text (*.txt
    // *.text);;All (*)". An odd last part without masks is dropped.
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts[i + 1];
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString text = parts[i];
        if (!text.contains(QLatin1Char('(')))
            text += QStringLiteral(" (") + masks + QLatin1Char(')');
        else {
            // "HTML Files (*.htm;*.html)": Qt reads the masks from the parentheses.
            text.replace(QLatin1Char(';'), QLatin1Char(' '));
        }
        // "*.*" means every file; on Linux many names have no dot.
        text.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
        out << text;
    }
    return out.join(QStringLiteral(";;"));
}

}  // namespace

// Gives callers outside this file the same conversion.
QString QtFileFilter(const std::string& filter) { return qtFilter(filter); }

TfrmPenwick::TfrmPenwick(SettingsStore& store, const QStringList& parameters, QWidget* parent)
    : QMainWindow(parent),
      store_(store),
      ini_(store, kRegistryKey),
      parameters_(parameters),
      tabs_(new QTabWidget(this)),
      schemes_(store),
      edPersistent_(store, kRegistryKey) {
    setObjectName(QStringLiteral("frmPenwick"));
    setWindowTitle(kTitle);
    setWindowIcon(gui::suiteIcon());
    setAcceptDrops(true);
    // Only the first window starts the shared clock, so FirstIdle's loading time counts from the
    // earliest construction.
    if (!EntryClock().isValid()) EntryClock().start();
    // Prompts is set before any step below that could show a message.
    Prompts = defaultPrompts();
    resize(760, 560);

    // Creation: the lists, the schemes, the window's place and settings.
    schemes_.Load(AppDirFile("syntax"));
    quickOpen_ = ReadQuickOpenProjects(store_);
    orthexSpell_ = new TOrthexSpell3(this);
    orthexSpell_->setObjectName(QStringLiteral("OrthexSpell"));
    ConfigureSuiteSpelling(*orthexSpell_);
    // The program folder as the window knows it (the same folder "%AppDir%"
    // names, unless a test points the window elsewhere).
    orthexSpell_->SetConfigDictionaryDir({AppDir()});

    tabs_->setObjectName(QStringLiteral("PageControl"));
    tabs_->setDocumentMode(true);
    tabs_->setMovable(false);
    tabs_->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(tabs_);
    SetHelpTopic(tabs_, help::PenwickMainWindow);  // the documents, their tabs and editors
    // While building_ is set, tabs are being added or removed, and the code doing that handles the
    // refresh.
    connect(tabs_, &QTabWidget::currentChanged, this, Guarded([this] {
                if (building_) return;
                RefreshCommands();
                RefreshStatus();
            }));

    // ReadSettings checks actions found through Command, so it must follow the creation of the
    // commands and menus.
    CreateCommands();
    CreateMenus();
    CreateListMenus();
    CreateStatusBar();
    ReadSettings();

    // Each fileChanged restarts the timer, so a burst of changes within 100 ms leads to a single
    // CheckFilesOnDisk.
    watchTimer_.setSingleShot(true);
    watchTimer_.setInterval(100);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { watchTimer_.start(); });
    connect(&watchTimer_, &QTimer::timeout, this, Guarded([this] { CheckFilesOnDisk(); }));

    // The filter is removed again in the destructor.
    qApp->installEventFilter(this);

    // A start without items, or without one naming an existing file (and
    // without AutoOpen), begins with an untitled document.
    bool anyFile = false;
    // Items that only set options, with AutoOpen off, start with an untitled document. With
    // AutoOpen on, FirstIdle opens the AutoOpen files instead.
    for (const QString& p : parameters_)
        if (ClassifyItem(p.toStdString()).Kind == TItemKind::File && QFileInfo(p).isFile()) anyFile = true;
    if (parameters_.isEmpty() || (!anyFile && !Command("dxbbStartAutoOpen")->isChecked()))
        OpenDocument(TEditTab::kUntitled, false);
    RefreshCommands();
}

QString TfrmPenwick::FileTitle(const QString& path) {
    // The untitled name is shown as it is; a path shows only its file name.
    return path == TEditTab::kUntitled ? path : QFileInfo(path).fileName();
}

TfrmPenwick::~TfrmPenwick() {
    qApp->removeEventFilter(this);
    delete findInFiles_.data();  // a top-level window of its own, so not a child
}

// ---- documents ----------------------------------------------------------

TEditTab* TfrmPenwick::Tab(int index) const { return qobject_cast<TEditTab*>(tabs_->widget(index)); }
TEditTab* TfrmPenwick::ActiveTab() const { return qobject_cast<TEditTab*>(tabs_->currentWidget()); }
// Returns null when no tab is open.
TDocumentEditor* TfrmPenwick::ActiveEditor() const {
    TEditTab* t = ActiveTab();
    return t ? t->Editor() : nullptr;
}
TSyntaxHighlighter* TfrmPenwick::ActiveParser() const {
    TEditTab* t = ActiveTab();
    return t ? t->Parser() : nullptr;
}

void TfrmPenwick::OpenDocument(const QString& item, bool quiet) {
    const TCommandItem parsed = ClassifyItem(item.toStdString());
    // An option is applied only when the item carried a number; an option item without one does
    // nothing.
    auto number = [&](auto apply) {
        if (parsed.Number) apply(*parsed.Number);
    };
    switch (parsed.Kind) {
        case TItemKind::SystemFiles:
            // quiet suppresses the "does not exist" error, so system files missing here are
            // skipped silently.
            for (const char* const* f = SystemFiles(); *f; ++f) OpenDocument(QString::fromLatin1(*f), true);
            return;
        case TItemKind::AutoSave:
            // From here on, closed files skip the recent list and CloseTab saves modified
            // documents without asking.
            autoSave_ = true;
            RefreshStatus();
            return;
        case TItemKind::Margin:
            number([&](long long n) {
                // The value is kept for every editor configured later, not only the active one.
                marginOverride_ = static_cast<int>(n);
                if (auto* e = ActiveEditor()) e->SetRightMargin(marginOverride_);
            });
            return;
        case TItemKind::MaxWidth: number([&](long long n) { setMaximumWidth(static_cast<int>(n)); }); return;
        case TItemKind::MinWidth: number([&](long long n) { setMinimumWidth(static_cast<int>(n)); }); return;
        case TItemKind::MaxHeight: number([&](long long n) { setMaximumHeight(static_cast<int>(n)); }); return;
        case TItemKind::MinHeight: number([&](long long n) { setMinimumHeight(static_cast<int>(n)); }); return;
        case TItemKind::MaxLength:
            number([&](long long n) {
                maxTextLength_ = n;
                for (int i = 0; i < tabs_->count(); ++i) Tab(i)->Editor()->SetMaxTextLength(n);
            });
            return;
        case TItemKind::Left: number([&](long long n) { move(static_cast<int>(n), y()); }); return;
        case TItemKind::Top: number([&](long long n) { move(x(), static_cast<int>(n)); }); return;
        case TItemKind::Jump:
            number([&](long long n) {
                gotoLine_ = static_cast<int>(n);
                if (auto* e = ActiveEditor()) {
                    const QTextBlock block = e->document()->findBlockByNumber(static_cast<int>(qMax(1LL, n)) - 1);
                    if (block.isValid()) {
                        QTextCursor cursor(block);
                        e->setTextCursor(cursor);
                        e->centerCursor();
                    }
                }
            });
            return;
        case TItemKind::File: break;
    }
    // The untitled name opens a new empty tab even when one of that name exists, since OpenFile
    // compares paths only for named files.
    if (item == TEditTab::kUntitled) {
        OpenFile(item);
        return;
    }
    const QFileInfo info(item);
    if (!info.isFile()) {
        if (!quiet) Prompts.Error(this, tr("%1 does not exist.").arg(item));
        return;
    }
    // A cleaned absolute path lets "docs/../a.txt" and "a.txt" in the same folder find the same
    // open tab.
    OpenFile(QDir::cleanPath(info.absoluteFilePath()));
}

void TfrmPenwick::OpenFile(const QString& path) {
    // The guard restores the cursor on every return and on a throw.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorGuard {
        ~CursorGuard() { QApplication::restoreOverrideCursor(); }
    } cursorGuard;
    if (path != TEditTab::kUntitled) {
        // An open file only comes to the front; the comparison is exact.
        TEditTab* active = ActiveTab();
        // The active tab is tried first, then every tab in order.
        int found = active && active->Path == path ? tabs_->currentIndex() : -1;
        for (int i = 0; found < 0 && i < tabs_->count(); ++i)
            if (Tab(i)->Path == path) found = i;
        if (found >= 0) {
            tabs_->setCurrentIndex(found);
            RaiseWindow();
            return;
        }
        // An active tab for which Pristine is true is replaced by the new file rather than kept
        // beside it. The path leaves the recent list while it is open.
        if (active && active->Pristine()) CloseTab(active);
        recent_.removeAll(path);
    }

    // Updates stay off and building_ stays set until the guard runs. Until then the tab bar does
    // not redraw and currentChanged does not refresh while the page is half built.
    tabs_->setUpdatesEnabled(false);
    building_ = true;
    struct BuildGuard {
        TfrmPenwick* w;
        ~BuildGuard() {
            w->building_ = false;
            w->tabs_->setUpdatesEnabled(true);
        }
    } buildGuard{this};

    auto* tab = new TEditTab(tabs_);
    tab->Path = path;
    const int index = tabs_->addTab(tab, FileTitle(path));
    tabs_->setTabToolTip(index, path);
    LinkScheme(tab, schemes_.SchemeIndexForFile(path.toStdString()));
    ConfigureEditor(tab);
    tabs_->setCurrentIndex(index);
    // The handlers look the tab's index up each time, since closing other tabs shifts it.
    connect(tab->Editor()->document(), &QTextDocument::modificationChanged, this, [this, tab] {
        UpdateTabMark(tabs_->indexOf(tab));
        RefreshStatus();
    });
    connect(tab->Editor(), &QPlainTextEdit::cursorPositionChanged, this, [this, tab] {
        // Only the active tab's caret and selection feed the status bar.
        if (tab == ActiveTab()) RefreshStatus();
    });
    connect(tab->Editor(), &QPlainTextEdit::selectionChanged, this, [this, tab] {
        if (tab == ActiveTab()) RefreshStatus();
    });
    if (path != TEditTab::kUntitled) {
        try {
            tab->LoadFile(path);
        } catch (...) {
            // No page stays behind for a file that could not be read: an
            // empty editor under its name would overwrite it on Save All.
            building_ = true;
            tabs_->removeTab(tabs_->indexOf(tab));
            building_ = false;
            delete tab;
            RefreshCommands();
            throw;
        }
        // The line break that LoadFile left in the tab's format goes to the editor.
        tab->Editor()->SetLineBreak(tab->Format.LineBreak);
        WatchTab(tab);
    }
    // A new or just-loaded document starts unmodified.
    tab->SetModified(false);
    AttachLiveSpelling(tab);
    RefreshCommands();
    RefreshStatus();
}

void TfrmPenwick::AttachLiveSpelling(TEditTab* tab) {
    // The companion is a child of the editor and goes with it; it follows the
    // engine's live-spelling and live-correction options.
    auto* live = new TOrthexLiveRichEdit(tab->Editor());
    live->setObjectName(QStringLiteral("LiveSpelling"));
    live->SetEngine(orthexSpell_);
}

// The dialog edits a copy held in state; the settings below are applied only when it returns true.
void TfrmPenwick::ShowGeneralOptions(TGenOptionsPage page) {
    TGenOptionsState state;
    state.StatusBarVisible = statusBar()->isVisible();
    state.MultiLineTabs = multiLineTabs_;
    static const QTabWidget::TabPosition positions[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                                        QTabWidget::East};
    // The tab position goes out as its index in the table: North 0, South 1, West 2, East 3.
    for (int i = 0; i < 4; ++i)
        if (tabs_->tabPosition() == positions[i]) state.TabPosition = i;
    state.RecentFilesLimit = recentLimit_;
    state.RecentFilesWidth = recentWidth_;
    state.KeepTrailingBlanks = keepTrailingBlanks_;
    state.QuickOpenProjects = quickOpen_;
    state.AutoOpenFiles = autoOpen_;
    state.StartWithAutoOpen = Command(QStringLiteral("dxbbStartAutoOpen"))->isChecked();
    state.Templates = templates_;
    const bool ok = RunGeneralOptions(edPersistent_, schemes_, orthexSpell_, AppLanguage(), state, page, this);
    quickOpen_ = state.QuickOpenProjects;  // vanished files are dropped even on Cancel
    if (!ok) return;
    recentWidth_ = state.RecentFilesWidth;
    if (state.TabPosition >= 0 && state.TabPosition < 4) tabs_->setTabPosition(positions[state.TabPosition]);
    recentLimit_ = state.RecentFilesLimit;
    statusBar()->setVisible(state.StatusBarVisible);
    multiLineTabs_ = state.MultiLineTabs;
    // The quote characters are read back from the store after the dialog.
    orthexSpell_->SetQuoteChars(
        RegIniFile(store_, "Software\\Morvane\\Scrivona").readString("Options", "QuoteCharacters", ">"));
    WriteQuickOpenProjects(store_, quickOpen_);
    autoOpen_ = state.AutoOpenFiles;
    Command(QStringLiteral("dxbbStartAutoOpen"))->setChecked(state.StartWithAutoOpen);
    keepTrailingBlanks_ = state.KeepTrailingBlanks;
    templates_ = state.Templates;
    ApplyEditorSettings();
    RefreshCommands();
}

// SchemeHint holds the scheme file's path followed by '|', or a lone '|' for none.
// ApplyEditorSettings strips the last character to get the path back.
void TfrmPenwick::LinkScheme(TEditTab* tab, int index) {
    TSyntaxHighlighter* parser = tab->Parser();
    QTextDocument* document = tab->Editor()->document();
    tab->SchemeIndex = -1;
    tab->SchemeHint = QStringLiteral("|");
    // A document without a scheme has no highlighter attached: a large
    // plain file then costs nothing per line to load or edit.
    parser->setDocument(nullptr);
    parser->SetStyles(schemes_.Styles());
    parser->SetScheme(nullptr);
    if (index < 0) return;
    // A scheme whose rules do not compile leaves the document plain; the
    // error names the file and line.
    parser->SetScheme(schemes_.CompiledShared(index));
    tab->SchemeIndex = index;
    tab->SchemeHint = QString::fromStdString(schemes_[index].Path) + QLatin1Char('|');
    // Attaching the document last makes the highlighter run over the text with the scheme and
    // styles already set.
    parser->setDocument(document);
}

void TfrmPenwick::SetActiveScheme(int schemeIndex) {
    TEditTab* tab = ActiveTab();
    if (!tab) return;
    // The modified flag is saved and restored, so changing only the scheme never marks the
    // document as changed.
    const bool modified = tab->Modified();
    LinkScheme(tab, schemeIndex);
    tab->SetModified(modified);
    RefreshCommands();
}

void TfrmPenwick::NewDocument() {
    OpenDocument(TEditTab::kUntitled, false);
    if (auto* e = ActiveEditor()) e->setFocus();
}

void TfrmPenwick::ConfigureEditor(TEditTab* tab) {
    TDocumentEditor* e = tab->Editor();
    // Settings are read from the store on every call; ApplyEditorSettings calls this for each tab
    // after settings change.
    const std::int32_t options = edPersistent_.ReadOptions();
    const std::int32_t sourceOptions = edPersistent_.ReadSourceOptions();
    QFont font = edPersistent_.ReadFont();
    font.setStyleHint(QFont::Monospace);
    e->setFont(font);
    // The first tab stop sets the tab width in columns.
    const int tabColumns = edPersistent_.ReadTabStops()
                               .split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts)
                               .value(0)
                               .toInt();
    // For example, stored tab stops "4, 8" give 4 columns, so the distance is four space widths.
    // An empty or non-positive first stop gives 2 columns.
    e->setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) * (tabColumns > 0 ? tabColumns : 2));
    // A tab whose wrapping was set on its own keeps it when the defaults are applied again.
    if (!tab->WordWrapPinned) {
        const bool wrap = edPersistent_.ReadDefaultWordWrap();
        e->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        e->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    }
    e->SetGutter(HasBit(options, eoPaintGutter), edPersistent_.ReadGutterWidth(),
                 edPersistent_.ReadLineNumbersVisible());
    // A margin from the command line wins; otherwise the stored margin is used when right-margin
    // painting is on, and -1 means no margin.
    e->SetRightMargin(marginOverride_ >= 0                  ? marginOverride_
                      : HasBit(options, eoPaintRightMargin) ? edPersistent_.ReadMargin()
                                                            : -1);
    e->SetShowAllCharacters(HasBit(options, eoPaintFormattingMarks));
    e->SetMarkWrappedLines(HasBit(options, eoMarkWrappedLines));
    e->SetPopupMenu(documentMenu_);
    e->SetAutoIndent(HasBit(sourceOptions, soAutoIndent));
    e->SetMaxTextLength(maxTextLength_);
    e->SetLineBreak(tab->Format.LineBreak);
    e->setTabChangesFocus(false);
}

TEditorPageSetup TfrmPenwick::StoredPageSetup() const {
    TEditorPageSetup setup;
    const TPageMargins m = edPersistent_.ReadMargins();
    setup.MarginLeft = m.Left;
    setup.MarginRight = m.Right;
    setup.MarginTop = m.Top;
    setup.MarginBottom = m.Bottom;
    setup.PixelsPerInch = edPersistent_.PixelsPerInch();
    setup.Paper = TEditorPageSetup::PaperFromKey(edPersistent_.ReadPaperSize());
    // A stored orientation of 1 means landscape and anything else portrait; RunPageSetup writes
    // the same values.
    setup.Orientation = edPersistent_.ReadOrientation() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    return setup;
}

void TfrmPenwick::RunPageSetup() {
    TEditorPageSetup setup = StoredPageSetup();
    // On cancel nothing is stored.
    if (!RunPageSetupDialog(this, setup)) return;
    edPersistent_.WriteMargins({setup.MarginLeft, setup.MarginRight, setup.MarginTop, setup.MarginBottom});
    edPersistent_.WritePaperSize(TEditorPageSetup::KeyOf(setup.Paper));
    edPersistent_.WriteOrientation(setup.Orientation == QPageLayout::Landscape ? 1 : 0);
    ApplyEditorSettings();
}

void TfrmPenwick::ApplyEditorSettings() {
    // Printing, "Print to File" and the preview use the stored page setup.
    SetSharedPageSetup(StoredPageSetup());
    for (int i = 0; i < tabs_->count(); ++i) {
        TEditTab* tab = Tab(i);
        ConfigureEditor(tab);
        // For example, a hint "/s/c.scm|" gives "/s/c.scm". If that scheme is disabled its index
        // is -1 and the tab turns plain; the kept hint finds it again on a later call once it is
        // enabled.
        const QString hint = tab->SchemeHint.left(tab->SchemeHint.size() - 1);
        const int index = hint.isEmpty() ? -1 : schemes_.IndexOfEnabledPath(hint.toStdString());
        if (index != tab->SchemeIndex) {
            const QString keep = tab->SchemeHint;
            const bool modified = tab->Modified();
            LinkScheme(tab, index);
            tab->SchemeHint = keep;  // a disabled scheme comes back when enabled again
            tab->SetModified(modified);
        }
    }
}

void TfrmPenwick::WatchTab(TEditTab* tab) {
    // Only named files that exist are watched, and a path already in the watcher is not added
    // twice.
    if (tab->IsUntitled()) return;
    if (QFileInfo::exists(tab->Path) && !watcher_.files().contains(tab->Path)) watcher_.addPath(tab->Path);
}

void TfrmPenwick::CheckFilesOnDisk() {
    // A prompt below runs its own event loop, in which the timer may call this again. That nested
    // call only asks the running loop for another pass.
    if (checkingFiles_) {
        checkAgain_ = true;
        return;
    }
    checkingFiles_ = true;
    struct Reset {
        TfrmPenwick* w;
        ~Reset() { w->checkingFiles_ = false; }
    } reset{this};
    do {
        checkAgain_ = false;
        QList<QPointer<TEditTab>> tabs;
        // The tabs are held as QPointers because a prompt's answer can close a tab, and the tab is
        // then deleted while a later prompt's event loop runs.
        for (int i = 0; i < tabs_->count(); ++i) tabs << Tab(i);
        for (const QPointer<TEditTab>& tab : tabs) {
            if (!tab || tab->IsUntitled()) continue;
            const TDiskSignature now = TDiskSignature::Of(tab->Path);
            if (now == tab->Disk) {
                WatchTab(tab);  // a file replaced by a rename is watched anew
                continue;
            }
            const TDiskSignature before = tab->Disk;
            // The new signature is stored before asking, so the same change is not reported twice.
            tab->Disk = now;
            // The changed document comes to the front before its prompt.
            tabs_->setCurrentWidget(tab);
            if (!now.Exists) {
                // A file already missing at the last check was reported then.
                if (!before.Exists) continue;
                // Deleted or moved under the editor: say so; never recreate it unasked.
                if (Prompts.WarnYesNo(this, tr("Filename has been moved, renamed, deleted, or is no longer "
                                               "available. \r\nDo you wish to keep the file open in the "
                                               "editor?\r\nYes to keep the file, No to close it.")
                                                .replace(QStringLiteral("\r\n"), QStringLiteral("\n")))) {
                    if (tab) {
                        // Marking the kept document modified makes it count as unsaved; a Save
                        // command then goes through Save As, since its file is missing.
                        tab->SetModified(true);
                        RefreshStatus();
                    }
                } else if (tab) {
                    CloseTab(tab);
                }
                continue;
            }
            WatchTab(tab);
            const QString text =
                tab->Modified()
                    ? tr("The file \"%1\" has been changed by another program.\nReload it and lose your changes?")
                    : tr("The file \"%1\" has been changed by another program.\nReload it?");
            if (Prompts.Confirm(this, text.arg(tab->Path)) == QMessageBox::Yes && tab) {
                LoadTab(tab);
            }
        }
    } while (checkAgain_);
    RefreshCommands();
}

void TfrmPenwick::LoadTab(TEditTab* tab) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorGuard {
        ~CursorGuard() { QApplication::restoreOverrideCursor(); }
    } cursorGuard;
    // The caret returns to the same line number after the load; when the file has become shorter,
    // the caret stays where loading left it.
    const int line = tab->Editor()->textCursor().blockNumber();
    tab->LoadFile(tab->Path);
    tab->Editor()->SetLineBreak(tab->Format.LineBreak);
    const QTextBlock block = tab->Editor()->document()->findBlockByNumber(line);
    if (block.isValid()) tab->Editor()->setTextCursor(QTextCursor(block));
    tab->SetModified(false);
    WatchTab(tab);
    RefreshStatus();
}

void TfrmPenwick::UpdateTabMark(int index) {
    if (index < 0) return;
    // Setting a tab's icon lays the tab bar out again: only on a change.
    const bool marked = Tab(index)->Modified();
    if (marked == !tabs_->tabIcon(index).isNull()) return;
    tabs_->setTabIcon(index, marked ? modifiedMark() : QIcon());
}

// Returns Yes, No or Cancel; CloseTab and Reload stop on Cancel.
QMessageBox::StandardButton TfrmPenwick::ConfirmSaveChanges(const QString& path) {
    return Prompts.Confirm(this, tr("File \"%1\" has been modified\nSave changes ?").arg(path));
}

void TfrmPenwick::CloseDocument() {
    if (TEditTab* tab = ActiveTab()) CloseTab(tab);
}

void TfrmPenwick::CloseTab(TEditTab* tab) {
    // The tab comes to the front so its save prompt is seen with it.
    tabs_->setCurrentWidget(tab);
    if (tab->Modified()) {
        // With AutoSave, a modified document is saved without asking.
        bool save = autoSave_;
        if (!autoSave_) {
            const auto answer = ConfirmSaveChanges(tab->Path);
            if (answer == QMessageBox::Cancel) {
                // A false closingPermitted_ tells CloseAll and closeEvent to stop.
                closingPermitted_ = false;
                return;
            }
            save = answer == QMessageBox::Yes;
        }
        // A save that was cancelled or failed keeps the document open:
        // closing it would lose the text the user asked to keep.
        if (save && !SaveTab(tab, TSaveFlavour::Command)) {
            closingPermitted_ = false;
            return;
        }
    }
    // Only a named file still on disk enters the recent list.
    if (!tab->IsUntitled() && QFileInfo(tab->Path).isFile()) AddRecentFile(tab->Path);
    if (!tab->IsUntitled()) watcher_.removePath(tab->Path);
    const int index = tabs_->indexOf(tab);
    const int count = tabs_->count();
    // The tab before the closed one becomes active; after the first, the last.
    const int next = count <= 1 ? -1 : (index == 0 ? count - 2 : index - 1);
    // building_ keeps currentChanged quiet during the removal; the refresh comes once, after the
    // chosen tab is set.
    building_ = true;
    tabs_->removeTab(index);
    building_ = false;
    if (next >= 0) tabs_->setCurrentIndex(next);
    // deleteLater keeps the object alive until control returns to the event loop, so a caller
    // still holding it, as CheckFilesOnDisk does, can go on using it.
    tab->deleteLater();
    RefreshCommands();
    RefreshStatus();
}

bool TfrmPenwick::CloseAll() {
    // Tabs close from the last to the first, and the first refusal ends both the loop and the
    // result.
    closingPermitted_ = true;
    for (int i = tabs_->count() - 1; i >= 0 && closingPermitted_; --i) {
        // An index beyond the count, if closing changed the tab list, is skipped.
        if (i >= tabs_->count()) continue;
        CloseTab(Tab(i));
    }
    return closingPermitted_;
}

void TfrmPenwick::closeEvent(QCloseEvent* event) {
    if (!CloseAll()) {
        event->ignore();
        return;
    }
    // Settings are written only when every document has closed.
    WriteSettings();
    event->accept();
}

bool TfrmPenwick::Save() {
    TEditTab* tab = ActiveTab();
    return tab && SaveTab(tab, TSaveFlavour::Command);
}

void TfrmPenwick::SaveAll() {
    QPointer<TEditTab> remembered = ActiveTab();
    QList<QPointer<TEditTab>> all;
    for (int i = 0; i < tabs_->count(); ++i) all << Tab(i);
    for (const QPointer<TEditTab>& tab : all) {
        if (!tab) continue;
        // Each tab is shown while it is saved, so the Save As dialog for an untitled tab appears
        // with its text. Every tab is written, modified or not.
        tabs_->setCurrentWidget(tab);
        // The All flavour writes a titled file that has vanished from disk back to its path
        // instead of asking for a new name.
        SaveTab(tab, TSaveFlavour::All);
    }
    if (remembered) tabs_->setCurrentWidget(remembered);
    RefreshCommands();
}

bool TfrmPenwick::SaveAs() {
    TEditTab* tab = ActiveTab();
    return tab && SaveTabAs(tab);
}

bool TfrmPenwick::SaveTab(TEditTab* tab, TSaveFlavour flavour) {
    // Untitled documents always go through Save As; so does the Save command for a file gone from
    // disk.
    if (tab->IsUntitled()) return SaveTabAs(tab);
    if (flavour == TSaveFlavour::Command && !QFileInfo::exists(tab->Path)) return SaveTabAs(tab);
    if (!WriteTab(tab, tab->Path)) return false;
    tab->SetModified(false);
    RefreshStatus();
    RefreshCommands();
    return true;
}

QString TfrmPenwick::SuggestedName(const QStringList& firstLines) {
    QString name;
    // The name comes from the first non-empty line among the first 51, using at most 60 characters
    // of it.
    for (int i = 0; i < 51 && name.isEmpty(); ++i) name = i < firstLines.size() ? firstLines[i].left(60) : QString();
    static const QString stops = QStringLiteral("\"./:<>?\\|");
    // The name ends before the first character of the stop set and is then trimmed: "Notes: week
    // 3" gives "Notes".
    for (int i = 0; i < name.size(); ++i)
        if (stops.contains(name[i])) {
            name.truncate(i);
            break;
        }
    return name.trimmed();
}

bool TfrmPenwick::SaveTabAs(TEditTab* tab) {
    QString suggested;
    if (!tab->IsUntitled()) {
        suggested = tab->Path;
    } else {
        QStringList lines;
        for (QTextBlock b = tab->Editor()->document()->begin(); b.isValid() && lines.size() < 51; b = b.next())
            lines << b.text();
        const QString name = SuggestedName(lines);
        // For an untitled document, the suggestion is the save folder plus the name from its first
        // lines, or just the folder when no name is found.
        const QString folder = saveFolder_.isEmpty() ? defaultFolder() : saveFolder_;
        suggested = name.isEmpty() ? folder + QLatin1Char('/') : folder + QLatin1Char('/') + name;
    }
    const QString chosen = Prompts.SaveFileName(this, tr("Save As"), qtFilter(schemes_.BuildOpenFilter()),
                                                QStringLiteral("txt"), suggested);
    if (chosen.isEmpty()) return false;
    const QString path = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    // The chosen folder is where the next save dialog starts.
    saveFolder_ = QFileInfo(path).absolutePath();
    // The old path is no longer watched. The tab takes the new path and title before writing, and
    // the write watches the new file once it succeeds.
    if (!tab->IsUntitled()) watcher_.removePath(tab->Path);
    tab->Path = path;
    const int index = tabs_->indexOf(tab);
    tabs_->setTabText(index, FileTitle(path));
    tabs_->setTabToolTip(index, path);
    return SaveTab(tab, TSaveFlavour::As);
}

// Returns false after a declined conversion or a failed write, leaving the file on disk as it was.
bool TfrmPenwick::WriteTab(TEditTab* tab, const QString& path, bool asUnix) {
    TTextFileFormat format = tab->Format;
    // asUnix changes only this write's copy of the format.
    if (asUnix) format.LineBreak = TLineBreak::LF;
    const QByteArray raw = [&] {
        // toRawText marks block breaks with U+2029, which become '\n' here before encoding.
        QString text = tab->Editor()->document()->toRawText();
        text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
        return text.toUtf8();
    }();
    const std::string_view utf8(raw.constData(), static_cast<std::size_t>(raw.size()));
    TEncodeResult encoded = EncodeTextFile(utf8, format);
    // Declining leaves the file unsaved; accepting switches the tab itself to UTF-8 without a byte
    // order mark, for this save and later ones.
    if (encoded.Unmappable > 0) {
        // Windows-1252 cannot hold every character: writing would lose them.
        if (Prompts.Confirm(this, tr("\"%1\" holds %n character(s) that Windows-1252 cannot store.\n"
                                     "Save the document as UTF-8 instead?",
                                     nullptr, static_cast<int>(encoded.Unmappable))
                                      .arg(path)) != QMessageBox::Yes)
            return false;
        tab->Format.Encoding = TTextEncoding::Utf8;
        tab->Format.Bom = false;
        format.Encoding = TTextEncoding::Utf8;
        format.Bom = false;
        encoded = EncodeTextFile(utf8, format);
    }
    const TSaveResult result = SaveFileSafely(QFile::encodeName(path).toStdString(), encoded.Bytes);
    if (!result.Ok) {
        Prompts.Error(this, tr("The file could not be saved; it is unchanged on the disk.\n%1")
                                .arg(QString::fromStdString(result.Message)));
        return false;
    }
    // A write to the tab's own path updates the stored signature, so CheckFilesOnDisk does not
    // report the editor's own save. A write elsewhere leaves both the signature and the watch
    // alone.
    if (path == tab->Path) {
        tab->Disk = TDiskSignature::Of(path);
        WatchTab(tab);
    }
    return true;
}

void TfrmPenwick::Reload() {
    TEditTab* tab = ActiveTab();
    if (!tab || tab->IsUntitled()) return;
    if (QFileInfo::exists(tab->Path)) {
        // With changes, Yes goes through the Save As dialog rather than a plain save.
        if (tab->Modified()) {
            const auto answer = ConfirmSaveChanges(tab->Path);
            if (answer == QMessageBox::Cancel) return;
            if (answer == QMessageBox::Yes && !SaveTabAs(tab)) return;  // not saved: nothing is lost
        }
        LoadTab(tab);
    } else {
        if (!Prompts.WarnYesNo(this, tr("Filename has been moved, renamed, deleted, or is no longer available. "
                                        "\nDo you wish to keep the file open in the editor?\nYes to keep the "
                                        "file, No to close it."))) {
            CloseTab(tab);
            return;
        }
        // A kept document is marked modified, so its text counts as unsaved.
        tab->SetModified(true);
        RefreshStatus();
    }
    RefreshCommands();
}

QString TfrmPenwick::ExportFileName(const QString& title, const QString& filter, const QString& suffix) {
    TEditTab* tab = ActiveTab();
    QString suggested = saveFolder_.isEmpty() ? defaultFolder() : saveFolder_;
    // For example, "/home/u/a.tar.txt" with suffix "html" suggests "/home/u/a.tar.html"; without a
    // named document the suggestion is the save folder.
    if (tab && !tab->IsUntitled())
        suggested = QFileInfo(tab->Path).absolutePath() + QLatin1Char('/') + QFileInfo(tab->Path).completeBaseName() +
                    QLatin1Char('.') + suffix;
    return Prompts.SaveFileName(this, title, filter, suffix, suggested);
}

void TfrmPenwick::ExportHtml() {
    TEditTab* tab = ActiveTab();
    if (!tab) return;
    QString path =
        ExportFileName(tr("Export to HTML"), QStringLiteral("HTML Files (*.htm *.html)"), QStringLiteral("html"));
    if (path.isEmpty()) return;
    // A name typed without a suffix gets ".html".
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".html");
    QString text = tab->Editor()->document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    // The text reaches the exporter with '\n' line ends, together with the tab's highlighter.
    if (!ExportHighlighted(text, *tab->Parser(), syntax::TExportFormat::Html, path, FileTitle(tab->Path)))
        Prompts.Error(this, tr("The file \"%1\" could not be written.").arg(path));
}

void TfrmPenwick::ExportRtf() {
    TEditTab* tab = ActiveTab();
    if (!tab) return;
    const QString path =
        ExportFileName(tr("Export to RTF"), QStringLiteral("Rich Text Files (*.rtf)"), QStringLiteral("rtf"));
    if (path.isEmpty()) return;
    QString text = tab->Editor()->document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    if (!ExportHighlighted(text, *tab->Parser(), syntax::TExportFormat::Rtf, path, FileTitle(tab->Path)))
        Prompts.Error(this, tr("The file \"%1\" could not be written.").arg(path));
}

void TfrmPenwick::ExportUnix() {
    TEditTab* tab = ActiveTab();
    if (!tab) return;
    const QString path =
        ExportFileName(tr("Export to UNIX"), QStringLiteral("UNIX Files (*.unix)"), QStringLiteral("unix"));
    if (path.isEmpty()) return;
    // The document itself takes LF line breaks from now on.
    tab->Format.LineBreak = TLineBreak::LF;
    tab->Editor()->SetLineBreak(TLineBreak::LF);
    // The copy goes to the chosen path; the tab keeps its own path and its modified flag.
    WriteTab(tab, QDir::cleanPath(QFileInfo(path).absoluteFilePath()), true);
    RefreshStatus();
}

void TfrmPenwick::ConvertToUnix() {
    if (TEditTab* tab = ActiveTab()) {
        // Only the format changes: the text is written with LF at the next save, and the document
        // is not marked modified.
        tab->Format.LineBreak = TLineBreak::LF;
        tab->Editor()->SetLineBreak(TLineBreak::LF);
        RefreshStatus();
    }
}

void TfrmPenwick::ConvertToPlainText() {
    if (TEditTab* tab = ActiveTab()) {
        // Line breaks are CRLF from now on, as the Unix conversion does with LF.
        tab->Format.LineBreak = TLineBreak::CRLF;
        tab->Editor()->SetLineBreak(TLineBreak::CRLF);
        RefreshStatus();
    }
}

void TfrmPenwick::ConvertToUtf8() {
    if (TEditTab* tab = ActiveTab()) {
        // UTF-8 without a byte order mark takes effect at the next save.
        tab->Format.Encoding = TTextEncoding::Utf8;
        tab->Format.Bom = false;
        RefreshStatus();
    }
}

void TfrmPenwick::OpenWithDialog() {
    const QStringList files = Prompts.OpenFileNames(this, qtFilter(schemes_.BuildOpenFilter()),
                                                    openFolder_.isEmpty() ? defaultFolder() : openFolder_);
    if (files.isEmpty()) return;
    // The first file's folder is where the next open dialog starts.
    openFolder_ = QFileInfo(files.first()).absolutePath();
    for (const QString& f : files) {
        OpenDocument(f, false);
        // Events run between files so the window shows each tab as it opens.
        QCoreApplication::processEvents();
        if (auto* e = ActiveEditor()) e->setFocus();
    }
    RefreshCommands();
}

void TfrmPenwick::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmPenwick::dropEvent(QDropEvent* event) {
    // Only local files open; the first one that fails is reported, and the rest of the drop is
    // skipped.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) {
            try {
                OpenDocument(url.toLocalFile(), false);
            } catch (...) {
                ReportCurrentException();
                break;
            }
        }
    event->acceptProposedAction();
    if (auto* e = ActiveEditor()) e->setFocus();
}

void TfrmPenwick::ActivateNeighbour(int step) {
    const int count = tabs_->count();
    if (count < 2) return;
    // The index wraps around: with 3 tabs, step -1 from index 0 gives (0 - 1 + 3) % 3 = 2.
    tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
}

}  // namespace scrivona
