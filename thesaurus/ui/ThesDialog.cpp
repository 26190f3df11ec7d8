/*
 * A Qt dialog that implements the thesaurus dialog interface and exchanges everything with the
 * thesaurus through its single dialog control, FDialogControl. The control calls back three times:
 * on activation, which sets the texts and the visible commands; with a look-up result, which fills
 * the history and the meanings; and with a meaning's word list. The user's actions go back to the
 * control as Lookup, ContextChosen, Replace or Close calls. Those actions are choosing a meaning,
 * Lookup, Previous, Replace, Close, a history entry or a "did you mean" link. Words cross that
 * boundary as bytes in the thesaurus file's code page and are converted for display. FShownContext
 * and FShownList record which list is on screen, so that a chosen word can be inflected like the
 * looked-up one.
 */
#include "thesaurus/ui/ThesDialog.h"

#include "platform/gui/X11Desktop.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "thesaurus/ThesaurusLookup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

namespace scrivona {

namespace {

using C = TThesaurusDialogCommand;
using LS = TThesaurusLanguageString;

// A report-style list without headers whose rows are selected whole.
QTreeWidget* reportList(QWidget* parent, int columns, const char* name) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setColumnCount(columns);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The first column takes what the others leave.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Columns after the first size to their contents, so the kind column of the meanings list
    // stays as narrow as its longest kind.
    for (int c = 1; c < columns; ++c) list->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    return list;
}

QPushButton* button(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    // Enter is the dialog's own decision (keyPressEvent), not a default button's.
    b->setAutoDefault(false);
    return b;
}

// Both tests matter because keyPressEvent falls through to the next button when one is hidden by
// the control's visible commands or disabled for lack of text.
bool usable(const QPushButton* b) { return b->isVisible() && b->isEnabled(); }

}  // namespace

