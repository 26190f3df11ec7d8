/*
 * Implements the engine's spelling dialog. The engine connects it, positions it, shows it modal or
 * modeless, calls PromptWord for each word, and calls CloseDialog when the check ends. PromptWord
 * fills in the word, its context and the suggestions, and sets prompted_. Every word button goes
 * through act, which clears prompted_ before calling the engine, so one prompt is answered at most
 * once. updateCommands derives every button's state from prompted_, deactivated_, repeated_ and
 * the engine, and activation changes tell the engine when the user leaves for the text and
 * returns.
 */
#include "spelling/ui/SpellDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "spelling/ui/ConfigurationDialogCtrl.h"
#include "spelling/ui/DialogPlacement.h"
#include "spelling/ui/OrthexSpell3.h"
#include "spelling/ui/TextWidgetParsers.h"

namespace scrivona {

namespace {

using LS = TSpellLanguageString;
using Cmd = TSpellDialogCommand;

// Characters of context shown on each side of the word.
constexpr int kContextChars = 40;

// No button is auto-default, so Enter goes only to the button that updateCommands marks as
// default.
QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// Walks the parent chain up from window and is true when owner is window itself or one of its
// ancestors. This tells the dialog's own child windows apart from other windows.
bool isWindowOf(const QWidget* window, const QWidget* owner) {
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == owner) return true;
    return false;
}

}  // namespace

