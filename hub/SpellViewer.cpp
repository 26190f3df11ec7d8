/*
 * Runs a spelling check over the clipboard's contents in a window of its own and puts the
 * corrected text back. SpellViewerCheckClipboard saves the engine's user-interface type and four
 * callbacks, creates a TfrmSpellViewer, and lets AttachSpelling route the engine's prompts, show,
 * hide and completion events to it. It then loads the clipboard into the read-only editor, has the
 * engine parse it and waits for the check to end. Each prompt bolds the engine's selected word and
 * fills the suggestions, and each button restores the formatting before calling an engine action.
 * The repeated_, deactivated_ and noSuggestions_ flags decide which commands are enabled, and a
 * scope guard gives the engine back its previous state on every exit.
 */
#include "hub/SpellViewer.h"
#include "wordproc/rtfqt/RtfTextDocument.h"

#include "hub/WindowMagnet.h"
#include "platform/core/CodePage.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "shared/AppLanguage.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"
#include "spelling/SuiteSpelling.h"
#include "spelling/ui/HubSpelling.h"
#include "spelling/ui/OrthexRichEdit.h"
#include "spelling/ui/OrthexSpell3.h"
#include "spelling/ui/SpellWindowSystem.h"
#include "spelling/ui/TextWidgetParsers.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>
#include <vector>

