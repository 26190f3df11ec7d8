/*
 * Runs the definitions window: a look-up combo box, a scroll area of definitions grouped by part
 * of speech, a tab bar of relations over a list of related words, and a button panel. LookupTyped
 * and DoLookup ask the database for the word. BuildDefinitions then measures every sense
 * off-screen into TSenseRow entries, and makeRowsNear and makeRow create boxes only for rows near
 * the view as it scrolls. The database's TWordLookup holds the senses, the part-of-speech filter
 * and the selected sense. senseClicked and partOfSpeechToggled change that state, then
 * refreshRelation rebuilds the list and tabs. The combo box's items are the history that Previous
 * walks back through with historyPos_.
 */
#include "definitions/ui/DefinitionsWindow.h"

#include "definitions/IndexLookup.h"
#include "definitions/SennicDatabase.h"
#include "definitions/WordLookup.h"
#include "platform/core/CodePage.h"
#include "platform/gui/X11Desktop.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/HelpTopics.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace scrivona {

using namespace scrivona::definitions;

namespace {

// Pixel sizes for the outer margin and the right-hand button panel. kNearbyWords is how many
// neighbouring index words fill the list when a word is not found.
constexpr int kMargin = 7;
constexpr int kPanelWidth = 86;
constexpr int kNearbyWords = 20;
// Synonyms has the last name in kRelationNames, which has kStoredRelations + 1 entries, so
// relationText accepts values up to kStoredRelations.
constexpr int kSynonymsRelation = relSynonyms;

// The names of the parts of speech and relations as the window shows them.
const char* const kPartOfSpeechNames[kPartsOfSpeech] = {
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Noun"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Verb"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Adjective"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Adverb"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Preposition"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Conjunction"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Pronoun"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Interjection"),
};
const char* const kRelationNames[kStoredRelations + 1] = {
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Antonyms"), QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Attribs"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Causes"),   QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Derived"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Entails"),  QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Parts"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Type of"),  QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Types"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Part of"),  QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Participle"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "See also"), QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Similar"),
    QT_TRANSLATE_NOOP("scrivona::TSennicForm", "Synonyms"),
};

// An out-of-range part of speech gives an empty name rather than reading past the table.
QString partOfSpeechText(int pos) {
    return pos >= 0 && pos < kPartsOfSpeech ? TSennicForm::tr(kPartOfSpeechNames[pos]) : QString();
}
QString relationText(int relation) {
    return relation >= 0 && relation <= kStoredRelations ? TSennicForm::tr(kRelationNames[relation]) : QString();
}

// The database text is in a code page, and these convert it to and from QString through UTF-8.
QString fromCp(const std::string& s) { return QString::fromStdString(toUtf8(s)); }
std::string toCp(const QString& s) { return fromUtf8(s.toStdString()); }

// A word of the list without the "*" that marks a word with no inflected form.
QString withoutMark(QString word) {
    // Drops only one trailing "*".
    if (word.endsWith(QLatin1Char('*'))) word.chop(1);
    return word;
}

// WordNet writes a gloss as its definition followed by examples, each a
// quoted text after "; ". Splits the two, so the examples can be set apart.
void splitGloss(const QString& gloss, QString& definition, QStringList& examples) {
    // Example: for `frozen dessert; "ice cream is cold"`, cut is 14, the definition is "frozen
    // dessert", and rest starts past the "; " at the quote. There is no further separator, so the
    // single example is the quoted text, quotes included. A gloss that starts with a quote has an
    // empty definition.
    const QString separator = QStringLiteral("; \"");
    int cut = gloss.startsWith(QLatin1Char('"')) ? 0 : gloss.indexOf(separator);
    if (cut < 0) {
        definition = gloss;
        return;
    }
    definition = gloss.left(cut);
    QString rest = gloss.mid(cut == 0 ? 0 : cut + 2);
    while (!rest.isEmpty()) {
        // The search starts at 1 so that it looks past the quote that opens rest.
        const int next = rest.indexOf(separator, 1);
        examples << (next < 0 ? rest : rest.left(next)).trimmed();
        if (next < 0) break;
        rest = rest.mid(next + 2);
    }
}

// share is the part of a in the blend: 0.6 mixes 60% of the text colour with 40% of the
// background.
QColor mixed(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(a.redF() * share + b.redF() * (1 - share), a.greenF() * share + b.greenF() * (1 - share),
                            a.blueF() * share + b.blueF() * (1 - share));
}

// The look-up combo box. An editable combo box also reports an item as
// activated when the typed text matches it and the editing ends (Enter, the
// focus leaving); only a pick from the list of words shown is a history step.
class THistoryComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    // picking_ is true from the moment the popup opens until just after it closes.
    bool Picking() const { return picking_; }
    void showPopup() override {
        picking_ = true;
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        // The pick is reported right after the list closes.
        QTimer::singleShot(0, this, [this] { picking_ = false; });
    }

private:
    bool picking_ = false;
};

}  // namespace

// --- The window ---------------------------------------------------------------