TSpellDialog::TSpellDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SpellDialog"));
    ConfigurationDialogCtrl1 = new TConfigurationDialogCtrl(this);
    ConfigurationDialogCtrl1->OnConfigurationAvailable = [this] { configurationAvailable(); };
    // retranslate resets lblNotFound to the not-found text, so during a prompt the label is set
    // again to match repeated_.
    ConfigurationDialogCtrl1->OnLanguageChanged = [this] {
        retranslate();
        if (prompted_)
            lblNotFound->setText(
                ConfigurationDialogCtrl1->UIString(repeated_ ? LS::lsDlgRepeatedWord : LS::lsDlgNotFound));
    };

    lblNotFound = new QLabel(this);
    lblNotFound->setObjectName(QStringLiteral("lblNotFound"));
    edtNotFound = new QLineEdit(this);
    edtNotFound->setObjectName(QStringLiteral("edtNotFound"));
    edtNotFound->setReadOnly(true);
    // Keeps the read-only word field out of the Tab chain, though it can still be clicked and
    // double-clicked.
    edtNotFound->setFocusPolicy(Qt::ClickFocus);
    edtNotFound->installEventFilter(this);
    lblContext = new QLabel(this);
    lblContext->setObjectName(QStringLiteral("lblContext"));
    lblContext->setTextFormat(Qt::RichText);
    lblContext->setWordWrap(true);
    lblContext->setFrameShape(QFrame::StyledPanel);
    lblContext->setMinimumHeight(fontMetrics().lineSpacing() * 2 + 8);
    lblContext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblReplaceWith = new QLabel(this);
    lblReplaceWith->setObjectName(QStringLiteral("lblReplaceWith"));
    edtReplaceWith = new QLineEdit(this);
    edtReplaceWith->setObjectName(QStringLiteral("edtReplaceWith"));
    lblReplaceWith->setBuddy(edtReplaceWith);
    lblSuggestions = new QLabel(this);
    lblSuggestions->setObjectName(QStringLiteral("lblSuggestions"));
    lstSuggestions = new QListWidget(this);
    lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));
    lstSuggestions->setMinimumSize(280, 130);
    lblSuggestions->setBuddy(lstSuggestions);

    btnIgnore = makeButton(this, "btnIgnore");
    btnIgnoreAll = makeButton(this, "btnIgnoreAll");
    btnChange = makeButton(this, "btnChange");
    btnChangeAll = makeButton(this, "btnChangeAll");
    btnAdd = makeButton(this, "btnAdd");
    btnAutoCorrect = makeButton(this, "btnAutoCorrect");
    btnUndo = makeButton(this, "btnUndo");
    btnOptions = makeButton(this, "btnOptions");
    btnHelp = makeButton(this, "btnHelp");
    btnCancel = makeButton(this, "btnCancel");

    auto* left = new QVBoxLayout;
    left->addWidget(lblNotFound);
    left->addWidget(edtNotFound);
    left->addWidget(lblContext);
    left->addSpacing(4);
    left->addWidget(lblReplaceWith);
    left->addWidget(edtReplaceWith);
    left->addSpacing(4);
    left->addWidget(lblSuggestions);
    left->addWidget(lstSuggestions, 1);

    buttons_ = new QGridLayout;
    buttons_->setRowMinimumHeight(0, 0);
    // The first row of buttons lines up with the word field.
    auto* right = new QVBoxLayout;
    right->addSpacing(lblNotFound->sizeHint().height() + left->spacing());
    right->addLayout(buttons_);
    right->addStretch(1);
    // Runs first with no button explicitly hidden, and again from configurationAvailable once
    // visibility is known.
    layoutButtons();

    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(right);
    // The dialog takes its layout's size hint and cannot be resized by the user; adjustSize in
    // PositionDialog relies on that hint.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order follows the layout: fields, then the buttons row by row.
    setTabOrder(edtReplaceWith, lstSuggestions);
    QWidget* chain[] = {lstSuggestions, btnIgnore,  btnIgnoreAll, btnChange, btnChangeAll, btnAdd,
                        btnAutoCorrect, btnOptions, btnUndo,      btnHelp,   btnCancel};
    // Links each widget to the next; for example, i = 1 links lstSuggestions to btnIgnore. The
    // order matches the grid when Options is shown.
    for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);

    connect(btnIgnore, &QPushButton::clicked, this, &TSpellDialog::ignoreClicked);
    connect(btnIgnoreAll, &QPushButton::clicked, this, &TSpellDialog::ignoreAllClicked);
    connect(btnChange, &QPushButton::clicked, this, &TSpellDialog::changeClicked);
    connect(btnChangeAll, &QPushButton::clicked, this, &TSpellDialog::changeAllClicked);
    connect(btnAdd, &QPushButton::clicked, this, &TSpellDialog::addClicked);
    connect(btnAutoCorrect, &QPushButton::clicked, this, &TSpellDialog::autoCorrectClicked);
    connect(btnUndo, &QPushButton::clicked, this, &TSpellDialog::undoClicked);
    connect(btnOptions, &QPushButton::clicked, this, &TSpellDialog::optionsClicked);
    connect(btnHelp, &QPushButton::clicked, this, &TSpellDialog::helpClicked);
    connect(btnCancel, &QPushButton::clicked, this, &TSpellDialog::cancelClicked);
    connect(lstSuggestions, &QListWidget::itemClicked, this, &TSpellDialog::suggestionClicked);
    // Moving the current row with the keys also copies the suggestion; suggestionClicked ignores
    // the no-suggestions line.
    connect(lstSuggestions, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { suggestionClicked(item); });
    connect(lstSuggestions, &QListWidget::itemDoubleClicked, this, &TSpellDialog::suggestionDoubleClicked);
    // Change, Change All and AutoCorrect depend on the replacement text, so their state is updated
    // on each edit.
    connect(edtReplaceWith, &QLineEdit::textChanged, this, [this] { updateCommands(); });

    retranslate();
    updateCommands();
}

TSpellDialog::~TSpellDialog() {
    // Quits a running modal loop so that the exec in ShowModal returns.
    if (modalLoop_) modalLoop_->quit();
}

TOrthexSpell3Base* TSpellDialog::engine() const { return ConfigurationDialogCtrl1->Engine(); }

// ---------------------------------------------------------------------------
// Connecting and captions

void TSpellDialog::Connect(TOrthexSpell3Base* Engine) {
    // Detaching drops the signal link made by ConnectDialog and the control's engine, and clears
    // the prompt, so act does nothing afterwards.
    if (!Engine) {
        if (auto* q = dynamic_cast<TOrthexSpell3*>(engine()))
            QObject::disconnect(q, nullptr, ConfigurationDialogCtrl1, nullptr);
        ConfigurationDialogCtrl1->SetEngine(nullptr);
        prompted_ = false;
        return;
    }
    // A Qt engine goes through ConnectDialog, so the dialog also follows UILanguageChanged and
    // gets the dialog fonts, with the text font for lists and edits. Other engines are only set on
    // the control.
    if (auto* q = dynamic_cast<TOrthexSpell3*>(Engine))
        q->ConnectDialog(this, true);
    else
        ConfigurationDialogCtrl1->SetEngine(Engine);
}

