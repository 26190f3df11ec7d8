/*
 * Runs Vaziver Irezo, a plain-text editor with live spelling that opens, saves and prints text
 * files, changes its font, and hands words to a spelling engine and to thesaurus and definitions
 * callbacks. Files are decoded as UTF-8, with or without a byte order mark, or else as
 * Windows-1252. Their first line end and their encoding are kept in format_ so that a save writes
 * them back the same way. Font, placement and toolbar layout are read from the settings store on
 * the first show and written on close, together with the prompt flag. ShowInstantSpell builds the
 * window on the stack, gives it the engine and look-ups, and runs it modally.
 */
#include "hub/InstantSpellWindow.h"

#include "platform/core/CodePage.h"
#include "platform/gui/ThemeIcons.h"
#include "shared/AppLanguage.h"
#include "shared/ErrorReport.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"
#include "spelling/ui/LiveSpellingCompanion.h"
#include "spelling/ui/OrthexSpell3.h"
#include "spelling/ui/TextWidgetParsers.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace scrivona {

namespace {

// The font and the prompt flag live in this key; the placement goes under kDialogsKey in its own
// section.
constexpr const char* kInstantSpellKey = "Software\\Morvane\\Dialogs\\InstantSpell";
constexpr const char* kFontSection = "Font";
constexpr const char* kPlaceSection = "InstantSpell";
// The toolbar layout: QMainWindow::saveState's bytes, in their own version.
constexpr const char* kToolbarsKey = "Software\\Morvane\\Dialogs\\InstantSpell\\Toolbars";
constexpr const char* kToolbarsValue = "Layout";
// restoreState rejects a layout saved under another number, so raising this number drops every
// stored layout.
constexpr int kToolbarsVersion = 1;

const char* const kUtf8Bom = "\xEF\xBB\xBF";

// ";;" separates the entries of a file dialog filter.
QString fileFilter() {
    return TfrmInstantSpell::tr("Plain Text (*.txt)") + QStringLiteral(";;") + TfrmInstantSpell::tr("All Files (*)");
}

}  // namespace

// --- Files ---------------------------------------------------------------------

QString DecodeTextFile(const QByteArray& bytes, TTextFileFormat& format) {
    // Resets format, strips a leading UTF-8 byte order mark and decodes strictly. Any invalid
    // sequence makes the whole original byte array, mark included, go through Windows-1252
    // instead, and clears the mark flag. For example, a lone byte above 0x7F with no continuation
    // bytes sends the entire file through the code page.
    QByteArray body = bytes;
    format = {};
    if (body.startsWith(kUtf8Bom)) {
        format.byteOrderMark = true;
        body.remove(0, 3);
    }
    // Stateless, so hasError reports only this one decode.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (utf8.hasError()) {
        format.encoding = TTextFileFormat::Windows1252;
        format.byteOrderMark = false;
        text = QString::fromStdString(toUtf8(std::string_view(bytes.constData(), bytes.size()), CodePage::Windows1252));
    }
    // The first line end found tells how the file ends its lines.
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    const qsizetype cr = text.indexOf(QLatin1Char('\r'));
    // Only a CR seen before any LF sets the line end. "a\r\nb" has its CR at 1 followed by an LF,
    // giving "\r\n"; "a\rb\n" gives "\r"; "a\nb\r\n" has its LF first and keeps the default.
    if (cr >= 0 && (nl < 0 || cr < nl))
        format.lineEnd =
            (cr + 1 < text.size() && text[cr + 1] == QLatin1Char('\n')) ? QStringLiteral("\r\n") : QStringLiteral("\r");
    // CRLF pairs go first so each becomes one LF rather than two; lone CRs follow.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// format is both input and output. The stored line end replaces every LF, and the text is tried in
// Windows-1252 when that was the file's encoding. If any character has no place in that code page,
// the format switches to UTF-8 so the caller records what was actually written.
QByteArray EncodeTextFile(const QString& text, TTextFileFormat& format) {
    QString lines = text;
    if (format.lineEnd != QLatin1String("\n")) lines.replace(QLatin1Char('\n'), format.lineEnd);
    const QByteArray utf8 = lines.toUtf8();
    if (format.encoding == TTextFileFormat::Windows1252) {
        std::size_t unmapped = 0;
        const std::string bytes =
            fromUtf8(std::string_view(utf8.constData(), utf8.size()), CodePage::Windows1252, &unmapped);
        if (unmapped == 0) return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        format.encoding = TTextFileFormat::Utf8;  // the code page cannot hold the text
    }
    // A format that came from a Windows-1252 decode has its mark flag cleared, so falling back
    // here writes UTF-8 with no mark.
    return format.byteOrderMark ? QByteArray(kUtf8Bom) + utf8 : utf8;
}

