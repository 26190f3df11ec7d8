/*
 * Hosts the word processor's main window: a tab widget whose pages each hold one TEditorClass with
 * two rulers and a tab selector, a seven-panel status bar, and a single spelling component shared
 * by all editors. Documents come in through NewDocument, OpenFile, dropped files and start
 * arguments, and all of them pass through CreateEditorTab, which applies the settings read in the
 * constructor. Saving runs SaveDocument, then SaveDocumentAs when needed, then WriteDocument;
 * closing runs CloseAll, then CloseDocument, then ConfirmClose. Failures are thrown as
 * std::runtime_error to the caller, except for drops and start arguments, which report each
 * failure and go on. Editor signals, clipboard changes and tab switches all lead to
 * RefreshCommandStates.
 */
#include "wordproc/app/LexaroWindow.h"

#include "platform/core/SettingsStore.h"
#include "platform/gui/KeyboardLocks.h"
#include "platform/gui/SuiteIcon.h"
#include "platform/gui/X11Desktop.h"
#include "shared/AppFiles.h"
#include "shared/AppLanguage.h"
#include "shared/ErrorReport.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"
#include "spelling/SuiteSpelling.h"
#include "spelling/ui/OrthexSpell3.h"
#include "wordproc/app/EditorClass.h"
#include "wordproc/app/FormatRules.h"
#include "wordproc/app/Rulers.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace scrivona {

namespace {

// Read-only as the desktop shows it: no write permission for anyone counts
// too, also for a user (root) whom the system would let write.
bool IsReadOnlyFile(const QFileInfo& info) {
    // exists() comes first so a path not yet on disk never counts as read-only. For example, a
    // file with mode 0444 opened by root is writable for the process but has no write bit, so it
    // still counts.
    return info.exists() &&
           (!info.isWritable() || !(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
}

// Thrown by RequireEditor, SaveDocument, SaveDocumentAs and ReloadDocument when there is no editor
// to work on.
constexpr const char* kNoDocument = "Please open or select a file to perform this action.";

// The tab page of a document: the editor with its rulers around it.
class TEditorPage : public QWidget {
public:
    // Grid: selector in the top-left corner, horizontal ruler along the top, vertical ruler down
    // the left, editor in the remaining cell. Adding the editor to the layout reparents it into
    // the page, so deleting the page deletes the editor.
    TEditorPage(TEditorClass* editor, QWidget* parent) : QWidget(parent), Editor(editor) {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        Selector = new TTabSelector(this);
        Horizontal = new TRuler(Qt::Horizontal, editor, this);
        Vertical = new TRuler(Qt::Vertical, editor, this);
        Horizontal->SetTabSelector(Selector);
        grid->addWidget(Selector, 0, 0);
        grid->addWidget(Horizontal, 0, 1);
        grid->addWidget(Vertical, 1, 0);
        grid->addWidget(editor, 1, 1);
    }
    TEditorClass* Editor;
    TTabSelector* Selector;
    TRuler* Horizontal;
    TRuler* Vertical;
};

// Returns null for a null widget or any widget that is not a TEditorPage; QTabWidget::widget
// returns null for an index out of range, so Editor(-1) on an empty tab widget gives null.
TEditorPage* PageOf(QWidget* widget) { return dynamic_cast<TEditorPage*>(widget); }

}  // namespace

TfrmLexaro::TfrmLexaro(SettingsStore& store, QWidget* parent) : QMainWindow(parent), store_(store) {
    setObjectName(QStringLiteral("TfrmLexaro"));
    setWindowTitle(QStringLiteral("Lexaro"));
    setWindowIcon(gui::suiteIcon());
    resize(710, 588);
    setAcceptDrops(true);

    // The settings are read first because the recent list, the colours, the spelling quote
    // characters and the view settings below all take their values from them.
    Settings.Read(store_);
    Recent.Limit = Settings.MRULimit;
    Recent.SetItems(Settings.RecentFiles);
    fontColor_ = ColorFromRef(Settings.FontColor);
    highlightColor_ = ColorFromRef(Settings.HighlightColor);
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);

    pgcEditTab = new QTabWidget(this);
    pgcEditTab->setObjectName(QStringLiteral("pgcEditTab"));
    pgcEditTab->setDocumentMode(true);
    setCentralWidget(pgcEditTab);
    // Also fires when the last tab goes away, when CurrentEditor is null, so the commands are
    // refreshed for the empty state.
    connect(pgcEditTab, &QTabWidget::currentChanged, this, [this] {
        if (TEditorClass* editor = CurrentEditor()) editor->setFocus();
        RefreshCommandStates();
    });

    // UpdateStatusBar fills panels 0–3 with position and mode and panels 4–5 with the lock keys;
    // the seventh panel gets stretch factor 1 and takes the remaining width.
    static constexpr int kPanelWidths[7] = {50, 50, 70, 45, 45, 45, 50};
    for (int i = 0; i < 7; ++i) {
        StatusPanels[i] = new QLabel(this);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanels[i]->setMinimumWidth(kPanelWidths[i]);
        StatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i < 6)
            statusBar()->addWidget(StatusPanels[i]);
        else
            statusBar()->addWidget(StatusPanels[i], 1);
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar"));

    siLangDispatcher1 = new TLanguageDispatcher(this);
    siLangDispatcher1->setObjectName(QStringLiteral("siLangDispatcher1"));
    // The spelling component must exist before SetupLanguage, which receives it.
    SetupSpelling();
    // The user's language first: its translations are installed before the
    // menus and toolbars take their captions.
    if (auto* language = AppLanguage())
        language->SetupLanguage(siLangDispatcher1, nullptr, nullptr, nullptr, OrthexSpell);
    CreateCommands();
    CreateMenusAndToolbars();
    ApplyViewSettings();
    // Application-wide, so key releases in any widget reach eventFilter; the destructor removes it
    // again.
    qApp->installEventFilter(this);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { RefreshCommandStates(); });
    RefreshCommandStates();
}

