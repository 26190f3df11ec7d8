/*
 * Runs the General Options dialog and stores the Quick Open projects in the settings store. The
 * constructor builds eight pages in a stack, chosen from a tree whose nodes carry each page's
 * index, then installs the spelling hooks and the captions. RunGeneralOptions drives the calls in
 * order: Fill loads the controls from the caller's state, the settings and the schemes, exec lets
 * the user edit, and accept validates and applies the spelling configuration. ApplySettings then
 * writes the editor settings, templates, scheme choices and colours, and Result builds the new
 * session state from the controls. The filling_ flag mutes selection handlers while Fill and
 * fillSpelling populate controls.
 */
#include "editor/options/GenOptionsDialog.h"
#include "editor/options/GenOptionsWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "editor/options/ColorMappings.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"
#include "shared/AppFiles.h"
#include "shared/AppLanguage.h"
#include "spelling/OrthexSpell.h"
#include "spelling/ui/ConfigurationDialogCtrl.h"

namespace scrivona {

// ---------------------------------------------------------------------------
// Quick Open projects in the settings store

namespace {

constexpr const char* kQuickOpen = "Quick Open";

// Forms a sub-key path by joining with a backslash, which is why project names containing a
// backslash are refused.
std::string listKey(const std::string& base, const std::string& list) { return base + "\\" + list; }

// Collects the string of every value under the key in the order the store lists their names;
// values that cannot be read as strings are skipped.
QStringList readList(SettingsStore& store, const std::string& key) {
    QStringList out;
    for (const std::string& name : store.valueNames(RegRoot::CurrentUser, key))
        if (auto v = store.readString(RegRoot::CurrentUser, key, name)) out << QString::fromStdString(*v);
    return out;
}

// Deleting the key first removes entries left over from a longer earlier list; items are then
// numbered from "1", so ["a","b"] becomes 1=a and 2=b.
void writeList(SettingsStore& store, const std::string& key, const QStringList& items) {
    store.deleteKey(RegRoot::CurrentUser, key);
    store.createKey(RegRoot::CurrentUser, key);
    for (int i = 0; i < items.size(); ++i)
        store.writeString(RegRoot::CurrentUser, key, std::to_string(i + 1), items[i].toStdString());
}

// A project name the settings store can hold as a key name.
bool usableProjectName(const QString& name) { return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('\\')); }

}  // namespace

// Project names come from the Quick Open list; each project's paths come from a sub-key named
// after the project. Names that are blank or contain a backslash are dropped.
std::vector<TQuickOpenProject> ReadQuickOpenProjects(SettingsStore& Store) {
    const std::string base = listKey(TEdPersistent::kRegistryKey, kQuickOpen);
    std::vector<TQuickOpenProject> projects;
    for (const QString& name : readList(Store, base)) {
        if (!usableProjectName(name)) continue;
        projects.push_back({name, readList(Store, listKey(base, name.toStdString()))});
    }
    return projects;
}

// The name list is written first, then one path list per project; unusable names are left out of
// both, so they vanish on the next read.
void WriteQuickOpenProjects(SettingsStore& Store, const std::vector<TQuickOpenProject>& Projects) {
    const std::string base = listKey(TEdPersistent::kRegistryKey, kQuickOpen);
    QStringList names;
    for (const TQuickOpenProject& p : Projects)
        if (usableProjectName(p.Name)) names << p.Name;
    writeList(Store, base, names);
    // Two projects of one name share one list: the later one's paths are kept.
    for (const TQuickOpenProject& p : Projects)
        if (usableProjectName(p.Name)) writeList(Store, listKey(base, p.Name.toStdString()), p.Paths);
}

// ---------------------------------------------------------------------------
// The "Advanced Editor Options" boxes

const std::array<TfrmGenOptions::Advanced, TfrmGenOptions::kAdvancedBoxes>& TfrmGenOptions::advancedBoxes() {
    // Entry i of this table describes chkAdvanced[i]. The kind says where the box's state lives,
    // and bit is used only for the Source and Options kinds; it is 0 for the others.
    static const std::array<Advanced, kAdvancedBoxes> boxes = {{
        {"chkAutoIndent", QT_TR_NOOP("Auto-indent mode"), BoxKind::Source, soAutoIndent},
        {"chkUseTabCharacter", QT_TR_NOOP("Use tab cha&racter"), BoxKind::Source, soUseTabCharacter},
        {"chkSmartTab", QT_TR_NOOP("Smart tab"), BoxKind::Source, soSmartTab},
        {"chkOptimalFill", QT_TR_NOOP("Optimal fill"), BoxKind::Source, soOptimalFill},
        {"chkBackspaceUnindents", QT_TR_NOOP("Backspace &unindents"), BoxKind::Source, soBackspaceUnindents},
        {"chkCursorThroughTabs", QT_TR_NOOP("Cursor through tabs"), BoxKind::Source, soCursorThroughTabs},
        {"chkGroupUndo", QT_TR_NOOP("Group undo"), BoxKind::Source, soGroupUndo},
        {"chkCursorBeyondEof", QT_TR_NOOP("Cursor beyond EOF"), BoxKind::Source, soCursorBeyondEof},
        {"chkCursorBeyondEol", QT_TR_NOOP("Cursor beyond EOL"), BoxKind::Source, soCursorBeyondEol},
        {"chkKeepTrailingBlanks", QT_TR_NOOP("Keep trailing blanks"), BoxKind::Session, 0},
        {"chkPersistentBlocks", QT_TR_NOOP("Persistent blocks"), BoxKind::Options, eoPersistentBlocks},
        {"chkOverwriteBlocks", QT_TR_NOOP("Overwrite blocks"), BoxKind::Options, eoOverwriteBlocks},
        {"chkEnableSelection", QT_TR_NOOP("Enable selection"), BoxKind::Options, eoEnableSelection},
        {"chkEnableDragging", QT_TR_NOOP("Enable dragging"), BoxKind::Options, eoEnableDragging},
        {"chkEnableSearchHighlight", QT_TR_NOOP("Enable search highlight"), BoxKind::Options, eoEnableSearchHighlight},
        {"chkDoubleClickLine", QT_TR_NOOP("Double click line"), BoxKind::Options, eoDoubleClickLine},
        {"chkFindTextAtCursor", QT_TR_NOOP("Find te&xt at cursor"), BoxKind::Options, eoFindTextAtCursor},
        {"chkForceCutCopy", QT_TR_NOOP("Force cut and copy"), BoxKind::Options, eoForceCutCopy},
        {"chkWordWrap", QT_TR_NOOP("Word wrap"), BoxKind::WordWrap, 0},
        {"chkShowLineNumbers", QT_TR_NOOP("Show line numbers"), BoxKind::LineNumbers, 0},
        {"chkMarkWrappedLines", QT_TR_NOOP("Mark wrapped lines"), BoxKind::Options, eoMarkWrappedLines},
        {"chkShowAllCharacters", QT_TR_NOOP("Show all characters"), BoxKind::Options, eoPaintFormattingMarks},
    }};
    return boxes;
}