// Tries the exact word first. Failing that, an all-capital or initial-capital word is looked up in
// lower case and its capitals are put back on the result. If the list maps "teh" to "the", then
// "TEH" answers "THE" and "Teh" answers "The". Mixed case such as "tEh", and words already in
// lower case, get no second look-up. Case is changed byte by byte in the engine's code page.
bool LookupAutoReplacementInCase(TOrthexSpell3Base& engine, const std::string& word, std::string& replacement) {
    if (engine.LookupAutoReplacement(word, replacement)) return true;
    const CodePage cp = engine.TextCodePage();
    const std::string lower = cpLower(word, cp);
    // A one-byte word is never retried, so a lone capital letter is left to the exact look-up.
    if (lower == word || word.size() < 2) return false;
    const bool allCaps = cpUpper(word, cp) == word;
    const bool initialCap = !allCaps && cpUpper(word.substr(0, 1), cp) == word.substr(0, 1) &&
                            cpLower(word.substr(1), cp) == word.substr(1);
    if (!allCaps && !initialCap) return false;
    std::string found;
    // An empty replacement is refused, so found[0] below always exists.
    if (!engine.LookupAutoReplacement(lower, found) || found.empty()) return false;
    if (allCaps)
        replacement = cpUpper(found, cp);
    else
        replacement =
            std::string(1, static_cast<char>(cpUpper(static_cast<unsigned char>(found[0]), cp))) + found.substr(1);
    return true;
}

void SaveFileSafely(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes a temporary file beside the target, gives it the
    // target's permissions and renames it over the target on commit.
    QSaveFile file(path);
    // Every failure throws std::runtime_error with a translated message that names the file.
    const auto fail = [&](const QString& reason) {
        throw std::runtime_error(
            TfrmInstantSpell::tr("The file \"%1\" could not be saved: %2").arg(path, reason).toStdString());
    };
    if (!file.open(QIODevice::WriteOnly)) fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        // The reason is taken before the write is cancelled; without a commit, the target file
        // keeps its old contents.
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(reason);
    }
    if (!file.commit()) fail(file.errorString());
}

// --- The editor -------------------------------------------------------------------

TInstantSpellEdit::TInstantSpellEdit(QWidget* parent) : QTextEdit(parent) {
    // Pasted and dropped content arrives as plain text, and Tab types a tab instead of moving the
    // focus.
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTabChangesFocus(false);
}

void TInstantSpellEdit::contextMenuEvent(QContextMenuEvent* event) {
    // Without a PopupMenu the editor's standard menu appears; with one, that menu replaces it at
    // the click position.
    if (!PopupMenu) {
        QTextEdit::contextMenuEvent(event);
        return;
    }
    PopupMenu->popup(event->globalPos());
    event->accept();
}

bool TInstantSpellEdit::canInsertFromMimeData(const QMimeData* source) const {
    return QTextEdit::canInsertFromMimeData(source);
}

void TInstantSpellEdit::insertFromMimeData(const QMimeData* source) {
    // The first local file among the dropped URLs is opened instead of inserted; URLs with no
    // local file fall through to their text.
    if (source->hasUrls()) {
        for (const QUrl& url : source->urls()) {
            if (url.isLocalFile()) {
                emit FileDropped(url.toLocalFile());
                return;
            }
        }
    }
    // Plain text only, as typed.
    if (source->hasText()) insertPlainText(source->text());
}

// --- The window ---------------------------------------------------------------------