TfrmLexaro::~TfrmLexaro() {
    qApp->removeEventFilter(this);
    // The spelling component saves its configuration as it goes, with no
    // documents left to tell; the editors go before it.
    OrthexSpell->OnConfigSaved = nullptr;
    while (pgcEditTab->count() > 0) delete pgcEditTab->widget(0);
    // Deleted explicitly after the editors rather than left to the QObject child teardown, whose
    // order is not controlled here.
    delete OrthexSpell;
}

void TfrmLexaro::SetupSpelling() {
    OrthexSpell = new TOrthexSpell3(this);
    OrthexSpell->setObjectName(QStringLiteral("OrthexSpell"));
    ConfigureSuiteSpelling(*OrthexSpell);
    using O = TSpellOption;
    OrthexSpell->ConfigAvailableOptions = {O::soLiveSpelling, O::soLiveCorrect,   O::soUpcase,
                                           O::soNumbers,      O::soHTML,          O::soInternet,
                                           O::soQuoted,       O::soAbbreviations, O::soRepeated};
    OrthexSpell->ConfigDefaultMain = {"American.qxm"};
    OrthexSpell->SetSuggestionsAutoReplace(true);
    OrthexSpell->RecheckReplacedWords = true;
    OrthexSpell->CommandsVisible = kAllSpellDialogCommands;
    OrthexSpell->CommandsEnabled = kAllSpellDialogCommands;
    OrthexSpell->SetQuoteChars(Settings.QuoteCharacters.toStdString());
    OrthexSpell->HelpFile = "lexaro";
    OrthexSpell->SetDialogParent(this);
    // Each saved configuration is applied again to every open editor; the destructor clears this
    // callback before the editors go.
    OrthexSpell->OnConfigSaved = [this](TOrthexSpell3Base&) {
        for (int i = 0; i < DocumentCount(); ++i) Editor(i)->ApplySpellingConfiguration(OrthexSpell);
    };
}

// Returns null for a caption that has no action.
QAction* TfrmLexaro::Command(const QString& caption) const { return byCaption_.value(caption); }

// ---- Documents

int TfrmLexaro::DocumentCount() const { return pgcEditTab->count(); }

// Null for an index out of range, including -1 when no tab is current.
TEditorClass* TfrmLexaro::Editor(int index) const {
    TEditorPage* page = PageOf(pgcEditTab->widget(index));
    return page ? page->Editor : nullptr;
}