using namespace genoptions;

// ---------------------------------------------------------------------------
// Construction

TfrmGenOptions::TfrmGenOptions(TEdPersistent& Settings, THighlightingSchemes& Schemes, TOrthexSpell3Base* Speller,
                               TAppLanguage* Language, QWidget* parent)
    : QDialog(parent), settings_(Settings), schemes_(Schemes), speller_(Speller), language_(Language) {
    setObjectName(QStringLiteral("frmGenOptions"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // -1 marks a spelling box with no option behind it; fillSpelling assigns the real bits.
    spellBoxOption_.fill(-1);

    // These callables default to Qt's standard dialogs and are the only way the code below prompts
    // the user. A cancelled single choice returns an empty list, so callers test isEmpty either
    // way.
    OpenFiles = [this](const QString& title, const QString& filter, const QString& start, bool multiple) {
        if (multiple) return QFileDialog::getOpenFileNames(this, title, start, filter);
        const QString one = QFileDialog::getOpenFileName(this, title, start, filter);
        return one.isEmpty() ? QStringList() : QStringList{one};
    };
    // A cancel returns nullopt, which is distinct from accepting an empty text.
    InputBox = [this](const QString& caption, const QString& prompt, const QString& text) -> std::optional<QString> {
        bool ok = false;
        const QString v = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, text, &ok);
        if (!ok) return std::nullopt;
        return v;
    };
    ChooseFont = [this](const QFont& current) -> std::optional<QFont> {
        bool ok = false;
        // Only monospaced families are offered for the editor font.
        const QFont f = QFontDialog::getFont(&ok, current, this, tr("Font"), QFontDialog::MonospacedFonts);
        if (!ok) return std::nullopt;
        return f;
    };
    // QColorDialog returns an invalid colour on cancel, which is mapped to nullopt.
    ChooseColor = [this](const QColor& current, const QString& title) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(current, this, title);
        if (!c.isValid()) return std::nullopt;
        return c;
    };
    ShowMessage = [this](const QString& message) { QMessageBox::warning(this, windowTitle(), message); };

    tvPages = new QTreeWidget(this);
    tvPages->setObjectName(QStringLiteral("tvPages"));
    tvPages->setHeaderHidden(true);
    tvPages->setColumnCount(1);
    // Changing the tree's current node is what switches the visible page.
    connect(tvPages, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { pageChosen(item); });

    grpPage = new QGroupBox(this);
    grpPage->setObjectName(QStringLiteral("grpPage"));
    pages = new QStackedWidget(grpPage);
    pages->setObjectName(QStringLiteral("pages"));
    auto* frame = new QVBoxLayout(grpPage);
    frame->addWidget(pages);

    // The control must exist before SetEngine and retranslate below dereference it.
    ConfigurationDialogCtrl1 = new TConfigurationDialogCtrl(this);
    ConfigurationDialogCtrl1->setObjectName(QStringLiteral("ConfigurationDialogCtrl1"));

    // The pages are added in TGenOptionsPage order, because pageChosen uses a node's stored page
    // number as the stack index and CurrentPage casts that index back.
    pageWidgets_ = {buildGeneral(),   buildBehavior(), buildDisplay(),   buildSyntax(),
                    buildTemplates(), buildSpelling(), buildQuickOpen(), buildAutoOpen()};
    for (QWidget* w : pageWidgets_) pages->addWidget(w);

    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    // OK goes through this class's accept, which validates first; Cancel goes straight to
    // QDialog::reject.
    connect(btnOK, &QPushButton::clicked, this, &TfrmGenOptions::accept);
    btnCancel = button(this, "btnCancel");
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    btnHelp = button(this, "btnHelp");
    // Errors from ShowHelp are reported in a message box instead of leaving the slot as an
    // exception.
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        try {
            ShowHelp(QStringLiteral("penwick"), kHelpContext);
        } catch (const std::exception& e) {
            ShowMessage(QString::fromStdString(e.what()));
        }
    });
    TEXT(btnOK->setText(tr("OK")));
    TEXT(btnCancel->setText(tr("Cancel")));
    TEXT(btnHelp->setText(tr("&Help")));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);

    auto* body = new QHBoxLayout;
    body->addWidget(tvPages);
    body->addWidget(grpPage, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body, 1);
    top->addLayout(buttons);

    // The hooks are installed before the engine is attached; a new configuration refills the
    // Spelling page, and a language change re-sets every text.
    if (speller_) {
        ConfigurationDialogCtrl1->OnConfigurationAvailable = [this] { fillSpelling(); };
        ConfigurationDialogCtrl1->OnLanguageChanged = [this] { retranslate(); };
        ConfigurationDialogCtrl1->SetEngine(speller_);
    }
    // buildTree must run first, because retranslate captions the nodes it creates; in the reverse
    // order the tree would stay blank.
    buildTree();
    retranslate();
    resize(760, 540);
    // Centres the dialog on the primary screen's available area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmGenOptions::~TfrmGenOptions() = default;

