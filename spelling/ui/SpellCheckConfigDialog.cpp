/*
 * Builds the spelling options dialog and keeps it in step with the engine's configuration through
 * a TConfigurationDialogCtrl child. When the control reports a configuration,
 * configurationAvailable applies each command's visible and enabled state and fills the three
 * areas. When the UI language changes, the captions and lists are rebuilt. Check boxes are given
 * option bits in order, recorded in boxOption_, and a toggle writes that bit straight into
 * Config(). Main-dictionary rows toggle on a click or Space and rewrite the configured list, while
 * the filling_ flag keeps widget refills from writing back.
 */
#include "spelling/ui/SpellCheckConfigDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/core/AsciiCase.h"
#include "spelling/ui/ConfigurationDialogCtrl.h"

namespace scrivona {

namespace {

using LS = TSpellLanguageString;
using Cmd = TSpellDialogCommand;

// Item data of the main-dictionary rows.
constexpr int kNameRole = Qt::UserRole;
// Only the trailing browse row sets this role to true. Other rows leave it unset, so toBool()
// gives false for them.
constexpr int kBrowseRole = Qt::UserRole + 1;

// Both the check marks in fillMainDictionaries and the removal in toggleMainRow match names
// through this one function, so a row shown as checked is the same entry that unchecking removes.
bool sameFileName(const std::string& a, const std::string& b) { return equalsNoCase(a, b); }

// Group titles and the window title are trimmed of surrounding whitespace; labels and buttons take
// their strings as given.
QString caption(const QString& s) { return s.trimmed(); }

// A row whose check box the dialog toggles itself (a click anywhere on the
// row, or Space), so that the list's own toggling does not count twice.
QTreeWidgetItem* newRow(QTreeWidget* list) {
    auto* item = new QTreeWidgetItem(list);
    // The check box is still drawn and set through setCheckState; only the view's own flipping on
    // a click is switched off, which leaves toggleMainRow as the one place the state changes.
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    return item;
}

}  // namespace

// Widgets start without contents. They are filled from configurationAvailable or on a language
// change, and every fill returns early while the control has no engine.
TSpellCheckConfigDialog::TSpellCheckConfigDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SpellCheckConfigDialog"));
    ConfigurationDialogCtrl1 = new TConfigurationDialogCtrl(this);
    ConfigurationDialogCtrl1->OnConfigurationAvailable = [this] { configurationAvailable(); };
    ConfigurationDialogCtrl1->OnLanguageChanged = [this] {
        retranslate();
        fillOptions();
        fillMainDictionaries();
    };
    // -1 marks a box with no option, so a toggle that arrives before fillOptions has run is
    // ignored by optionToggled.
    boxOption_.fill(-1);

    grpOptions = new QGroupBox(this);
    grpOptions->setObjectName(QStringLiteral("grpOptions"));
    auto* options = new QVBoxLayout(grpOptions);
    for (int i = 0; i < kOptionBoxes; ++i) {
        auto* box = new QCheckBox(grpOptions);
        box->setObjectName(QStringLiteral("chkOption%1").arg(i + 1));
        options->addWidget(box);
        // Each box captures its index, not an option bit. The bit is looked up in boxOption_ at
        // toggle time, because fillOptions may assign other bits after a reset or a language
        // change.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { optionToggled(i, on); });
        chkOptions[static_cast<std::size_t>(i)] = box;
    }

    grpDictionaries = new QGroupBox(this);
    grpDictionaries->setObjectName(QStringLiteral("grpDictionaries"));
    lvMainDictionaries = new QTreeWidget(grpDictionaries);
    lvMainDictionaries->setObjectName(QStringLiteral("lvMainDictionaries"));
    lvMainDictionaries->setColumnCount(2);
    lvMainDictionaries->setRootIsDecorated(false);
    lvMainDictionaries->setSelectionMode(QAbstractItemView::NoSelection);
    lvMainDictionaries->setMinimumSize(380, 110);
    lvMainDictionaries->header()->setStretchLastSection(true);
    // The filter turns Space on the list into a row toggle; see eventFilter.
    lvMainDictionaries->installEventFilter(this);
    connect(lvMainDictionaries, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { toggleMainRow(item); });