TEditorClass* TfrmLexaro::CurrentEditor() const { return Editor(pgcEditTab->currentIndex()); }

// Throws kNoDocument instead of returning null, for commands that cannot work without a document.
TEditorClass* TfrmLexaro::RequireEditor() const {
    TEditorClass* editor = CurrentEditor();
    if (!editor) throw std::runtime_error(kNoDocument);
    return editor;
}

// Finds the ruler through the editor's parent page; returns null for a null editor or one outside
// a page, such as the temporary reader in InsertFile.
TRuler* TfrmLexaro::HorizontalRuler(TEditorClass* editor) const {
    TEditorPage* page = editor ? PageOf(editor->parentWidget()) : nullptr;
    return page ? page->Horizontal : nullptr;
}

TRuler* TfrmLexaro::VerticalRuler(TEditorClass* editor) const {
    TEditorPage* page = editor ? PageOf(editor->parentWidget()) : nullptr;
    return page ? page->Vertical : nullptr;
}

// Builds the page around a new editor and applies the current font, tab stop, page setup, zoom,
// layout mode and ruler settings. The horizontal ruler and the tab selector always share one
// visibility setting. The tab caption starts empty and is filled by UpdateTabCaption once the
// editor signals a name or a change.
TEditorClass* TfrmLexaro::CreateEditorTab() {
    auto* editor = new TEditorClass;
    auto* page = new TEditorPage(editor, pgcEditTab);
    QFont font(Settings.DefaultFontName);
    font.setPointSize(Settings.DefaultFontSize);
    editor->document()->setDefaultFont(font);
    editor->setCurrentFont(font);
    editor->SetDefaultTabStop(Settings.DefaultTabStop);
    editor->SetPageSetup(Settings.Page);
    editor->SetZoom(Settings.ZoomSetting);
    editor->SetAutoZoom(Settings.AutoZoom);
    editor->SetLayoutMode(Settings.LayoutMode);
    page->Horizontal->SetMetric(!Settings.MeasurementUnitsEnglish);
    page->Vertical->SetMetric(!Settings.MeasurementUnitsEnglish);
    page->Horizontal->setVisible(Settings.ViewHorizRuler);
    page->Selector->setVisible(Settings.ViewHorizRuler);
    page->Vertical->setVisible(Settings.ViewVertRuler);
    connect(editor, &TEditorClass::DisplayNameChanged, this, [this, editor] { UpdateTabCaption(editor); });
    connect(editor, &TEditorClass::Changed, this, [this, editor] {
        UpdateTabCaption(editor);
        RefreshCommandStates();
    });
    connect(editor, &QTextEdit::cursorPositionChanged, this, [this] { RefreshCommandStates(); });
    connect(editor, &QTextEdit::selectionChanged, this, [this] { RefreshCommandStates(); });
    connect(editor, &QTextEdit::currentCharFormatChanged, this, [this] { RefreshCommandStates(); });
    connect(editor, &QTextEdit::undoAvailable, this, [this] { RefreshCommandStates(); });
    connect(editor, &QTextEdit::redoAvailable, this, [this] { RefreshCommandStates(); });
    // Making the new tab current triggers currentChanged, which focuses the editor and refreshes
    // the commands.
    const int index = pgcEditTab->addTab(page, QString());
    pgcEditTab->setCurrentIndex(index);
    editor->setFocus();
    // Live spelling attaches at the next idle moment.
    QTimer::singleShot(0, this, [this] { StartPendingLiveSpelling(); });
    return editor;
}

// Assumes every tab is an editor page; Editor(i) would be null otherwise.
void TfrmLexaro::StartPendingLiveSpelling() {
    for (int i = 0; i < DocumentCount(); ++i)
        if (!Editor(i)->HasLiveSpelling()) Editor(i)->StartLiveSpelling(OrthexSpell);
}

// The counter only grows, so names run untitled1, untitled2, … and are not reused after a close.
TEditorClass* TfrmLexaro::NewDocument() {
    ++newCounter_;
    TEditorClass* editor = CreateEditorTab();
    editor->SetDisplayName(QStringLiteral("untitled") + QString::number(newCounter_));
    editor->SetModified(false);
    RefreshCommandStates();
    return editor;
}

