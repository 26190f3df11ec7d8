/*
 * Builds and runs the edit dialog for one user dictionary, which it gets from the configuration
 * controller, and whose three tabs show added words, auto-correct pairs and excluded words. The
 * controller's callbacks drive it: configuration sets up Help, a new dictionary resets and refills
 * the lists, and a language change relabels everything. Each tab's list loads only when the tab is
 * first shown, tracked by filled_, so a large dictionary is read only as far as the user looks.
 * Each Add or Delete changes the dictionary first and touches the list only if the dictionary
 * accepted the change. The updating_ flag mutes the signal handlers while the code itself changes
 * fields, lists or selection.
 */
#include "spelling/ui/CustomDictionaryEditDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "spelling/ui/ConfigurationDialogCtrl.h"

namespace scrivona {

namespace {

using LS = TSpellLanguageString;
using Cmd = TSpellDialogCommand;

// These indices must match the order of the addTab calls in the constructor, and they also index
// filled_.
enum Tab { kAddedTab = 0, kPairsTab = 1, kExcludedTab = 2 };

// With autoDefault off, a focused button does not become the dialog's default, so Return in an
// edit field reaches only that field's returnPressed handler and does not also press a button.
QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// Only the explanation labels pass wrap as true, so their longer text breaks over lines inside the
// tab.
QLabel* makeLabel(QWidget* parent, const char* name, bool wrap = false) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(wrap);
    return l;
}

QLineEdit* makeEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

// Shows the wait cursor while a list fills.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Override cursors stack, so each WaitCursor pairs one set with one restore, including on an
    // early return from the scope.
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TCustomDictionaryEditDialog::TCustomDictionaryEditDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CustomDictionaryEditDialog"));
    ConfigurationDialogCtrl1 = new TConfigurationDialogCtrl(this);
    // The callbacks may fire only later. Until dictionaryAvailable runs, dictionary() can be null,
    // and every handler below checks for that.
    ConfigurationDialogCtrl1->OnConfigurationAvailable = [this] { configurationAvailable(); };
    ConfigurationDialogCtrl1->OnCustomDictionaryAvailable = [this] { dictionaryAvailable(); };
    ConfigurationDialogCtrl1->OnLanguageChanged = [this] { retranslate(); };

    pgcEdit = new QTabWidget(this);
    pgcEdit->setObjectName(QStringLiteral("pgcEdit"));
    pgcEdit->setUsesScrollButtons(false);  // the dialog is as wide as all three tabs

    // A tab of words: explanation, prompt and field with Add beside it, the
    // list with Delete beside it.
    const auto wordTab = [this](const char* tab, const char* explanation, const char* prompt, const char* edit,
                                const char* list, const char* add, const char* del, QLabel*& lblExplanation,
                                QLabel*& lblPrompt, QLineEdit*& edt, QListWidget*& lst, QPushButton*& btnAdd,
                                QPushButton*& btnDel) {
        auto* page = new QWidget(pgcEdit);
        page->setObjectName(QLatin1String(tab));
        lblExplanation = makeLabel(page, explanation, true);
        lblPrompt = makeLabel(page, prompt);
        edt = makeEdit(page, edit);
        lblPrompt->setBuddy(edt);
        lst = new QListWidget(page);
        lst->setObjectName(QLatin1String(list));
        // Sorting is on, so added rows land in order. The handlers find rows by exact text, never
        // by position.
        lst->setSortingEnabled(true);
        btnAdd = makeButton(page, add);
        btnDel = makeButton(page, del);
        auto* grid = new QGridLayout(page);
        grid->addWidget(lblExplanation, 0, 0, 1, 2);
        grid->addWidget(lblPrompt, 1, 0, 1, 2);
        grid->addWidget(edt, 2, 0);
        grid->addWidget(btnAdd, 2, 1);
        grid->addWidget(lst, 3, 0);
        auto* side = new QVBoxLayout;
        side->addWidget(btnDel);
        side->addStretch(1);
        grid->addLayout(side, 3, 1);
        grid->setRowStretch(3, 1);
        // The tab order is set inside each page so that Tab goes from field to Add, to the list,
        // and to Delete.
        setTabOrder(edt, btnAdd);
        setTabOrder(btnAdd, lst);
        setTabOrder(lst, btnDel);
        return page;
    };
    // The widget pointers are passed by reference, so the lambda fills the dialog's members
    // directly. The same lambda builds the excluded tab below.
    tabAdded = wordTab("tabAdded", "lblAddedExplanation", "lblAddedWord", "edtAddedWord", "lstAddedWords",
                       "btnAddedAdd", "btnAddedDelete", lblAddedExplanation, lblAddedWord, edtAddedWord, lstAddedWords,
                       btnAddedAdd, btnAddedDelete);