void TSpellDialog::configurationAvailable() {
    retranslate();
    TOrthexSpell3Base* e = engine();
    const auto& ctrl = *ConfigurationDialogCtrl1;
    btnIgnore->setVisible(ctrl.CommandVisible(Cmd::sdcIgnore));
    btnIgnoreAll->setVisible(ctrl.CommandVisible(Cmd::sdcIgnoreAll));
    btnChange->setVisible(ctrl.CommandVisible(Cmd::sdcChange));
    btnChangeAll->setVisible(ctrl.CommandVisible(Cmd::sdcChangeAll));
    btnAdd->setVisible(ctrl.CommandVisible(Cmd::sdcAdd));
    btnAutoCorrect->setVisible(ctrl.CommandVisible(Cmd::sdcAutoCorrect));
    btnUndo->setVisible(ctrl.CommandVisible(Cmd::sdcUndo));
    btnOptions->setVisible(ctrl.CommandVisible(Cmd::sdcOptions));
    btnCancel->setVisible(ctrl.CommandVisible(Cmd::sdcCancel));
    // Help is shown only when the engine has help for the spelling dialog's context.
    btnHelp->setVisible(e && ctrl.HelpAvailable(e->HelpCtxSpellDialog));
    // Runs after visibility is set, because it places Undo according to whether Options is hidden.
    layoutButtons();
    updateCommands();
}

void TSpellDialog::retranslate() {
    const auto& c = *ConfigurationDialogCtrl1;
    setWindowTitle(QString(c.UIString(LS::lsSpelling)).remove(QLatin1Char('&')));
    lblNotFound->setText(c.UIString(LS::lsDlgNotFound));
    lblReplaceWith->setText(c.UIString(LS::lsDlgReplaceWith));
    lblSuggestions->setText(c.UIString(LS::lsDlgSuggestions));
    btnIgnore->setText(c.UIString(LS::lsDlgIgnore));
    btnIgnoreAll->setText(c.UIString(LS::lsDlgIgnoreAll));
    btnChange->setText(c.UIString(LS::lsDlgChange));
    btnChangeAll->setText(c.UIString(LS::lsDlgChangeAll));
    btnAdd->setText(c.UIString(LS::lsDlgAdd));
    btnAutoCorrect->setText(c.UIString(LS::lsDlgAutoCorrect));
    btnUndo->setText(c.UIString(LS::lsDlgUndo));
    btnOptions->setText(c.UIString(LS::lsDlgOptions));
    btnHelp->setText(c.UIString(LS::lsDlgHelp));
    btnCancel->setText(c.UIString(LS::lsDlgCancel));
    // With no suggestions the list holds one disabled placeholder line. That line is renamed in
    // place; real suggestions are never touched.
    if (!hasSuggestions_ && lstSuggestions->count() == 1 && !lstSuggestions->isEnabled())
        lstSuggestions->item(0)->setText(c.UIString(LS::lsMnNoSuggestions));
}

void TSpellDialog::layoutButtons() {
    // Two columns of buttons; Undo takes the Options button's place when that
    // is hidden.
    const bool optionsShown = !btnOptions->isHidden();
    // With Options hidden, row 3 puts Undo in column 0 and the hidden Options in column 1, so no
    // gap shows before Undo.
    QPushButton* grid[5][2] = {{btnIgnore, btnIgnoreAll},
                               {btnChange, btnChangeAll},
                               {btnAdd, btnAutoCorrect},
                               {optionsShown ? btnOptions : btnUndo, optionsShown ? btnUndo : btnOptions},
                               {btnHelp, btnCancel}};
    // Every button is removed before it is placed again, so repeated calls leave each button in
    // exactly one cell.
    for (auto& row : grid)
        for (QPushButton* b : row) buttons_->removeWidget(b);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) buttons_->addWidget(grid[r][c], r, c);
}

// ---------------------------------------------------------------------------
// Command states