TSennicForm::TSennicForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SennicForm"));
    setSizeGripEnabled(true);

    lblLookup = new QLabel(this);
    lblLookup->setObjectName(QStringLiteral("lblLookup"));
    KeyWord = new THistoryComboBox(this);
    KeyWord->setObjectName(QStringLiteral("KeyWord"));
    KeyWord->setEditable(true);
    // With NoInsert, the combo box never adds typed text itself; DoLookup adds found words, so the
    // items are the history, capped at 1000.
    KeyWord->setInsertPolicy(QComboBox::NoInsert);
    KeyWord->setMaxCount(1000);
    KeyWord->lineEdit()->setMaxLength(40);
    lblLookup->setBuddy(KeyWord);
    SearchButton = new QPushButton(this);
    SearchButton->setObjectName(QStringLiteral("SearchButton"));
    // As the default button, it takes Enter. It stays disabled until the text is edited.
    SearchButton->setDefault(true);
    SearchButton->setEnabled(false);

    Defs = new QScrollArea(this);
    Defs->setObjectName(QStringLiteral("Defs"));
    Defs->setBackgroundRole(QPalette::Base);
    Defs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not resizable, because BuildDefinitions and showNotFound size content_ themselves.
    Defs->setWidgetResizable(false);
    Defs->setFocusPolicy(Qt::NoFocus);
    content_ = new QWidget;
    Defs->setWidget(content_);
    // Scrolling makes the boxes near the new position.
    connect(Defs->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { makeRowsNear(); });

    ViewTabs = new QTabBar(this);
    ViewTabs->setObjectName(QStringLiteral("ViewTabs"));
    ViewTabs->setExpanding(false);
    ViewTabs->setUsesScrollButtons(true);
    ViewTabs->setDrawBase(false);
    ViewTabs->setFocusPolicy(Qt::StrongFocus);
    Synonyms = new QListWidget(this);
    Synonyms->setObjectName(QStringLiteral("Synonyms"));
    Synonyms->setSelectionMode(QAbstractItemView::SingleSelection);
    Synonyms->setUniformItemSizes(true);

    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    PreviousBut = button("PreviousBut");
    PreviousBut->setEnabled(false);
    NounButton = button("NounButton");
    VerbButton = button("VerbButton");
    AdjButton = button("AdjButton");
    AdvButton = button("AdvButton");
    posButtons_ = {NounButton, VerbButton, AdjButton, AdvButton};
    for (int pos = 0; pos < 4; ++pos) {
        QPushButton* b = posButtons_[pos];
        b->setCheckable(true);
        b->setEnabled(false);
        // The pos index 0..3 is the same one the lookup's PartsOfSpeech bits and posTop_ use.
        b->setProperty("tag", pos);
        // isChecked is read after the click has flipped the state, so it tells whether the button
        // is now down.
        connect(b, &QPushButton::clicked, this,
                Guarded([this, pos] { partOfSpeechToggled(pos, posButtons_[pos]->isChecked()); }));
    }
    CopyButton = button("CopyButton");
    CopyButton->setEnabled(false);
    // Pressing Replace must not take the focus from a definition box, whose
    // selected text is what Replace hands back.
    CopyButton->setFocusPolicy(Qt::NoFocus);
    HelpButton = button("HelpButton");
    CloseButton = button("CloseButton");

    connect(SearchButton, &QPushButton::clicked, this, Guarded([this] { LookupTyped(); }));
    connect(KeyWord, &QComboBox::editTextChanged, this, [this] { SearchButton->setEnabled(true); });
    connect(KeyWord, &QComboBox::activated, this, Guarded([this] {
                if (static_cast<THistoryComboBox*>(KeyWord)->Picking()) LookupTyped();
            }));
    connect(ViewTabs, &QTabBar::currentChanged, this,
            [this](int index) { Guarded([this, index] { tabChosen(index); })(); });
    connect(Synonyms, &QListWidget::itemSelectionChanged, this,
            [this] { CopyButton->setEnabled(!Synonyms->selectedItems().isEmpty()); });
    connect(Synonyms, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Guarded([this, item] { listActivated(item); })(); });
    connect(PreviousBut, &QPushButton::clicked, this, Guarded([this] { previousClicked(); }));
    connect(CopyButton, &QPushButton::clicked, this, Guarded([this] { replaceClicked(); }));
    connect(HelpButton, &QPushButton::clicked, this, [] {
        try {
            ShowHelp(help::DefinitionsWindow);
        } catch (...) {
            // A missing help page or browser leaves the window as it is.
        }
    });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

    retranslateUi();
    resize(502, 383);
    // Small enough to shrink, large enough to keep every control usable.
    const QSize unit = SearchButton->sizeHint();
    // The minimum size is 5 button widths by 10 button heights.
    setMinimumSize(5 * unit.width(), 10 * unit.height());
    Defs->setFont(definitionsFont());
    Synonyms->setFont(definitionsFont());
    ArrangeControls();
}

TSennicForm::~TSennicForm() {
    // Hidden while the window is whole: hiding moves the focus, and the
    // definition boxes report that to the window.
    const QSignalBlocker block(KeyWord);
    hide();
}

void TSennicForm::retranslateUi() {
    setWindowTitle(tr("Sennic thesaurus/dictionary"));
    lblLookup->setText(tr("L&ookup:"));
    SearchButton->setText(tr("&Lookup"));
    PreviousBut->setText(tr("&Previous"));
    NounButton->setText(tr("&Nouns"));
    VerbButton->setText(tr("&Verbs"));
    AdjButton->setText(tr("&Adjectives"));
    AdvButton->setText(tr("Adve&rbs"));
    CopyButton->setText(tr("&Replace"));
    HelpButton->setText(tr("&Help"));
    HelpButton->setToolTip(tr("Open Help file on the Definitions Dictionary topic (Alt+H)"));
    HelpButton->setStatusTip(tr("Open Help file"));
    CloseButton->setText(tr("&Cancel"));
}

void TSennicForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Tab texts are rebuilt from the relation number stored as each tab's data.
        for (int i = 0; i < ViewTabs->count(); ++i) ViewTabs->setTabText(i, relationText(ViewTabs->tabData(i).toInt()));
        if (!rows_.empty()) BuildDefinitions();  // the headings name the parts of speech
    }
    QDialog::changeEvent(event);
}

void TSennicForm::SetDefinitionsHeightPercent(int percent) {
    // percent_ is the share of the height below the look-up row given to the definitions; the rest
    // goes to the tabs and list.
    percent_ = std::clamp(percent, 0, 100);
    Defs->setVisible(!definitionsHidden());
    ViewTabs->setVisible(!relationsHidden());
    Synonyms->setVisible(!relationsHidden());
    ArrangeControls();
}

QFont TSennicForm::definitionsFont() const {
    // A size for reading running text: a little above the dialog font.
    QFont f = font();
    // pointSizeF is not positive for a font set in pixels, which is left as it is. Example: 9 pt
    // becomes max(10, 10) = 10, and 12 pt becomes 13.
    if (f.pointSizeF() > 0) f.setPointSizeF(std::max(10.0, f.pointSizeF() + 1));
    return f;
}

void TSennicForm::SetContentFontSize(int points) {
    if (points <= 0) return;
    QFont f = Defs->font();
    f.setPointSize(points);
    Defs->setFont(f);
    Synonyms->setFont(f);
    // builtWidth_ = -1 marks the layout as stale. Definitions on show are rebuilt at once so that
    // their heights match the new font.
    builtWidth_ = -1;
    if (!currentWord_.isEmpty() && db_ && !db_->Lookup().Senses().empty()) BuildDefinitions();
}

// Picks a colour that differs from both the background and the text. The palette highlight is used
// unless it equals one of them; then the highlighted-text colour, plain text or yellow is used
// instead.
QColor TSennicForm::highlightColour() const {
    const QPalette p = Defs->palette();
    const QColor background = p.color(QPalette::Base);
    const QColor text = p.color(QPalette::Text);
    const QColor highlight = p.color(QPalette::Highlight);
    const QColor highlightText = p.color(QPalette::HighlightedText);
    if (background == highlight) return highlightText != background ? highlightText : text;
    if (text == highlight) return highlightText != background ? highlightText : QColor(Qt::yellow);
    return highlight;
}

// --- Layout ----------------------------------------------------------------------

void TSennicForm::ArrangeControls() {
    const int w = width(), h = height();
    // Example: at the initial width 502, panelLeft is 502 - 7 - 86 = 409, and the definitions area
    // is max(20, 409 - 6 - 7) = 396 wide.
    const int panelLeft = w - kMargin - kPanelWidth;
    const int rowHeight = std::max(KeyWord->sizeHint().height(), SearchButton->sizeHint().height());
    const int labelWidth = lblLookup->sizeHint().width();
    lblLookup->setGeometry(kMargin, kMargin, labelWidth, rowHeight);
    KeyWord->setGeometry(kMargin + labelWidth + 6, kMargin, std::max(20, panelLeft - 6 - (kMargin + labelWidth + 6)),
                         rowHeight);
    SearchButton->setGeometry(panelLeft, kMargin, kPanelWidth, rowHeight);

    const int top = kMargin + rowHeight + 6;
    const int left = kMargin, areaWidth = std::max(20, panelLeft - 6 - kMargin);
    const int available = std::max(0, h - top - kMargin);
    // Example: 300 pixels available at 60 percent gives the definitions 180.
    const int defsHeight = available * percent_ / 100;
    const int oldDefsWidth = Defs->width();
    Defs->setGeometry(left, top, areaWidth, defsHeight);
    // The 5-pixel gap is left out when the definitions are hidden.
    const int tabsTop = top + defsHeight + (definitionsHidden() ? 0 : 5);
    // The tab bar takes no height while it has no tabs.
    const int tabHeight = ViewTabs->count() > 0 ? ViewTabs->sizeHint().height() : 0;
    ViewTabs->setGeometry(left, tabsTop, areaWidth, tabHeight);
    Synonyms->setGeometry(left, tabsTop + tabHeight, areaWidth, std::max(0, h - kMargin - tabsTop - tabHeight));

    // The panel: the part-of-speech toggles from the top of the definitions,
    // Previous under them, the closing buttons at the bottom.
    const int bh = SearchButton->sizeHint().height();
    int y = top;
    for (QPushButton* b : posButtons_) {
        b->setGeometry(panelLeft, y, kPanelWidth, bh);
        y += bh + 2;
    }
    PreviousBut->setGeometry(panelLeft, y + 8, kPanelWidth, bh);
    int bottom = h - kMargin;
    // Stacked from the bottom up: Cancel lowest, then Help, then Replace, with 4 pixels between
    // them.
    for (QPushButton* b : {CloseButton, HelpButton, CopyButton}) {
        bottom -= bh;
        b->setGeometry(panelLeft, bottom, kPanelWidth, bh);
        bottom -= 4;
    }

    makeRowsNear();  // a taller view shows more rows
    // A new width wraps the definitions anew; the highlighted sense keeps
    // its highlight.
    if (Defs->width() != oldDefsWidth && builtWidth_ >= 0 && Defs->width() != builtWidth_ && db_ &&
        !db_->Lookup().Senses().empty() && !currentWord_.isEmpty()) {
        BuildDefinitions();
        // The rebuild cleared focusedBox_, so Replace now depends only on the list selection.
        CopyButton->setEnabled(!Synonyms->selectedItems().isEmpty());
    }
}

void TSennicForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ArrangeControls();
}

void TSennicForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Deferred until the show has finished and the window exists on screen.
    QTimer::singleShot(0, this, [this] { gui::forceForegroundWindow(this); });
}

// --- Look-up ---------------------------------------------------------------------

void TSennicForm::LookupTyped() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The scope guard restores the cursor even when DoLookup throws.
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString previous = currentWord_;
    currentWord_ = KeyWord->currentText();
    try {
        DoLookup();
    } catch (...) {
        // Restored before rethrowing, so a failed look-up leaves currentWord_ matching what is
        // shown.
        currentWord_ = previous;  // the window keeps what it showed
        throw;
    }
    SearchButton->setEnabled(false);
    CopyButton->setEnabled(false);
    // Also cleared here because BuildDefinitions returns before clearDefinitions when the
    // definitions are hidden.
    focusedBox_ = nullptr;
    KeyWord->lineEdit()->selectAll();
}

bool TSennicForm::DoLookup() {
    if (!db_) return false;
    // Keeps the database open for the whole look-up.
    TSennicDatabase::TOpenScope open(*db_);
    const bool found = db_->LookupWord(toCp(currentWord_));
    TWordLookup& lookup = db_->Lookup();
    relation_ = kSynonymsRelation;
    // Must come before BuildDefinitions, which keeps highlighted_ across its rebuild.
    highlighted_ = -1;  // a new word starts with no sense selected
    BuildDefinitions();
    for (int pos = 0; pos < 4; ++pos) {
        posButtons_[pos]->setChecked(false);
        // Each button is enabled by its bit in PartsOfSpeech. A mask of 0b0101 enables Nouns and
        // Adjectives.
        posButtons_[pos]->setEnabled(found && (lookup.PartsOfSpeech() & (1u << pos)));
    }
    if (!relationsHidden()) {
        // The list shows synonyms, or failing those the Type of words, or stays empty.
        if (!lookup.Synonyms().empty()) {
            SetRelatedWords(kSynonymsRelation);
        } else if (lookup.RelationMask() & (1u << relTypeOf)) {
            relation_ = relTypeOf;
            SetRelatedWords(relTypeOf);
        } else {
            Synonyms->clear();
        }
        BuildRelationTabs();
    }
    if (found) {
        // Read before addItem, so Previous is enabled only from the second found word onward.
        PreviousBut->setEnabled(KeyWord->count() > 0);
        // Blocked so that addItem and setCurrentIndex do not fire editTextChanged, which enables
        // Search, or activated.
        const QSignalBlocker block(KeyWord);
        const QString typed = KeyWord->currentText();
        // A word is added only when it differs from the last history item, so looking up the same
        // word twice adds it once.
        if (KeyWord->count() == 0 || KeyWord->itemText(KeyWord->count() - 1) != currentWord_)
            KeyWord->addItem(currentWord_);
        historyPos_ = KeyWord->count() - 1;
        // Index -1 clears the edit text, so the typed text is put back.
        KeyWord->setCurrentIndex(-1);
        KeyWord->setEditText(typed);
        return true;
    }
    if (!relationsHidden()) {
        std::vector<std::string> nearby;
        int place = -1;
        // place is where the word would fall among the listed neighbours, or -1 without an index.
        if (db_->Index()) place = db_->Index()->ListNearbyWords(nearby, kNearbyWords);
        const QSignalBlocker block(Synonyms);
        Synonyms->clear();
        for (const std::string& word : nearby) Synonyms->addItem(fromCp(word));
        if (place >= 0 && place < Synonyms->count()) {
            Synonyms->setCurrentRow(place);
            Synonyms->scrollToItem(Synonyms->item(place), QAbstractItemView::PositionAtCenter);
        }
    }
    showNotFound();
    return false;
}