// ---------------------------------------------------------------------------
// The tree of pages and the texts

bool TfrmGenOptions::PageEnabled(TGenOptionsPage Page) const {
    // Only the Spelling page can be missing, and only when there is no speller.
    return Page != TGenOptionsPage::Spelling || speller_ != nullptr;
}

// The root node carries -1 and each enabled page node carries its page number. nodes_ keeps a null
// for a page that is disabled, which SelectPage and retranslate both test.
void TfrmGenOptions::buildTree() {
    tvPages->clear();
    nodes_.fill(nullptr);
    auto* root = new QTreeWidgetItem(tvPages);
    root->setData(0, kRowRole, -1);
    for (int i = 0; i < kGenOptionsPageCount; ++i) {
        if (!PageEnabled(static_cast<TGenOptionsPage>(i))) continue;
        auto* node = new QTreeWidgetItem(root);
        node->setData(0, kRowRole, i);
        nodes_[static_cast<std::size_t>(i)] = node;
    }
    tvPages->expandAll();
    SelectPage(TGenOptionsPage::General);
}

void TfrmGenOptions::retranslate() {
    setWindowTitle(tr("General Options"));
    // Each registered retranslator re-sets the texts of its own controls in the current language.
    for (auto& f : retranslators_) f();
    const QString captions[kGenOptionsPageCount] = {
        tr("General"),        tr("Editor Behavior"), tr("Editor Display"), tr("Syntax Highlighting"),
        tr("Code Templates"), tr("Spelling"),        tr("QuickOpen"),      tr("AutoOpen")};
    if (QTreeWidgetItem* root = tvPages->topLevelItem(0)) root->setText(0, windowTitle());
    for (int i = 0; i < kGenOptionsPageCount; ++i)
        if (QTreeWidgetItem* node = nodes_[static_cast<std::size_t>(i)]) node->setText(0, captions[i]);
    if (QTreeWidgetItem* current = tvPages->currentItem()) grpPage->setTitle(current->text(0));
    // The tree is as wide as its longest caption in this language.
    tvPages->resizeColumnToContents(0);
    // Example: a widest caption of 170 with a frame of 1 gives 170 + 2 + 12 = 184; the tree is
    // never narrower than 150.
    tvPages->setFixedWidth(std::max(150, tvPages->columnWidth(0) + 2 * tvPages->frameWidth() + 12));

    // The Spelling page speaks the engine's language.
    if (speller_) {
        // The spelling texts come from the engine's own strings rather than tr(), and their
        // trailing spaces are trimmed for group titles.
        const auto& c = *ConfigurationDialogCtrl1;
        using LS = TSpellLanguageString;
        grpSpellOptions->setTitle(c.UIString(LS::lsDlgOptionsLabel).trimmed());
        lvMainDictionaries->setHeaderLabels({c.UIString(LS::lsDlgName), c.UIString(LS::lsDlgFilename)});
        lblCustomDictionary->setText(c.UIString(LS::lsDlgCustomDictionary));
        btnDictionaries->setText(c.UIString(LS::lsDlgDictionaries));
        if (auto* dictionaries = findChild<QGroupBox*>(QStringLiteral("grpDictionaries")))
            dictionaries->setTitle(c.UIString(LS::lsDlgDictionariesLabel).trimmed());
    }
}

void TfrmGenOptions::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

// A page without a node falls back to nodes_[0], General, which is always present. pageChosen is
// called directly because setCurrentItem emits no signal when the node is already current.
void TfrmGenOptions::SelectPage(TGenOptionsPage Page) {
    QTreeWidgetItem* node = nodes_[static_cast<std::size_t>(Page)];
    if (!node) node = nodes_[0];
    tvPages->setCurrentItem(node);
    pageChosen(node);
}

TGenOptionsPage TfrmGenOptions::CurrentPage() const { return static_cast<TGenOptionsPage>(pages->currentIndex()); }

// Choosing the root moves the selection to its first child; that emits currentItemChanged, which
// calls this again with a real page.
void TfrmGenOptions::pageChosen(QTreeWidgetItem* item) {
    if (!item) return;
    const int index = item->data(0, kRowRole).toInt();
    if (index < 0) {
        // The root is no page: its first child stands for it.
        if (item->childCount() > 0) tvPages->setCurrentItem(item->child(0));
        return;
    }
    pages->setCurrentIndex(index);
    grpPage->setTitle(item->text(0));
}

// ---------------------------------------------------------------------------
// Filling