void TSpellDialog::updateCommands() {
    TOrthexSpell3Base* e = engine();
    const auto& ctrl = *ConfigurationDialogCtrl1;
    // live means a prompt is outstanding, the user has not left for the text, and the engine
    // stands at a word; every word action needs all three.
    const bool live = e && prompted_ && !deactivated_ && e->WaitingAtWord();
    const auto on = [&](Cmd c) { return live && ctrl.CommandEnabled(c); };
    // Add and AutoCorrect are enabled only while a custom dictionary is active.
    const bool hasCustom = e && e->ActiveCustomDictionary() != nullptr;
    const QString replacement = edtReplaceWith->text();
    // A replacement is usable only when it is non-empty and encodable for the engine. For example,
    // an empty field disables Change, Change All and AutoCorrect, but not Ignore.
    const bool usable = !replacement.isEmpty() && ctrl.Encodable(replacement);

    // For a repeated word only Ignore and Change apply, and Change needs no text, since
    // changeClicked then deletes the repeat.
    if (repeated_) {
        btnIgnore->setEnabled(on(Cmd::sdcIgnore));
        btnChange->setEnabled(on(Cmd::sdcChange));
        btnIgnoreAll->setEnabled(false);
        btnChangeAll->setEnabled(false);
        btnAdd->setEnabled(false);
        btnAutoCorrect->setEnabled(false);
    } else {
        btnIgnore->setEnabled(on(Cmd::sdcIgnore));
        btnIgnoreAll->setEnabled(on(Cmd::sdcIgnoreAll));
        btnChange->setEnabled(on(Cmd::sdcChange) && usable);
        btnChangeAll->setEnabled(on(Cmd::sdcChangeAll) && usable);
        btnAdd->setEnabled(on(Cmd::sdcAdd) && hasCustom);
        btnAutoCorrect->setEnabled(on(Cmd::sdcAutoCorrect) && hasCustom && usable);
    }
    btnUndo->setEnabled(live && e->HasUndo() && ctrl.CommandEnabled(Cmd::sdcUndo));
    // Options works without a prompt, but not while the user is away in the text.
    btnOptions->setEnabled(e && !deactivated_ && ctrl.CommandEnabled(Cmd::sdcOptions));
    btnHelp->setEnabled(ctrl.CommandEnabled(Cmd::sdcHelp));
    btnCancel->setEnabled(ctrl.CommandEnabled(Cmd::sdcCancel));
    // Replace With and the list serve only a misspelled word under prompt, and the list also needs
    // real suggestions.
    edtReplaceWith->setEnabled(live && !repeated_);
    lstSuggestions->setEnabled(live && !repeated_ && hasSuggestions_);

    // Enter changes the word when it can, otherwise ignores it.
    QPushButton* def = btnChange->isEnabled() && btnChange->isVisible() ? btnChange : btnIgnore;
    // Recomputed on every update; for example, clearing Replace With moves Enter from Change to
    // Ignore.
    btnChange->setDefault(def == btnChange);
    btnIgnore->setDefault(def == btnIgnore);
}

// ---------------------------------------------------------------------------
// Prompts

void TSpellDialog::PromptWord(const std::string& Word, bool Repeated) {
    const auto& ctrl = *ConfigurationDialogCtrl1;
    // State is set before the widgets so that updateCommands below sees the new prompt.
    word_ = Word;
    repeated_ = Repeated;
    prompted_ = true;
    lblNotFound->setText(ctrl.UIString(Repeated ? LS::lsDlgRepeatedWord : LS::lsDlgNotFound));
    edtNotFound->setText(ctrl.FromEngine(Word));
    showContext();
    // The list's signals are blocked for the rest of the prompt, so clear() and setCurrentRow do
    // not copy into Replace With; the text is set directly instead.
    const QSignalBlocker block(lstSuggestions);
    lstSuggestions->clear();
    hasSuggestions_ = false;
    if (Repeated) {
        // A repeated word offers its first half as the replacement; for example, a 6-byte word
        // gives its first 3 bytes.
        edtReplaceWith->setText(ctrl.FromEngine(Word.substr(0, Word.size() / 2)));
    } else {
        std::vector<std::string> suggestions;
        if (TOrthexSpell3Base* e = engine()) e->GetSuggestions(Word, suggestions);
        for (const std::string& s : suggestions) lstSuggestions->addItem(ctrl.FromEngine(s));
        hasSuggestions_ = !suggestions.empty();
        if (hasSuggestions_) {
            lstSuggestions->setCurrentRow(0);
            edtReplaceWith->setText(lstSuggestions->item(0)->text());
        } else {
            edtReplaceWith->clear();
            // A placeholder stands in for an empty list. hasSuggestions_ stays false, so clicks on
            // it do nothing and retranslate can rename it.
            lstSuggestions->addItem(ctrl.UIString(LS::lsMnNoSuggestions));
        }
    }
    updateCommands();
    // Focus goes to the replacement, selected so that typing overwrites it, or to Ignore when the
    // field is disabled.
    if (edtReplaceWith->isEnabled()) {
        edtReplaceWith->setFocus();
        edtReplaceWith->selectAll();
    } else if (btnIgnore->isEnabled()) {
        btnIgnore->setFocus();
    }
    // The control is told last, once the dialog shows the prompt.
    ConfigurationDialogCtrl1->PromptWord(Word, Repeated);
}