void TSennicForm::showNotFound() {
    // An empty word, or hidden definitions, shows nothing.
    if (currentWord_.isEmpty() || definitionsHidden()) return;
    clearDefinitions();
    notFound_ = new QLabel(content_);
    notFound_->setObjectName(QStringLiteral("NotFound"));
    QFont bold = Defs->font();
    bold.setBold(true);
    notFound_->setFont(bold);
    // Only this label is plain text; the one below builds its links from escaped words.
    notFound_->setTextFormat(Qt::PlainText);  // the word is the user's text, never markup
    notFound_->setText(tr("Word not found: ") + currentWord_);
    notFound_->adjustSize();
    notFound_->move(4, 4);
    int bottom = notFound_->geometry().bottom() + 4;
    // Words the user may have meant, when a source of them is set.
    if (SuggestWords) {
        const QStringList suggestions = SuggestWords(currentWord_);
        if (!suggestions.isEmpty()) {
            auto* didYouMean = new QLabel(content_);
            didYouMean->setObjectName(QStringLiteral("DidYouMean"));
            QStringList links;
            for (const QString& s : suggestions)
                links << QStringLiteral("<a href=\"%1\">%2</a>").arg(s.toHtmlEscaped(), s.toHtmlEscaped());
            didYouMean->setText(tr("Did you mean: %1").arg(links.join(QStringLiteral(", "))));
            didYouMean->setTextFormat(Qt::RichText);
            didYouMean->adjustSize();
            didYouMean->move(4, bottom + 4);
            connect(didYouMean, &QLabel::linkActivated, this, [this](const QString& word) {
                // Deferred because browseTo replaces content_, which owns this label.
                QTimer::singleShot(0, this, Guarded([this, word] { browseTo(word); }));
            });
            bottom = didYouMean->geometry().bottom() + 4;
        }
    }
    content_->resize(std::max(Defs->viewport()->width(), notFound_->width() + 8), bottom);
    // Widgets added to a parent that is already shown stay hidden until show is called.
    for (QWidget* w : content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->show();
}

void TSennicForm::clearDefinitions() {
    // The old widgets go once the events that are running for them are done:
    // a click on a word in a definition starts the look-up that removes it.
    if (QWidget* old = Defs->takeWidget()) {
        old->hide();
        // deleteLater keeps the old widget alive until control returns to the event loop.
        old->deleteLater();
    }
    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    Defs->setWidget(content_);
    notFound_ = nullptr;
    // Everything that points into the old content is reset. posTop_ goes back to 0, and
    // builtWidth_ = -1 marks nothing as built.
    highlighted_ = -1;
    focusedBox_ = nullptr;
    rows_.clear();
    posTop_.fill(0);
    builtWidth_ = -1;
}

void TSennicForm::BuildDefinitions() {
    if (definitionsHidden()) return;
    // A window that is not yet shown may not have been laid out, and the width of Defs is read
    // below.
    if (!isVisible()) ArrangeControls();
    // clearDefinitions resets highlighted_, so the highlight is kept here across a rebuild for a
    // resize, font or language change.
    const int keepHighlight = highlighted_;
    clearDefinitions();
    if (currentWord_.isEmpty() || !db_) return;
    const auto& senses = db_->Lookup().Senses();
    if (senses.empty()) return;

    // The scroll bar is off while building; its width is reserved in boxWidth_ anyway.
    Defs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFont font = Defs->font();
    QFont heading = font;
    heading.setBold(true);
    heading.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * 1.1 : font.pointSizeF());
    const QFontMetrics metrics(font);
    // Example: if "99." is 20 pixels wide, the number column is 21, the boxes start at 21 + 4 =
    // 25, and they get what remains after the scroll bar and 2 pixels, with a minimum of 40.
    numberWidth_ = metrics.horizontalAdvance(QStringLiteral("99.")) + 1;
    const int scrollBar = Defs->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Defs);
    const int clientWidth = Defs->width() - 2 * Defs->frameWidth();
    boxLeft_ = numberWidth_ + numberWidth_ / 5;
    boxWidth_ = std::max(40, clientWidth - scrollBar - 2 - numberWidth_ - numberWidth_ / 5);
    const QPalette palette = Defs->palette();
    const QString exampleColour = mixed(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.6).name();
    const QString formsColour = mixed(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.55).name();

    // Heights come from one document laid out like the boxes, so that only
    // the boxes in view need to be made.
    QTextDocument measure;
    measure.setDocumentMargin(0);
    measure.setDefaultFont(font);
    // Same margin, font and width as each box, so each measured height matches its box.
    measure.setTextWidth(boxWidth_);

    const TWordMorpher& morpher = db_->Morpher();
    const TSynset* previous = nullptr;
    int y = 0, number = 0;
    rows_.reserve(senses.size());
    for (int i = 0; i < static_cast<int>(senses.size()); ++i) {
        const TSynset& sense = *senses[static_cast<std::size_t>(i)];
        // A new group starts at the first sense, at a change of part of speech, or at a different
        // matched word within one part of speech.
        if (!previous || previous->PartOfSpeech != sense.PartOfSpeech ||
            !SameMatchedWord(previous->MatchedWord, sense.MatchedWord)) {
            // A group: the part of speech as a heading, the word, its forms.
            auto* label = new QLabel(content_);
            label->setObjectName(QStringLiteral("GroupLabel"));
            label->setFont(heading);
            label->setTextFormat(Qt::RichText);
            const QString title =
                QStringLiteral("%1: %2").arg(partOfSpeechText(sense.PartOfSpeech), fromCp(sense.MatchedWord));
            QString text = title.toHtmlEscaped();
            QString plain = title;
            const std::string forms = morpher.WordForms(sense.MatchedWord, sense.PartOfSpeech);
            if (!forms.empty()) {
                text += QStringLiteral(" <span style=\"font-weight:normal; color:%1\">(%2)</span>")
                            .arg(formsColour, fromCp(forms).toHtmlEscaped());
                plain += QStringLiteral(" (%1)").arg(fromCp(forms));
            }
            label->setText(text);
            label->setAccessibleName(plain);
            // The first group starts 3 pixels down; each later group adds half a line more above
            // it.
            y += previous ? 3 + metrics.lineSpacing() / 2 : 3;
            label->setGeometry(0, y, boxLeft_ + boxWidth_, QFontMetrics(heading).lineSpacing());
            // Only the first group of each part of speech is recorded, so a part-of-speech button
            // scrolls to where that part starts.
            if (!previous || previous->PartOfSpeech != sense.PartOfSpeech)
                posTop_[static_cast<std::size_t>(sense.PartOfSpeech)] = y;
            y += label->height() + 2;
            // Sense numbers restart at 1 in each group.
            number = 0;
        }

        // The definition: the gloss with a capital, its examples, the
        // sense's own words as links to browse to.
        QString gloss = fromCp(sense.Gloss);
        // A space replaces an empty gloss so that gloss[0] exists.
        if (gloss.isEmpty()) gloss = QStringLiteral(" ");
        gloss[0] = gloss[0].toUpper();
        QString definition;
        QStringList examples;
        splitGloss(gloss, definition, examples);
        QString html = QStringLiteral("<p style=\"margin:0\">%1</p>").arg(definition.toHtmlEscaped());
        for (const QString& example : examples)
            html += QStringLiteral("<p style=\"margin:0; margin-left:12px; color:%1\"><i>%2</i></p>")
                        .arg(exampleColour, example.toHtmlEscaped());
        if (!sense.Words.empty()) {
            QStringList links;
            for (const std::string& w : sense.Words) {
                const QString word = fromCp(w);
                QUrl url;
                // The link path drops the "*" mark, because TDefEdit browses to url.path(); the
                // visible text keeps the mark.
                url.setPath(withoutMark(word));
                links << QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), word.toHtmlEscaped());
            }
            html +=
                QStringLiteral("<p style=\"margin:0; margin-top:2px\">%1</p>").arg(links.join(QStringLiteral(", ")));
        }
        measure.setHtml(html);
        TSenseRow row;
        row.Sense = i;
        row.Number = ++number;
        row.Top = y;
        // The height is at least one line, rounded up from the measured document height.
        row.Height = std::max(metrics.lineSpacing(), static_cast<int>(std::ceil(measure.size().height())));
        row.Html = std::move(html);
        // Rows are stacked in order with a 2-pixel gap, so their Top values rise; makeRowsNear
        // depends on this.
        y += row.Height + 2;
        rows_.push_back(std::move(row));
        previous = &sense;
    }
    // The content width excludes the scroll bar, which appears once the policy below allows it.
    content_->resize(clientWidth - scrollBar, y + 3);
    for (QWidget* w : content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->show();
    Defs->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    builtWidth_ = Defs->width();
    // A kept highlight past the new number of senses is dropped.
    highlighted_ = keepHighlight < static_cast<int>(senses.size()) ? keepHighlight : -1;
    makeRowsNear();
}