    tabAutoCorrect = new QWidget(pgcEdit);
    tabAutoCorrect->setObjectName(QStringLiteral("tabAutoCorrect"));
    lblPairsExplanation = makeLabel(tabAutoCorrect, "lblPairsExplanation", true);
    lblReplace = makeLabel(tabAutoCorrect, "lblReplace");
    edtReplace = makeEdit(tabAutoCorrect, "edtReplace");
    lblReplace->setBuddy(edtReplace);
    lblWith = makeLabel(tabAutoCorrect, "lblWith");
    edtWith = makeEdit(tabAutoCorrect, "edtWith");
    lblWith->setBuddy(edtWith);
    lvPairs = new QTreeWidget(tabAutoCorrect);
    lvPairs->setObjectName(QStringLiteral("lvPairs"));
    lvPairs->setColumnCount(2);
    lvPairs->setRootIsDecorated(false);
    lvPairs->setSortingEnabled(true);
    // Pairs are sorted by the Replace column, which is also the only column that replaceTyped and
    // pairAdd search.
    lvPairs->sortByColumn(0, Qt::AscendingOrder);
    lvPairs->header()->setSectionResizeMode(QHeaderView::Stretch);
    btnPairAdd = makeButton(tabAutoCorrect, "btnPairAdd");
    btnPairDelete = makeButton(tabAutoCorrect, "btnPairDelete");
    {
        auto* grid = new QGridLayout(tabAutoCorrect);
        grid->addWidget(lblPairsExplanation, 0, 0, 1, 3);
        grid->addWidget(lblReplace, 1, 0);
        grid->addWidget(lblWith, 1, 1);
        grid->addWidget(edtReplace, 2, 0);
        grid->addWidget(edtWith, 2, 1);
        grid->addWidget(btnPairAdd, 2, 2);
        grid->addWidget(lvPairs, 3, 0, 1, 2);
        auto* side = new QVBoxLayout;
        side->addWidget(btnPairDelete);
        side->addStretch(1);
        grid->addLayout(side, 3, 2);
        grid->setRowStretch(3, 1);
        setTabOrder(edtReplace, edtWith);
        setTabOrder(edtWith, btnPairAdd);
        setTabOrder(btnPairAdd, lvPairs);
        setTabOrder(lvPairs, btnPairDelete);
    }

    tabExcluded = wordTab("tabExcluded", "lblExcludedExplanation", "lblExcludedWord", "edtExcludedWord",
                          "lstExcludedWords", "btnExcludedAdd", "btnExcludedDelete", lblExcludedExplanation,
                          lblExcludedWord, edtExcludedWord, lstExcludedWords, btnExcludedAdd, btnExcludedDelete);
    // The captions start empty; retranslate sets them by the Tab indices, which match this order.
    pgcEdit->addTab(tabAdded, QString());
    pgcEdit->addTab(tabAutoCorrect, QString());
    pgcEdit->addTab(tabExcluded, QString());