void TfrmGenOptions::Fill(TGenOptionsState& State) {
    // filling_ stays true while controls are populated so their change handlers do nothing. It is
    // lowered briefly around the element and project selections below so that their handlers fill
    // the dependent lists.
    filling_ = true;
    // Vanished files leave their projects at once, even if the dialog is cancelled.
    for (TQuickOpenProject& p : State.QuickOpenProjects) p.Paths = existing(p.Paths);
    // state_ keeps every field, including those no control shows, so Result can return them
    // unchanged.
    state_ = State;

    // General
    chkStatusBar->setChecked(State.StatusBarVisible);
    chkMultiLineTabs->setChecked(State.MultiLineTabs);
    // The position is clamped to the four radio buttons, so 7 selects the last one.
    rbTabPosition[static_cast<std::size_t>(std::clamp(State.TabPosition, 0, 3))]->setChecked(true);
    // The spin box shows the limit plus one, and Result subtracts one again; a stored 9 shows as
    // 10.
    seReopenLimit->setValue(State.RecentFilesLimit + 1);
    // A width of -1 means no limit: the box is left unchecked and the spin box shows 250 but is
    // disabled.
    chkLimitReopenWidth->setChecked(State.RecentFilesWidth != -1);
    seReopenWidth->setValue(State.RecentFilesWidth == -1 ? 250 : State.RecentFilesWidth);
    seReopenWidth->setEnabled(chkLimitReopenWidth->isChecked());
    cboLanguage->clear();
    cboLanguage->setEnabled(language_ != nullptr);
    if (language_) {
        language_->FillLanguageList(cboLanguage);
        // If the stored code is missing from the list, the combo keeps whatever row
        // FillLanguageList left selected. languageShown_ records the code shown so ApplySettings
        // switches the language only on a change.
        const int code = language_->StoredLanguageCode();
        const int row = cboLanguage->findData(code);
        if (row >= 0) cboLanguage->setCurrentIndex(row);
        languageShown_ = cboLanguage->currentData().toInt();
    }

    // Editor Behavior
    sourceOptionsRead_ = settings_.ReadSourceOptions();
    optionsRead_ = settings_.ReadOptions();
    const bool wrap = settings_.ReadDefaultWordWrap();
    const bool lineNumbers = settings_.ReadLineNumbersVisible();
    for (int i = 0; i < kAdvancedBoxes; ++i) {
        const Advanced& a = advancedBoxes()[static_cast<std::size_t>(i)];
        bool on = false;
        switch (a.kind) {
            case BoxKind::Source: on = HasBit(sourceOptionsRead_, a.bit); break;
            case BoxKind::Options: on = HasBit(optionsRead_, a.bit); break;
            case BoxKind::WordWrap: on = wrap; break;
            case BoxKind::LineNumbers: on = lineNumbers; break;
            case BoxKind::Session: on = State.KeepTrailingBlanks; break;
        }
        chkAdvanced[static_cast<std::size_t>(i)]->setChecked(on);
    }
    // The stored key mapping, 0..4, doubles as the combo row.
    cboKeyMapping->setCurrentIndex(settings_.ReadKeyMapping());
    cboBlockIndent->setEditText(QString::number(settings_.ReadBlockIndent()));
    edtTabStops->setText(settings_.ReadTabStops());
    edtBlockQuoteChars->setText(settings_.ReadBlockQuoteChars());

    // Editor Display
    font_ = settings_.ReadFont();
    showFontSample();
    chkRightMargin->setChecked(HasBit(optionsRead_, eoPaintRightMargin));
    seRightMargin->setValue(settings_.ReadMargin());
    seRightMargin->setEnabled(chkRightMargin->isChecked());
    chkGutter->setChecked(HasBit(optionsRead_, eoPaintGutter));
    seGutterWidth->setValue(settings_.ReadGutterWidth());
    seGutterWidth->setEnabled(chkGutter->isChecked());
    cboPageType->setCurrentIndex(settings_.ReadPageType());
    cboColorMapping->setCurrentIndex(settings_.ReadColorMapping());
    // The dialog edits a copy of the style table; the schemes get it back only in ApplySettings.
    styles_ = schemes_.Styles();
    lstElements->clear();
    for (const TStyleRecord& r : styles_) lstElements->addItem(QString::fromStdString(r.Desc));
    filling_ = false;
    if (!styles_.empty()) lstElements->setCurrentRow(0);
    elementChosen();
    filling_ = true;

    // Syntax Highlighting
    fillSchemes();

    // Code Templates
    lvTemplates->clear();
    for (const TCodeTemplate& t : State.Templates) {
        auto* row = new QTreeWidgetItem(lvTemplates);
        const QString code = QString::fromStdString(JoinCodeLines(t.Code));
        row->setText(0, QString::fromStdString(t.Name));
        row->setText(1, QString::fromStdString(t.Description));
        row->setText(2, QString(code).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        // The role keeps the code with its line breaks, while column 2 shows it on one line for
        // the list.
        row->setData(0, kRowRole, code);
    }
    for (int c = 0; c < 2; ++c) lvTemplates->resizeColumnToContents(c);
    templateChosen();

    // Spelling
    fillSpelling();

    // QuickOpen
    projects_ = State.QuickOpenProjects;
    lstProjects->clear();
    for (int i = 0; i < static_cast<int>(projects_.size()); ++i) {
        auto* item = new QListWidgetItem(projects_[static_cast<std::size_t>(i)].Name, lstProjects);
        item->setData(kRowRole, i);
    }
    // Sorting reorders the rows, but each row's kRowRole still holds its index into projects_.
    lstProjects->sortItems();
    filling_ = false;
    lstProjects->setCurrentRow(lstProjects->count() > 0 ? 0 : -1);
    projectChosen();
    filling_ = true;

    // AutoOpen
    chkStartWithAutoOpen->setChecked(State.StartWithAutoOpen);
    lstAutoOpenFiles->clear();
    lstAutoOpenFiles->addItems(State.AutoOpenFiles);
    filling_ = false;
    updateFileButtons();
}

// The full scheme path is kept in the role, and ApplySettings derives the file name from it.
// Adding schemes needs a scheme folder.
void TfrmGenOptions::fillSchemes() {
    lvSchemes->clear();
    for (int i = 0; i < schemes_.Count(); ++i) {
        const THighlightingScheme& s = schemes_[i];
        auto* row = new QTreeWidgetItem(lvSchemes);
        row->setText(0, QString::fromStdString(s.Name));
        row->setText(1, QString::fromStdString(s.Filter));
        row->setText(2, QString::fromStdString(s.Path));
        row->setData(0, kRowRole, QString::fromStdString(s.Path));
        row->setCheckState(0, s.Enabled ? Qt::Checked : Qt::Unchecked);
    }
    for (int c = 0; c < 2; ++c) lvSchemes->resizeColumnToContents(c);
    btnChangeFilter->setEnabled(false);
    btnAddScheme->setEnabled(!schemes_.Folder().empty());
}

// ---------------------------------------------------------------------------
// Spelling: the engine's configuration, applied on OK

void TfrmGenOptions::fillSpelling() {
    // filling_ is saved and restored because this runs both from Fill and from the engine's
    // configuration callback.
    if (!speller_) return;
    const auto& c = *ConfigurationDialogCtrl1;
    const bool was = filling_;
    filling_ = true;
    const TSpellOptions available = c.AvailableOptions();
    const TSpellOptions options = speller_->Config().Options();
    const std::string* userCaptions[] = {&speller_->ConfigUserOption1, &speller_->ConfigUserOption2,
                                         &speller_->ConfigUserOption3, &speller_->ConfigUserOption4};
    spellBoxOption_.fill(-1);
    int box = 0;
    // Available options are assigned to boxes in bit order until the boxes run out. For example,
    // if only options 0 and 2 are available, box 0 gets bit 0, box 1 gets bit 2, and the rest are
    // hidden.
    for (int bit = 0; bit < kSpellOptionCount && box < kOptionBoxes; ++bit) {
        const auto option = static_cast<TSpellOption>(bit);
        if (!available.Contains(option)) continue;
        QCheckBox* check = chkSpellOptions[static_cast<std::size_t>(box)];
        // Built-in options take the engine string whose number equals the bit. User options take
        // the captions ConfigUserOption1..4, indexed from soUser1.
        check->setText(bit <= static_cast<int>(TSpellOption::soDUalCaps)
                           ? c.UIString(static_cast<TSpellLanguageString>(bit))
                           : QString::fromStdString(*userCaptions[bit - static_cast<int>(TSpellOption::soUser1)]));
        check->setChecked(options.Contains(option));
        check->show();
        spellBoxOption_[static_cast<std::size_t>(box)] = bit;
        ++box;
    }
    for (; box < kOptionBoxes; ++box) chkSpellOptions[static_cast<std::size_t>(box)]->hide();
    // The group is hidden when no option was assigned to the first box.
    grpSpellOptions->setVisible(spellBoxOption_[0] != -1);
    edtQuoteCharacters->setText(QString::fromStdString(speller_->QuoteChars()));
    fillMainDictionaries();
    fillCustomDictionaries();
    btnDictionaries->setVisible(c.CommandVisible(TSpellDialogCommand::sdcCustomDictionaries));
    const bool custom = c.CommandVisible(TSpellDialogCommand::sdcCustomDictionary);
    cboCustomDictionary->setVisible(custom);
    lblCustomDictionary->setVisible(custom);
    filling_ = was;
}

// Rows checked or unchecked on this page win over the engine's list when the list is rebuilt; the
// browse row holds no dictionary and is skipped.
void TfrmGenOptions::fillMainDictionaries() {
    if (!speller_) return;
    // Checks already changed on this page survive a refill (after a folder browse).
    QStringList checked, unchecked;
    for (int i = 0; i < lvMainDictionaries->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvMainDictionaries->topLevelItem(i);
        if (item->data(0, kBrowseRole).toBool()) continue;
        (item->checkState(0) == Qt::Checked ? checked : unchecked) << item->data(0, kNameRole).toString();
    }
    lvMainDictionaries->clear();
    const std::vector<std::string> used = speller_->Config().MainDictionaries();
    for (const std::string& name : speller_->AvailableMainDictionaries()) {
        auto* item = new QTreeWidgetItem(lvMainDictionaries);
        // Qt's own check toggling is turned off, so checks change only through toggleMainRow.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        const auto dictionary = speller_->OpenMainDictionary(name);
        item->setText(0, dictionary ? QString::fromStdString(dictionary->TitleUtf8()) : QStringLiteral("???"));
        item->setText(1, TConfigurationDialogCtrl::FileNameText(name));
        const QString key = QString::fromStdString(name);
        item->setData(0, kNameRole, key);
        // Whether a row starts checked comes from the engine's list, compared without regard to
        // case; a check changed on this page overrides it.
        bool on = std::any_of(used.begin(), used.end(), [&](const std::string& u) { return equalsNoCase(u, name); });
        if (checked.contains(key)) on = true;
        if (unchecked.contains(key)) on = false;
        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    // An extra browse row is appended when the engine offers a folder browse. It is greyed out
    // when the command is visible but disabled.
    if (ConfigurationDialogCtrl1->CommandVisible(TSpellDialogCommand::sdcMainDictFolderBrowse)) {
        auto* item = new QTreeWidgetItem(lvMainDictionaries);
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setText(0, ConfigurationDialogCtrl1->UIString(TSpellLanguageString::lsDlgBrowseForMain));
        item->setData(0, kBrowseRole, true);
        item->setCheckState(0, Qt::Unchecked);
        if (!ConfigurationDialogCtrl1->CommandEnabled(TSpellDialogCommand::sdcMainDictFolderBrowse))
            item->setDisabled(true);
    }
    lvMainDictionaries->resizeColumnToContents(0);
}

void TfrmGenOptions::fillCustomDictionaries() {
    if (!speller_) return;
    const QString selected = cboCustomDictionary->currentData().toString();
    cboCustomDictionary->clear();
    const std::string active = speller_->Config().ActiveCustomName();
    const std::string activeExpanded = speller_->Config().ActiveCustom();
    int current = -1;
    for (const std::string& name : speller_->AvailableCustomDictionaries()) {
        cboCustomDictionary->addItem(TConfigurationDialogCtrl::FileNameText(name), QString::fromStdString(name));
        // The active dictionary may match either by its plain name or by its expanded form.
        if (TCustomDictionarySet::SameName(name, active) || TCustomDictionarySet::SameName(name, activeExpanded))
            current = cboCustomDictionary->count() - 1;
    }
    // A choice made on this page before the dictionaries dialog stays.
    if (!selected.isEmpty() && cboCustomDictionary->findData(selected) >= 0)
        current = cboCustomDictionary->findData(selected);
    // With no match the index is -1, and applySpelling then leaves the active custom dictionary as
    // it was.
    cboCustomDictionary->setCurrentIndex(current);
}

// Disabled rows do nothing. The browse row opens the folder dialog and rebuilds the list, keeping
// this page's checks, and any other row flips its check.
void TfrmGenOptions::toggleMainRow(QTreeWidgetItem* item) {
    if (!item || !speller_ || item->isDisabled()) return;
    if (item->data(0, kBrowseRole).toBool()) {
        speller_->BrowseForDictionaryFolder(this);
        fillMainDictionaries();
        return;
    }
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Space on the dictionary list toggles the current row, and the key is consumed so the list does
// not act on it too.
bool TfrmGenOptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvMainDictionaries && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        toggleMainRow(lvMainDictionaries->currentItem());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmGenOptions::applySpelling() {
    if (!speller_) return;
    // The quote characters are also written under a second key of the same store.
    RegIniFile(settings_.Store(), "Software\\Morvane\\Scrivona")
        .writeString("Options", "QuoteCharacters", edtQuoteCharacters->text().toStdString());
    TSpellOptions options = speller_->Config().Options();
    // Only boxes mapped to an option change it; every other option keeps the engine's current
    // value.
    for (int box = 0; box < kOptionBoxes; ++box) {
        const int bit = spellBoxOption_[static_cast<std::size_t>(box)];
        if (bit >= 0)
            options.Set(static_cast<TSpellOption>(bit), chkSpellOptions[static_cast<std::size_t>(box)]->isChecked());
    }
    speller_->Config().SetOptions(options);
    // Starting from the engine's list keeps dictionaries the page does not show. Checked rows are
    // added and unchecked rows removed, matching names without regard to case.
    std::vector<std::string> main = speller_->Config().MainDictionaries();
    for (int i = 0; i < lvMainDictionaries->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvMainDictionaries->topLevelItem(i);
        if (item->data(0, kBrowseRole).toBool()) continue;
        const std::string name = item->data(0, kNameRole).toString().toStdString();
        const bool present =
            std::any_of(main.begin(), main.end(), [&](const std::string& u) { return equalsNoCase(u, name); });
        if (item->checkState(0) == Qt::Checked && !present) main.push_back(name);
        if (item->checkState(0) != Qt::Checked && present)
            std::erase_if(main, [&](const std::string& u) { return equalsNoCase(u, name); });
    }
    speller_->Config().SetMainDictionaries(main);
    if (cboCustomDictionary->currentIndex() >= 0)
        speller_->Config().SetActiveCustom(cboCustomDictionary->currentData().toString().toStdString());
    // The engine's configuration is saved here, on OK, even before ApplySettings runs.
    speller_->Config().Save();
}

QString TfrmGenOptions::QuoteCharacters() const { return edtQuoteCharacters->text(); }

// ---------------------------------------------------------------------------
// QuickOpen and AutoOpen

void TfrmGenOptions::projectChosen() {
    // Does nothing while Fill is populating; otherwise shows the current project's paths, or
    // nothing when no project is selected.
    if (filling_) return;
    lstProjectFiles->clear();
    if (QListWidgetItem* item = lstProjects->currentItem()) {
        const int index = item->data(kRowRole).toInt();
        lstProjectFiles->addItems(projects_[static_cast<std::size_t>(index)].Paths);
    }
    updateFileButtons();
}

// Copies the visible path rows back into the current project's entry, so projects_ always matches
// what the list shows.
void TfrmGenOptions::syncProjectFiles() {
    QListWidgetItem* item = lstProjects->currentItem();
    if (!item) return;
    QStringList paths;
    for (int i = 0; i < lstProjectFiles->count(); ++i) paths << lstProjectFiles->item(i)->text();
    projects_[static_cast<std::size_t>(item->data(kRowRole).toInt())].Paths = paths;
}

void TfrmGenOptions::addProject() {
    // A cancelled prompt adds nothing; a blank name or one with a backslash is refused with a
    // message.
    const std::optional<QString> name = InputBox(tr("Enter the name of the project"), tr("Name:"), QString());
    if (!name) return;
    if (!usableProjectName(*name)) {
        refuse(TGenOptionsPage::QuickOpen, lstProjects,
               name->trimmed().isEmpty() ? tr("A project needs a name.")
                                         : tr("A project name cannot contain a backslash (\\)."));
        return;
    }
    projects_.push_back({*name, {}});
    auto* item = new QListWidgetItem(*name, lstProjects);
    // The index is set before sorting, so the new row still points at the last entry of projects_.
    item->setData(kRowRole, static_cast<int>(projects_.size()) - 1);
    lstProjects->sortItems();
    lstProjects->setCurrentItem(item);
    lstProjectFiles->setFocus();
}

// Deleting the row is enough, because Result gathers projects only from the rows that remain.
void TfrmGenOptions::removeProject() {
    QListWidgetItem* item = lstProjects->currentItem();
    if (!item) return;
    // The project's entry stays in projects_ but no row points at it any more.
    delete item;
    projectChosen();
}

void TfrmGenOptions::addFiles(QListWidget* list) {
    if (list == lstProjectFiles && !lstProjects->currentItem()) {
        refuse(TGenOptionsPage::QuickOpen, lstProjects, tr("Choose or add a project first."));
        return;
    }
    // The file dialog opens in the folder of the list's last path, or in the home folder when the
    // list is empty.
    const QString start = list->count() ? startFolder(list->item(list->count() - 1)->text()) : QDir::homePath();
    const QStringList chosen = OpenFiles(tr("Add Files"), tr("All Files (*)"), start, true);
    if (chosen.isEmpty()) return;
    list->addItems(chosen);
    // Only the project file list mirrors into projects_; the AutoOpen list is read directly by
    // Result.
    if (list == lstProjectFiles) syncProjectFiles();
    updateFileButtons();
}

void TfrmGenOptions::removeFiles(QListWidget* list) {
    for (QListWidgetItem* item : list->selectedItems()) delete item;
    if (list == lstProjectFiles) syncProjectFiles();
    updateFileButtons();
}

void TfrmGenOptions::editFile(QListWidget* list) {
    QListWidgetItem* item = list->currentItem();
    if (!item) return;
    const QStringList chosen = OpenFiles(tr("Edit File"), tr("All Files (*)"), startFolder(item->text()), false);
    if (chosen.isEmpty()) return;
    item->setText(chosen.first());
    if (list == lstProjectFiles) syncProjectFiles();
}

void TfrmGenOptions::updateFileButtons() {
    // Each control is tested for null before use, and the file buttons depend on the selection in
    // their own list.
    const bool project = lstProjects && lstProjects->currentItem();
    if (btnRemoveProject) btnRemoveProject->setEnabled(project);
    if (btnAddProjectFile) btnAddProjectFile->setEnabled(project);
    if (lstProjectFiles) {
        btnRemoveProjectFile->setEnabled(!lstProjectFiles->selectedItems().isEmpty());
        btnEditProjectFile->setEnabled(lstProjectFiles->currentItem() != nullptr);
    }
    if (lstAutoOpenFiles && btnRemoveAutoOpen) {
        btnRemoveAutoOpen->setEnabled(!lstAutoOpenFiles->selectedItems().isEmpty());
        btnEditAutoOpen->setEnabled(lstAutoOpenFiles->currentItem() != nullptr);
    }
}

// ---------------------------------------------------------------------------
// OK

void TfrmGenOptions::refuse(TGenOptionsPage Page, QWidget* Control, const QString& Message) {
    // Shows the page holding the bad value and focuses its control before the warning appears.
    SelectPage(Page);
    if (Control) Control->setFocus();
    ShowMessage(Message);
}

bool TfrmGenOptions::validate() {
    bool number = false;
    // Text that is not a number passes and ApplySettings stores 1; a number outside
    // 1..kMaxBlockIndent, such as 0 or 101, is refused.
    const int indent = cboBlockIndent->currentText().trimmed().toInt(&number);
    // Text that is no number stores 1; a number the editor cannot use is refused.
    if (number && (indent < 1 || indent > TEdPersistent::kMaxBlockIndent)) {
        refuse(TGenOptionsPage::EditorBehavior, cboBlockIndent,
               tr("Block indent must be a number of columns from 1 to %1.").arg(TEdPersistent::kMaxBlockIndent));
        return false;
    }
    if (!TEdPersistent::ValidTabStops(edtTabStops->text())) {
        refuse(TGenOptionsPage::EditorBehavior, edtTabStops,
               tr("Tab stops must be whole numbers from 1 to %1, separated by spaces or commas, such as \"4\" "
                  "or \"4 8 12\".")
                   .arg(TEdPersistent::kMaxTabStop));
        return false;
    }
    // The first element with an unusable text or background colour is selected and reported, and
    // checking stops there.
    for (int i = 0; i < static_cast<int>(styles_.size()); ++i) {
        const TStyleRecord& r = styles_[static_cast<std::size_t>(i)];
        if (ValidStyleColor(r.Color) && ValidStyleColor(r.BkColor)) continue;
        lstElements->setCurrentRow(i);
        refuse(TGenOptionsPage::EditorDisplay, lstElements,
               tr("The colors of \"%1\" are out of range. Choose its text and background colors again.")
                   .arg(QString::fromStdString(r.Desc)));
        return false;
    }
    return true;
}

// Only spelling is applied here; RunGeneralOptions calls ApplySettings once exec reports the
// dialog accepted.
void TfrmGenOptions::accept() {
    if (!validate()) return;
    applySpelling();
    QDialog::accept();
}

// Failures to save templates or colours are collected as messages rather than stopping the rest,
// so every other setting is still written.
QStringList TfrmGenOptions::ApplySettings() {
    QStringList problems;
    settings_.WriteBlockQuoteChars(edtBlockQuoteChars->text());
    settings_.WriteKeyMapping(cboKeyMapping->currentIndex());
    bool number = false;
    const int indent = cboBlockIndent->currentText().trimmed().toInt(&number);
    settings_.WriteBlockIndent(number ? indent : 1);
    settings_.WriteTabStops(edtTabStops->text().trimmed());
    settings_.WriteColorMapping(cboColorMapping->currentIndex());

    try {
        // The templates are taken from Result, so they are exactly the rows the list shows.
        SaveCodeTemplates(TemplatesPath, Result().Templates);
    } catch (const ECodeTemplatesError& e) {
        problems << QString::fromStdString(e.what());
    }

    // Disabled schemes by file name, then the collection read again so that
    // added files and new filters take effect.
    std::string unused;
    // Unchecked schemes are recorded by file name, each followed by a semicolon; unchecked files a
    // and b give "a;b;".
    for (int i = 0; i < lvSchemes->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = lvSchemes->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            unused += QFileInfo(row->data(0, kRowRole).toString()).fileName().toStdString() + ";";
    }
    RegIniFile(settings_.Store(), settings_.Key()).writeString("Options", "UnusedSyntax", unused);
    const std::string folder = schemes_.Folder();
    // The schemes are reloaded from their folder so the new enabled states and filters take
    // effect; without a folder nothing is reloaded.
    if (!folder.empty()) {
        schemes_.Clear();
        schemes_.Load(folder);
    }

    // One bit at a time, each a read, a change and a write of the stored value.
    for (int i = 0; i < kAdvancedBoxes; ++i) {
        const Advanced& a = advancedBoxes()[static_cast<std::size_t>(i)];
        const bool on = chkAdvanced[static_cast<std::size_t>(i)]->isChecked();
        switch (a.kind) {
            case BoxKind::Source:
                settings_.WriteSourceOptions(WithBit(settings_.ReadSourceOptions(), a.bit, on));
                break;
            case BoxKind::Options: settings_.WriteOptions(WithBit(settings_.ReadOptions(), a.bit, on)); break;
            case BoxKind::WordWrap: settings_.WriteDefaultWordWrap(on); break;
            case BoxKind::LineNumbers: settings_.WriteLineNumbersVisible(on); break;
            case BoxKind::Session: break;  // Result() carries it
        }
    }
    settings_.WriteFont(font_);
    // The margin and gutter bits come from the Display page and are written after the loop, again
    // as a read, change and write.
    settings_.WriteOptions(WithBit(settings_.ReadOptions(), eoPaintRightMargin, chkRightMargin->isChecked()));
    settings_.WriteOptions(WithBit(settings_.ReadOptions(), eoPaintGutter, chkGutter->isChecked()));
    settings_.WriteMargin(seRightMargin->value());
    settings_.WriteGutterWidth(seGutterWidth->value());
    settings_.WritePageType(cboPageType->currentIndex());

    // The edited style table replaces the schemes' table; it is saved to the styles file only when
    // a scheme folder exists.
    schemes_.Styles() = styles_;
    if (!folder.empty() && !schemes_.SaveStyles())
        problems
            << tr("The colors cannot be saved to \"%1\".").arg(QString::fromStdString(joinPath(folder, "styles.ini")));

    if (speller_) speller_->SetQuoteChars(edtQuoteCharacters->text().toStdString());

    // SetLanguage is called only when the chosen code differs from the one Fill showed.
    if (language_ && cboLanguage->currentIndex() >= 0) {
        const int id = cboLanguage->currentData().toInt();
        if (id != languageShown_) language_->SetLanguage(id);
    }
    return problems;
}

TGenOptionsState TfrmGenOptions::Result() const {
    // The result starts from the state Fill received, so fields the dialog does not show pass
    // through unchanged.
    TGenOptionsState s = state_;
    s.StatusBarVisible = chkStatusBar->isChecked();
    s.MultiLineTabs = chkMultiLineTabs->isChecked();
    for (int i = 0; i < 4; ++i)
        if (rbTabPosition[static_cast<std::size_t>(i)]->isChecked()) s.TabPosition = i;
    // Undoes the plus-one shown in the spin box; an unchecked width box gives -1.
    s.RecentFilesLimit = seReopenLimit->value() - 1;
    s.RecentFilesWidth = chkLimitReopenWidth->isChecked() ? seReopenWidth->value() : -1;
    for (int i = 0; i < kAdvancedBoxes; ++i)
        if (advancedBoxes()[static_cast<std::size_t>(i)].kind == BoxKind::Session)
            s.KeepTrailingBlanks = chkAdvanced[static_cast<std::size_t>(i)]->isChecked();
    s.QuickOpenProjects.clear();
    // Projects are taken in the list's sorted order, and only those with rows; removed projects
    // and their paths are left out.
    for (int i = 0; i < lstProjects->count(); ++i) {
        TQuickOpenProject p = projects_[static_cast<std::size_t>(lstProjects->item(i)->data(kRowRole).toInt())];
        p.Paths = existing(p.Paths);
        s.QuickOpenProjects.push_back(p);
    }
    s.AutoOpenFiles.clear();
    for (int i = 0; i < lstAutoOpenFiles->count(); ++i) s.AutoOpenFiles << lstAutoOpenFiles->item(i)->text();
    s.StartWithAutoOpen = chkStartWithAutoOpen->isChecked();
    s.Templates.clear();
    for (int i = 0; i < lvTemplates->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = lvTemplates->topLevelItem(i);
        // Each template's code is rebuilt from the multi-line text kept in its row's role.
        s.Templates.push_back({row->text(0).toStdString(), row->text(1).toStdString(),
                               SplitCodeLines(row->data(0, kRowRole).toString().toStdString())});
    }
    return s;
}

// ---------------------------------------------------------------------------

bool RunGeneralOptions(TEdPersistent& Settings, THighlightingSchemes& Schemes, TOrthexSpell3Base* Speller,
                       TAppLanguage* Language, TGenOptionsState& State, TGenOptionsPage StartPage, QWidget* Parent) {
    // The calls run in order: fill, show the start page, run the dialog, then write the settings
    // and build the result only if it was accepted. A cancel returns false with State changed only
    // by Fill's path filtering.
    TfrmGenOptions dialog(Settings, Schemes, Speller, Language, Parent);
    dialog.Fill(State);
    dialog.SelectPage(StartPage);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList problems = dialog.ApplySettings();
    State = dialog.Result();
    // Save problems are shown together after State is updated, and the function still returns
    // true.
    if (!problems.isEmpty()) dialog.ShowMessage(problems.join(QStringLiteral("\n\n")));
    return true;
}

}  // namespace scrivona