TThesDialog::TThesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ThesDialog"));
    // A placeholder only: DialogControlActivate replaces it with the control's language text.
    setWindowTitle(QStringLiteral("Thesaurus:  English"));
    setSizeGripEnabled(true);

    LookedUpLabel = new QLabel(this);
    LookedUpLabel->setObjectName(QStringLiteral("LookedUpLabel"));
    LookupCombo = new QComboBox(this);
    LookupCombo->setObjectName(QStringLiteral("LookupCombo"));
    LookupCombo->setEditable(false);
    LookedUpLabel->setBuddy(LookupCombo);
    ContextsLabel = new QLabel(this);
    ContextsLabel->setObjectName(QStringLiteral("ContextsLabel"));
    ContextLV = reportList(this, 2, "ContextLV");
    ContextsLabel->setBuddy(ContextLV);
    DidYouMeanLabel = new QLabel(this);
    DidYouMeanLabel->setObjectName(QStringLiteral("DidYouMeanLabel"));
    DidYouMeanLabel->setTextFormat(Qt::RichText);
    DidYouMeanLabel->setWordWrap(true);
    DidYouMeanLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Stays hidden until ShowDidYouMean has at least one suggestion to offer.
    DidYouMeanLabel->setVisible(false);
    ReplaceWithLabel = new QLabel(this);
    ReplaceWithLabel->setObjectName(QStringLiteral("ReplaceWithLabel"));
    ReplaceEdit = new QLineEdit(this);
    ReplaceEdit->setObjectName(QStringLiteral("ReplaceEdit"));
    ReplaceWithLabel->setBuddy(ReplaceEdit);
    WordList = reportList(this, 1, "WordList");

    PreviousButton = button(this, "PreviousButton");
    LookupButton = button(this, "LookupButton");
    ReplaceButton = button(this, "ReplaceButton");
    CloseButton = button(this, "CloseButton");
    HelpButton = button(this, "HelpButton");
    // Qt's own translation of the standard button.
    HelpButton->setText(QCoreApplication::translate("QPlatformTheme", "Help"));
    HelpButton->setVisible(false);
    // These start disabled; UpdatePreviousButton and ReplaceEditChanged enable them once there is
    // history or text to act on.
    for (QPushButton* b : {PreviousButton, LookupButton, ReplaceButton}) b->setEnabled(false);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    // A 10 ms single shot gives the word list time to lay out its new items before TimerTimer
    // centres the current one.
    Timer->setSingleShot(true);
    Timer->setInterval(10);

    // Kept in FGrid because DialogControlActivate moves the meanings label and list up when the
    // history is hidden. Column 0 holds the history and the meanings, column 1 holds Replace With
    // and the word list (spanning rows 2-3), and row 4 spans both columns.
    auto* grid = FGrid = new QGridLayout;
    grid->addWidget(LookedUpLabel, 0, 0);
    grid->addWidget(LookupCombo, 1, 0);
    grid->addWidget(ContextsLabel, 2, 0);
    grid->addWidget(ContextLV, 3, 0);
    grid->addWidget(DidYouMeanLabel, 4, 0, 1, 2);
    grid->addWidget(ReplaceWithLabel, 0, 1);
    grid->addWidget(ReplaceEdit, 1, 1);
    grid->addWidget(WordList, 2, 1, 2, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpButton);
    buttons->addWidget(PreviousButton);
    buttons->addStretch(1);
    buttons->addWidget(LookupButton);
    buttons->addWidget(ReplaceButton);
    buttons->addWidget(CloseButton);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid, 1);
    main->addLayout(buttons);
    resize(500, 320);
    WordList->setFocus();

    // The control reaches the dialog only through these callbacks; the control reference they
    // receive is ignored, since it can only be FDialogControl.
    FDialogControl.OnActivate = [this](TThesaurusDialogCtrl&) { DialogControlActivate(); };
    FDialogControl.OnPromptLookup = [this](TThesaurusDialogCtrl&, const std::string& Word,
                                           std::vector<TThesaurusEntry>& ContextList) {
        DialogControlPromptLookup(Word, ContextList);
    };
    FDialogControl.OnPromptContext = [this](TThesaurusDialogCtrl&, std::vector<std::string>& Words) {
        DialogControlPromptContext(Words);
    };

    connect(ContextLV, &QTreeWidget::itemSelectionChanged, this, Guarded([this] { ContextLVSelectionChanged(); }));
    connect(WordList, &QTreeWidget::itemSelectionChanged, this, Guarded([this] { WordListSelectionChanged(); }));
    connect(ReplaceEdit, &QLineEdit::textChanged, this, Guarded([this] { ReplaceEditChanged(); }));
    connect(LookupButton, &QPushButton::clicked, this, Guarded([this] { LookupButtonClick(); }));
    connect(PreviousButton, &QPushButton::clicked, this, Guarded([this] { PreviousButtonClick(); }));
    connect(ReplaceButton, &QPushButton::clicked, this, Guarded([this] { ReplaceButtonClick(); }));
    connect(CloseButton, &QPushButton::clicked, this, Guarded([this] { reject(); }));
    connect(HelpButton, &QPushButton::clicked, this, Guarded([this] { HelpButtonClick(); }));
    connect(Timer, &QTimer::timeout, this, Guarded([this] { TimerTimer(); }));
    // The link's look-up rebuilds the label: run it once the click is over.
    connect(DidYouMeanLabel, &QLabel::linkActivated, this, [this](const QString& Word) {
        QTimer::singleShot(0, this, Guarded([this, Word] { DidYouMeanClicked(Word); }));
    });
    // The history and the word list are rebuilt by the look-up they start:
    // run it once the widget's own signal is over.
    connect(LookupCombo, &QComboBox::activated, this, [this](int Index) {
        QTimer::singleShot(0, this, Guarded([this, Index] { LookupComboActivated(Index); }));
    });
    connect(WordList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
        // A null item is reported as an empty word. The word goes first as text to OnReplaceText,
        // then as code-page bytes to the control, both after the signal has returned.
        const QString word = Item ? Item->text(0) : QString();
        QTimer::singleShot(0, this, Guarded([this, word] {
                               if (OnReplaceText) OnReplaceText(word);
                               FDialogControl.WordDoubleClicked(ToBytes(word));
                           }));
    });
}

TThesDialog::~TThesDialog() = default;

// --- TThesaurusDialog ---------------------------------------------------------

void TThesDialog::SetHelp(const std::string& HelpFile, int HelpContext) {
    FHelpFile = HelpFile;
    FHelpContext = HelpContext;
    // F1 in keyPressEvent checks the same empty file name, so help is reachable only when this
    // button is shown.
    HelpButton->setVisible(!HelpFile.empty());
}