TfrmInstantSpell::TfrmInstantSpell(SettingsStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("frmInstantSpell"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Not deleted on close, because ShowInstantSpell owns the window on its stack.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(560, 400);

    dispatcher_ = new TLanguageDispatcher(this);
    dispatcher_->setObjectName(QStringLiteral("siLangDispatcher1"));

    EasyRichEdit1 = new TInstantSpellEdit(this);
    EasyRichEdit1->setObjectName(QStringLiteral("EasyRichEdit1"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    EasyRichEdit1->setFont(font);
    // Live spelling watches the editor, and its auto-replacements go through the case-restoring
    // look-up above.
    LiveSpelling = new TOrthexLiveRichEdit(EasyRichEdit1);
    LiveSpelling->setObjectName(QStringLiteral("LiveSpelling"));
    LiveSpelling->SetLiveSpellingOptions(true);  // soLiveSpelling and soLiveCorrect decide
    LiveSpelling->AutoReplacementHandler = LookupAutoReplacementInCase;
    // Dropped files go through OpenFile wrapped in Guarded, as the menu commands do.
    connect(EasyRichEdit1, &TInstantSpellEdit::FileDropped, this,
            [this](const QString& path) { Guarded([this, path] { OpenFile(path); })(); });

    // Each action is owned by the window and added to it, so its shortcut works anywhere in the
    // window; a null slot leaves the connection to the caller.
    auto action = [this](QAction*& a, const char* name, QKeySequence key, void (TfrmInstantSpell::*slot)()) {
        a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        addAction(a);
        if (slot) connect(a, &QAction::triggered, this, Guarded([this, slot] { (this->*slot)(); }));
    };
    action(dxbbNewClear, "dxbbNewClear", QKeySequence(Qt::CTRL | Qt::Key_N), &TfrmInstantSpell::dxbbNewClearClick);
    action(dxbbOpen, "dxbbOpen", QKeySequence(Qt::CTRL | Qt::Key_O), &TfrmInstantSpell::dxbbOpenClick);
    action(dxbbSave, "dxbbSave", QKeySequence(Qt::CTRL | Qt::Key_S), &TfrmInstantSpell::dxbbSaveClick);
    // dxbbSaveAsClick returns bool and does not fit the helper's void member pointer, so it is
    // connected here instead.
    action(dxbbSaveAs, "dxbbSaveAs", {}, nullptr);
    connect(dxbbSaveAs, &QAction::triggered, this, Guarded([this] { dxbbSaveAsClick(); }));
    action(dxbbPromptToSave, "dxbbPromptToSave", {}, nullptr);
    // Checked means no question on close or on New; the state is loaded from and stored under
    // PromptToSave.
    dxbbPromptToSave->setCheckable(true);
    action(dxbbPrint, "dxbbPrint", QKeySequence(Qt::CTRL | Qt::Key_P), &TfrmInstantSpell::dxbbPrintClick);
    // Goes through close(), so closeEvent's save question still applies.
    action(dxbbCloseInstantSpell, "dxbbCloseInstantSpell", QKeySequence(Qt::ALT | Qt::Key_F4), nullptr);
    connect(dxbbCloseInstantSpell, &QAction::triggered, this, &QWidget::close);
    action(dxbbUndo, "dxbbUndo", QKeySequence(Qt::CTRL | Qt::Key_Z), nullptr);
    connect(dxbbUndo, &QAction::triggered, EasyRichEdit1, &QTextEdit::undo);
    action(dxbbCut, "dxbbCut", QKeySequence(Qt::CTRL | Qt::Key_X), nullptr);
    connect(dxbbCut, &QAction::triggered, EasyRichEdit1, &QTextEdit::cut);
    action(dxbbCopy, "dxbbCopy", QKeySequence(Qt::CTRL | Qt::Key_C), nullptr);
    connect(dxbbCopy, &QAction::triggered, EasyRichEdit1, &QTextEdit::copy);
    action(dxbbPaste, "dxbbPaste", QKeySequence(Qt::CTRL | Qt::Key_V), nullptr);
    connect(dxbbPaste, &QAction::triggered, EasyRichEdit1, &QTextEdit::paste);
    action(dxbbDelete, "dxbbDelete", QKeySequence(Qt::Key_Delete), nullptr);
    // Deletes only a selection; with none, nothing happens.
    connect(dxbbDelete, &QAction::triggered, this, [this] { EasyRichEdit1->textCursor().removeSelectedText(); });
    action(dxbbSelectAll, "dxbbSelectAll", QKeySequence(Qt::CTRL | Qt::Key_A), nullptr);
    connect(dxbbSelectAll, &QAction::triggered, EasyRichEdit1, &QTextEdit::selectAll);
    action(dxbbFont, "dxbbFont", {}, &TfrmInstantSpell::dxbbFontClick);
    action(dxbbSpellCheck, "dxbbSpellCheck", QKeySequence(Qt::Key_F7), &TfrmInstantSpell::dxbbSpellCheckClick);
    action(dxbbThesaurus, "dxbbThesaurus", QKeySequence(Qt::Key_F8), &TfrmInstantSpell::dxbbThesaurusClick);
    action(dxbbDefinitionsDictionary, "dxbbDefinitionsDictionary", QKeySequence(Qt::Key_F9),
           &TfrmInstantSpell::dxbbDefinitionsDictionaryClick);
    // The editor's own keys (undo, clipboard, select all, delete) win while it
    // has the focus; the actions serve the menus, the toolbar and the keys
    // elsewhere in the window.
    for (QAction* a : {dxbbUndo, dxbbCut, dxbbCopy, dxbbPaste, dxbbDelete, dxbbSelectAll})
        a->setShortcutContext(Qt::WidgetShortcut);

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    // The menu titles stay empty until Retranslate.
    mnuFile = MainMenu->addMenu(QString());
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->addActions({dxbbNewClear, dxbbOpen, dxbbSave, dxbbSaveAs});
    mnuFile->addSeparator();
    mnuFile->addAction(dxbbPromptToSave);
    mnuFile->addSeparator();
    mnuFile->addAction(dxbbPrint);
    mnuFile->addSeparator();
    mnuFile->addAction(dxbbCloseInstantSpell);
    mnuEdit = MainMenu->addMenu(QString());
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEdit->addAction(dxbbUndo);
    mnuEdit->addSeparator();
    mnuEdit->addActions({dxbbCut, dxbbCopy, dxbbPaste, dxbbDelete});
    mnuEdit->addSeparator();
    mnuEdit->addAction(dxbbSelectAll);
    mnuEdit->addSeparator();
    mnuEdit->addAction(dxbbFont);
    mnuTools = MainMenu->addMenu(QString());
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuTools->addActions({dxbbSpellCheck, dxbbThesaurus, dxbbDefinitionsDictionary});

    // Pictures from the desktop's icon theme; a command without one shows
    // its caption on the toolbar.
    const std::pair<QAction*, const char*> pictures[] = {
        {dxbbNewClear, "document-new"},
        {dxbbOpen, "document-open"},
        {dxbbSave, "document-save"},
        {dxbbSaveAs, "document-save-as"},
        {dxbbPrint, "document-print"},
        {dxbbUndo, "edit-undo"},
        {dxbbCut, "edit-cut"},
        {dxbbCopy, "edit-copy"},
        {dxbbPaste, "edit-paste"},
        {dxbbDelete, "edit-delete"},
        {dxbbSelectAll, "edit-select-all"},
        {dxbbFont, "preferences-desktop-font"},
        {dxbbSpellCheck, "tools-check-spelling"},
        {dxbbThesaurus, "edit-find-replace"},
        {dxbbDefinitionsDictionary, "accessories-dictionary"},
    };
    for (const auto& [a, name] : pictures) a->setIcon(gui::themeIcon(name));

    // This QMainWindow exists only to give the toolbar its movable dock areas around the editor.
    BarManager = new QMainWindow(this);
    BarManager->setWindowFlags(Qt::Widget);  // a child, not a window of its own
    BarManager->setObjectName(QStringLiteral("BarManager"));
    ToolBar = new QToolBar(BarManager);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar->setIconSize(QSize(22, 22));
    // Moved to any edge of the editor, never floating off it nor hidden
    // (the window has no command to bring it back).
    ToolBar->setFloatable(false);
    // Stops QMainWindow's own context menu, which would let the user hide the toolbar.
    BarManager->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar->addActions({dxbbNewClear, dxbbOpen, dxbbSave, dxbbSaveAs, dxbbPrint});
    ToolBar->addSeparator();
    ToolBar->addActions({dxbbCut, dxbbCopy, dxbbPaste, dxbbSelectAll});
    ToolBar->addSeparator();
    ToolBar->addActions({dxbbSpellCheck, dxbbThesaurus, dxbbDefinitionsDictionary});

    pmInstantSpell = new QMenu(this);
    pmInstantSpell->setObjectName(QStringLiteral("pmInstantSpell"));
    pmInstantSpell->addActions({dxbbNewClear, dxbbSave, dxbbSaveAs, dxbbPromptToSave});
    pmInstantSpell->addSeparator();
    pmInstantSpell->addAction(dxbbUndo);
    pmInstantSpell->addSeparator();
    pmInstantSpell->addActions({dxbbCut, dxbbCopy, dxbbPaste, dxbbDelete, dxbbSelectAll});
    pmInstantSpell->addSeparator();
    pmInstantSpell->addAction(dxbbSpellCheck);
    pmInstantSpell->addSeparator();
    pmInstantSpell->addAction(dxbbCloseInstantSpell);
    EasyRichEdit1->PopupMenu = pmInstantSpell;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu);
    BarManager->addToolBar(Qt::TopToolBarArea, ToolBar);
    BarManager->setCentralWidget(EasyRichEdit1);
    // The QMainWindow takes all the spare height below the menu bar.
    layout->addWidget(BarManager, 1);

    // Cut and Copy follow the selection and Paste follows the clipboard's text, updated on each
    // change of either.
    connect(EasyRichEdit1, &QTextEdit::copyAvailable, this, [this] { UpdateEditActions(); });
    connect(EasyRichEdit1, &QTextEdit::selectionChanged, this, [this] { UpdateEditActions(); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { UpdateEditActions(); });
    connect(EasyRichEdit1, &QTextEdit::undoAvailable, dxbbUndo, &QAction::setEnabled);
    // Stays off until the document first reports an undo step.
    dxbbUndo->setEnabled(false);

    // The three prompts are replaceable function members; each returns an empty name or false on
    // cancel, which the commands treat as doing nothing.
    AskOpenFileName = [this] {
        // Starts in the folder of the current file.
        return QFileDialog::getOpenFileName(this, QString(), QFileInfo(fileName_).absolutePath(), fileFilter());
    };
    AskSaveFileName = [this](const QString& current) {
        QFileDialog dialog(this, QString(), current, fileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        dialog.setOption(QFileDialog::ReadOnly, false);
        // Cancelling, or accepting with no file, answers an empty name.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().constFirst();
    };
    AskPrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };

    // "No Prompt to Save", written as off when missing.
    RegIniFile ini(store_, kInstantSpellKey);
    if (!ini.valueExists("", "PromptToSave")) ini.writeBool("", "PromptToSave", false);
    dxbbPromptToSave->setChecked(ini.readBool("", "PromptToSave", false));

    Retranslate();
    UpdateEditActions();
    EasyRichEdit1->setFocus();
}

// Gives the engine back the dialog parent it had before this window took it.
TfrmInstantSpell::~TfrmInstantSpell() { SetOrthexSpell(nullptr); }

void TfrmInstantSpell::SetOrthexSpell(TOrthexSpell3Base* spelling) {
    // Only a TOrthexSpell3 has its dialog parent swapped. The previous engine's parent is restored
    // first; then the new engine's parent is saved and pointed at this window so its dialogs open
    // over the editor. Spell Check is enabled only while an engine is set; live spelling takes any
    // engine, null included.
    if (auto* old = dynamic_cast<TOrthexSpell3*>(spelling_)) old->SetDialogParent(previousDialogParent_);
    spelling_ = spelling;
    LiveSpelling->SetEngine(spelling);
    if (auto* qt = dynamic_cast<TOrthexSpell3*>(spelling)) {
        previousDialogParent_ = qt->DialogParent();
        qt->SetDialogParent(this);
    }
    dxbbSpellCheck->setEnabled(spelling != nullptr);
}

void TfrmInstantSpell::SetDefinitionsLookup(TWordLookup lookup) {
    definitionsLookup_ = std::move(lookup);
    // An empty look-up hides its command rather than disabling it; showEvent applies the same rule
    // again.
    dxbbDefinitionsDictionary->setVisible(static_cast<bool>(definitionsLookup_));
}

void TfrmInstantSpell::SetThesaurusLookup(TWordLookup lookup) {
    thesaurusLookup_ = std::move(lookup);
    dxbbThesaurus->setVisible(static_cast<bool>(thesaurusLookup_));
}

void TfrmInstantSpell::Retranslate() {
    setWindowTitle(tr("Vaziver Irezo"));
    mnuFile->setTitle(tr("&File"));
    mnuEdit->setTitle(tr("&Edit"));
    mnuTools->setTitle(tr("&Tools"));
    dxbbNewClear->setText(tr("&New/Clear"));
    dxbbOpen->setText(tr("&Open"));
    dxbbSave->setText(tr("&Save"));
    dxbbSaveAs->setText(tr("Save &As"));
    dxbbPromptToSave->setText(tr("&No Prompt to Save"));
    dxbbPrint->setText(tr("&Print"));
    dxbbCloseInstantSpell->setText(tr("Close Vaziver Irezo"));
    dxbbUndo->setText(tr("Undo"));
    dxbbCut->setText(tr("C&ut"));
    dxbbCopy->setText(tr("&Copy"));
    dxbbPaste->setText(tr("&Paste"));
    dxbbDelete->setText(tr("D&elete"));
    dxbbSelectAll->setText(tr("Select &All"));
    dxbbFont->setText(tr("&Font..."));
    dxbbSpellCheck->setText(tr("&Spell Check"));
    dxbbThesaurus->setText(tr("&Thesaurus"));
    dxbbDefinitionsDictionary->setText(tr("&Definitions Dictionary"));
}

void TfrmInstantSpell::changeEvent(QEvent* event) {
    // Captions follow a language change sent to the window.
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(event);
}

void TfrmInstantSpell::UpdateEditActions() {
    const bool selected = EasyRichEdit1->textCursor().hasSelection();
    dxbbCut->setEnabled(selected);
    dxbbCopy->setEnabled(selected);
    // Paste is judged by the clipboard's text only.
    dxbbPaste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
}

// --- Showing and closing -------------------------------------------------------------------

void TfrmInstantSpell::showEvent(QShowEvent* event) {
    // Only the first show after construction or after a close reads the settings; showing_ is
    // cleared again in closeEvent. The modified flag is reset here, so anything set before the
    // first show does not count as an edit.
    if (!showing_) {
        if (auto* language = AppLanguage())
            language->SetupLanguage(dispatcher_, nullptr, nullptr, nullptr, dynamic_cast<TOrthexSpell3*>(spelling_));
        ReadFont();
        EasyRichEdit1->document()->setModified(false);
        showing_ = true;
        ReadPlace();
        ReadToolbars();
        dxbbThesaurus->setVisible(static_cast<bool>(thesaurusLookup_));
        dxbbDefinitionsDictionary->setVisible(static_cast<bool>(definitionsLookup_));
    }
    QDialog::showEvent(event);
    // Every show, first or not, activates and raises the window and puts the focus in the editor.
    activateWindow();
    raise();
    EasyRichEdit1->setFocus();
}

void TfrmInstantSpell::hideEvent(QHideEvent* event) {
    // Only hides made by the program save the placement; spontaneous hides from the window system
    // do not.
    if (showing_ && !event->spontaneous()) WritePlace();
    QDialog::hideEvent(event);
}

// closeEvent sets closed_ before calling QDialog::reject, so that call gets through; otherwise
// reject acts only while the window is hidden.
void TfrmInstantSpell::reject() {
    // Escape does not close the editor; the window's close button and
    // "Close Vaziver Irezo" do, after the close-request check.
    if (!isVisible() || closed_) QDialog::reject();
}

void TfrmInstantSpell::closeEvent(QCloseEvent* event) {
    bool allowed = false;
    try {
        allowed = CloseQuery();
    } catch (...) {
        ReportCurrentException();  // a failed save keeps the window and its text
    }
    if (!allowed) {
        event->ignore();
        return;
    }
    // Settings are written only for a close that was allowed: font, placement and toolbar layout,
    // then the prompt flag. showing_ is cleared so the next show reads them again.
    WriteFont();
    WritePlace();
    WriteToolbars();
    showing_ = false;
    RegIniFile(store_, kInstantSpellKey).writeBool("", "PromptToSave", dxbbPromptToSave->isChecked());
    closed_ = true;
    event->accept();
    // closed_ is already set, so the overridden reject lets this through and exec() returns.
    QDialog::reject();
}

bool TfrmInstantSpell::CloseQuery() {
    // A checked "No Prompt to Save" or an unmodified document closes at once; otherwise Yes, No
    // and Cancel are offered, with Yes as the default.
    if (dxbbPromptToSave->isChecked() || !EasyRichEdit1->document()->isModified()) return true;
    const auto answer =
        QMessageBox::question(this, windowTitle(), tr("This text has been modified. Would you like to save it?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::No) return true;
    // "Yes": saved, or kept when the user cancels the save dialog, so that
    // no text is lost.
    if (!fileName_.isEmpty() && QFileInfo::exists(fileName_)) {
        SaveToFile(fileName_);
        return true;
    }
    return dxbbSaveAsClick();
}

void TfrmInstantSpell::ReadFont() {
    RegIniFile ini(store_, kInstantSpellKey);
    // Without a Font section, the constructor's Times New Roman at 13 pixels stays.
    if (!ini.sectionExists(kFontSection)) return;
    QFont font = EasyRichEdit1->font();
    const std::string name = ini.readString(kFontSection, "Name", "");
    if (!name.empty()) font.setFamily(QString::fromStdString(name));
    const long long size = ini.readInteger(kFontSection, "Size", 0);
    // A size outside 1 to 999 points keeps the current size.
    if (size > 0 && size < 1000) font.setPointSize(static_cast<int>(size));
    const long long style = ini.readInteger(kFontSection, "Style", 0);
    // Style bits: 1 bold, 2 italic, 4 underline, 8 strike-out; a missing Style clears all four.
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    EasyRichEdit1->setFont(font);
    // "Color" is stored as a Windows colour: 0x00BBGGRR.
    const long long color = ini.readInteger(kFontSection, "Color", 0);
    QPalette palette = EasyRichEdit1->palette();
    // For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33; a missing Color reads 0
    // and paints black.
    palette.setColor(QPalette::Text, QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    EasyRichEdit1->setPalette(palette);
}

void TfrmInstantSpell::WriteFont() {
    RegIniFile ini(store_, kInstantSpellKey);
    const QFont font = EasyRichEdit1->font();
    ini.writeString(kFontSection, "Name", font.family().toStdString());
    const QColor c = EasyRichEdit1->palette().color(QPalette::Text);
    ini.writeInteger(kFontSection, "Color", c.red() | (c.green() << 8) | (c.blue() << 16));
    // QFontInfo gives the resolved point size, because a pixel-sized font such as the
    // constructor's answers -1 from pointSize().
    ini.writeInteger(kFontSection, "Size", QFontInfo(font).pointSize());
    ini.writeInteger(
        kFontSection, "Style",
        (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0));
}

void TfrmInstantSpell::ReadPlace() {
    RegIniFile ini(store_, kDialogsKey);
    // Placement sits in the shared dialogs key under the InstantSpell section. State 2 maximizes
    // and skips the stored rectangle. Missing edges default to the current geometry, and a
    // rectangle of 50 pixels or less in either direction is ignored. State 1 minimizes after the
    // rectangle is applied.
    const long long state = ini.readInteger(kPlaceSection, "State", 0);
    if (state == 2) {
        setWindowState(Qt::WindowMaximized);
        return;
    }
    const QRect g = geometry();
    const QRect place(static_cast<int>(ini.readInteger(kPlaceSection, "Left", g.x())),
                      static_cast<int>(ini.readInteger(kPlaceSection, "Top", g.y())),
                      static_cast<int>(ini.readInteger(kPlaceSection, "Width", g.width())),
                      static_cast<int>(ini.readInteger(kPlaceSection, "Height", g.height())));
    if (place.width() > 50 && place.height() > 50) setGeometry(place);
    if (state == 1) setWindowState(Qt::WindowMinimized);
}

void TfrmInstantSpell::WritePlace() {
    RegIniFile ini(store_, kDialogsKey);
    // The rectangle is written in every state, so a maximized window also stores its maximized
    // geometry.
    const int state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    ini.writeInteger(kPlaceSection, "State", state);
    const QRect g = geometry();
    ini.writeInteger(kPlaceSection, "Top", g.y());
    ini.writeInteger(kPlaceSection, "Left", g.x());
    ini.writeInteger(kPlaceSection, "Width", g.width());
    ini.writeInteger(kPlaceSection, "Height", g.height());
}

void TfrmInstantSpell::ReadToolbars() {
    // A missing value leaves the layout the constructor set up.
    const auto layout = store_.readBinary(RegRoot::CurrentUser, kToolbarsKey, kToolbarsValue);
    // A layout of another version or a damaged one leaves the toolbar on top.
    if (layout)
        BarManager->restoreState(
            QByteArray(reinterpret_cast<const char*>(layout->data()), static_cast<qsizetype>(layout->size())),
            kToolbarsVersion);
    // The window has no command to show a hidden toolbar again.
    ToolBar->setVisible(true);
}

void TfrmInstantSpell::WriteToolbars() {
    // Saved under the same version number that restoreState checks.
    const QByteArray layout = BarManager->saveState(kToolbarsVersion);
    store_.writeBinary(RegRoot::CurrentUser, kToolbarsKey, kToolbarsValue,
                       std::vector<std::uint8_t>(layout.begin(), layout.end()));
}

// --- Commands -----------------------------------------------------------------------------

void TfrmInstantSpell::dxbbNewClearClick() {
    // Asks about unsaved text first, and a cancel leaves everything as it was. Clearing the name
    // and format makes the next Save ask for a file name.
    if (!CloseQuery()) return;
    fileName_.clear();
    format_ = {};
    EasyRichEdit1->clear();
    EasyRichEdit1->document()->setModified(false);
}

void TfrmInstantSpell::dxbbOpenClick() {
    const QString path = AskOpenFileName ? AskOpenFileName() : QString();
    if (!path.isEmpty()) OpenFile(path);
}

void TfrmInstantSpell::OpenFile(const QString& path) {
    // A missing path gets a message, not an exception. The save question comes before reading, so
    // Cancel keeps the current text; the name, format and text change only after the file has been
    // read and decoded.
    if (!QFileInfo(path).isFile()) {
        QMessageBox::critical(this, windowTitle(), tr("The file \"%1\" could not be found.").arg(path));
        return;
    }
    if (!CloseQuery()) return;
    QFile file(path);
    // An open failure throws, leaving the current text and name untouched.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            tr("The file \"%1\" could not be opened: %2").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    TTextFileFormat format;
    const QString text = DecodeTextFile(bytes, format);
    fileName_ = path;
    format_ = format;
    EasyRichEdit1->setPlainText(text);
    EasyRichEdit1->document()->setModified(false);
}

void TfrmInstantSpell::SaveToFile(const QString& path) {
    // Works on a copy, so a failed save leaves format_ and fileName_ as they were; after a
    // successful save the copy carries any switch from Windows-1252 to UTF-8.
    TTextFileFormat format = format_;
    SaveFileSafely(path, EncodeTextFile(EasyRichEdit1->toPlainText(), format));
    fileName_ = path;
    format_ = format;
    EasyRichEdit1->document()->setModified(false);
}

void TfrmInstantSpell::dxbbSaveClick() {
    // A name whose file has since vanished goes through Save As, as a new document does.
    if (!fileName_.isEmpty() && QFileInfo::exists(fileName_))
        SaveToFile(fileName_);
    else
        dxbbSaveAsClick();
}

// Answers whether a file was written; CloseQuery uses false to keep the window open.
bool TfrmInstantSpell::dxbbSaveAsClick() {
    const QString path = AskSaveFileName ? AskSaveFileName(fileName_) : QString();
    if (path.isEmpty()) return false;
    SaveToFile(path);
    return true;
}

void TfrmInstantSpell::dxbbPrintClick() {
    QPrinter printer;
    // Prints only when the printer prompt is accepted; with no AskPrinter, nothing happens.
    if (AskPrinter && AskPrinter(printer)) EasyRichEdit1->print(&printer);
}

void TfrmInstantSpell::dxbbFontClick() {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, EasyRichEdit1->font(), this);
    if (ok) EasyRichEdit1->setFont(font);
}

void TfrmInstantSpell::dxbbSpellCheckClick() {
    // Returns quietly without an engine, when the command is disabled as well. The parser reads
    // the editor in the engine's code page.
    if (!spelling_) return;
    // A selection first, then the engine offers the rest; without one, from
    // the caret to the end and then from the start.
    spelling_->SpellCheckSource(std::make_unique<TTextEditParser>(EasyRichEdit1, spelling_->TextCodePage()), 3);
}

// Takes the selection, or else the word under the caret, and replaces it with the look-up's
// answer; an empty answer or the same word changes nothing. For example, with the caret inside
// "quick" and the thesaurus answering "fast", "quick" is replaced and the caret is left after
// "fast".
void TfrmInstantSpell::LookUpWordAtCursor(const TWordLookup& lookup) {
    if (!lookup) return;
    QTextCursor cursor = EasyRichEdit1->textCursor();
    if (!cursor.hasSelection()) cursor.select(QTextCursor::WordUnderCursor);
    const QString word = cursor.selectedText();
    const QString chosen = lookup(word);
    if (chosen.isEmpty() || chosen == word) return;
    // With no word at the caret, the answer is inserted there through a fresh cursor.
    if (word.isEmpty()) {
        EasyRichEdit1->textCursor().insertText(chosen);
        return;
    }
    cursor.insertText(chosen);
    EasyRichEdit1->setTextCursor(cursor);
}

void TfrmInstantSpell::dxbbThesaurusClick() { LookUpWordAtCursor(thesaurusLookup_); }

void TfrmInstantSpell::dxbbDefinitionsDictionaryClick() { LookUpWordAtCursor(definitionsLookup_); }

int ShowInstantSpell(TOrthexSpell3Base* spelling, bool useAppIcon, TWordLookup definitionsLookup,
                     TWordLookup thesaurusLookup, QWidget* parent) {
    // The window lives on the stack and reads and writes the user's settings store; its destructor
    // on return gives the engine back its dialog parent. The result is what exec() returns.
    TfrmInstantSpell form(SettingsStore::user(), parent);
    if (useAppIcon) form.setWindowIcon(QGuiApplication::windowIcon());
    form.SetOrthexSpell(spelling);
    form.SetDefinitionsLookup(std::move(definitionsLookup));
    form.SetThesaurusLookup(std::move(thesaurusLookup));
    return form.exec();
}

}  // namespace scrivona