namespace scrivona {

namespace {

using C = TSpellDialogCommand;
using S = TSpellLanguageString;

// The window's smallest size in pixels, set in the constructor; ApplyOptions may replace the
// minimum width and height.
constexpr int kMinWidth = 475;
constexpr int kMinHeight = 307;

// Buttons start without a caption; AttachSpelling gives each one its caption from the engine's
// strings.
QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The document's text as the clipboard takes it: paragraphs end with a line
// feed (or CR LF), every other character stays as it was (no-break spaces
// too, which toPlainText would turn into spaces).
QString plainTextOf(const QTextDocument& document, bool crlf) {
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, crlf ? QStringLiteral("\r\n") : QStringLiteral("\n"));
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------
// The window

TfrmSpellViewer::TfrmSpellViewer(bool NoTaskbarButton) : QDialog(nullptr) {
    setObjectName(QStringLiteral("frmSpellViewer"));
    // A sizeable window without border icons; a tool window unless it is to
    // have a taskbar button of its own.
    setWindowFlags((NoTaskbarButton ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The window is owned by a unique_ptr in SpellViewerCheckClipboard. Closing it only hides it,
    // so the scope guard can still reach areText afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMinimumSize(kMinWidth, kMinHeight);
    setSizeGripEnabled(true);
    setWindowTitle(QStringLiteral("Spelling"));

    lblSpellCheck = new QLabel(QStringLiteral("Text:"), this);
    lblSpellCheck->setObjectName(QStringLiteral("lblSpellCheck"));
    areText = new TOrthexRichEdit(this);
    areText->setObjectName(QStringLiteral("areText"));
    lblSpellCheck->setBuddy(areText);
    // Read-only and closed to the mouse and keyboard: the engine alone moves
    // through the text and marks the word; the mark stays visible while the
    // buttons have the focus.
    areText->setReadOnly(true);
    areText->setTextInteractionFlags(Qt::NoTextInteraction);
    areText->setContextMenuPolicy(Qt::NoContextMenu);
    areText->setUndoRedoEnabled(false);
    // Giving the inactive group the active highlight colours keeps the engine's selection looking
    // the same while another window has the focus.
    QPalette palette = areText->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    areText->setPalette(palette);
    // Live spelling marks words in red on the read-only text, with the context menu and its
    // options turned off.
    areText->SetLiveSpellingOptions(false);
    areText->SetLiveSpelling(true);
    areText->SetLiveCorrect(true);
    areText->SetLiveSpellingReadOnly(true);
    areText->SetLiveMenuOptions({});
    areText->SetSuppressContextMenu(true);
    areText->SetLiveSpellingColor(Qt::red);

    lblReplaceWith = new QLabel(this);
    lblReplaceWith->setObjectName(QStringLiteral("lblReplaceWith"));
    edReplacement = new QLineEdit(this);
    edReplacement->setObjectName(QStringLiteral("edReplacement"));
    lblReplaceWith->setBuddy(edReplacement);
    lblSuggestions = new QLabel(this);
    lblSuggestions->setObjectName(QStringLiteral("lblSuggestions"));
    lbSuggestions = new QListWidget(this);
    lbSuggestions->setObjectName(QStringLiteral("lbSuggestions"));
    lblSuggestions->setBuddy(lbSuggestions);

    btnIgnore = makeButton(this, "btnIgnore");
    btnIgnoreAll = makeButton(this, "btnIgnoreAll");
    btnAdd = makeButton(this, "btnAdd");
    btnChange = makeButton(this, "btnChange");
    btnChangeAll = makeButton(this, "btnChangeAll");
    btnAutoCorrect = makeButton(this, "btnAutoCorrect");
    btnUndo = makeButton(this, "btnUndo");
    btnOptions = makeButton(this, "btnOptions");
    btnDone = makeButton(this, "btnDone");
    btnHelp = makeButton(this, "btnHelp");
    btnCancel = makeButton(this, "btnCancel");
    // As the default button, Ignore is what Enter does.
    btnIgnore->setDefault(true);
    // Help stays hidden until AttachSpelling finds both the command and a non-zero help context.
    btnHelp->setVisible(false);

    FormMagnet1 = new TWindowMagnet(this);
    siLangDispatcher1 = new TLanguageDispatcher(this);
    siLangDispatcher1->setObjectName(QStringLiteral("siLangDispatcher1"));

    // Text, replacement and suggestions on the left; the commands in pairs
    // on the right.
    auto* left = new QVBoxLayout;
    left->addWidget(lblSpellCheck);
    left->addWidget(areText, 3);
    left->addWidget(lblReplaceWith);
    left->addWidget(edReplacement);
    left->addWidget(lblSuggestions);
    left->addWidget(lbSuggestions, 2);
    auto* right = new QGridLayout;
    // Each entry is one grid row of two buttons. A null entry leaves its cell empty, so Help sits
    // alone in the last row. The const_cast undoes only the array's own const.
    const QPushButton* const pairs[][2] = {{btnIgnore, btnIgnoreAll}, {btnChange, btnChangeAll},
                                           {btnAdd, btnAutoCorrect},  {btnUndo, btnOptions},
                                           {btnDone, btnCancel},      {btnHelp, nullptr}};
    int row = 0;
    for (const auto& pair : pairs) {
        for (int column = 0; column < 2; ++column)
            if (pair[column]) right->addWidget(const_cast<QPushButton*>(pair[column]), row, column);
        ++row;
    }
    // After the loop, row is 6, one past the last button row; stretching that empty row keeps the
    // buttons at the top.
    right->setRowStretch(row, 1);
    auto* main = new QHBoxLayout(this);
    // Only the left column takes a stretch factor, so it alone grows with the window.
    main->addLayout(left, 1);
    main->addLayout(right);

    connect(btnIgnore, &QPushButton::clicked, this, &TfrmSpellViewer::btnIgnoreClick);
    connect(btnIgnoreAll, &QPushButton::clicked, this, &TfrmSpellViewer::btnIgnoreAllClick);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmSpellViewer::btnAddClick);
    connect(btnChange, &QPushButton::clicked, this, &TfrmSpellViewer::btnChangeClick);
    connect(btnChangeAll, &QPushButton::clicked, this, &TfrmSpellViewer::btnChangeAllClick);
    connect(btnAutoCorrect, &QPushButton::clicked, this, &TfrmSpellViewer::btnAutoCorrectClick);
    connect(btnUndo, &QPushButton::clicked, this, &TfrmSpellViewer::btnUndoClick);
    connect(btnOptions, &QPushButton::clicked, this, &TfrmSpellViewer::btnOptionsClick);
    connect(btnDone, &QPushButton::clicked, this, &TfrmSpellViewer::btnDoneClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmSpellViewer::btnCancelClick);
    connect(edReplacement, &QLineEdit::textChanged, this, &TfrmSpellViewer::edReplacementChange);
    connect(lbSuggestions, &QListWidget::itemClicked, this, &TfrmSpellViewer::lbSuggestionsClick);
    // Both signals copy the current suggestion into the replacement box, so keyboard moves in the
    // list work like clicks. Prompt blocks the list's signals while it fills it.
    connect(lbSuggestions, &QListWidget::currentRowChanged, this, &TfrmSpellViewer::lbSuggestionsClick);
    connect(lbSuggestions, &QListWidget::itemDoubleClicked, this, &TfrmSpellViewer::lbSuggestionsDblClick);
}

TfrmSpellViewer::~TfrmSpellViewer() {
    // Placement is written only when ApplyOptions saw SavePlacement.
    if (savePlacement_) SavePlacement();
}

// From here on, the engine's prompts and its show, hide and completion events reach this window
// through the four callbacks set below. SpellViewerCheckClipboard saves the previous values and
// puts them back.
void TfrmSpellViewer::AttachSpelling(TOrthexSpell3& Engine) {
    engine_ = &Engine;
    if (TAppLanguage* language = AppLanguage())
        language->SetupLanguage(siLangDispatcher1, nullptr, nullptr, nullptr, &Engine);
    Engine.UIType = TSpellUI::suiSilent;
    Engine.OnCompleteCheck = [this](TOrthexSpell3Base& s) { FOrthexSpellCompleteCheck(s); };
    Engine.OnPromptWord = [this](TOrthexSpell3Base& s, const std::string& w, bool r) {
        FOrthexSpellPromptWord(s, w, r);
    };
    Engine.OnSpellDialogShow = [this](TOrthexSpell3Base& s) { FOrthexSpellSpellDialogShow(s); };
    Engine.OnSpellDialogHide = [this](TOrthexSpell3Base& s) { FOrthexSpellSpellDialogHide(s); };
    areText->SetOrthexSpell(&Engine);
    // This matches the state that SetCommandStates(true) sets at the end: a word that is not
    // repeated, with every allowed command enabled.
    repeated_ = false;

    const auto caption = [&Engine](S id) { return QString::fromStdString(Engine.GetUIString(id)); };
    setWindowTitle(caption(S::lsSpelling));
    lblReplaceWith->setText(caption(S::lsDlgReplaceWith));
    lblSuggestions->setText(caption(S::lsDlgSuggestions));
    btnUndo->setText(caption(S::lsDlgUndo));
    btnOptions->setText(caption(S::lsDlgOptions));
    btnIgnoreAll->setText(caption(S::lsDlgIgnoreAll));
    btnIgnore->setText(caption(S::lsDlgIgnore));
    btnChangeAll->setText(caption(S::lsDlgChangeAll));
    btnChange->setText(caption(S::lsDlgChange));
    btnAdd->setText(caption(S::lsDlgAdd));
    btnAutoCorrect->setText(caption(S::lsDlgAutoCorrect));
    btnHelp->setText(caption(S::lsDlgHelp));
    btnCancel->setText(caption(S::lsDlgCancel));
    btnDone->setText(caption(S::lsDlgDone));

    // Done is always visible, and Help needs both its command and a non-zero help context. The
    // other buttons follow the engine's visible set, and SetCommandStates then applies the enabled
    // set.
    const TSpellDialogCommands visible = Engine.CommandsVisible;
    const TSpellDialogCommands enabled = Engine.CommandsEnabled;
    btnUndo->setVisible(visible.Contains(C::sdcUndo));
    btnOptions->setVisible(visible.Contains(C::sdcOptions));
    btnIgnoreAll->setVisible(visible.Contains(C::sdcIgnoreAll));
    btnIgnore->setVisible(visible.Contains(C::sdcIgnore));
    btnChange->setVisible(visible.Contains(C::sdcChange));
    btnChangeAll->setVisible(visible.Contains(C::sdcChangeAll));
    btnAdd->setVisible(visible.Contains(C::sdcAdd));
    btnAutoCorrect->setVisible(visible.Contains(C::sdcAutoCorrect));
    btnCancel->setVisible(visible.Contains(C::sdcCancel));
    btnHelp->setVisible(visible.Contains(C::sdcHelp) && Engine.HelpCtxSpellDialog != 0);
    btnHelp->setEnabled(enabled.Contains(C::sdcHelp));
    btnCancel->setEnabled(enabled.Contains(C::sdcCancel));
    btnDone->setVisible(true);
    SetCommandStates(true);
}

// A value of -1 leaves that property as it is. A saved placement returns early and skips the size
// limits and the explicit geometry. SpellViewerCheckClipboard calls this before show, while the
// window flag can still be changed without the window being shown again.
void TfrmSpellViewer::ApplyOptions(const TSpellViewerOptions& Options) {
    savePlacement_ = Options.SavePlacement;
    topmost_ = !Options.NotTopmost;
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost_);
    if (Options.UseSavedPlacement) {
        LoadPlacement();
        return;
    }
    if (Options.MinWidth != -1) setMinimumWidth(Options.MinWidth);
    if (Options.MaxWidth != -1) setMaximumWidth(Options.MaxWidth);
    if (Options.MinHeight != -1) setMinimumHeight(Options.MinHeight);
    if (Options.MaxHeight != -1) setMaximumHeight(Options.MaxHeight);
    QPoint at = pos();
    QSize size = this->size();
    if (Options.Left != -1) at.setX(Options.Left);
    if (Options.Top != -1) at.setY(Options.Top);
    if (Options.Width != -1) size.setWidth(Options.Width);
    if (Options.Height != -1) size.setHeight(Options.Height);
    // The window moves only when Left or Top is given. The resize always runs and keeps the
    // current size when neither Width nor Height is given.
    if (Options.Left != -1 || Options.Top != -1) move(at);
    resize(size);
}

void TfrmSpellViewer::LoadPlacement() {
    const RegIniFile ini(SettingsStore::user(), kSpellViewerKey);
    // Any missing value defaults to the window's current geometry, so an empty store gives a place
    // that is accepted and changes nothing.
    const QRect place(static_cast<int>(ini.readInteger(kSpellViewerSection, "Left", x())),
                      static_cast<int>(ini.readInteger(kSpellViewerSection, "Top", y())),
                      static_cast<int>(ini.readInteger(kSpellViewerSection, "Width", width())),
                      static_cast<int>(ini.readInteger(kSpellViewerSection, "Height", height())));
    // A place on a screen that is no longer there would hide the window.
    bool onScreen = false;
    // The place is accepted when it overlaps the available area of any screen. A saved Left of
    // 3000 on a single 1920-pixel screen overlaps none, and the window stays where it was.
    for (const QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().intersects(place);
    if (!onScreen) return;
    move(place.topLeft());
    resize(place.size());
}

// These values are the ones LoadPlacement reads back from the same key and section of the user's
// settings.
void TfrmSpellViewer::SavePlacement() {
    RegIniFile ini(SettingsStore::user(), kSpellViewerKey);
    ini.writeInteger(kSpellViewerSection, "Top", y());
    ini.writeInteger(kSpellViewerSection, "Left", x());
    ini.writeInteger(kSpellViewerSection, "Width", width());
    ini.writeInteger(kSpellViewerSection, "Height", height());
}

// ---------------------------------------------------------------------------
// Prompts and command states

bool TfrmSpellViewer::CanAddWords() const { return engine_ && engine_->ActiveCustomDictionary() != nullptr; }

// The engine's bytes are in its text code page; Windows-1252 stands in while no engine is
// attached.
QString TfrmSpellViewer::FromEngine(const std::string& Bytes) const {
    return QString::fromStdString(toUtf8(Bytes, engine_ ? engine_->TextCodePage() : CodePage::Windows1252));
}

// The result is false when a character of the replacement has no byte in the code page. One such
// character makes unmapped 1, and Change, Change All and AutoCorrect then stay disabled.
bool TfrmSpellViewer::ReplacementBytes(std::string& Bytes) const {
    std::size_t unmapped = 0;
    Bytes = fromUtf8(edReplacement->text().toStdString(), engine_ ? engine_->TextCodePage() : CodePage::Windows1252,
                     &unmapped);
    return unmapped == 0;
}

// A command is enabled only when Enabled is true and the engine's enabled set contains it. Undo
// also needs the engine's undo history, and Add and AutoCorrect need an active custom dictionary.
// Deactivation passes false here, and a repeated-word prompt passes !Repeated.
void TfrmSpellViewer::SetCommandStates(bool Enabled) {
    if (!engine_) return;
    const TSpellDialogCommands on = engine_->CommandsEnabled;
    btnUndo->setEnabled(Enabled && engine_->HasUndo() && on.Contains(C::sdcUndo));
    btnOptions->setEnabled(Enabled && on.Contains(C::sdcOptions));
    edReplacement->setEnabled(Enabled);
    // "(no suggestions)" is not a word to choose.
    lbSuggestions->setEnabled(Enabled && lbSuggestions->count() > 0 && !noSuggestions_);
    btnIgnoreAll->setEnabled(Enabled && on.Contains(C::sdcIgnoreAll));
    btnIgnore->setEnabled(Enabled && on.Contains(C::sdcIgnore));
    btnChangeAll->setEnabled(Enabled && on.Contains(C::sdcChangeAll));
    btnChange->setEnabled(Enabled && on.Contains(C::sdcChange));
    btnAdd->setEnabled(Enabled && CanAddWords() && on.Contains(C::sdcAdd));
    btnAutoCorrect->setEnabled(Enabled && CanAddWords() && on.Contains(C::sdcAutoCorrect));
    // An empty replacement (or one the text cannot hold) changes nothing.
    if (Enabled) edReplacementChange();
}

void TfrmSpellViewer::FOrthexSpellPromptWord(TOrthexSpell3Base&, const std::string& Word, bool Repeated) {
    Prompt(Word, Repeated);
}

// word_ is kept so that btnOptionsClick can ask about the same word again. Highlight bolds
// whatever the engine has selected in areText.
void TfrmSpellViewer::Prompt(const std::string& Word, bool Repeated) {
    if (!engine_) return;
    word_ = Word;
    Highlight();
    const TSpellDialogCommands on = engine_->CommandsEnabled;
    lbSuggestions->clear();
    noSuggestions_ = false;
    // The states are reset only when the repeated-word case changes. For a repeated word only
    // Options, Ignore and Change stay usable, and Change then deletes the repetition.
    if (Repeated != repeated_) {
        repeated_ = Repeated;
        SetCommandStates(!Repeated);
        if (Repeated) {
            btnOptions->setEnabled(on.Contains(C::sdcOptions));
            btnIgnore->setEnabled(on.Contains(C::sdcIgnore));
            btnChange->setEnabled(on.Contains(C::sdcChange));
        }
    }
    // Undo is updated on every prompt because the engine's undo history changes with each action.
    btnUndo->setEnabled(engine_->HasUndo() && on.Contains(C::sdcUndo) && !deactivated_);
    if (Repeated) {
        // The doubled text's first half: the word once.
        edReplacement->setText(FromEngine(Word.substr(0, Word.size() / 2)));
        return;
    }
    btnAdd->setEnabled(CanAddWords() && on.Contains(C::sdcAdd) && !deactivated_);
    btnAutoCorrect->setEnabled(CanAddWords() && on.Contains(C::sdcAutoCorrect) && !deactivated_);
    std::vector<std::string> suggestions;
    engine_->GetSuggestions(Word, suggestions);
    for (const std::string& s : suggestions) lbSuggestions->addItem(FromEngine(s));
    lbSuggestions->setEnabled(!suggestions.empty() && !deactivated_);
    if (!suggestions.empty()) {
        // The blocker keeps setCurrentRow from calling lbSuggestionsClick, so the box is filled
        // directly and selected whole, ready to be typed over.
        const QSignalBlocker block(lbSuggestions);
        lbSuggestions->setCurrentRow(0);
        edReplacement->setText(lbSuggestions->item(0)->text());
        edReplacement->selectAll();
    } else {
        edReplacement->clear();
        noSuggestions_ = true;
        const QSignalBlocker block(lbSuggestions);
        // The placeholder item is added under a blocker. noSuggestions_ makes clicks on it do
        // nothing and keeps SetCommandStates from enabling the list.
        lbSuggestions->addItem(QString::fromStdString(engine_->GetUIString(S::lsMnNoSuggestions)));
    }
    // Change, Change All and AutoCorrect are set last by the text now in the box.
    edReplacementChange();
}

void TfrmSpellViewer::edReplacementChange() {
    // A repeated word keeps Change enabled for deleting the repetition. A deactivated window keeps
    // every command off until it is active again.
    if (repeated_ || !engine_ || deactivated_) return;
    const TSpellDialogCommands on = engine_->CommandsEnabled;
    std::string bytes;
    // The conversion runs only for a non-empty text.
    const bool usable = !edReplacement->text().isEmpty() && ReplacementBytes(bytes);
    btnChangeAll->setEnabled(usable && on.Contains(C::sdcChangeAll));
    btnChange->setEnabled(usable && on.Contains(C::sdcChange));
    btnAutoCorrect->setEnabled(usable && CanAddWords() && on.Contains(C::sdcAutoCorrect));
}

void TfrmSpellViewer::lbSuggestionsClick() {
    if (noSuggestions_ || !lbSuggestions->currentItem()) return;
    edReplacement->setText(lbSuggestions->currentItem()->text());
}

void TfrmSpellViewer::lbSuggestionsDblClick() {
    // A double-click acts as Change only when Change is enabled, so it does nothing in a
    // deactivated window or with an unusable replacement. It is ignored for a repeated word, where
    // Change would delete.
    if (noSuggestions_ || repeated_ || !lbSuggestions->currentItem() || !btnChange->isEnabled()) return;
    edReplacement->setText(lbSuggestions->currentItem()->text());
    btnChangeClick();
}

// ---------------------------------------------------------------------------
// The highlight: the prompted word in bold, as a display effect only

void TfrmSpellViewer::Highlight() {
    // The previous word is restored first, so only one word is bold and savedFormats_ covers one
    // range from highlightStart_.
    RemoveHighlight();
    const QTextCursor marked = areText->textCursor();
    if (!marked.hasSelection()) return;
    highlightStart_ = marked.selectionStart();
    QTextCursor c(areText->document());
    // The style of each character, put back one by one (a word may mix them).
    for (int at = marked.selectionStart(); at < marked.selectionEnd(); ++at) {
        c.setPosition(at + 1);
        savedFormats_.push_back(c.charFormat());
    }
    c.setPosition(marked.selectionStart());
    c.setPosition(marked.selectionEnd(), QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // Merging only adds bold and keeps each character's other attributes.
    c.mergeCharFormat(bold);
    areText->viewport()->update();
}

void TfrmSpellViewer::RemoveHighlight() {
    // With nothing saved there is nothing to restore, so every command can call this even when no
    // word is marked.
    if (savedFormats_.empty()) return;
    QTextCursor c(areText->document());
    // The restore goes position by position from highlightStart_. The commands call it before each
    // engine action, while the text still has the length it had when the word was bolded.
    for (std::size_t i = 0; i < savedFormats_.size(); ++i) {
        c.setPosition(highlightStart_ + static_cast<int>(i));
        c.setPosition(highlightStart_ + static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
        c.setCharFormat(savedFormats_[i]);
    }
    savedFormats_.clear();
    areText->viewport()->update();
}

bool TfrmSpellViewer::Highlighted() const { return !savedFormats_.empty(); }

// ---------------------------------------------------------------------------
// Commands

void TfrmSpellViewer::btnIgnoreClick() {
    if (!engine_) return;
    RemoveHighlight();
    // A repeated word has its own ignore action.
    if (repeated_)
        engine_->ActIgnoreRepeat();
    else
        engine_->ActIgnore();
}

void TfrmSpellViewer::btnIgnoreAllClick() {
    if (!engine_) return;
    RemoveHighlight();
    engine_->ActIgnoreAll();
}

void TfrmSpellViewer::btnAddClick() {
    if (!engine_) return;
    RemoveHighlight();
    engine_->ActAdd();
}

void TfrmSpellViewer::btnChangeClick() {
    if (!engine_) return;
    // A repeated word needs no replacement, because Change removes the repetition.
    if (repeated_) {
        RemoveHighlight();
        engine_->ActDeleteRepeat();
        return;
    }
    std::string bytes;
    // Nothing changes and the highlight stays when the replacement is empty or cannot be
    // converted.
    if (edReplacement->text().isEmpty() || !ReplacementBytes(bytes)) return;
    RemoveHighlight();
    engine_->ActChange(bytes);
}

void TfrmSpellViewer::btnChangeAllClick() {
    std::string bytes;
    if (!engine_ || edReplacement->text().isEmpty() || !ReplacementBytes(bytes)) return;
    RemoveHighlight();
    engine_->ActChangeAll(bytes);
}

void TfrmSpellViewer::btnAutoCorrectClick() {
    std::string bytes;
    if (!engine_ || edReplacement->text().isEmpty() || !ReplacementBytes(bytes)) return;
    RemoveHighlight();
    engine_->ActAutoCorrect(bytes);
}

void TfrmSpellViewer::btnUndoClick() {
    if (!engine_) return;
    RemoveHighlight();
    engine_->ActUndo();
}

void TfrmSpellViewer::btnOptionsClick() {
    if (!engine_) return;
    engine_->OpenOptionsDialog(this);
    // The same word again, with the suggestions of the new options.
    if (engine_ && engine_->WaitingAtWord()) Prompt(word_, repeated_);
}

void TfrmSpellViewer::btnDoneClick() {
    if (!engine_) return;
    // The changes so far are kept; the rest of the text is left as it is.
    RemoveHighlight();
    // Unlike Cancel, which goes through ActCancel, Done ends the check through AbortCheck.
    engine_->AbortCheck(false);
}

void TfrmSpellViewer::btnCancelClick() {
    if (!engine_) return;
    RemoveHighlight();
    // When the engine then reports Cancelled(), SpellViewerCheckClipboard returns without writing
    // to the clipboard.
    engine_->ActCancel();
}

// ---------------------------------------------------------------------------
// Engine events and window events

void TfrmSpellViewer::FOrthexSpellCompleteCheck(TOrthexSpell3Base&) {
    // The bold is removed before hiding, so the text written back to the clipboard carries only
    // its own formatting.
    RemoveHighlight();
    hide();
}

void TfrmSpellViewer::FOrthexSpellSpellDialogShow(TOrthexSpell3Base&) { show(); }

void TfrmSpellViewer::FOrthexSpellSpellDialogHide(TOrthexSpell3Base&) { hide(); }

void TfrmSpellViewer::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise();
    // The window is put in front and asks for the keyboard focus as soon as it is shown.
    activateWindow();
    // The hub shows the window while another program has the focus, which a
    // window manager may keep from an application's own request: ask it as
    // the user's agent once the window is mapped.
    if (gui::x11Display()) QTimer::singleShot(0, this, &TfrmSpellViewer::AskForFocus);
}

void TfrmSpellViewer::AskForFocus() {
    // Nothing is done once the window is hidden or already active.
    if (!isVisible() || isActiveWindow()) return;
    // A window manager answers only for a window it has mapped.
    if (!windowHandle() || !windowHandle()->isExposed()) {
        // It tries again every 10 ms until the window is exposed, and stops once it is hidden.
        QTimer::singleShot(10, this, &TfrmSpellViewer::AskForFocus);
        return;
    }
    gui::activateWindow(winId());
}

void TfrmSpellViewer::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Only activation changes of the visible window count.
    if (event->type() != QEvent::ActivationChange || !isVisible()) return;
    if (!isActiveWindow()) {
        // Another window (the options dialog, a message) has the keyboard.
        if (!deactivated_) {
            deactivated_ = true;
            // deactivated_ keeps this from running twice, and Prompt and edReplacementChange
            // respect it while it is set.
            SetCommandStates(false);
        }
    } else if (deactivated_) {
        deactivated_ = false;
        // Getting the focus back brings back the states Prompt would give, including the
        // repeated-word set.
        SetCommandStates(!repeated_);
        if (repeated_) {
            const TSpellDialogCommands on = engine_ ? engine_->CommandsEnabled : TSpellDialogCommands{};
            btnOptions->setEnabled(on.Contains(C::sdcOptions));
            btnIgnore->setEnabled(on.Contains(C::sdcIgnore));
            btnChange->setEnabled(on.Contains(C::sdcChange));
        }
    }
}

void TfrmSpellViewer::closeEvent(QCloseEvent* event) {
    // Closing the window during a check counts as Cancel.
    if (engine_ && engine_->Checking()) btnCancelClick();
    event->accept();
}

void TfrmSpellViewer::reject() {
    // Escape is the Cancel button.
    if (btnCancel->isVisible() && btnCancel->isEnabled()) btnCancelClick();
}

// ---------------------------------------------------------------------------
// The check of the clipboard

bool SpellViewerCheckClipboard(TOrthexSpell3& Engine, const TSpellViewerOptions& Options) {
    const TSpellViewerOptions options = Options;
    // The engine runs one check at a time.
    if (Engine.Checking()) return false;
    auto form = std::make_unique<TfrmSpellViewer>(options.NoTaskbarButton);
    // The engine's user-interface type and callbacks are saved here because AttachSpelling
    // replaces them.
    const TSpellUI savedUIType = Engine.UIType;
    auto savedCompleteCheck = Engine.OnCompleteCheck;
    auto savedPromptWord = Engine.OnPromptWord;
    auto savedDialogShow = Engine.OnSpellDialogShow;
    auto savedDialogHide = Engine.OnSpellDialogHide;
    // Declared after the window, so the engine lets go of it first.
    auto restore = qScopeGuard([&] {
        // On every exit, including the early return for a cancelled check, a check still running
        // is aborted, the editor lets go of the engine and the saved state is put back.
        if (Engine.Checking()) Engine.AbortCheck(true);
        form->areText->SetOrthexSpell(nullptr);
        Engine.UIType = savedUIType;
        Engine.OnCompleteCheck = std::move(savedCompleteCheck);
        Engine.OnPromptWord = std::move(savedPromptWord);
        Engine.OnSpellDialogShow = std::move(savedDialogShow);
        Engine.OnSpellDialogHide = std::move(savedDialogHide);
    });
    // Attach comes before the options and the options before show, so captions, window flags and
    // placement are set on a window that is not yet visible.
    form->AttachSpelling(Engine);
    form->ApplyOptions(options);
    form->show();

    // Rich text when the clipboard offers HTML or RTF (HTML first: it is what
    // most programs offer beside RTF); the text otherwise. What came in goes
    // back in the same kind.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* in = clipboard->mimeData();
    const bool html = in && in->hasHtml();
    // rtfType is empty when there is no clipboard data, when HTML was chosen or when neither RTF
    // type is offered.
    const QString rtfType = !in || html                                        ? QString()
                            : in->hasFormat(QStringLiteral("text/rtf"))        ? QStringLiteral("text/rtf")
                            : in->hasFormat(QStringLiteral("application/rtf")) ? QStringLiteral("application/rtf")
                                                                               : QString();
    bool rich = html;
    bool crlf = false;
    if (html) {
        form->areText->setHtml(in->html());
    } else if (!rtfType.isEmpty() && loadRtf(*form->areText->document(), in->data(rtfType))) {
        rich = true;
    } else {
        const QString text = clipboard->text();
        // A text with any CR LF goes back with CR LF at every paragraph end.
        crlf = text.contains(QLatin1String("\r\n"));
        form->areText->setPlainText(text);
    }
    // The cursor is put at the document's start before the parser is given the editor.
    form->areText->moveCursor(QTextCursor::Start);

    // The parser works on areText itself in the engine's code page, so each change the engine
    // makes lands in the document written back below.
    Engine.SpellCheckSource(std::make_unique<TTextEditParser>(form->areText, Engine.TextCodePage()),
                            TParsingEngine::ParseWholeText);
    // An engine that does not wait for the end of its checks is waited for
    // here.
    if (Engine.Checking()) Engine.QtWindowSystem().ProcessEventsUntil([&Engine] { return !Engine.Checking(); });
    // A cancelled check returns false and leaves the clipboard as it was.
    if (Engine.Cancelled()) return false;

    QTextDocument* document = form->areText->document();
    if (rich) {
        QTextCursor all(document);
        all.select(QTextCursor::Document);
        // A text that ends with a paragraph break goes back without it.
        if (document->blockCount() > 1 && document->lastBlock().text().isEmpty()) {
            all.setPosition(0);
            // characterCount counts the final block's implicit separator. For "ab", a break and an
            // empty last block the count is 4, and 4 - 2 = 2 selects "ab" without the break.
            all.setPosition(document->characterCount() - 2, QTextCursor::KeepAnchor);
        }
        const QTextDocumentFragment fragment(all);
        auto* out = new QMimeData;
        if (html) {
            out->setHtml(fragment.toHtml());
        } else {
            // The RTF is written from a new document that holds only the fragment, so the trimmed
            // break is not saved.
            QTextDocument corrected;
            QTextCursor(&corrected).insertFragment(fragment);
            out->setData(rtfType, saveRtf(corrected));
        }
        // A plain-text version goes beside the rich one for programs that read only text.
        out->setText(fragment.toPlainText());
        // setMimeData passes ownership of out to the clipboard.
        clipboard->setMimeData(out);
    } else {
        // plainTextOf keeps characters such as no-break spaces that toPlainText would change.
        clipboard->setText(plainTextOf(*document, crlf));
    }
    if (!options.Silent) {
        // Pending events are handled before the modal message appears.
        QCoreApplication::processEvents();
        // The end message is followed by the engine's checked-word count.
        const QString text = QString::fromStdString(Engine.GetUIString(S::lsEndMessage)) + QStringLiteral("\n\n") +
                             QString::fromStdString(Engine.GetUIString(S::lsWordsChecked)) + QLatin1Char(' ') +
                             QString::number(Engine.CheckedWordCount());
        QMessageBox box(QMessageBox::Information, QString::fromStdString(Engine.GetUIString(S::lsSpelling)), text,
                        QMessageBox::Ok);
        box.setObjectName(QStringLiteral("SpellViewerEndMessage"));
        box.exec();
    }
    return true;
}

// The managed spelling's own component is used when it has one. Otherwise an engine configured for
// the suite is created, lives only for this call and is destroyed when it returns.
bool SpellViewerCheckClipboard(TDataManagedSpelling* Spelling, const TSpellViewerOptions& Options) {
    TOrthexSpell3* component = SpellingComponentOf(Spelling);
    std::unique_ptr<TOrthexSpell3> own;
    if (!component) {
        own = std::make_unique<TOrthexSpell3>();
        ConfigureSuiteSpelling(*own);
        component = own.get();
    }
    return SpellViewerCheckClipboard(*component, Options);
}

}  // namespace scrivona