    lblCustomDictionary = new QLabel(grpDictionaries);
    lblCustomDictionary->setObjectName(QStringLiteral("lblCustomDictionary"));
    cboCustomDictionary = new QComboBox(grpDictionaries);
    cboCustomDictionary->setObjectName(QStringLiteral("cboCustomDictionary"));
    cboCustomDictionary->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboCustomDictionary->setMinimumContentsLength(14);
    lblCustomDictionary->setBuddy(cboCustomDictionary);
    // activated fires only on a user's choice, not on the setCurrentIndex in
    // fillCustomDictionaries, so refilling the list does not rewrite the active custom dictionary.
    connect(cboCustomDictionary, &QComboBox::activated, this, &TSpellCheckConfigDialog::customChosen);
    btnDictionaries = new QPushButton(grpDictionaries);
    btnDictionaries->setObjectName(QStringLiteral("btnDictionaries"));
    // None of the side buttons is auto-default, so Enter keeps going to OK, the one default
    // button.
    btnDictionaries->setAutoDefault(false);
    connect(btnDictionaries, &QPushButton::clicked, this, &TSpellCheckConfigDialog::dictionariesClicked);

    auto* dictionaries = new QVBoxLayout(grpDictionaries);
    dictionaries->addWidget(lvMainDictionaries, 1);
    auto* customRow = new QHBoxLayout;
    customRow->addWidget(lblCustomDictionary);
    customRow->addWidget(cboCustomDictionary, 1);
    customRow->addWidget(btnDictionaries);
    dictionaries->addLayout(customRow);

    btnResetDefaults = new QPushButton(this);
    btnResetDefaults->setObjectName(QStringLiteral("btnResetDefaults"));
    btnResetDefaults->setAutoDefault(false);
    connect(btnResetDefaults, &QPushButton::clicked, this, &TSpellCheckConfigDialog::resetDefaultsClicked);
    btnHelp = new QPushButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setAutoDefault(false);
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        // Without an engine nothing happens, since the help context is read from the engine.
        if (auto* e = ConfigurationDialogCtrl1->Engine()) ConfigurationDialogCtrl1->ShowHelp(e->HelpCtxConfigDialog);
    });
    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnResetDefaults);
    buttons->addStretch(1);
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnOK);

    auto* top = new QVBoxLayout(this);
    top->addWidget(grpOptions);
    top->addWidget(grpDictionaries, 1);
    top->addLayout(buttons);

    // Hidden boxes are skipped by focus, so this order holds however many boxes fillOptions leaves
    // visible.
    setTabOrder(chkOptions.back(), lvMainDictionaries);
    setTabOrder(lvMainDictionaries, cboCustomDictionary);
    setTabOrder(cboCustomDictionary, btnDictionaries);
    setTabOrder(btnDictionaries, btnResetDefaults);
    setTabOrder(btnResetDefaults, btnHelp);
    setTabOrder(btnHelp, btnOK);
    retranslate();
}

void TSpellCheckConfigDialog::retranslate() {
    const auto& c = *ConfigurationDialogCtrl1;
    // '&' is stripped because a title bar does not treat it as a mnemonic marker; the group titles
    // keep theirs.
    setWindowTitle(caption(c.UIString(LS::lsSpellingOptions)).remove(QLatin1Char('&')));
    grpOptions->setTitle(caption(c.UIString(LS::lsDlgOptionsLabel)));
    grpDictionaries->setTitle(caption(c.UIString(LS::lsDlgDictionariesLabel)));
    lvMainDictionaries->setHeaderLabels({c.UIString(LS::lsDlgName), c.UIString(LS::lsDlgFilename)});
    lblCustomDictionary->setText(c.UIString(LS::lsDlgCustomDictionary));
    btnDictionaries->setText(c.UIString(LS::lsDlgDictionaries));
    btnResetDefaults->setText(c.UIString(LS::lsDlgResetDefaults));
    btnHelp->setText(c.UIString(LS::lsDlgHelp));
    btnOK->setText(c.UIString(LS::lsDlgOK));
}