// Makes the boxes of the rows in view and of a view's height above and two
// below it, so that scrolling by a page finds them made.
void TSennicForm::makeRowsNear() {
    if (rows_.empty()) return;
    // Example: with the scroll position at 500 and a 300-pixel view, rows from 200 down to 1400
    // are made. The 100-pixel floor covers a view not yet laid out.
    const int view = std::max(Defs->viewport()->height(), 100);
    const int top = Defs->verticalScrollBar()->value() - view;
    const int bottom = Defs->verticalScrollBar()->value() + 3 * view;
    // Because rows are sorted by Top, partition_point finds the first row whose bottom reaches
    // top.
    const auto first =
        std::partition_point(rows_.begin(), rows_.end(), [top](const TSenseRow& r) { return r.Top + r.Height < top; });
    for (auto it = first; it != rows_.end() && it->Top <= bottom; ++it)
        makeRow(static_cast<std::size_t>(it - rows_.begin()));
}

void TSennicForm::makeRow(std::size_t index) {
    TSenseRow& row = rows_[index];
    // Each row's box is made once and kept until the next clearDefinitions.
    if (row.Box) return;
    auto* box = new TDefEdit(this, content_);
    box->setObjectName(QStringLiteral("DefEdit"));
    box->setFont(Defs->font());
    box->setLineWrapMode(QTextEdit::FixedPixelWidth);
    box->setLineWrapColumnOrWidth(boxWidth_);
    box->setHtml(row.Html);
    box->setGeometry(boxLeft_, row.Top, boxWidth_, row.Height);

    auto* numberLabel = new TSenseNumberLabel(row.Sense, content_);
    numberLabel->setObjectName(QStringLiteral("SenseNumber"));
    numberLabel->setFont(Defs->font());
    numberLabel->setText(QString::number(row.Number) + QLatin1Char('.'));
    numberLabel->setGeometry(0, row.Top, numberWidth_, row.Height);
    // The label and the box point at each other: Enter in the box clicks the label, and the label
    // knows its box.
    numberLabel->DefEdit = box;
    box->NumberLabel = numberLabel;
    connect(numberLabel, &TSenseNumberLabel::clicked, this,
            [this](TSenseNumberLabel* l) { Guarded([this, l] { senseClicked(l); })(); });
    row.Box = box;
    row.Label = numberLabel;
    // A row that comes into view after being highlighted gets its colours now.
    if (row.Sense == highlighted_) setHighlight(row.Sense, true);
    box->show();
    numberLabel->show();
}

QList<QLabel*> TSennicForm::GroupLabels() const {
    return content_->findChildren<QLabel*>(QStringLiteral("GroupLabel"), Qt::FindDirectChildrenOnly);
}

// Returns only the boxes made so far, not one per sense.
QList<TDefEdit*> TSennicForm::DefEdits() const {
    QList<TDefEdit*> boxes;
    for (const TSenseRow& row : rows_)
        if (row.Box) boxes << row.Box.data();
    return boxes;
}

// --- Relations ------------------------------------------------------------------

void TSennicForm::SetRelatedWords(int relation) {
    if (relationsHidden() || !db_) return;
    TSennicDatabase::TOpenScope open(*db_);
    const auto& words = db_->Lookup().RelatedWords(relation);
    // Blocked so that clearing and refilling the list does not fire itemSelectionChanged; callers
    // set Replace themselves.
    const QSignalBlocker block(Synonyms);
    Synonyms->clear();
    for (const std::string& w : words) Synonyms->addItem(fromCp(w));
}