void TSpellDialog::showContext() {
    // The text around the word, read from the parser and put back exactly as
    // it was: the position at the word's start with the word marked.
    TOrthexSpell3Base* e = engine();
    TControlParser* p = e ? e->CurrentParser() : nullptr;
    const auto& ctrl = *ConfigurationDialogCtrl1;
    if (!p || word_.empty()) {
        lblContext->clear();
        return;
    }
    // The word's start (x, y) is saved first, because every read below moves the parser's cursor.
    TParserCoord x = 0, y = 0;
    p->ReadCursor(x, y);
    const auto isBreak = [](char c) { return c == '\n' || c == '\r' || c == '\0'; };
    std::string before;
    // Walks back from the word's start, prepending each character, until kContextChars characters,
    // a line break, a NUL, or a failed StepBack at the text's start.
    for (int i = 0; i < kContextChars && p->StepBack(); ++i) {
        const char c = p->CharAtCursor();
        if (isBreak(c)) break;
        before.insert(before.begin(), c);
    }
    // Returns to the word's start and steps past the word, then reads forward with the same
    // limits.
    p->PlaceCursor(x, y, TControlParser::PlaceMove);
    for (std::size_t i = 0; i < word_.size(); ++i) p->StepForward();
    std::string after;
    for (int i = 0; i < kContextChars; ++i) {
        const char c = p->CharAtCursor();
        if (isBreak(c)) break;
        after += c;
        if (!p->StepForward()) break;
    }
    p->PlaceCursor(x, y, TControlParser::PlaceMove);
    for (std::size_t i = 0; i < word_.size(); ++i) p->StepForward();
    // Restoring and stepping past the word again lets MarkWordBehind mark exactly word_.size()
    // characters, so the parser ends as it was, with the word marked.
    p->MarkWordBehind(static_cast<TParserCoord>(word_.size()));

    const auto text = [&](const std::string& bytes) {
        QString s = ctrl.FromEngine(bytes);
        // Characters the engine reads as 0x1A are shown as the Unicode replacement character.
        s.replace(QChar(0x1A), QChar(0xFFFD));
        return s;
    };
    QString shownBefore = text(before), shownAfter = text(after);
    // A Qt text widget shows its own characters, also those the code page
    // lacks (the engine reads them as 0x1A).
    if (auto* widget = dynamic_cast<TTextWidgetParser*>(p)) {
        const auto n = [](const std::string& s) { return static_cast<TParserCoord>(s.size()); };
        shownBefore = widget->TextAt(x - n(before), n(before));
        shownAfter = widget->TextAt(x + n(word_), n(after));
    }
    // Tabs become spaces and the text is escaped, since the label shows rich text; only the word
    // is wrapped in bold and colour.
    const auto html = [](QString s) {
        s.replace(QLatin1Char('\t'), QLatin1Char(' '));
        return s.toHtmlEscaped();
    };
    // An ellipsis marks a side read to the full kContextChars characters, even if the text happens
    // to end exactly there.
    const bool cutBefore = before.size() >= static_cast<std::size_t>(kContextChars);
    const bool cutAfter = after.size() >= static_cast<std::size_t>(kContextChars);
    lblContext->setText((cutBefore ? QStringLiteral("\u2026") : QString()) + html(shownBefore) +
                        QStringLiteral("<b><font color=\"#c00000\">") + html(text(word_)) +
                        QStringLiteral("</font></b>") + html(shownAfter) +
                        (cutAfter ? QStringLiteral("\u2026") : QString()));
}