void TSpellCheckConfigDialog::configurationAvailable() {
    const auto& c = *ConfigurationDialogCtrl1;
    TOrthexSpell3Base* e = c.Engine();
    retranslate();
    cboCustomDictionary->setVisible(c.CommandVisible(Cmd::sdcCustomDictionary));
    lblCustomDictionary->setVisible(c.CommandVisible(Cmd::sdcCustomDictionary));
    cboCustomDictionary->setEnabled(c.CommandEnabled(Cmd::sdcCustomDictionary));
    lblCustomDictionary->setEnabled(c.CommandEnabled(Cmd::sdcCustomDictionary));
    btnDictionaries->setVisible(c.CommandVisible(Cmd::sdcCustomDictionaries));
    btnDictionaries->setEnabled(c.CommandEnabled(Cmd::sdcCustomDictionaries));
    btnResetDefaults->setVisible(c.CommandVisible(Cmd::sdcResetDefaults));
    btnResetDefaults->setEnabled(c.CommandEnabled(Cmd::sdcResetDefaults));
    btnOK->setVisible(c.CommandVisible(Cmd::sdcConfigOK));
    btnOK->setEnabled(c.CommandEnabled(Cmd::sdcConfigOK));
    // Help is shown only when help exists for the options dialog's context, and it stays hidden
    // with no engine.
    btnHelp->setVisible(e && c.HelpAvailable(e->HelpCtxConfigDialog));
    btnHelp->setEnabled(c.CommandEnabled(Cmd::sdcHelp));
    fillOptions();
    fillMainDictionaries();
    fillCustomDictionaries();
    // Resized after filling, because the number of visible boxes and rows decides the size the
    // dialog needs.
    adjustSize();
}

// ---------------------------------------------------------------------------
// Options

void TSpellCheckConfigDialog::fillOptions() {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    if (!e) return;
    // Only available options get a box, in bit order. For example, with bits 0, 2 and 5 available,
    // boxes 0, 1 and 2 stand for them and boxOption_ reads {0, 2, 5, -1, ...}.
    const TSpellOptions available = ConfigurationDialogCtrl1->AvailableOptions();
    const TSpellOptions options = e->Config().Options();
    const std::string* userCaptions[] = {&e->ConfigUserOption1, &e->ConfigUserOption2, &e->ConfigUserOption3,
                                         &e->ConfigUserOption4};
    // setChecked below emits toggled; filling_ makes optionToggled ignore those signals instead of
    // writing them back.
    filling_ = true;
    boxOption_.fill(-1);
    int box = 0;
    // Stops after kOptionBoxes boxes, so any available option beyond the tenth gets no box.
    for (int bit = 0; bit < kSpellOptionCount && box < kOptionBoxes; ++bit) {
        const auto option = static_cast<TSpellOption>(bit);
        if (!available.Contains(option)) continue;
        QCheckBox* check = chkOptions[static_cast<std::size_t>(box)];
        // Options up to soDUalCaps take the UI string with the option's own number. Later options
        // are user options counted from soUser1; for example, soUser1 + 2 reads ConfigUserOption3.
        check->setText(bit <= static_cast<int>(TSpellOption::soDUalCaps)
                           ? ConfigurationDialogCtrl1->UIString(static_cast<LS>(bit))
                           : QString::fromStdString(*userCaptions[bit - static_cast<int>(TSpellOption::soUser1)]));
        check->setChecked(options.Contains(option));
        check->show();
        boxOption_[static_cast<std::size_t>(box)] = bit;
        ++box;
    }
    // Boxes left over are hidden; the layout closes up the space.
    for (; box < kOptionBoxes; ++box) chkOptions[static_cast<std::size_t>(box)]->hide();
    // The group is hidden when box 0 got no bit, that is, when no option is available.
    grpOptions->setVisible(boxOption_[0] != -1);
    filling_ = false;
}

// Reads the current option set and changes one bit, so bits changed elsewhere since the last fill
// are kept.
void TSpellCheckConfigDialog::optionToggled(int box, bool on) {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    const int bit = boxOption_[static_cast<std::size_t>(box)];
    // Returns for toggles made during a fill, with no engine, or from a box that stands for no
    // option.
    if (filling_ || !e || bit < 0) return;
    TSpellOptions options = e->Config().Options();
    options.Set(static_cast<TSpellOption>(bit), on);
    e->Config().SetOptions(options);
}

// ---------------------------------------------------------------------------
// Main dictionaries