    btnHelp = makeButton(this, "btnHelp");
    btnDone = makeButton(this, "btnDone");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnDone);
    auto* top = new QVBoxLayout(this);
    top->addWidget(pgcEdit, 1);
    top->addLayout(buttons);
    resize(460, 400);

    // Switching tabs loads that tab's list on its first visit; fillTab ignores any tab already
    // filled.
    connect(pgcEdit, &QTabWidget::currentChanged, this, &TCustomDictionaryEditDialog::fillTab);
    // The same handlers serve both word tabs, and the captured flag picks the excluded widgets or
    // the added ones.
    for (bool excluded : {false, true}) {
        QLineEdit* edt = excluded ? edtExcludedWord : edtAddedWord;
        QListWidget* lst = excluded ? lstExcludedWords : lstAddedWords;
        connect(edt, &QLineEdit::textChanged, this, [this, excluded] { wordTyped(excluded); });
        connect(edt, &QLineEdit::returnPressed, this, [this, excluded] { wordAdd(excluded); });
        connect(lst, &QListWidget::currentItemChanged, this, [this, excluded] { wordSelected(excluded); });
        connect(excluded ? btnExcludedAdd : btnAddedAdd, &QPushButton::clicked, this,
                [this, excluded] { wordAdd(excluded); });
        connect(excluded ? btnExcludedDelete : btnAddedDelete, &QPushButton::clicked, this,
                [this, excluded] { wordDelete(excluded); });
    }
    connect(edtReplace, &QLineEdit::textChanged, this, &TCustomDictionaryEditDialog::replaceTyped);
    // Return in Replace only moves focus to With, and Return in With adds the pair through
    // pairAdd's enable check.
    connect(edtReplace, &QLineEdit::returnPressed, this, [this] { edtWith->setFocus(); });
    connect(edtWith, &QLineEdit::textChanged, this, &TCustomDictionaryEditDialog::withEdited);
    connect(edtWith, &QLineEdit::returnPressed, this, &TCustomDictionaryEditDialog::pairAdd);
    connect(lvPairs, &QTreeWidget::itemSelectionChanged, this, &TCustomDictionaryEditDialog::pairSelected);
    connect(btnPairAdd, &QPushButton::clicked, this, &TCustomDictionaryEditDialog::pairAdd);
    connect(btnPairDelete, &QPushButton::clicked, this, &TCustomDictionaryEditDialog::pairDelete);
    connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        if (auto* e = ConfigurationDialogCtrl1->Engine())
            ConfigurationDialogCtrl1->ShowHelp(e->HelpCtxDictionaryEditDialog);
    });
    // With no dictionary yet, these calls leave every Add button disabled and each Delete button
    // following its selection.
    retranslate();
    wordTyped(false);
    wordTyped(true);
    updatePairButtons();
}

TCustomDictionary* TCustomDictionaryEditDialog::dictionary() const {
    return ConfigurationDialogCtrl1->CustomDictionary();
}

// The ignore-all list is recognised by identity: the dictionary is the engine's own IgnoreAllList
// object, not merely one with the same content.
bool TCustomDictionaryEditDialog::IsIgnoreAllList() const {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    return e && dictionary() == &e->IgnoreAllList();
}