// ---------------------------------------------------------------------------
// Buttons

template <typename F>
void TSpellDialog::act(F&& action) {
    // With no engine or no outstanding prompt nothing happens. Otherwise prompted_ is cleared and
    // the buttons are disabled before the engine acts, so a second click during the action is
    // ignored. Nothing runs after the action, which may already have prompted the next word or
    // closed the dialog.
    TOrthexSpell3Base* e = engine();
    if (!e || !prompted_) return;
    prompted_ = false;
    updateCommands();
    action(*e);
}

void TSpellDialog::ignoreClicked() {
    const bool repeated = repeated_;
    // A repeated word is ignored through ActIgnoreRepeat and any other word through ActIgnore.
    act([&](TOrthexSpell3Base& e) { repeated ? e.ActIgnoreRepeat() : e.ActIgnore(); });
}

void TSpellDialog::ignoreAllClicked() {
    act([](TOrthexSpell3Base& e) { e.ActIgnoreAll(); });
}

void TSpellDialog::changeClicked() {
    const bool repeated = repeated_;
    // The replacement is converted to the engine's encoding before act clears the prompt.
    const std::string r = ConfigurationDialogCtrl1->ToEngine(edtReplaceWith->text());
    // For a repeated word, Change deletes the repeat and ignores the text.
    act([&](TOrthexSpell3Base& e) { repeated ? e.ActDeleteRepeat() : e.ActChange(r); });
}

void TSpellDialog::changeAllClicked() {
    const std::string r = ConfigurationDialogCtrl1->ToEngine(edtReplaceWith->text());
    act([&](TOrthexSpell3Base& e) { e.ActChangeAll(r); });
}

void TSpellDialog::addClicked() {
    act([](TOrthexSpell3Base& e) { e.ActAdd(); });
}

void TSpellDialog::autoCorrectClicked() {
    const std::string r = ConfigurationDialogCtrl1->ToEngine(edtReplaceWith->text());
    act([&](TOrthexSpell3Base& e) { e.ActAutoCorrect(r); });
}

void TSpellDialog::undoClicked() {
    act([](TOrthexSpell3Base& e) { e.ActUndo(); });
}

void TSpellDialog::optionsClicked() {
    TOrthexSpell3Base* e = engine();
    if (!e) return;
    // The engine may have been disconnected while the options dialog was open, so the word is
    // prompted again only if the same engine is still connected and waiting at a word.
    e->OpenOptionsDialog(this);
    // The same word again, with suggestions from the new settings.
    if (engine() == e && e->WaitingAtWord()) PromptWord(e->CurrentWord(), e->CurrentWordRepeated());
}

void TSpellDialog::helpClicked() {
    if (TOrthexSpell3Base* e = engine()) ConfigurationDialogCtrl1->ShowHelp(e->HelpCtxSpellDialog);
}

void TSpellDialog::cancelClicked() {
    TOrthexSpell3Base* e = engine();
    // During a check, Cancel goes to the engine; otherwise the dialog is only hidden.
    if (e && e->Checking()) {
        prompted_ = false;
        e->ActCancel();
    } else {
        hide();
    }
}

void TSpellDialog::reject() {
    // Escape: the check ends as cancelled.
    if (engine() && engine()->Checking()) {
        // While checking, Escape does nothing unless Cancel is visible and enabled, so the dialog
        // stays open while the check runs.
        if (btnCancel->isVisible() && btnCancel->isEnabled()) cancelClicked();
        return;
    }
    QDialog::reject();
}

void TSpellDialog::closeEvent(QCloseEvent* event) {
    TOrthexSpell3Base* e = engine();
    if (e && e->Checking()) {
        // Closing the window during a check is refused and turned into Cancel.
        event->ignore();
        cancelClicked();
        return;
    }
    QDialog::closeEvent(event);
}