QSize TThesDialog::OuterSize() const {
    // Before the window manager has framed the dialog its frame is unknown:
    // count a title bar and a thin border, so that a dialog placed above a
    // word does not cover it with its frame.
    if (isVisible() || frameGeometry() != geometry()) return frameGeometry().size();
    constexpr int border = 2;
    // For example, a 500x320 dialog whose style reports an 18-pixel title bar counts as 504x344.
    return size() + QSize(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
}

int TThesDialog::Width() const { return OuterSize().width(); }
int TThesDialog::Height() const { return OuterSize().height(); }

TParserRect TThesDialog::MonitorRect(int X, int Y) const {
    QScreen* screen = QGuiApplication::screenAt(QPoint(X, Y));
    if (!screen) screen = QGuiApplication::primaryScreen();
    // Falls back to the primary screen, and then to a 65536-pixel square at the origin when no
    // screen exists at all.
    if (!screen) return {0, 0, 1 << 16, 1 << 16};
    const QRect r = screen->availableGeometry();
    // Right and bottom are exclusive here (left plus width), one beyond QRect::right() and
    // QRect::bottom().
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TThesDialog::MoveTo(int Left, int Top) { move(Left, Top); }

// Centres on the owner's top-level frame when the owner is visible, otherwise on the available
// area of the screen under the mouse cursor. Nothing moves when neither yields a valid rectangle.
void TThesDialog::CenterOnOwner() {
    QRect area;
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
        area = owner->window()->frameGeometry();
    } else {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (screen) area = screen->availableGeometry();
    }
    // Width and Height include the estimated frame, so the whole window, not just its client area,
    // is centred.
    if (area.isValid()) move(area.center() - QPoint(Width() / 2, Height() / 2));
}

TModalResult TThesDialog::ShowModal() {
    // Any result other than Accepted, including a rejection through Close, maps to mrCancel.
    return exec() == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel;
}

void TThesDialog::CloseModal(TModalResult Result) {
    done(Result == TModalResult::mrOk ? QDialog::Accepted : QDialog::Rejected);
}

void TThesDialog::reject() {
    // While a thesaurus is attached, the request goes to the control instead of closing the dialog
    // directly; only without one does the dialog close itself.
    if (FDialogControl.Thesaurus())
        FDialogControl.Close();
    else
        QDialog::reject();
}

void TThesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system (for example on restoring a minimised
    // window), so OnShow runs only when the program itself shows the dialog.
    if (event->spontaneous()) return;
    try {
        if (OnShow) OnShow();
    } catch (...) {
        // Exceptions from the handler are reported here rather than left to propagate into Qt's
        // event dispatch.
        ReportCurrentException();
    }
    // The hub opens the dialog while another program has the focus.
    QTimer::singleShot(0, this, [this] {
        // Checked again because the dialog may have been closed before the queued call runs.
        if (isVisible()) gui::forceForegroundWindow(this);
    });
}

void TThesDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Only an unmodified Return or Enter is handled here, and it is always consumed, even when no
    // button is usable. For example, with the focus in Replace With holding a typed "fast" that no
    // list selection produced, Enter clicks Lookup.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // A focused button acts; a word typed into "Replace With" is looked
        // up; otherwise the chosen word replaces the looked-up one.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && usable(focused))
            focused->click();
        else if (focusWidget() == ReplaceEdit && !ReplaceEditShowsChosenWord() && usable(LookupButton))
            LookupButton->click();
        else if (usable(ReplaceButton))
            ReplaceButton->click();
        else if (usable(LookupButton))
            LookupButton->click();
        return;
    }
    // Without a help file F1 falls through to QDialog's default handling.
    if (key == Qt::Key_F1 && !FHelpFile.empty()) {
        HelpButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- Texts ----------------------------------------------------------------------

QString TThesDialog::Text(TThesaurusLanguageString String) const {
    // Texts come from the control in its current UI language, as UTF-8.
    return QString::fromStdString(FDialogControl.GetText(String));
}

// Before activation FCodePage is still the default Windows-1252, so conversions made earlier use
// that code page.
QString TThesDialog::FromBytes(const std::string& Bytes) const {
    return QString::fromStdString(toUtf8(Bytes, FCodePage));
}

std::string TThesDialog::ToBytes(const QString& Text) const { return fromUtf8(Text.toStdString(), FCodePage); }

// --- The dialog control's events ------------------------------------------------

void TThesDialog::DialogControlActivate() {
    // The code page is taken from the thesaurus file on each activation, before any word is
    // converted.
    if (TRoruzuvev3Base* thesaurus = FDialogControl.Thesaurus()) FCodePage = thesaurus->ThesaurusFile().TextCodePage();
    setWindowTitle(Text(LS::lsThesaurus));
    LookedUpLabel->setText(Text(LS::lsDlgLookedUp));
    ContextsLabel->setText(Text(LS::lsDlgContexts));
    ReplaceWithLabel->setText(Text(LS::lsDlgReplaceWith));
    PreviousButton->setText(Text(LS::lsDlgPrevious));
    LookupButton->setText(Text(LS::lsDlgLookup));
    ReplaceButton->setText(Text(LS::lsDlgReplace));
    CloseButton->setText(Text(LS::lsDlgClose));

    // Enabled and visible are separate sets, so a command can be shown but greyed out.
    const TThesaurusDialogCommands enabled = FDialogControl.CommandsEnabled;
    const TThesaurusDialogCommands visible = FDialogControl.CommandsVisible;
    CloseButton->setEnabled(enabled.Contains(C::tdcClose));
    LookedUpLabel->setEnabled(enabled.Contains(C::tdcLookedUp));
    LookupCombo->setEnabled(enabled.Contains(C::tdcLookedUp));

    // Without the history the meanings start where it was.
    const bool history = visible.Contains(C::tdcLookedUp);
    LookedUpLabel->setVisible(history);
    LookupCombo->setVisible(history);
    // With the history, the meanings label sits in row 2 and the list in row 3. Without it, the
    // label moves to row 0 and the list spans rows 1-3 to fill the space the combo leaves.
    FGrid->addWidget(ContextsLabel, history ? 2 : 0, 0);
    FGrid->addWidget(ContextLV, history ? 3 : 1, 0, history ? 1 : 3, 1);

    PreviousButton->setVisible(visible.Contains(C::tdcPrevious));
    LookupButton->setVisible(visible.Contains(C::tdcLookup));
    ReplaceButton->setVisible(visible.Contains(C::tdcReplace));
    CloseButton->setVisible(visible.Contains(C::tdcClose));
    // The size with these texts, before the component places the dialog.
    ensurePolished();
    layout()->activate();
}

// ContextList holds the meanings found for Word and is empty when the word was not found.
void TThesDialog::DialogControlPromptLookup(const std::string& Word, std::vector<TThesaurusEntry>& ContextList) {
    const QString word = FromBytes(Word);
    FLookedUpWord = word;

    // The word goes to the top of the history, once.
    if (word.isEmpty()) {
        // An empty word only clears the combo's selection; nothing is added to the history.
        LookupCombo->setCurrentIndex(-1);
    } else {
        // The loop runs backwards so that removing an item does not skip the next one. The match
        // ignores case: with history [slow, fast], looking up "Fast" gives [Fast, slow].
        for (int i = LookupCombo->count() - 1; i >= 0; --i)
            if (LookupCombo->itemText(i).compare(word, Qt::CaseInsensitive) == 0) LookupCombo->removeItem(i);
        LookupCombo->insertItem(0, word);
        LookupCombo->setCurrentIndex(0);
    }

    {
        // Blocking keeps clearing and filling from calling ContextChosen for each row; the first
        // meaning is chosen explicitly below, once the state is reset.
        const QSignalBlocker blocker(ContextLV);
        ContextLV->clear();
        // The meanings of a base form ("change" for "changed") name it
        // beside their kind.
        const TRoruzuvev3Base* thesaurus = FDialogControl.Thesaurus();
        const TThesaurusLookup* lookup = thesaurus ? &thesaurus->LastLookup() : nullptr;
        for (const TThesaurusEntry& entry : ContextList) {
            QString kind = FromBytes(entry.CategoryName);
            if (lookup && lookup->OfBaseForm(entry))
                kind = QStringLiteral("%1 (%2)").arg(kind, FromBytes(lookup->LookedUp));
            new QTreeWidgetItem(ContextLV, {FromBytes(entry.ContextWord), kind});
        }
        // The "not found" row is placed in a disabled list, so ContextLVSelectionChanged ignores
        // it.
        if (ContextList.empty()) new QTreeWidgetItem(ContextLV, {Text(LS::lsDlgNotFound)});
        ContextLV->setEnabled(!ContextList.empty());
        if (!ContextList.empty()) ContextLV->setCurrentItem(ContextLV->topLevelItem(0));
    }
    UpdatePreviousButton();
    // These are reset until DialogControlPromptContext identifies the list it receives.
    FShownContext = -1;
    FShownList = 0;
    // Suggestions are offered only when nothing was found; the empty string hides the label.
    ShowDidYouMean(ContextList.empty() ? Word : std::string());
    if (!ContextList.empty()) {
        // This asks the control, through ContextChosen, for the words of the first meaning.
        ContextLVSelectionChanged();  // the first meaning's words
    } else {
        WordList->clear();
        // Nothing to choose from: ready for another word.
        ReplaceEdit->setFocus();
        ReplaceEdit->selectAll();
    }
}

// Words is recognised by its address among the four Lists of every context of the thesaurus file,
// so only a vector owned by the file is identified. A copy leaves -1 and 0, and its words are then
// offered uninflected.
void TThesDialog::DialogControlPromptContext(std::vector<std::string>& Words) {
    // Which meaning and which of its lists these are, for the inflection of
    // the word chosen from them.
    FShownContext = -1;
    FShownList = 0;
    if (TRoruzuvev3Base* thesaurus = FDialogControl.Thesaurus()) {
        const auto& contexts = thesaurus->ThesaurusFile().Contexts();
        // The outer test on FShownList ends the search after the first match, since the inner
        // break leaves only the inner loop. List index l is stored as category l + 1.
        for (std::size_t c = 0; c < contexts.size() && FShownList == 0; ++c)
            for (std::size_t l = 0; l < 4; ++l)
                if (&contexts[c].Lists[l] == &Words) {
                    FShownContext = static_cast<int>(c);
                    FShownList = static_cast<int>(l) + 1;
                    break;
                }
    }
    {
        // Blocking keeps the filling from writing into Replace With.
        const QSignalBlocker blocker(WordList);
        WordList->clear();
        for (const std::string& word : Words) new QTreeWidgetItem(WordList, {FromBytes(word)});
    }
    const QString top = LookupCombo->count() > 0 ? LookupCombo->itemText(0) : QString();
    // The history's top entry is the word just looked up. If the list contains it, selecting it
    // fires WordListSelectionChanged, and clearing afterwards leaves Replace With empty, so the
    // word is not offered as its own replacement.
    for (int i = 0; i < WordList->topLevelItemCount() && !top.isEmpty(); ++i) {
        QTreeWidgetItem* item = WordList->topLevelItem(i);
        if (item->text(0).compare(top, Qt::CaseInsensitive) != 0) continue;
        WordList->setCurrentItem(item);
        WordList->setFocus();
        ReplaceEdit->clear();
        Timer->start();
        break;
    }
    // Both buttons are switched off last, after any textChanged caused by clear above, so each new
    // list starts with neither enabled.
    LookupButton->setEnabled(false);
    ReplaceButton->setEnabled(false);
}

// --- The user's actions -----------------------------------------------------------

void TThesDialog::ContextLVSelectionChanged() {
    // A disabled list holds only the "not found" row.
    if (!ContextLV->isEnabled()) return;
    const QList<QTreeWidgetItem*> selected = ContextLV->selectedItems();
    if (selected.isEmpty()) return;
    // Rows were added in ContextList order, so the row index is the meaning's index for the
    // control.
    FDialogControl.ContextChosen(ContextLV->indexOfTopLevelItem(selected.first()));
}

void TThesDialog::WordListSelectionChanged() {
    const QList<QTreeWidgetItem*> selected = WordList->selectedItems();
    if (selected.isEmpty()) return;
    const QString word = OfferedWord(selected.first()->text(0));
    // The comparison ignores case, so choosing the looked-up word itself (looked up "quick",
    // chosen "Quick") leaves Replace With empty.
    ReplaceEdit->setText(word.toLower() == FLookedUpWord.toLower() ? QString() : word);
}

QString TThesDialog::OfferedWord(const QString& Word) const {
    TRoruzuvev3Base* thesaurus = FDialogControl.Thesaurus();
    // The word is returned unchanged unless there is a morpher, an identified list, a context
    // index inside the file's contexts, and a meaning that belongs to the looked-up word's base
    // form.
    if (!thesaurus || !thesaurus->Morpher() || FShownList == 0) return Word;
    const auto& contexts = thesaurus->ThesaurusFile().Contexts();
    if (FShownContext < 0 || static_cast<std::size_t>(FShownContext) >= contexts.size()) return Word;
    const TThesaurusEntry& entry = contexts[static_cast<std::size_t>(FShownContext)];
    if (!thesaurus->LastLookup().OfBaseForm(entry)) return Word;
    return FromBytes(
        InflectReplacement(thesaurus->LastLookup(), entry, FShownList, ToBytes(Word), thesaurus->Morpher()));
}

void TThesDialog::ShowDidYouMean(const std::string& Word) {
    // The label is always cleared and hidden first, and stays so for a found word, for a missing
    // thesaurus or when no suggestion source is set.
    DidYouMeanLabel->clear();
    DidYouMeanLabel->setVisible(false);
    TRoruzuvev3Base* thesaurus = FDialogControl.Thesaurus();
    if (Word.empty() || !thesaurus || !SpellingSuggestions) return;
    const std::vector<std::string> offered =
        ThesaurusSuggestions(thesaurus->ThesaurusFile(), Word, SpellingSuggestions(Word), thesaurus->Morpher());
    if (offered.empty()) return;
    QStringList links;
    for (const std::string& w : offered) {
        // Each suggestion is HTML-escaped and used both as the link target and as its text;
        // DidYouMeanClicked receives the target.
        const QString text = FromBytes(w).toHtmlEscaped();
        links << QStringLiteral("<a href=\"%1\">%1</a>").arg(text);
    }
    // This line is translated through Qt's tr, not taken from the control's language strings.
    DidYouMeanLabel->setText(tr("Did you mean: %1").arg(links.join(QStringLiteral(", "))));
    DidYouMeanLabel->setVisible(true);
}

void TThesDialog::DidYouMeanClicked(const QString& Word) { FDialogControl.Lookup(ToBytes(Word)); }

void TThesDialog::ReplaceEditChanged() {
    // Each button needs both text and the control's permission for its command.
    const bool text = !ReplaceEdit->text().isEmpty();
    LookupButton->setEnabled(text && FDialogControl.CommandsEnabled.Contains(C::tdcLookup));
    ReplaceButton->setEnabled(text && FDialogControl.CommandsEnabled.Contains(C::tdcReplace));
}

bool TThesDialog::ReplaceEditShowsChosenWord() const {
    const QList<QTreeWidgetItem*> selected = WordList->selectedItems();
    // The offered, possibly inflected, form is compared, because that is what
    // WordListSelectionChanged writes into the edit.
    return !selected.isEmpty() && OfferedWord(selected.first()->text(0)) == ReplaceEdit->text();
}

void TThesDialog::UpdatePreviousButton() {
    // Previous needs at least two history entries: the current word and one to return to.
    PreviousButton->setEnabled(LookupCombo->count() >= 2 && FDialogControl.CommandsEnabled.Contains(C::tdcPrevious));
}

void TThesDialog::LookupButtonClick() { FDialogControl.Lookup(ToBytes(ReplaceEdit->text())); }

void TThesDialog::LookupComboActivated(int Index) {
    if (Index < 0 || Index >= LookupCombo->count()) return;
    FDialogControl.Lookup(ToBytes(LookupCombo->itemText(Index)));
}

void TThesDialog::PreviousButtonClick() {
    // The current word is dropped and the one beneath is looked up. With [fast, quick, rapid] the
    // history becomes [quick, rapid], and DialogControlPromptLookup then reinserts quick at the
    // top.
    if (LookupCombo->count() <= 1) return;
    LookupCombo->removeItem(0);
    FDialogControl.Lookup(ToBytes(LookupCombo->itemText(0)));
}

void TThesDialog::ReplaceButtonClick() {
    const QString text = ReplaceEdit->text();
    // The handler receives the full text first, before it is narrowed to the code page for the
    // control.
    if (OnReplaceText) OnReplaceText(text);
    FDialogControl.Replace(ToBytes(text));
}

void TThesDialog::HelpButtonClick() {
    // Only the file's name without its path and last suffix is passed, so "help/Thesaurus.chm"
    // gives "Thesaurus".
    ShowHelp(QFileInfo(QString::fromStdString(FHelpFile)).completeBaseName(), FHelpContext);
}

void TThesDialog::TimerTimer() {
    // This runs after the Timer delay, once the word list has laid out the items
    // DialogControlPromptContext added.
    if (QTreeWidgetItem* item = WordList->currentItem())
        WordList->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

}  // namespace scrivona