void TSennicForm::BuildRelationTabs() {
    if (relationsHidden()) return;
    // Blocked so that removing, adding and selecting tabs does not call tabChosen.
    const QSignalBlocker block(ViewTabs);
    while (ViewTabs->count() > 0) ViewTabs->removeTab(0);
    if (db_ && !db_->Lookup().VisibleSenses().empty()) {
        const TWordLookup& lookup = db_->Lookup();
        const bool synonyms = !lookup.Synonyms().empty();
        // The Synonyms tab comes first, then one tab per bit of RelationMask in relation order.
        if (synonyms) ViewTabs->setTabData(ViewTabs->addTab(relationText(relSynonyms)), relSynonyms);
        for (int r = 0; r < kStoredRelations; ++r)
            if (lookup.RelationMask() & (1u << r)) ViewTabs->setTabData(ViewTabs->addTab(relationText(r)), r);
        int current = -1;
        for (int i = 0; i < ViewTabs->count(); ++i)
            if (ViewTabs->tabData(i).toInt() == relation_) current = i;
        // A tab bar always has a current tab: without synonyms, a relation
        // that has no tab gives way to the first one, whose words show.
        if (current < 0 && ViewTabs->count() > 0) {
            current = 0;
            if (!synonyms) {
                relation_ = ViewTabs->tabData(0).toInt();
                SetRelatedWords(relation_);
            }
        }
        if (current >= 0) ViewTabs->setCurrentIndex(current);
    }
    // Arranged again because the tab bar's height depends on whether it has tabs.
    ArrangeControls();
}

void TSennicForm::tabChosen(int index) {
    // The tab bar reports -1 when it has been emptied.
    if (index < 0) return;
    relation_ = ViewTabs->tabData(index).toInt();
    SetRelatedWords(relation_);
    CopyButton->setEnabled(false);
}

void TSennicForm::refreshRelation() {
    // Uses db_ without checking; every caller returns early when there is no database.
    const TWordLookup& lookup = db_->Lookup();
    // A relation the current filter or sense no longer has falls back to synonyms.
    if (relation_ != kSynonymsRelation && !(lookup.RelationMask() & (1u << relation_))) relation_ = kSynonymsRelation;
    SetRelatedWords(relation_);
    BuildRelationTabs();
}

// --- Senses and parts of speech -------------------------------------------

void TSennicForm::setHighlight(int sense, bool on) {
    // -1 means no sense, which happens when nothing was highlighted before.
    if (sense < 0) return;
    for (const TSenseRow& row : rows_) {
        if (row.Sense != sense) continue;
        if (!row.Label) break;  // made with its highlight when it comes into view
        // Switching off gives back the plain palette of Defs; switching on sets the label and text
        // colours.
        QPalette p = Defs->palette();
        if (on) {
            const QColor colour = highlightColour();
            p.setColor(QPalette::WindowText, colour);
            p.setColor(QPalette::Text, colour);
        }
        row.Label->setPalette(p);
        if (row.Box) row.Box->setPalette(p);
        break;
    }
}

void TSennicForm::senseClicked(TSenseNumberLabel* label) {
    if (!db_) return;
    TWordLookup& lookup = db_->Lookup();
    const int sense = label->SenseIndex();
    // Clicking the highlighted sense again removes the highlight and clears the lookup's selected
    // sense.
    if (sense == highlighted_) {
        setHighlight(sense, false);
        highlighted_ = -1;
        lookup.SelectSense(-1);
    } else {
        setHighlight(highlighted_, false);
        highlighted_ = sense;
        setHighlight(sense, true);
        const auto& senses = lookup.Senses();
        if (sense < static_cast<int>(senses.size())) {
            const int pos = senses[static_cast<std::size_t>(sense)]->PartOfSpeech;
            // Part-of-speech filtering does not hide boxes, so a sense outside the filter can be
            // clicked. The filter then goes back to all parts of speech and the buttons are
            // released.
            if (!(lookup.Filter() & (1u << pos))) {
                lookup.FilterByPartOfSpeech(kAllPartsOfSpeech);
                for (QPushButton* b : posButtons_) b->setChecked(false);
            }
        }
        lookup.SelectSense(sense);
    }
    // The related words and tabs follow the new selection or filter.
    refreshRelation();
}

void TSennicForm::partOfSpeechToggled(int partOfSpeech, bool down) {
    if (!db_) return;
    TWordLookup& lookup = db_->Lookup();
    // A selected sense is cleared first, so the filter alone decides the related words.
    if (highlighted_ >= 0) {
        setHighlight(highlighted_, false);
        highlighted_ = -1;
        lookup.SelectSense(-1);
    }
    if (down) {
        // Only one part-of-speech button can be down at a time.
        for (int pos = 0; pos < 4; ++pos)
            if (pos != partOfSpeech) posButtons_[pos]->setChecked(false);
        lookup.FilterByPartOfSpeech(static_cast<std::uint8_t>(1u << partOfSpeech));
        // Scrolls to the first group of that part of speech; posTop_ is 0 for a part with no
        // group.
        Defs->verticalScrollBar()->setValue(posTop_[static_cast<std::size_t>(partOfSpeech)]);
    } else {
        lookup.FilterByPartOfSpeech(kAllPartsOfSpeech);
    }
    refreshRelation();
}