// A missing file is reported later and the method returns without throwing, so OpenFiles goes on
// with the next path.
void TfrmLexaro::OpenFile(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(full).isFile()) {
        // Reported once the current command has finished, as a posted message.
        QTimer::singleShot(0, this, [this, full] {
            ShowErrorText(tr("File '%1' does not exist\r\rThe file may have been deleted or renamed.").arg(full));
        });
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TEditorClass* editor = CreateEditorTab();
    try {
        editor->LoadFromFile(full);
    } catch (const std::exception& e) {
        // The wait cursor is restored on both paths; here the half-built tab is removed by
        // deleting its page, which also deletes the editor.
        QApplication::restoreOverrideCursor();
        delete editor->parentWidget();
        RefreshCommandStates();
        throw std::runtime_error(
            (tr("Error opening ") + full + QStringLiteral(" - ") + QString::fromStdString(e.what())).toStdString());
    }
    QApplication::restoreOverrideCursor();
    // The file name and tooltip are set only after a successful load.
    editor->SetFileName(full);
    editor->SetModified(false);
    pgcEditTab->setTabToolTip(pgcEditTab->indexOf(editor->parentWidget()), full);
    editor->moveCursor(QTextCursor::Start);
    RefreshCommandStates();
    // The window is only brought forward when visible, so files opened before the first show do
    // not raise a hidden window.
    if (isVisible()) {
        activateWindow();
        raise();
    }
}

// Stops at the first file that throws; tabs already opened stay open.
void TfrmLexaro::OpenFiles(const QStringList& paths) {
    for (const QString& path : paths) OpenFile(path);
}

void TfrmLexaro::WriteDocument(TEditorClass* editor, const QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        editor->SaveToFile(path);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        // The document stays modified and the old file whole.
        throw std::runtime_error(
            (tr("Error saving ") + path + QStringLiteral(" - ") + QString::fromStdString(e.what())).toStdString());
    }
    QApplication::restoreOverrideCursor();
    // The editor is marked unmodified and gets the new name only once SaveToFile has returned.
    editor->SetModified(false);
    editor->SetFileName(path);
    pgcEditTab->setTabToolTip(pgcEditTab->indexOf(editor->parentWidget()), path);
    RefreshCommandStates();
}

// Untitled documents and files gone from disk go to Save As; a read-only file gets a notice and
// then Save As; anything else is written in place. Returns false when the user cancels the Save
// As.
bool TfrmLexaro::SaveDocument(TEditorClass* editor) {
    if (!editor) throw std::runtime_error(kNoDocument);
    const QString path = editor->FileName();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return SaveDocumentAs(editor);
    if (IsReadOnlyFile(info)) {
        Ask(tr("This file is Read-Only."), QMessageBox::Information, QMessageBox::Ok);
        return SaveDocumentAs(editor);
    }
    WriteDocument(editor, path);
    return true;
}

// Untitled documents get a name from their text; otherwise the file name without its last suffix,
// e.g. "report.v2.doc" gives "report.v2".
QString TfrmLexaro::SuggestedSaveName(TEditorClass* editor) const {
    if (editor->FileName().isEmpty()) return SuggestedNameFromText(editor->toPlainText());
    return QFileInfo(editor->FileName()).completeBaseName();
}