void TSpellDialog::suggestionClicked(QListWidgetItem* item) {
    // The no-suggestions placeholder never goes into Replace With.
    if (item && hasSuggestions_) edtReplaceWith->setText(item->text());
}

void TSpellDialog::suggestionDoubleClicked(QListWidgetItem* item) {
    // A double click changes the word at once only when Change is offered for a misspelled word.
    if (!item || !hasSuggestions_ || repeated_ || !btnChange->isVisible() ||
        !ConfigurationDialogCtrl1->CommandEnabled(Cmd::sdcChange))
        return;
    edtReplaceWith->setText(item->text());
    // Change's state is checked again after the text is set, since it depends on that text.
    if (btnChange->isEnabled()) changeClicked();
}

bool TSpellDialog::eventFilter(QObject* watched, QEvent* event) {
    // A double click on the word copies it into Replace With.
    if (watched == edtNotFound && event->type() == QEvent::MouseButtonDblClick && edtReplaceWith->isEnabled()) {
        edtReplaceWith->setText(edtNotFound->text());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Activation: while the user works elsewhere (in the text), the actions wait;
// coming back, the engine resumes from where the user may have edited. The
// dialog's own child windows (options, message boxes) do not count as
// elsewhere.

void TSpellDialog::changeEvent(QEvent* event) {
    // QDialog handles the event first; only activation changes matter after that.
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    TOrthexSpell3Base* e = engine();
    // Coming back clears deactivated_ and re-enables the buttons. The engine hears DialogActivated
    // on every activation, not only after a deactivation.
    if (isActiveWindow()) {
        if (deactivated_) {
            deactivated_ = false;
            updateCommands();
        }
        if (e) e->DialogActivated();
    } else if (isVisible()) {
        const QWidget* now = QApplication::activeWindow();
        // A window whose parent chain reaches this dialog, such as the options dialog opened from
        // it, does not count as leaving.
        if (now && now != this && isWindowOf(now, this)) return;
        if (!e || !e->Checking()) return;
        // Leaving counts only during a check; then the actions wait until the dialog is active
        // again.
        deactivated_ = true;
        updateCommands();
        e->DialogDeactivated();
    }
}

// ---------------------------------------------------------------------------
// Showing and closing

void TSpellDialog::ShowModeless() {
    modalClosed_ = false;
    // Modality is changed only while hidden; a dialog already shown as modal stays modal.
    if (isHidden()) setWindowModality(Qt::NonModal);
    show();
    raise();
    activateWindow();
}

void TSpellDialog::ShowModal() {
    modalClosed_ = false;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // The check runs from here: it starts, or presents the word it stands at.
    if (TOrthexSpell3Base* e = engine()) e->DialogShown();
    if (modalClosed_) return;
    QEventLoop loop;
    modalLoop_ = &loop;
    // Blocks the caller until CloseDialog or the destructor quits the loop.
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
}

void TSpellDialog::CloseDialog() {
    // Clears the prompt and activation state so a later show starts fresh, then ends any modal
    // loop so ShowModal returns.
    modalClosed_ = true;
    prompted_ = false;
    deactivated_ = false;
    hide();
    setWindowModality(Qt::NonModal);
    if (modalLoop_) modalLoop_->quit();
}

int TSpellDialog::Left() const { return pos().x(); }
int TSpellDialog::Top() const { return pos().y(); }

// ---------------------------------------------------------------------------
// Placement

void TSpellDialog::moveOnMonitor(QPoint pos) {
    const QSize size = frameGeometry().size();
    // The monitor is chosen by the dialog's centre at the target point. For example, a 400x300
    // dialog at (100, 50) looks up the area at (300, 200).
    move(KeepOnMonitor(pos, size, MonitorAreaAt(pos + QPoint(size.width() / 2, size.height() / 2))));
}

void TSpellDialog::centreOn(const QRect& area) {
    const QSize size = frameGeometry().size();
    // For example, an area centred at (960, 540) and a 400x300 dialog give (760, 390), which is
    // then kept on a monitor.
    moveOnMonitor(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void TSpellDialog::placeNearWord(bool horizontal, bool vertical) {
    TOrthexSpell3Base* e = engine();
    TControlParser* p = e ? e->CurrentParser() : nullptr;
    // Without a parser, or with no word on screen, the dialog stays where it is.
    if (!p) return;
    TParserRect r;
    p->MarkedWordScreenRect(r);
    const auto word = ScreenRectOf(r);
    if (!word) return;
    move(PlaceNearWord(frameGeometry(), *word, MonitorAreaAt(word->center()), horizontal, vertical));
}

void TSpellDialog::avoidControl() {
    TOrthexSpell3Base* e = engine();
    TControlParser* p = e ? e->CurrentParser() : nullptr;
    TParserRect r;
    if (p) p->ControlScreenRect(r);
    const auto control = ScreenRectOf(r);
    // Tries in order: a spot beside the control; centring on the control when DialogShowImmediate
    // is set; a spot near the marked word; and otherwise centring on the control.
    if (!control) {
        // A text with no place on the screen: over the owner, or mid-screen.
        centreOn(parentWidget() ? parentWidget()->window()->frameGeometry() : MonitorAreaAt(QCursor::pos()));
        return;
    }
    if (const auto pos = PlaceBesideControl(frameGeometry().size(), *control, MonitorAreaAt(control->center()))) {
        move(*pos);
        return;
    }
    if (e->DialogShowImmediate) {
        centreOn(*control);
        return;
    }
    TParserRect w;
    p->MarkedWordScreenRect(w);
    if (ScreenRectOf(w))
        placeNearWord(true, true);
    else
        centreOn(*control);
}

void TSpellDialog::PositionDialog() {
    TOrthexSpell3Base* e = engine();
    if (!e) return;
    // Sized first so that every placement below works with the final frame size.
    adjustSize();
    switch (e->DialogInitialPos) {
        case TSpellDialogInitialPos::ipScreenCenter:
            centreOn(
                MonitorAreaAt(parentWidget() ? parentWidget()->window()->frameGeometry().center() : QCursor::pos()));
            break;
        case TSpellDialogInitialPos::ipUnderSelection:
            // Skipped when DialogShowImmediate is set; AvoidWord can still move the dialog later.
            if (!e->DialogShowImmediate) placeNearWord(true, true);
            break;
        case TSpellDialogInitialPos::ipAvoidControl: avoidControl(); break;
        case TSpellDialogInitialPos::ipUserDefined:
            // The host places the dialog itself; without a handler the dialog stays where it is.
            if (e->OnPositionDialog) e->OnPositionDialog(*e);
            break;
        case TSpellDialogInitialPos::ipLastUserPos: {
            const int left = e->Config().DialogLeft();
            // A stored left of -1 falls back to avoidControl.
            if (left == -1)
                avoidControl();
            else
                moveOnMonitor(QPoint(left, e->Config().DialogTop()));
            break;
        }
        case TSpellDialogInitialPos::ipIgnore: break;
        case TSpellDialogInitialPos::ipDesktopCenter:
            // The virtual geometry spans all screens of the desktop.
            if (QScreen* s = QGuiApplication::primaryScreen()) centreOn(s->virtualGeometry());
            break;
    }
}

void TSpellDialog::AvoidWord() {
    TOrthexSpell3Base* e = engine();
    TControlParser* p = e ? e->CurrentParser() : nullptr;
    if (!p) return;
    TParserRect r;
    p->MarkedWordScreenRect(r);
    const auto word = ScreenRectOf(r);
    if (!word) return;
    const bool overlaps = frameGeometry().intersects(*word);
    // The Avoid modes move the dialog only when it covers the word, the Move modes move it always,
    // and the UpDown variants place it vertically only.
    switch (e->DialogSelectionAvoid) {
        case TSpellDialogAvoidPos::saNone: break;
        case TSpellDialogAvoidPos::saAvoid:
            if (overlaps) placeNearWord(true, true);
            break;
        case TSpellDialogAvoidPos::saAvoidUpDown:
            if (overlaps) placeNearWord(false, true);
            break;
        case TSpellDialogAvoidPos::saMove: placeNearWord(true, true); break;
        case TSpellDialogAvoidPos::saMoveUpDown: placeNearWord(false, true); break;
    }
}

}  // namespace scrivona