void TCustomDictionaryEditDialog::retranslate() {
    const auto& c = *ConfigurationDialogCtrl1;
    const bool ignoreAll = IsIgnoreAllList();
    // The ignore-all title loses its '&' accelerator marker. A user dictionary shows only the
    // file-name part of its path. With neither, the title stays as it was.
    if (ignoreAll)
        setWindowTitle(c.UIString(LS::lsIgnoreAllChangeAllTitle).remove(QLatin1Char('&')));
    else if (dictionary())
        setWindowTitle(QFileInfo(TConfigurationDialogCtrl::FileNameText(dictionary()->FileName())).fileName());
    // For the ignore-all list, the first two tabs take the ignore-all and change-all captions in
    // place of added words and auto-correct pairs.
    pgcEdit->setTabText(kAddedTab, c.UIString(ignoreAll ? LS::lsDlgIgnoreAll : LS::lsDlgAddedWords));
    pgcEdit->setTabText(kPairsTab, c.UIString(ignoreAll ? LS::lsDlgChangeAll : LS::lsDlgAutoCorrectPairs));
    pgcEdit->setTabText(kExcludedTab, c.UIString(LS::lsDlgExcludedWords));
    lblAddedExplanation->setText(c.UIString(LS::lsDlgAddedWordsExplanation));
    lblAddedWord->setText(c.UIString(LS::lsDlgIgnoreThisWord));
    lblPairsExplanation->setText(c.UIString(LS::lsDlgAutoCorrectPairsExplanation));
    lblReplace->setText(c.UIString(LS::lsDlgReplace));
    lblWith->setText(c.UIString(LS::lsDlgWith));
    // The column headers reuse the field captions without '&' and ':', so a caption like
    // "&Replace:" becomes "Replace".
    lvPairs->setHeaderLabels({c.UIString(LS::lsDlgReplace).remove(QLatin1Char('&')).remove(QLatin1Char(':')),
                              c.UIString(LS::lsDlgWith).remove(QLatin1Char('&')).remove(QLatin1Char(':'))});
    lblExcludedExplanation->setText(c.UIString(LS::lsDlgExcludedWordsExplanation));
    lblExcludedWord->setText(c.UIString(LS::lsDlgExcludeThisWord));
    for (QPushButton* b : {btnAddedAdd, btnPairAdd, btnExcludedAdd}) b->setText(c.UIString(LS::lsDlgAdd));
    for (QPushButton* b : {btnAddedDelete, btnPairDelete, btnExcludedDelete}) b->setText(c.UIString(LS::lsDlgDelete));
    btnHelp->setText(c.UIString(LS::lsDlgHelp));
    btnDone->setText(c.UIString(LS::lsDlgDone));
}

void TCustomDictionaryEditDialog::configurationAvailable() {
    const auto& c = *ConfigurationDialogCtrl1;
    TOrthexSpell3Base* e = c.Engine();
    // Help is shown only if the engine has help for this dialog's context, and it is enabled only
    // if the Help command is.
    btnHelp->setVisible(e && c.HelpAvailable(e->HelpCtxDictionaryEditDialog));
    btnHelp->setEnabled(c.CommandEnabled(Cmd::sdcHelp));
    retranslate();
}

void TCustomDictionaryEditDialog::dictionaryAvailable() {
    const auto& c = *ConfigurationDialogCtrl1;
    TOrthexSpell3Base* e = c.Engine();
    // A new dictionary invalidates all three lists, so every tab is marked unfilled and cleared
    // before it is reloaded.
    for (bool& f : filled_) f = false;
    lstAddedWords->clear();
    lstExcludedWords->clear();
    lvPairs->clear();
    pgcEdit->setTabVisible(kAddedTab, c.CommandVisible(Cmd::sdcAddedEdit));
    pgcEdit->setTabVisible(kPairsTab, c.CommandVisible(Cmd::sdcAutoCorrectEdit));
    // The excluded tab also needs the engine's UseExcludeWords setting and is always hidden for
    // the ignore-all list.
    pgcEdit->setTabVisible(kExcludedTab,
                           e && e->UseExcludeWords && c.CommandVisible(Cmd::sdcExcludedEdit) && !IsIgnoreAllList());
    retranslate();
    // Only the current tab loads now; the others load when first selected.
    fillTab(pgcEdit->currentIndex());
}