// A non-empty given path skips both the dialog and the extension step; the AskSaveName hook, when
// set, replaces the dialog.
bool TfrmLexaro::SaveDocumentAs(TEditorClass* editor, const QString& given) {
    if (!editor) throw std::runtime_error(kNoDocument);
    QString path = given;
    int filterIndex = 0;
    if (path.isEmpty()) {
        const QString suggested = SuggestedSaveName(editor);
        if (AskSaveName) {
            path = AskSaveName(suggested, filterIndex);
        } else {
            QFileDialog dialog(this, tr("Save As"));
            dialog.setObjectName(QStringLiteral("SaveDialog1"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // Overwrite confirmation is turned off in the dialog because the method asks itself
            // below, and only when the target differs from the document's own file.
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
            const QStringList filters = QtFilters(Settings.SaveFilter);
            dialog.setNameFilters(filters);
            if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
            QString folder = Settings.SaveInitialDir;
            // The folder of the document's current file takes precedence over the remembered save
            // folder.
            if (!editor->FileName().isEmpty()) folder = QFileInfo(editor->FileName()).absolutePath();
            if (!folder.isEmpty()) dialog.setDirectory(folder);
            dialog.selectFile(suggested);
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
            path = dialog.selectedFiles().first();
            // indexOf gives -1 when the chosen filter is not in the list.
            filterIndex = int(filters.indexOf(dialog.selectedNameFilter()));
        }
        if (path.isEmpty()) return false;
        // The chosen filter's extension is added only when the name has no suffix, so typing
        // "letter" gets it while "letter.txt" keeps its own.
        if (QFileInfo(path).suffix().isEmpty()) {
            const QString extension = FilterExtension(Settings.SaveFilter, filterIndex);
            if (!extension.isEmpty()) path += u'.' + extension;
        }
    }
    path = QFileInfo(path).absoluteFilePath();
    const QFileInfo target(path);
    if (target.exists()) {
        if (IsReadOnlyFile(target)) {
            Ask(tr("This file exists and is marked Read-Only.  Please save the file with another file name or to "
                   "another location."),
                QMessageBox::Critical, QMessageBox::Ok);
            return false;
        }
        // Saving over the document's own file does not ask for replacement.
        if (path != editor->FileName() &&
            Ask(tr("This file already exists.\r\nDo you want to replace it?"), QMessageBox::Question,
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
    }
    // The folder is remembered for the next dialog, and the path goes into the recent list only on
    // this path, not on a plain save.
    Settings.SaveInitialDir = target.absolutePath();
    WriteDocument(editor, path);
    Recent.Add(path);
    UpdateRecentMenu();
    return true;
}

// Stops at the first save the user cancels and returns false; documents saved before that stay
// saved.
bool TfrmLexaro::SaveAll() {
    for (int i = DocumentCount() - 1; i >= 0; --i)
        if (Editor(i)->Modified() && !SaveDocument(Editor(i))) return false;
    return true;
}

bool TfrmLexaro::ConfirmClose(TEditorClass* editor) {
    if (!editor->Modified()) return true;
    // The document is brought to front so the user sees which one the question is about.
    pgcEditTab->setCurrentWidget(editor->parentWidget());
    const auto answer = Ask(tr("File: ") + editor->DisplayName() + tr(", has changed. Save now?"),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) return false;
    // Yes returns the save result, so a cancelled Save As also cancels the close; No returns true
    // and the changes are dropped.
    if (answer == QMessageBox::Yes) return SaveDocument(editor);
    return true;
}

bool TfrmLexaro::CloseDocument(int index) {
    TEditorClass* editor = Editor(index);
    if (!editor) return true;
    if (!ConfirmClose(editor)) return false;
    // Only files that still exist on disk go into the recent list.
    if (!editor->FileName().isEmpty() && QFileInfo::exists(editor->FileName())) {
        Recent.Add(editor->FileName());
        UpdateRecentMenu();
    }
    QWidget* page = pgcEditTab->widget(index);
    pgcEditTab->removeTab(index);
    delete page;
    // Selects the tab before the closed one: closing index 2 selects 1, while closing index 0
    // selects the tab that moved into 0.
    if (DocumentCount() > 0) pgcEditTab->setCurrentIndex(std::max(0, index - 1));
    RefreshCommandStates();
    return true;
}

bool TfrmLexaro::CloseAll() {
    // Runs from the last tab so that the indices still to be closed are not shifted; stops at the
    // first cancel, and documents already closed stay closed.
    for (int i = DocumentCount() - 1; i >= 0; --i)
        if (!CloseDocument(i)) return false;
    return true;
}

void TfrmLexaro::ReloadDocument(TEditorClass* editor) {
    if (!editor) throw std::runtime_error(kNoDocument);
    // Untitled documents have nothing to reload from.
    if (editor->FileName().isEmpty()) return;
    // ConfirmClose may save first; answering No drops the changes before the reload.
    if (!ConfirmClose(editor)) return;
    editor->clear();
    try {
        editor->LoadFromFile(editor->FileName());
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (tr("Error opening ") + editor->FileName() + QStringLiteral(" - ") + QString::fromStdString(e.what()))
                .toStdString());
    }
    editor->SetModified(false);
    RefreshCommandStates();
}

void TfrmLexaro::InsertFile(const QString& path) {
    // The target editor is fetched before reading, so a missing document throws before the file is
    // touched.
    TEditorClass* editor = RequireEditor();
    // The file is read into a document of its own and its whole content goes
    // in at the caret, formatting included; the clipboard is not touched.
    TEditorClass reader;
    // A load failure throws before anything is inserted into the target document.
    reader.LoadFromFile(path);
    QTextCursor all(reader.document());
    all.select(QTextCursor::Document);
    editor->textCursor().insertFragment(all.selection());
    // The insertion is reported through NotifyChanged after insertFragment.
    editor->NotifyChanged();
}

void TfrmLexaro::HandleStartArguments(const QStringList& arguments) {
    // The window is restored and brought forward before any file opens.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    gui::forceForegroundWindow(this);
    for (const QString& argument : arguments) {
        // Arguments starting with '-' are treated as options and skipped.
        if (argument.startsWith(u'-')) continue;
        try {
            OpenFile(argument);
        } catch (...) {
            // Each failure is reported on its own so the remaining arguments still open.
            ReportCurrentException();
        }
    }
}

// ---- Presentation

void TfrmLexaro::UpdateTabCaption(TEditorClass* editor) {
    // indexOf gives -1 when the editor's page is not in the tab widget, and the caption is left
    // alone.
    const int index = pgcEditTab->indexOf(editor->parentWidget());
    if (index < 0) return;
    // A modified document shows a trailing star, e.g. "untitled1*".
    pgcEditTab->setTabText(index, editor->DisplayName() + (editor->Modified() ? QStringLiteral("*") : QString()));
    if (editor == CurrentEditor()) UpdateTitle();
}

void TfrmLexaro::UpdateTitle() {
    TEditorClass* editor = CurrentEditor();
    QString title = QStringLiteral("Lexaro (Scrivona)");
    if (editor) {
        title = editor->DisplayName();
        const QFileInfo info(editor->FileName());
        if (!editor->FileName().isEmpty() && IsReadOnlyFile(info)) title += tr(" [Read-Only]");
    }
    // With the debug setting on, the loading time is added only after the first idle pass, when
    // startup is complete.
    if (Settings.DebugLoadingTime && firstIdleDone_)
        title = QStringLiteral("%1 - Loading time:  %2 sec.")
                    .arg(title, QLocale().toString(SecondsSinceProcessStart(), 'f', 2));
    setWindowTitle(title);
}

void TfrmLexaro::UpdateStatusBar() {
    TEditorClass* editor = CurrentEditor();
    const QLocale locale;
    if (editor) {
        const QTextCursor cursor = editor->textCursor();
        // The cursor's counts are zero-based, so a caret at the very start shows Ln 1, Col 1, Pos
        // 1.
        StatusPanels[0]->setText(tr("Ln ") + locale.toString(cursor.blockNumber() + 1));
        StatusPanels[1]->setText(tr("Col ") + locale.toString(cursor.positionInBlock() + 1));
        StatusPanels[2]->setText(tr("Pos ") + locale.toString(cursor.position() + 1));
        StatusPanels[3]->setText(editor->overwriteMode() ? tr("Ovr") : tr("Ins"));
    } else {
        for (int i = 0; i < 4; ++i) StatusPanels[i]->clear();
    }
    // The lock panels are updated even when no document is open.
    const gui::TKeyboardLocks locks = gui::KeyboardLocks();
    StatusPanels[4]->setText(locks.CapsLock ? tr("Cap") : QString());
    StatusPanels[5]->setText(locks.NumLock ? tr("Num") : QString());
}

void TfrmLexaro::ApplyViewSettings() {
    statusBar()->setVisible(Settings.StatusBarVisible);
    static constexpr QTabWidget::TabPosition kPositions[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                                             QTabWidget::East};
    // Relies on Read having clamped TabPosition to 0..3.
    pgcEditTab->setTabPosition(kPositions[Settings.TabPosition]);
    // Qt's tab bar has one row: "several rows" keeps every tab in view by
    // shortening the captions instead of scrolling.
    pgcEditTab->setUsesScrollButtons(!Settings.MultilineTabs);
    pgcEditTab->setElideMode(Settings.MultilineTabs ? Qt::ElideMiddle : Qt::ElideNone);
    for (int i = 0; i < DocumentCount(); ++i) {
        // Every tab is assumed to be an editor page, so page is not checked for null.
        TEditorPage* page = PageOf(pgcEditTab->widget(i));
        page->Horizontal->setVisible(Settings.ViewHorizRuler);
        page->Selector->setVisible(Settings.ViewHorizRuler);
        page->Vertical->setVisible(Settings.ViewVertRuler);
        page->Horizontal->SetMetric(!Settings.MeasurementUnitsEnglish);
        page->Vertical->SetMetric(!Settings.MeasurementUnitsEnglish);
    }
}

QMessageBox::StandardButton TfrmLexaro::Ask(const QString& text, QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons) {
    // When the AskUser hook is set, it replaces the message box.
    if (AskUser) return AskUser(text, icon, buttons);
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, buttons, this);
    return QMessageBox::StandardButton(box.exec());
}

void TfrmLexaro::ShowErrorText(const QString& text) { Ask(text, QMessageBox::Critical, QMessageBox::Ok); }

// ---- Settings and window events

void TfrmLexaro::WriteSettings() {
    // Live state is copied into Settings first, because Write stores only what Settings holds.
    Settings.RecentFiles = Recent.Items();
    Settings.MRULimit = Recent.Limit;
    Settings.FontColor = ColorToRef(fontColor_);
    Settings.HighlightColor = ColorToRef(highlightColor_);
    Settings.QuoteCharacters = QString::fromStdString(OrthexSpell->QuoteChars());
    Settings.HasPlace = true;
    // 2 for maximised, 1 for minimised, 0 otherwise; Write skips the bounds when State is 2.
    Settings.State = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    // normalGeometry is the restored bounds of a maximised or minimised window; geometry is used
    // when it is not valid.
    const QRect place = normalGeometry().isValid() ? normalGeometry() : geometry();
    Settings.Left = place.left();
    Settings.Top = place.top();
    Settings.Width = place.width();
    Settings.Height = place.height();
    Settings.Write(store_);
}

void TfrmLexaro::closeEvent(QCloseEvent* event) {
    // A cancelled close keeps the window open, and the settings are not written.
    if (!CloseAll()) {
        event->ignore();
        return;
    }
    // Set before the settings are written so eventFilter stops updating the status bar during
    // shutdown.
    closing_ = true;
    WriteSettings();
    event->accept();
}

void TfrmLexaro::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // FirstIdle runs at most once; its own guard also covers several shows before the timer fires.
    if (firstIdleDone_) return;
    QTimer::singleShot(0, this, [this] { FirstIdle(); });
}

void TfrmLexaro::FirstIdle() {
    if (firstIdleDone_) return;
    firstIdleDone_ = true;
    RefreshCommandStates();
    UpdateTitle();
}

double TfrmLexaro::SecondsSinceProcessStart() {
    // Field 22 of /proc/self/stat is the start in clock ticks after boot.
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command name in parentheses may itself contain spaces or ')', so the fields are taken
    // after the last ')'; skipping ") " puts the stream at field 3.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // Reads fields 3 through 22, leaving field 22 in field.
    for (int i = 3; i <= 22 && fields >> field; ++i) {}
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    // Ticks divided by ticks per second give seconds after boot; for example, 250000 ticks at 100
    // per second is 2500 s, and an uptime of 2512.34 gives 12.34 s. A missing ')' gives 0, and the
    // result never goes below 0.
    const double started = std::stod(field.empty() ? "0" : field) / double(sysconf(_SC_CLK_TCK));
    return std::max(0.0, uptime - started);
}

void TfrmLexaro::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmLexaro::dropEvent(QDropEvent* event) {
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) files << url.toLocalFile();
    event->acceptProposedAction();
    for (const QString& file : files) {
        try {
            OpenFile(file);
        } catch (...) {
            // Each file's failure is reported separately, so the other dropped files still open.
            ReportCurrentException();
        }
    }
}

bool TfrmLexaro::eventFilter(QObject* watched, QEvent* event) {
    // Caps Lock and Num Lock show as soon as they change.
    if (event->type() == QEvent::KeyRelease && !closing_) UpdateStatusBar();
    // The event is always passed on, so the filter never swallows a key.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace scrivona