// --- Picking and browsing --------------------------------------------------

QString TSennicForm::GetSelectedWord() const {
    // A focused definition box takes precedence over the list selection.
    if (focusedBox_) return focusedBox_->SelectedText();
    const auto selected = Synonyms->selectedItems();
    if (!selected.isEmpty()) return withoutMark(selected.first()->text());
    return {};
}

void TSennicForm::listActivated(QListWidgetItem* item) {
    if (!item) return;
    // With ldcReturnWord the window closes, and done records the selected word.
    if (ListDblClickAction == ldcReturnWord) {
        accept();
        return;
    }
    browseTo(withoutMark(item->text()));
}

void TSennicForm::browseTo(const QString& word) {
    KeyWord->setEditText(word);
    LookupTyped();
}

void TSennicForm::replaceClicked() {
    // Emitted before each action, including cbpNoAction.
    emit copyClicked();
    switch (CopyClickAction) {
        case cbpCopyClipboard: QGuiApplication::clipboard()->setText(GetSelectedWord()); break;
        case cbpNoAction: break;
        case cbpCloseAndReturn: accept(); break;
    }
}

// Example: history [cat, dog, fox] at position 2 goes to "dog". DoLookup appends "dog" because it
// differs from "fox", the extra item is removed again, and the position becomes 1.
void TSennicForm::previousClicked() {
    if (historyPos_ <= 0) return;
    const int target = historyPos_ - 1;
    const int before = KeyWord->count();
    KeyWord->setEditText(KeyWord->itemText(target));
    LookupTyped();
    // The count grows only when the look-up found the word and appended it, and that append is
    // undone so going back does not extend the history.
    if (KeyWord->count() > before) {
        const QSignalBlocker block(KeyWord);
        const QString text = KeyWord->currentText();
        KeyWord->removeItem(KeyWord->count() - 1);
        KeyWord->setCurrentIndex(-1);
        KeyWord->setEditText(text);
        KeyWord->lineEdit()->selectAll();
    }
    // Not reached when LookupTyped throws, so the position stays unchanged after a failed look-up.
    historyPos_ = target;
    PreviousBut->setEnabled(historyPos_ > 0);
}

void TSennicForm::done(int result) {
    // Recorded before QDialog::done closes the window, while the focused box and the list
    // selection still hold.
    selectedAtClose_ = GetSelectedWord();
    QDialog::done(result);
}

void TSennicForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // The topic of the word lists, or of the window.
        QWidget* focus = focusWidget();
        try {
            ShowHelp(focus == ViewTabs || focus == Synonyms ? help::DefinitionsWordLists : help::DefinitionsWindow);
        } catch (...) {
            // A missing help page or browser leaves the window as it is.
        }
        return;
    }
    // Enter activates the selected list item, or looks up the word when the look-up field has
    // focus or Search is enabled. Otherwise it is swallowed, and it never reaches the dialog's
    // default handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget* focus = focusWidget();
        try {
            if (focus == Synonyms) {
                if (QListWidgetItem* item = Synonyms->currentItem(); item && item->isSelected()) listActivated(item);
            } else if (focus == KeyWord || focus == KeyWord->lineEdit() || SearchButton->isEnabled()) {
                LookupTyped();
            }
        } catch (...) {
            // These calls are not wrapped in Guarded, so a failure is reported here.
            ReportCurrentException();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- Definition boxes ------------------------------------------------------

void TSennicForm::defEditEntered(TDefEdit* box) {
    // Entering a box starts with no selection, either in the box or in the list, so Replace stays
    // off until new text is selected.
    focusedBox_ = box;
    QTextCursor c = box->textCursor();
    c.clearSelection();
    box->setTextCursor(c);
    {
        // Blocked so that clearing the list selection does not enable Replace through
        // itemSelectionChanged.
        const QSignalBlocker block(Synonyms);
        Synonyms->clearSelection();
    }
    CopyButton->setEnabled(false);
    // The 4-pixel vertical margin keeps the box's edges in view.
    Defs->ensureWidgetVisible(box, 0, 4);
}

void TSennicForm::defEditLeft(TDefEdit* box) {
    if (focusedBox_ == box) focusedBox_ = nullptr;
    CopyButton->setEnabled(false);
}

void TSennicForm::defEditSelectionDone(TDefEdit* box) {
    // Only the focused box decides, so a release in another box does not enable Replace.
    if (focusedBox_ == box) CopyButton->setEnabled(box->textCursor().hasSelection());
}

void TSennicForm::moveFromDefEdit(TDefEdit* box, int step) {
    std::size_t i = 0;
    while (i < rows_.size() && rows_[i].Box != box) ++i;
    if (i == rows_.size()) return;
    const std::ptrdiff_t next = static_cast<std::ptrdiff_t>(i) + step;
    if (next < 0 || next >= static_cast<std::ptrdiff_t>(rows_.size())) return;
    // The neighbour may lie outside the made rows, so it is made first.
    makeRow(static_cast<std::size_t>(next));
    TDefEdit* target = rows_[static_cast<std::size_t>(next)].Box;
    target->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    QTextCursor c = target->textCursor();
    // Moving up lands at the end of the previous box, and moving down at the start of the next, so
    // holding an arrow key walks through the text line by line.
    c.movePosition(step < 0 ? QTextCursor::End : QTextCursor::Start);
    target->setTextCursor(c);
}

}  // namespace scrivona