void TCustomDictionaryEditDialog::fillTab(int index) {
    TCustomDictionary* d = dictionary();
    // The guard returns when there is no dictionary, when the index is out of range (currentIndex
    // is -1 with no tabs), or when the tab is already filled. The flag is set before loading, so a
    // tab never loads twice.
    if (!d || index < 0 || index > 2 || filled_[index]) return;
    filled_[index] = true;
    const auto& c = *ConfigurationDialogCtrl1;
    const WaitCursor wait;
    // While items are added, updating_ stops the selection and text handlers from reacting to the
    // list's own signals.
    updating_ = true;
    if (index == kPairsTab) {
        // Sorting is paused during the bulk insert and then sorts once when it is turned back on.
        lvPairs->setSortingEnabled(false);
        const std::int32_t n = d->PairCount();
        QList<QTreeWidgetItem*> rows;
        rows.reserve(n);
        for (std::int32_t i = 0; i < n; ++i) {
            std::string word, replacement;
            // A pair that the dictionary does not return is skipped, so the tree can hold fewer
            // rows than PairCount.
            if (!d->CorrectionPairAt(i, word, replacement)) continue;
            rows.append(new QTreeWidgetItem(QStringList{c.FromEngine(word), c.FromEngine(replacement)}));
        }
        lvPairs->addTopLevelItems(rows);
        lvPairs->setSortingEnabled(true);
    } else {
        const bool excluded = index == kExcludedTab;
        QListWidget* list = excluded ? lstExcludedWords : lstAddedWords;
        const std::int32_t n = excluded ? d->ExcludedCount() : d->AddedCount();
        QStringList words;
        words.reserve(n);
        for (std::int32_t i = 0; i < n; ++i)
            words.append(c.FromEngine(excluded ? d->ExcludedWordAt(i) : d->AddedWordAt(i)));
        list->addItems(words);
    }
    updating_ = false;
}

// ---------------------------------------------------------------------------
// Added and excluded words

void TCustomDictionaryEditDialog::wordTyped(bool excluded) {
    // The buttons follow the field. Empty or unencodable text disables Add, and Delete then
    // depends only on whether a row is selected.
    if (updating_) return;
    QLineEdit* edt = excluded ? edtExcludedWord : edtAddedWord;
    QListWidget* lst = excluded ? lstExcludedWords : lstAddedWords;
    QPushButton* add = excluded ? btnExcludedAdd : btnAddedAdd;
    QPushButton* del = excluded ? btnExcludedDelete : btnAddedDelete;
    TCustomDictionary* d = dictionary();
    const QString text = edt->text();
    const auto& c = *ConfigurationDialogCtrl1;
    if (!d || text.isEmpty() || !c.Encodable(text)) {
        add->setEnabled(false);
        del->setEnabled(lst->currentItem() != nullptr && lst->currentItem()->isSelected());
        return;
    }
    const std::string word = c.ToEngine(text);
    // A word already in this list selects its row, if the row is loaded, and allows Delete but not
    // Add.
    const bool present = excluded ? d->IsExcluded(word) : d->IsAdded(word);
    updating_ = true;
    if (present) {
        const auto found = lst->findItems(text, Qt::MatchExactly);
        if (!found.isEmpty()) {
            lst->setCurrentItem(found.first());
            lst->scrollToItem(found.first());
        }
        add->setEnabled(false);
        del->setEnabled(true);
    } else {
        lst->setCurrentItem(nullptr);
        lst->clearSelection();
        std::string replacement;
        // A new word may be added only if it is in neither the other list nor any correction pair.
        // For example, a word typed on the added tab that is already excluded keeps Add disabled.
        const bool other = excluded ? d->IsAdded(word) : d->IsExcluded(word);
        add->setEnabled(!other && !d->FindCorrection(word, replacement));
        del->setEnabled(false);
    }
    updating_ = false;
}

void TCustomDictionaryEditDialog::wordSelected(bool excluded) {
    if (updating_) return;
    QListWidget* lst = excluded ? lstExcludedWords : lstAddedWords;
    QLineEdit* edt = excluded ? edtExcludedWord : edtAddedWord;
    // A null current item, as after clear or the last delete, leaves the field unchanged.
    if (QListWidgetItem* item = lst->currentItem()) {
        edt->setText(item->text());  // selects the row again and sets the buttons
        (excluded ? btnExcludedDelete : btnAddedDelete)->setEnabled(true);
    }
}