void TSpellCheckConfigDialog::fillMainDictionaries() {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    if (!e) return;
    filling_ = true;
    // The list is rebuilt from scratch, so a row's state counts only once it is in Config();
    // toggleMainRow writes there before it updates the row.
    lvMainDictionaries->clear();
    const std::vector<std::string> used = e->Config().MainDictionaries();
    for (const std::string& name : e->AvailableMainDictionaries()) {
        auto* item = newRow(lvMainDictionaries);
        const auto dictionary = e->OpenMainDictionary(name);
        item->setText(0, dictionary ? QString::fromStdString(dictionary->TitleUtf8()) : QStringLiteral("???"));
        item->setText(1, TConfigurationDialogCtrl::FileNameText(name));
        item->setData(0, kNameRole, QString::fromStdString(name));
        const bool checked =
            std::any_of(used.begin(), used.end(), [&](const std::string& u) { return sameFileName(u, name); });
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    // The browse row comes last and only when its command is visible. A disabled command leaves
    // the row shown but inert, which toggleMainRow checks.
    if (ConfigurationDialogCtrl1->CommandVisible(Cmd::sdcMainDictFolderBrowse)) {
        auto* item = newRow(lvMainDictionaries);
        item->setText(0, ConfigurationDialogCtrl1->UIString(LS::lsDlgBrowseForMain));
        item->setData(0, kBrowseRole, true);
        item->setCheckState(0, Qt::Unchecked);
        if (!ConfigurationDialogCtrl1->CommandEnabled(Cmd::sdcMainDictFolderBrowse)) item->setDisabled(true);
    }
    lvMainDictionaries->resizeColumnToContents(0);
    filling_ = false;
}

// Takes the new state as the opposite of the row's shown state, rewrites the configured list, and
// only then updates the check mark.
void TSpellCheckConfigDialog::toggleMainRow(QTreeWidgetItem* item) {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    if (!item || !e || item->isDisabled()) return;
    // Tested before the name is read, since the browse row carries no kNameRole.
    if (item->data(0, kBrowseRole).toBool()) {
        // Never stays checked: it asks for a folder and lists what it holds.
        e->BrowseForDictionaryFolder(this);
        // Refilling lists the dictionaries of a newly added folder and rebuilds the browse row
        // unchecked.
        fillMainDictionaries();
        return;
    }
    const std::string name = item->data(0, kNameRole).toString().toStdString();
    const bool check = item->checkState(0) != Qt::Checked;
    std::vector<std::string> list = e->Config().MainDictionaries();
    // Every matching entry is removed first, so checking never adds a duplicate. A re-checked name
    // moves to the end; for example, with {a, b} configured, unchecking a gives {b} and checking
    // it again gives {b, a}.
    std::erase_if(list, [&](const std::string& u) { return sameFileName(u, name); });
    if (check) list.push_back(name);
    e->Config().SetMainDictionaries(list);
    item->setCheckState(0, check ? Qt::Checked : Qt::Unchecked);
}

bool TSpellCheckConfigDialog::eventFilter(QObject* watched, QEvent* event) {
    // Space toggles the row with the focus, as a click does.
    if (watched == lvMainDictionaries && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // currentItem is null when the list is empty; toggleMainRow returns on null. The key is
        // consumed either way, so the tree does not act on it as well.
        toggleMainRow(lvMainDictionaries->currentItem());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Custom dictionaries

void TSpellCheckConfigDialog::fillCustomDictionaries() {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    if (!e) return;
    // clear() and addItem do not emit activated, so refilling never writes to Config().
    cboCustomDictionary->clear();
    const std::string active = e->Config().ActiveCustomName();
    // An entry counts as active if it matches either the stored name or its expanded form. The
    // last match wins; with no match the index stays -1 and the box shows no selection.
    const std::string activeExpanded = e->Config().ActiveCustom();
    int current = -1;
    for (const std::string& name : e->AvailableCustomDictionaries()) {
        cboCustomDictionary->addItem(TConfigurationDialogCtrl::FileNameText(name), QString::fromStdString(name));
        if (TCustomDictionarySet::SameName(name, active) || TCustomDictionarySet::SameName(name, activeExpanded))
            current = cboCustomDictionary->count() - 1;
    }
    cboCustomDictionary->setCurrentIndex(current);
}

void TSpellCheckConfigDialog::customChosen(int index) {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    if (!e || index < 0) return;
    // Stores the item's data, which is the full name, not the shown text from FileNameText.
    e->Config().SetActiveCustom(cboCustomDictionary->itemData(index).toString().toStdString());
}

void TSpellCheckConfigDialog::dictionariesClicked() {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    if (!e) return;
    // The dictionaries dialog can add or remove custom dictionaries, so the combo box is refilled
    // once the call returns.
    e->OpenDictionariesDialog(this);
    fillCustomDictionaries();
}

void TSpellCheckConfigDialog::resetDefaultsClicked() {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    if (!e) return;
    // Defaults are written into Config() first, and each area is then refilled from it. filling_
    // keeps the refilled boxes from writing back.
    e->Config().ResetToDefaults();
    fillMainDictionaries();
    fillCustomDictionaries();
    fillOptions();
}

}  // namespace scrivona