void TCustomDictionaryEditDialog::wordAdd(bool excluded) {
    QPushButton* add = excluded ? btnExcludedAdd : btnAddedAdd;
    TCustomDictionary* d = dictionary();
    // Return in the field goes through this same check, so it adds only what the Add button would.
    if (!d || !add->isEnabled()) return;
    QLineEdit* edt = excluded ? edtExcludedWord : edtAddedWord;
    QListWidget* lst = excluded ? lstExcludedWords : lstAddedWords;
    const QString text = edt->text();
    const std::string word = ConfigurationDialogCtrl1->ToEngine(text);
    if (!(excluded ? d->AddExclusion(word) : d->AddWord(word))) return;
    // The tab is filled first, so an unloaded list picks the new word up from the dictionary. The
    // findItems check then keeps it from appearing twice.
    fillTab(excluded ? kExcludedTab : kAddedTab);
    if (lst->findItems(text, Qt::MatchExactly).isEmpty()) lst->addItem(text);
    wordTyped(excluded);  // selects the new row
    // The text is selected so that the next word typed replaces it.
    edt->selectAll();
}

void TCustomDictionaryEditDialog::wordDelete(bool excluded) {
    TCustomDictionary* d = dictionary();
    QListWidget* lst = excluded ? lstExcludedWords : lstAddedWords;
    QListWidgetItem* item = lst->currentItem();
    if (!d || !item) return;
    const std::string word = ConfigurationDialogCtrl1->ToEngine(item->text());
    // The row goes only if the dictionary actually removed the word.
    if (!(excluded ? d->RemoveExclusion(word) : d->RemoveWord(word))) return;
    const int row = lst->row(item);
    // The flag keeps the current-row change caused by takeItem from copying some other word into
    // the field.
    updating_ = true;
    delete lst->takeItem(row);
    updating_ = false;
    QLineEdit* edt = excluded ? edtExcludedWord : edtAddedWord;
    if (lst->count() > 0) {
        // The row that moved into the deleted place is selected, or the new last row. For example,
        // deleting index 4 of 5 rows leaves 4 rows and selects index 3. This fires wordSelected,
        // which loads the field.
        lst->setCurrentRow(std::min(row, lst->count() - 1));
    } else {
        // clear triggers wordTyped only if the text changed, so the explicit call also covers an
        // already empty field.
        edt->clear();
        wordTyped(excluded);
    }
}

// ---------------------------------------------------------------------------
// Auto-correct pairs

void TCustomDictionaryEditDialog::replaceTyped() {
    if (updating_) return;
    const QString text = edtReplace->text();
    // Matching is exact and on the Replace column only. Empty text never matches and just clears
    // the selection.
    const auto found = text.isEmpty() ? QList<QTreeWidgetItem*>() : lvPairs->findItems(text, Qt::MatchExactly, 0);
    updating_ = true;
    if (!found.isEmpty()) {
        lvPairs->setCurrentItem(found.first());
        lvPairs->scrollToItem(found.first());
        // Because updating_ is set, setting With here does not reach withEdited, so the pair is
        // not rewritten with its own replacement.
        edtWith->setText(found.first()->text(1));
    } else {
        // Without a match, With keeps whatever the user typed, ready for a new pair.
        lvPairs->clearSelection();
    }
    updating_ = false;
    updatePairButtons();
}

void TCustomDictionaryEditDialog::withEdited() {
    if (updating_) return;
    TCustomDictionary* d = dictionary();
    const auto selected = lvPairs->selectedItems();
    const QString with = edtWith->text();
    const auto& c = *ConfigurationDialogCtrl1;
    // Editing With while a pair is selected rewrites that pair by removing it and adding it again
    // under the new replacement. The row text changes only if the removal succeeded.
    if (d && !selected.isEmpty() && !with.isEmpty() && c.Encodable(with)) {
        // A selected pair takes the new replacement at once.
        QTreeWidgetItem* row = selected.first();
        const std::string word = c.ToEngine(row->text(0));
        if (d->RemoveCorrectionPair(word)) {
            d->AddCorrectionPair(word, c.ToEngine(with));
            row->setText(1, with);
        }
    }
    updatePairButtons();
}

void TCustomDictionaryEditDialog::pairSelected() {
    if (updating_) return;
    const auto selected = lvPairs->selectedItems();
    if (!selected.isEmpty()) {
        updating_ = true;
        // The guard stops replaceTyped and withEdited from reacting to these two assignments.
        edtReplace->setText(selected.first()->text(0));
        edtWith->setText(selected.first()->text(1));
        updating_ = false;
        updatePairButtons();
        return;
    }
    // Without a selected pair, what stands in Replace decides again.
    QTimer::singleShot(5, this, &TCustomDictionaryEditDialog::replaceTyped);
}

void TCustomDictionaryEditDialog::updatePairButtons() {
    TCustomDictionary* d = dictionary();
    const auto& c = *ConfigurationDialogCtrl1;
    const QString replace = edtReplace->text();
    const QString with = edtWith->text();
    // A new pair needs both fields non-empty and encodable, and a word that is not an added word,
    // an excluded word or an existing pair. So text matching a listed pair disables Add, and
    // editing With updates that pair instead.
    bool canAdd = d && !replace.isEmpty() && !with.isEmpty() && c.Encodable(replace) && c.Encodable(with);
    if (canAdd) {
        const std::string word = c.ToEngine(replace);
        std::string existing;
        canAdd = !d->IsAdded(word) && !d->IsExcluded(word) && !d->FindCorrection(word, existing);
    }
    btnPairAdd->setEnabled(canAdd);
    // Delete depends only on whether a pair is selected, whatever the fields hold.
    btnPairDelete->setEnabled(!lvPairs->selectedItems().isEmpty());
}

void TCustomDictionaryEditDialog::pairAdd() {
    TCustomDictionary* d = dictionary();
    // Return in With reaches this through the same enabled check as the Add button.
    if (!d || !btnPairAdd->isEnabled()) return;
    const auto& c = *ConfigurationDialogCtrl1;
    const QString replace = edtReplace->text();
    const QString with = edtWith->text();
    if (!d->AddCorrectionPair(c.ToEngine(replace), c.ToEngine(with))) return;
    // As with words, the tab is loaded first and the row is added only if loading did not already
    // bring it.
    fillTab(kPairsTab);
    if (lvPairs->findItems(replace, Qt::MatchExactly, 0).isEmpty())
        lvPairs->addTopLevelItem(new QTreeWidgetItem(QStringList{replace, with}));
    // replaceTyped finds the new row by its Replace text, selects it and copies its replacement
    // into With.
    replaceTyped();  // selects the new pair
    edtReplace->setFocus();
    edtReplace->selectAll();
}

void TCustomDictionaryEditDialog::pairDelete() {
    TCustomDictionary* d = dictionary();
    const auto selected = lvPairs->selectedItems();
    if (!d || selected.isEmpty()) return;
    QTreeWidgetItem* row = selected.first();
    // The row is removed only after the dictionary has dropped the pair for that word.
    if (!d->RemoveCorrectionPair(ConfigurationDialogCtrl1->ToEngine(row->text(0)))) return;
    const int at = lvPairs->indexOfTopLevelItem(row);
    // The guard keeps pairSelected from running on the selection change caused by the removal.
    updating_ = true;
    delete lvPairs->takeTopLevelItem(at);
    updating_ = false;
    if (lvPairs->topLevelItemCount() > 0) {
        // The row now at the deleted index, or the last row, is selected with updating_ off, so
        // pairSelected copies it into both fields.
        QTreeWidgetItem* next = lvPairs->topLevelItem(std::min(at, lvPairs->topLevelItemCount() - 1));
        lvPairs->setCurrentItem(next);
        next->setSelected(true);
    } else {
        // Both fields are cleared under the guard so that replaceTyped and withEdited stay silent.
        // The buttons are then refreshed once.
        updating_ = true;
        edtReplace->clear();
        edtWith->clear();
        updating_ = false;
        updatePairButtons();
    }
}

}  // namespace scrivona
