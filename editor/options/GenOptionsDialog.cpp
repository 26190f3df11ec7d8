#include "editor/options/GenOptionsDialog.h"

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

std::string listKey(const std::string& base, const std::string& list) { return base + "\\" + list; }

QStringList readList(SettingsStore& store, const std::string& key) {
    QStringList out;
    for (const std::string& name : store.valueNames(RegRoot::CurrentUser, key))
        if (auto v = store.readString(RegRoot::CurrentUser, key, name)) out << QString::fromStdString(*v);
    return out;
}

void writeList(SettingsStore& store, const std::string& key, const QStringList& items) {
    store.deleteKey(RegRoot::CurrentUser, key);
    store.createKey(RegRoot::CurrentUser, key);
    for (int i = 0; i < items.size(); ++i)
        store.writeString(RegRoot::CurrentUser, key, std::to_string(i + 1), items[i].toStdString());
}

// A project name the settings store can hold as a key name.
bool usableProjectName(const QString& name) { return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('\\')); }

}  // namespace

std::vector<TQuickOpenProject> ReadQuickOpenProjects(SettingsStore& Store) {
    const std::string base = listKey(TEdPersistent::kRegistryKey, kQuickOpen);
    std::vector<TQuickOpenProject> projects;
    for (const QString& name : readList(Store, base)) {
        if (!usableProjectName(name)) continue;
        projects.push_back({name, readList(Store, listKey(base, name.toStdString()))});
    }
    return projects;
}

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

enum class BoxKind { Source, Options, WordWrap, LineNumbers, Session };

struct TfrmGenOptions::Advanced {
    const char* name;     // objectName
    const char* caption;  // translated in the dialog's context
    BoxKind kind;
    int bit;
};

const std::array<TfrmGenOptions::Advanced, TfrmGenOptions::kAdvancedBoxes>& TfrmGenOptions::advancedBoxes() {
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

namespace {

constexpr int kRowRole = Qt::UserRole;         // template code, scheme file path, project index
constexpr int kNameRole = Qt::UserRole + 1;    // main dictionary file name
constexpr int kBrowseRole = Qt::UserRole + 2;  // the folder-browse entry

QColor toQColor(std::int32_t c) {
    const std::int32_t rgb = syscolor::ResolveColor(c);
    if (rgb == -1) return {};
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

std::int32_t fromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QPushButton* button(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QCheckBox* checkBox(QWidget* parent, const char* name) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QSpinBox* spinBox(QWidget* parent, const char* name, int min, int max) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    return s;
}

// The path a file dialog starts from for `path`: its folder, or the home folder.
QString startFolder(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.dir().exists() ? info.absolutePath() : QDir::homePath();
}

QStringList existing(const QStringList& paths) {
    QStringList out;
    for (const QString& p : paths)
        if (QFileInfo(p).isFile()) out << p;
    return out;
}

}  // namespace

// Texts are set again on every language change; each control registers the
// function that gives its text here.
#define TEXT(expr) retranslators_.push_back([=, this] { expr; })

// ---------------------------------------------------------------------------
// Construction

TfrmGenOptions::TfrmGenOptions(TEdPersistent& Settings, THighlightingSchemes& Schemes, TOrthexSpell3Base* Speller,
                               TAppLanguage* Language, QWidget* parent)
    : QDialog(parent), settings_(Settings), schemes_(Schemes), speller_(Speller), language_(Language) {
    setObjectName(QStringLiteral("frmGenOptions"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    spellBoxOption_.fill(-1);

    OpenFiles = [this](const QString& title, const QString& filter, const QString& start, bool multiple) {
        if (multiple) return QFileDialog::getOpenFileNames(this, title, start, filter);
        const QString one = QFileDialog::getOpenFileName(this, title, start, filter);
        return one.isEmpty() ? QStringList() : QStringList{one};
    };
    InputBox = [this](const QString& caption, const QString& prompt, const QString& text) -> std::optional<QString> {
        bool ok = false;
        const QString v = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, text, &ok);
        if (!ok) return std::nullopt;
        return v;
    };
    ChooseFont = [this](const QFont& current) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, current, this, tr("Font"), QFontDialog::MonospacedFonts);
        if (!ok) return std::nullopt;
        return f;
    };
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
    connect(tvPages, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { pageChosen(item); });

    grpPage = new QGroupBox(this);
    grpPage->setObjectName(QStringLiteral("grpPage"));
    pages = new QStackedWidget(grpPage);
    pages->setObjectName(QStringLiteral("pages"));
    auto* frame = new QVBoxLayout(grpPage);
    frame->addWidget(pages);

    ConfigurationDialogCtrl1 = new TConfigurationDialogCtrl(this);
    ConfigurationDialogCtrl1->setObjectName(QStringLiteral("ConfigurationDialogCtrl1"));

    pageWidgets_ = {buildGeneral(),   buildBehavior(), buildDisplay(),   buildSyntax(),
                    buildTemplates(), buildSpelling(), buildQuickOpen(), buildAutoOpen()};
    for (QWidget* w : pageWidgets_) pages->addWidget(w);

    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmGenOptions::accept);
    btnCancel = button(this, "btnCancel");
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    btnHelp = button(this, "btnHelp");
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

    if (speller_) {
        ConfigurationDialogCtrl1->OnConfigurationAvailable = [this] { fillSpelling(); };
        ConfigurationDialogCtrl1->OnLanguageChanged = [this] { retranslate(); };
        ConfigurationDialogCtrl1->SetEngine(speller_);
    }
    buildTree();
    retranslate();
    resize(760, 540);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmGenOptions::~TfrmGenOptions() = default;

QWidget* TfrmGenOptions::buildGeneral() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgGeneral"));
    chkStatusBar = checkBox(page, "chkStatusBar");
    chkMultiLineTabs = checkBox(page, "chkMultiLineTabs");
    TEXT(chkStatusBar->setText(tr("Show &status bar")));
    TEXT(chkMultiLineTabs->setText(tr("Display EditTabs on &more than one row if needed")));

    auto* tabs = new QGroupBox(page);
    tabs->setObjectName(QStringLiteral("grpTabPosition"));
    TEXT(tabs->setTitle(tr("Display editor tabs on:")));
    auto* tabRow = new QHBoxLayout(tabs);
    const char* tabNames[] = {"rbTabTop", "rbTabBottom", "rbTabLeft", "rbTabRight"};
    for (int i = 0; i < 4; ++i) {
        auto* rb = new QRadioButton(tabs);
        rb->setObjectName(QString::fromLatin1(tabNames[i]));
        tabRow->addWidget(rb);
        rbTabPosition[static_cast<std::size_t>(i)] = rb;
    }
    TEXT(rbTabPosition[0]->setText(tr("Top")));
    TEXT(rbTabPosition[1]->setText(tr("Bottom")));
    TEXT(rbTabPosition[2]->setText(tr("Left")));
    TEXT(rbTabPosition[3]->setText(tr("Right")));
    tabRow->addStretch(1);

    auto* lblLanguage = new QLabel(page);
    cboLanguage = new QComboBox(page);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    lblLanguage->setBuddy(cboLanguage);
    TEXT(lblLanguage->setText(tr("Language:")));

    auto* reopen = new QHBoxLayout;
    auto* lblReopen = new QLabel(page);
    seReopenLimit = spinBox(page, "seReopenLimit", 1, 100);
    auto* lblItems = new QLabel(page);
    lblReopen->setBuddy(seReopenLimit);
    TEXT(lblReopen->setText(tr("Limit Reopen menu to ")));
    TEXT(lblItems->setText(tr("items")));
    reopen->addWidget(lblReopen);
    reopen->addWidget(seReopenLimit);
    reopen->addWidget(lblItems);
    reopen->addStretch(1);

    auto* width = new QHBoxLayout;
    chkLimitReopenWidth = checkBox(page, "chkLimitReopenWidth");
    seReopenWidth = spinBox(page, "seReopenWidth", 25, 1000);
    auto* lblPixels = new QLabel(page);
    TEXT(chkLimitReopenWidth->setText(tr("Limit Reopen items to")));
    TEXT(lblPixels->setText(tr("pixels")));
    connect(chkLimitReopenWidth, &QCheckBox::toggled, seReopenWidth, &QWidget::setEnabled);
    width->addWidget(chkLimitReopenWidth);
    width->addWidget(seReopenWidth);
    width->addWidget(lblPixels);
    width->addStretch(1);

    auto* lang = new QHBoxLayout;
    lang->addWidget(lblLanguage);
    lang->addWidget(cboLanguage, 1);
    lang->addStretch(1);

    auto* v = new QVBoxLayout(page);
    v->addWidget(chkStatusBar);
    v->addWidget(chkMultiLineTabs);
    v->addWidget(tabs);
    v->addLayout(lang);
    v->addLayout(reopen);
    v->addLayout(width);
    v->addStretch(1);
    return page;
}

QWidget* TfrmGenOptions::buildBehavior() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgEditorBehavior"));
    auto* group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("grpAdvancedOptions"));
    TEXT(group->setTitle(tr("Advanced Editor Options")));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    const int rows = (kAdvancedBoxes + 1) / 2;
    for (int i = 0; i < kAdvancedBoxes; ++i) {
        const Advanced& a = advancedBoxes()[static_cast<std::size_t>(i)];
        QCheckBox* box = checkBox(group, a.name);
        grid->addWidget(box, i % rows, i / rows);
        chkAdvanced[static_cast<std::size_t>(i)] = box;
        const char* caption = a.caption;
        TEXT(box->setText(tr(caption)));
    }

    cboKeyMapping = new QComboBox(page);
    cboKeyMapping->setObjectName(QStringLiteral("cboKeyMapping"));
    cboKeyMapping->addItems({{}, {}, {}, {}, {}});
    TEXT(cboKeyMapping->setItemText(0, tr("Default")));
    TEXT(cboKeyMapping->setItemText(1, tr("Classic")));
    TEXT(cboKeyMapping->setItemText(2, tr("BRIEF")));
    TEXT(cboKeyMapping->setItemText(3, tr("Epsilon")));
    TEXT(cboKeyMapping->setItemText(4, tr("Visual Studio")));
    cboBlockIndent = new QComboBox(page);
    cboBlockIndent->setObjectName(QStringLiteral("cboBlockIndent"));
    cboBlockIndent->setEditable(true);
    cboBlockIndent->addItems({"1", "2", "4", "6", "8"});
    edtTabStops = new QLineEdit(page);
    edtTabStops->setObjectName(QStringLiteral("edtTabStops"));
    edtBlockQuoteChars = new QLineEdit(page);
    edtBlockQuoteChars->setObjectName(QStringLiteral("edtBlockQuoteChars"));

    auto* form = new QFormLayout;
    auto* lblKey = new QLabel(page);
    auto* lblIndent = new QLabel(page);
    auto* lblTabs = new QLabel(page);
    auto* lblQuote = new QLabel(page);
    TEXT(lblKey->setText(tr("Key Mapping:")));
    TEXT(lblIndent->setText(tr("Block indent:")));
    TEXT(lblTabs->setText(tr("Tab stops:")));
    TEXT(lblQuote->setText(tr("Quoted Block Character: ")));
    form->addRow(lblKey, cboKeyMapping);
    form->addRow(lblIndent, cboBlockIndent);
    form->addRow(lblTabs, edtTabStops);
    form->addRow(lblQuote, edtBlockQuoteChars);
    lblKey->setBuddy(cboKeyMapping);
    lblIndent->setBuddy(cboBlockIndent);
    lblTabs->setBuddy(edtTabStops);
    lblQuote->setBuddy(edtBlockQuoteChars);

    auto* v = new QVBoxLayout(page);
    v->addWidget(group);
    v->addLayout(form);
    v->addStretch(1);
    return page;
}

QWidget* TfrmGenOptions::buildDisplay() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgEditorDisplay"));

    auto* fontGroup = new QGroupBox(page);
    fontGroup->setObjectName(QStringLiteral("grpFont"));
    TEXT(fontGroup->setTitle(tr("Font")));
    lblFontSample = new QLabel(fontGroup);
    lblFontSample->setObjectName(QStringLiteral("lblFontSample"));
    lblFontSample->setFrameShape(QFrame::StyledPanel);
    lblFontSample->setMinimumHeight(40);
    btnChangeFont = button(fontGroup, "btnChangeFont");
    TEXT(btnChangeFont->setText(tr("&Change Font...")));
    connect(btnChangeFont, &QPushButton::clicked, this, &TfrmGenOptions::changeFont);
    auto* fontRow = new QHBoxLayout(fontGroup);
    fontRow->addWidget(lblFontSample, 1);
    fontRow->addWidget(btnChangeFont);

    chkRightMargin = checkBox(page, "chkRightMargin");
    seRightMargin = spinBox(page, "seRightMargin", 10, 500);
    chkGutter = checkBox(page, "chkGutter");
    seGutterWidth = spinBox(page, "seGutterWidth", 16, 500);
    auto* lblMargin = new QLabel(page);
    auto* lblGutter = new QLabel(page);
    lblMargin->setBuddy(seRightMargin);
    lblGutter->setBuddy(seGutterWidth);
    TEXT(chkRightMargin->setText(tr("&Right margin")));
    TEXT(lblMargin->setText(tr("Right &margin:")));
    TEXT(chkGutter->setText(tr("&Gutter")));
    TEXT(lblGutter->setText(tr("Gutter &width:")));
    connect(chkRightMargin, &QCheckBox::toggled, seRightMargin, &QWidget::setEnabled);
    connect(chkGutter, &QCheckBox::toggled, seGutterWidth, &QWidget::setEnabled);

    cboPageType = new QComboBox(page);
    cboPageType->setObjectName(QStringLiteral("cboPageType"));
    cboPageType->addItems({{}, {}, {}});
    TEXT(cboPageType->setItemText(0, tr("Normal View")));
    TEXT(cboPageType->setItemText(1, tr("Normal with Page Breaks")));
    TEXT(cboPageType->setItemText(2, tr("Print Layout View")));
    if (auto* model = qobject_cast<QStandardItemModel*>(cboPageType->model())) model->item(2)->setEnabled(false);
    auto* lblPage = new QLabel(page);
    lblPage->setBuddy(cboPageType);
    TEXT(lblPage->setText(tr("&Display pages as:")));

    auto* grid = new QGridLayout;
    grid->addWidget(chkRightMargin, 0, 0);
    grid->addWidget(lblMargin, 0, 1);
    grid->addWidget(seRightMargin, 0, 2);
    grid->addWidget(chkGutter, 1, 0);
    grid->addWidget(lblGutter, 1, 1);
    grid->addWidget(seGutterWidth, 1, 2);
    grid->addWidget(lblPage, 2, 0, 1, 2);
    grid->addWidget(cboPageType, 2, 2);
    grid->setColumnStretch(3, 1);

    auto* colours = new QGroupBox(page);
    colours->setObjectName(QStringLiteral("grpColors"));
    TEXT(colours->setTitle(tr("Colors")));
    cboColorMapping = new QComboBox(colours);
    cboColorMapping->setObjectName(QStringLiteral("cboColorMapping"));
    cboColorMapping->addItems({{}, {}, {}, {}});
    TEXT(cboColorMapping->setItemText(0, tr("Default")));
    TEXT(cboColorMapping->setItemText(1, tr("Classic")));
    TEXT(cboColorMapping->setItemText(2, tr("Ocean")));
    TEXT(cboColorMapping->setItemText(3, tr("Twillight")));
    connect(cboColorMapping, &QComboBox::activated, this, &TfrmGenOptions::mappingChosen);
    lstElements = new QListWidget(colours);
    lstElements->setObjectName(QStringLiteral("lstElements"));
    connect(lstElements, &QListWidget::currentRowChanged, this, [this] { elementChosen(); });
    btnForeground = button(colours, "btnForeground");
    btnBackground = button(colours, "btnBackground");
    TEXT(btnForeground->setText(tr("Text color...")));
    TEXT(btnBackground->setText(tr("Background...")));
    connect(btnForeground, &QPushButton::clicked, this, [this] { chooseElementColor(false); });
    connect(btnBackground, &QPushButton::clicked, this, [this] { chooseElementColor(true); });
    chkBold = checkBox(colours, "chkBold");
    chkItalic = checkBox(colours, "chkItalic");
    chkUnderline = checkBox(colours, "chkUnderline");
    TEXT(chkBold->setText(tr("&Bold")));
    TEXT(chkItalic->setText(tr("&Italic")));
    TEXT(chkUnderline->setText(tr("&Underline")));
    for (QCheckBox* c : {chkBold, chkItalic, chkUnderline})
        connect(c, &QCheckBox::toggled, this, [this] { elementStyleChanged(); });

    auto* right = new QVBoxLayout;
    right->addWidget(cboColorMapping);
    right->addWidget(btnForeground);
    right->addWidget(btnBackground);
    right->addWidget(chkBold);
    right->addWidget(chkItalic);
    right->addWidget(chkUnderline);
    right->addStretch(1);
    auto* colourRow = new QHBoxLayout(colours);
    colourRow->addWidget(lstElements, 1);
    colourRow->addLayout(right);

    auto* v = new QVBoxLayout(page);
    v->addWidget(fontGroup);
    v->addLayout(grid);
    v->addWidget(colours, 1);
    return page;
}

QWidget* TfrmGenOptions::buildSyntax() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgSyntaxHighlighting"));
    lvSchemes = new QTreeWidget(page);
    lvSchemes->setObjectName(QStringLiteral("lvSchemes"));
    lvSchemes->setColumnCount(3);
    lvSchemes->setRootIsDecorated(false);
    TEXT(lvSchemes->setHeaderLabels({tr("Name"), tr("Filter"), tr("Path")}));
    btnAddScheme = button(page, "btnAddScheme");
    btnChangeFilter = button(page, "btnChangeFilter");
    btnChangeFilter->setEnabled(false);
    TEXT(btnAddScheme->setText(tr("&Add...")));
    TEXT(btnChangeFilter->setText(tr("Change Filter...")));
    connect(lvSchemes, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { btnChangeFilter->setEnabled(item != nullptr); });
    connect(btnAddScheme, &QPushButton::clicked, this, &TfrmGenOptions::addScheme);
    connect(btnChangeFilter, &QPushButton::clicked, this, &TfrmGenOptions::changeFilter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAddScheme);
    buttons->addWidget(btnChangeFilter);
    buttons->addStretch(1);
    auto* v = new QVBoxLayout(page);
    v->addWidget(lvSchemes, 1);
    v->addLayout(buttons);
    return page;
}

QWidget* TfrmGenOptions::buildTemplates() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgCodeTemplates"));
    lvTemplates = new QTreeWidget(page);
    lvTemplates->setObjectName(QStringLiteral("lvTemplates"));
    lvTemplates->setColumnCount(3);
    lvTemplates->setRootIsDecorated(false);
    TEXT(lvTemplates->setHeaderLabels({tr("Name"), tr("Description"), tr("Code")}));
    connect(lvTemplates, &QTreeWidget::itemSelectionChanged, this, &TfrmGenOptions::templateChosen);

    edtTemplateName = new QLineEdit(page);
    edtTemplateName->setObjectName(QStringLiteral("edtTemplateName"));
    edtTemplateDescription = new QLineEdit(page);
    edtTemplateDescription->setObjectName(QStringLiteral("edtTemplateDescription"));
    memTemplateCode = new QPlainTextEdit(page);
    memTemplateCode->setObjectName(QStringLiteral("memTemplateCode"));
    memTemplateCode->setLineWrapMode(QPlainTextEdit::NoWrap);
    memTemplateCode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memTemplateCode->setTabChangesFocus(false);
    for (QLineEdit* e : {edtTemplateName, edtTemplateDescription})
        connect(e, &QLineEdit::textChanged, this, &TfrmGenOptions::updateTemplateButtons);
    connect(memTemplateCode, &QPlainTextEdit::textChanged, this, &TfrmGenOptions::updateTemplateButtons);

    btnAddTemplate = button(page, "btnAddTemplate");
    btnReplaceTemplate = button(page, "btnReplaceTemplate");
    btnRemoveTemplate = button(page, "btnRemoveTemplate");
    TEXT(btnAddTemplate->setText(tr("&Add")));
    TEXT(btnReplaceTemplate->setText(tr("&Replace")));
    TEXT(btnRemoveTemplate->setText(tr("Re&move")));
    connect(btnAddTemplate, &QPushButton::clicked, this, &TfrmGenOptions::addTemplate);
    connect(btnReplaceTemplate, &QPushButton::clicked, this, &TfrmGenOptions::replaceTemplate);
    connect(btnRemoveTemplate, &QPushButton::clicked, this, &TfrmGenOptions::removeTemplate);

    auto* form = new QFormLayout;
    auto* lblName = new QLabel(page);
    auto* lblDesc = new QLabel(page);
    lblName->setBuddy(edtTemplateName);
    lblDesc->setBuddy(edtTemplateDescription);
    TEXT(lblName->setText(tr("&Name:")));
    TEXT(lblDesc->setText(tr("D&escription:")));
    form->addRow(lblName, edtTemplateName);
    form->addRow(lblDesc, edtTemplateDescription);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAddTemplate);
    buttons->addWidget(btnReplaceTemplate);
    buttons->addWidget(btnRemoveTemplate);
    buttons->addStretch(1);
    auto* v = new QVBoxLayout(page);
    v->addWidget(lvTemplates, 2);
    v->addLayout(form);
    v->addWidget(memTemplateCode, 2);
    v->addLayout(buttons);
    updateTemplateButtons();
    return page;
}

QWidget* TfrmGenOptions::buildSpelling() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgSpelling"));
    grpSpellOptions = new QGroupBox(page);
    grpSpellOptions->setObjectName(QStringLiteral("grpSpellOptions"));
    auto* options = new QGridLayout(grpSpellOptions);
    options->setVerticalSpacing(2);
    for (int i = 0; i < kOptionBoxes; ++i) {
        auto* box = checkBox(grpSpellOptions, "");
        box->setObjectName(QStringLiteral("chkSpellOption%1").arg(i + 1));
        options->addWidget(box, i % 5, i / 5);
        chkSpellOptions[static_cast<std::size_t>(i)] = box;
    }
    auto* dictionaries = new QGroupBox(page);
    dictionaries->setObjectName(QStringLiteral("grpDictionaries"));
    lvMainDictionaries = new QTreeWidget(dictionaries);
    lvMainDictionaries->setObjectName(QStringLiteral("lvMainDictionaries"));
    lvMainDictionaries->setColumnCount(2);
    lvMainDictionaries->setRootIsDecorated(false);
    lvMainDictionaries->installEventFilter(this);
    connect(lvMainDictionaries, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { toggleMainRow(item); });
    lblCustomDictionary = new QLabel(dictionaries);
    lblCustomDictionary->setObjectName(QStringLiteral("lblCustomDictionary"));
    cboCustomDictionary = new QComboBox(dictionaries);
    cboCustomDictionary->setObjectName(QStringLiteral("cboCustomDictionary"));
    lblCustomDictionary->setBuddy(cboCustomDictionary);
    btnDictionaries = button(dictionaries, "btnDictionaries");
    connect(btnDictionaries, &QPushButton::clicked, this, [this] {
        if (!speller_) return;
        speller_->OpenDictionariesDialog(this);
        fillCustomDictionaries();
    });
    edtQuoteCharacters = new QLineEdit(page);
    edtQuoteCharacters->setObjectName(QStringLiteral("edtQuoteCharacters"));
    edtQuoteCharacters->hide();

    auto* custom = new QHBoxLayout;
    custom->addWidget(lblCustomDictionary);
    custom->addWidget(cboCustomDictionary, 1);
    custom->addWidget(btnDictionaries);
    auto* d = new QVBoxLayout(dictionaries);
    d->addWidget(lvMainDictionaries, 1);
    d->addLayout(custom);
    auto* v = new QVBoxLayout(page);
    v->addWidget(grpSpellOptions);
    v->addWidget(dictionaries, 1);
    return page;
}

QWidget* TfrmGenOptions::buildQuickOpen() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgQuickOpen"));
    lstProjects = new QListWidget(page);
    lstProjects->setObjectName(QStringLiteral("lstProjects"));
    connect(lstProjects, &QListWidget::currentRowChanged, this, [this] { projectChosen(); });
    lstProjectFiles = new QListWidget(page);
    lstProjectFiles->setObjectName(QStringLiteral("lstProjectFiles"));
    lstProjectFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstProjectFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(lstProjectFiles, &QListWidget::itemSelectionChanged, this, &TfrmGenOptions::updateFileButtons);
    btnAddProject = button(page, "btnAddProject");
    btnRemoveProject = button(page, "btnRemoveProject");
    btnAddProjectFile = button(page, "btnAddProjectFile");
    btnRemoveProjectFile = button(page, "btnRemoveProjectFile");
    btnEditProjectFile = button(page, "btnEditProjectFile");
    TEXT(btnAddProject->setText(tr("A&dd")));
    TEXT(btnRemoveProject->setText(tr("&Remove")));
    TEXT(btnAddProjectFile->setText(tr("&Add")));
    TEXT(btnRemoveProjectFile->setText(tr("Re&move")));
    TEXT(btnEditProjectFile->setText(tr("&Edit")));
    connect(btnAddProject, &QPushButton::clicked, this, &TfrmGenOptions::addProject);
    connect(btnRemoveProject, &QPushButton::clicked, this, &TfrmGenOptions::removeProject);
    connect(btnAddProjectFile, &QPushButton::clicked, this, [this] { addFiles(lstProjectFiles); });
    connect(btnRemoveProjectFile, &QPushButton::clicked, this, [this] { removeFiles(lstProjectFiles); });
    connect(btnEditProjectFile, &QPushButton::clicked, this, [this] { editFile(lstProjectFiles); });

    auto* lblProjects = new QLabel(page);
    auto* lblFiles = new QLabel(page);
    lblProjects->setBuddy(lstProjects);
    lblFiles->setBuddy(lstProjectFiles);
    TEXT(lblProjects->setText(tr("Projects:")));
    TEXT(lblFiles->setText(tr("Files:")));
    auto* grid = new QGridLayout(page);
    grid->addWidget(lblProjects, 0, 0);
    grid->addWidget(lblFiles, 0, 1);
    grid->addWidget(lstProjects, 1, 0);
    grid->addWidget(lstProjectFiles, 1, 1);
    auto* pb = new QHBoxLayout;
    pb->addWidget(btnAddProject);
    pb->addWidget(btnRemoveProject);
    pb->addStretch(1);
    auto* fb = new QHBoxLayout;
    fb->addWidget(btnAddProjectFile);
    fb->addWidget(btnRemoveProjectFile);
    fb->addWidget(btnEditProjectFile);
    fb->addStretch(1);
    grid->addLayout(pb, 2, 0);
    grid->addLayout(fb, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    return page;
}

QWidget* TfrmGenOptions::buildAutoOpen() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgAutoOpen"));
    chkStartWithAutoOpen = checkBox(page, "chkStartWithAutoOpen");
    TEXT(chkStartWithAutoOpen->setText(tr("&Start with AutoOpen files")));
    lstAutoOpenFiles = new QListWidget(page);
    lstAutoOpenFiles->setObjectName(QStringLiteral("lstAutoOpenFiles"));
    lstAutoOpenFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(lstAutoOpenFiles, &QListWidget::itemSelectionChanged, this, &TfrmGenOptions::updateFileButtons);
    btnAddAutoOpen = button(page, "btnAddAutoOpen");
    btnRemoveAutoOpen = button(page, "btnRemoveAutoOpen");
    btnEditAutoOpen = button(page, "btnEditAutoOpen");
    TEXT(btnAddAutoOpen->setText(tr("&Add...")));
    TEXT(btnRemoveAutoOpen->setText(tr("Re&move")));
    TEXT(btnEditAutoOpen->setText(tr("&Edit...")));
    connect(btnAddAutoOpen, &QPushButton::clicked, this, [this] { addFiles(lstAutoOpenFiles); });
    connect(btnRemoveAutoOpen, &QPushButton::clicked, this, [this] { removeFiles(lstAutoOpenFiles); });
    connect(btnEditAutoOpen, &QPushButton::clicked, this, [this] { editFile(lstAutoOpenFiles); });
    auto* lblFiles = new QLabel(page);
    lblFiles->setBuddy(lstAutoOpenFiles);
    TEXT(lblFiles->setText(tr("Files:")));
    auto* b = new QHBoxLayout;
    b->addWidget(btnAddAutoOpen);
    b->addWidget(btnRemoveAutoOpen);
    b->addWidget(btnEditAutoOpen);
    b->addStretch(1);
    auto* v = new QVBoxLayout(page);
    v->addWidget(chkStartWithAutoOpen);
    v->addWidget(lblFiles);
    v->addWidget(lstAutoOpenFiles, 1);
    v->addLayout(b);
    updateFileButtons();
    return page;
}

// ---------------------------------------------------------------------------
// The tree of pages and the texts

bool TfrmGenOptions::PageEnabled(TGenOptionsPage Page) const {
    return Page != TGenOptionsPage::Spelling || speller_ != nullptr;
}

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
    tvPages->setFixedWidth(std::max(150, tvPages->columnWidth(0) + 2 * tvPages->frameWidth() + 12));

    // The Spelling page speaks the engine's language.
    if (speller_) {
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

void TfrmGenOptions::SelectPage(TGenOptionsPage Page) {
    QTreeWidgetItem* node = nodes_[static_cast<std::size_t>(Page)];
    if (!node) node = nodes_[0];
    tvPages->setCurrentItem(node);
    pageChosen(node);
}

TGenOptionsPage TfrmGenOptions::CurrentPage() const { return static_cast<TGenOptionsPage>(pages->currentIndex()); }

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
    filling_ = true;
    // Vanished files leave their projects at once, even if the dialog is cancelled.
    for (TQuickOpenProject& p : State.QuickOpenProjects) p.Paths = existing(p.Paths);
    state_ = State;

    // General
    chkStatusBar->setChecked(State.StatusBarVisible);
    chkMultiLineTabs->setChecked(State.MultiLineTabs);
    rbTabPosition[static_cast<std::size_t>(std::clamp(State.TabPosition, 0, 3))]->setChecked(true);
    seReopenLimit->setValue(State.RecentFilesLimit + 1);
    chkLimitReopenWidth->setChecked(State.RecentFilesWidth != -1);
    seReopenWidth->setValue(State.RecentFilesWidth == -1 ? 250 : State.RecentFilesWidth);
    seReopenWidth->setEnabled(chkLimitReopenWidth->isChecked());
    cboLanguage->clear();
    cboLanguage->setEnabled(language_ != nullptr);
    if (language_) {
        language_->FillLanguageList(cboLanguage);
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
// Editor Display: the font and the colours

void TfrmGenOptions::showFontSample() {
    lblFontSample->setFont(font_);
    lblFontSample->setText(QStringLiteral("%1, %2pt:  AaBbYyZz").arg(font_.family()).arg(font_.pointSize()));
    const QFontInfo shown(font_);
    lblFontSample->setToolTip(
        shown.family() == font_.family()
            ? QString()
            : tr("\"%1\" is not installed; the editor shows \"%2\" in its place.").arg(font_.family(), shown.family()));
}

void TfrmGenOptions::changeFont() {
    const std::optional<QFont> chosen = ChooseFont(font_);
    if (!chosen) return;
    const QString family = chosen->family();
    if (!QFontDatabase::families().contains(family)) {
        refuse(TGenOptionsPage::EditorDisplay, btnChangeFont,
               tr("The font \"%1\" is not installed. Choose one of the fonts the font dialog lists.").arg(family));
        return;
    }
    const int size = chosen->pointSize();
    if (size < TEdPersistent::kMinFontSize || size > TEdPersistent::kMaxFontSize) {
        refuse(TGenOptionsPage::EditorDisplay, btnChangeFont,
               tr("The font size must be from %1 to %2 points.")
                   .arg(TEdPersistent::kMinFontSize)
                   .arg(TEdPersistent::kMaxFontSize));
        return;
    }
    font_ = *chosen;
    showFontSample();
}

void TfrmGenOptions::mappingChosen(int index) {
    styles_ = ColorMappingTable(index);
    const int row = std::max(0, lstElements->currentRow());
    lstElements->clear();
    for (const TStyleRecord& r : styles_) lstElements->addItem(QString::fromStdString(r.Desc));
    lstElements->setCurrentRow(std::min(row, lstElements->count() - 1));
    elementChosen();
}

void TfrmGenOptions::showColorButton(QPushButton* button, std::int32_t color) {
    QPixmap swatch(14, 14);
    const QColor c = toQColor(color);
    swatch.fill(c.isValid() ? c : Qt::transparent);
    if (!c.isValid()) {
        QPainter p(&swatch);
        p.drawLine(0, 13, 13, 0);  // no colour
    }
    button->setIcon(QIcon(swatch));
}

void TfrmGenOptions::elementChosen() {
    const int row = lstElements->currentRow();
    const bool any = row >= 0 && row < static_cast<int>(styles_.size());
    for (QWidget* w : std::initializer_list<QWidget*>{btnForeground, btnBackground, chkBold, chkItalic, chkUnderline})
        w->setEnabled(any);
    if (!any) return;
    const TStyleRecord& r = styles_[static_cast<std::size_t>(row)];
    const bool was = filling_;
    filling_ = true;
    showColorButton(btnForeground, r.Color);
    showColorButton(btnBackground, r.BkColor);
    chkBold->setChecked(r.FontStyles & fsBold);
    chkItalic->setChecked(r.FontStyles & fsItalic);
    chkUnderline->setChecked(r.FontStyles & fsUnderline);
    filling_ = was;
}

void TfrmGenOptions::elementStyleChanged() {
    const int row = lstElements->currentRow();
    if (filling_ || row < 0 || row >= static_cast<int>(styles_.size())) return;
    TStyleRecord& r = styles_[static_cast<std::size_t>(row)];
    // The strike-out bit stays as it is.
    std::uint8_t s = r.FontStyles & ~(fsBold | fsItalic | fsUnderline);
    if (chkBold->isChecked()) s |= fsBold;
    if (chkItalic->isChecked()) s |= fsItalic;
    if (chkUnderline->isChecked()) s |= fsUnderline;
    r.FontStyles = s;
}

void TfrmGenOptions::chooseElementColor(bool background) {
    const int row = lstElements->currentRow();
    if (row < 0 || row >= static_cast<int>(styles_.size())) return;
    TStyleRecord& r = styles_[static_cast<std::size_t>(row)];
    std::int32_t& target = background ? r.BkColor : r.Color;
    const QString title = background ? tr("Background of \"%1\"") : tr("Text color of \"%1\"");
    const std::optional<QColor> c = ChooseColor(toQColor(target), title.arg(QString::fromStdString(r.Desc)));
    if (!c) return;
    if (!c->isValid() || c->alpha() != 255) {
        refuse(TGenOptionsPage::EditorDisplay, background ? btnBackground : btnForeground,
               tr("The editor cannot show transparent colors. Choose an opaque color."));
        return;
    }
    target = fromQColor(c->toRgb());
    showColorButton(background ? btnBackground : btnForeground, target);
}

// ---------------------------------------------------------------------------
// Syntax Highlighting

void TfrmGenOptions::addScheme() {
    const QStringList chosen = OpenFiles(tr("Select the highlighting scheme to add"), tr("Highlighting Schemes (*.xs)"),
                                         QDir::homePath(), false);
    if (chosen.isEmpty()) return;
    const QString source = chosen.first();
    const QString target = QString::fromStdString(schemes_.Folder()) + QLatin1Char('/') + QFileInfo(source).fileName();
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        ShowMessage(tr("The file \"%1\" cannot be read.").arg(source));
        return;
    }
    const QByteArray bytes = in.readAll();
    in.close();
    if (QFileInfo(source).canonicalFilePath() != QFileInfo(target).canonicalFilePath()) {
        // Replaces a file of that name, as copying over it would; written
        // whole first so a failure keeps the old one.
        QFile out(target + QStringLiteral(".part"));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
            out.remove();
            ShowMessage(tr("The scheme cannot be copied to \"%1\".").arg(target));
            return;
        }
        out.close();
        QFile::remove(target);
        if (!out.rename(target)) {
            out.remove();
            ShowMessage(tr("The scheme cannot be copied to \"%1\".").arg(target));
            return;
        }
    }
    const QList<QByteArray> lines = bytes.split('\n');
    auto header = [&](int line, int skip) {
        QByteArray l = lines.value(line);
        if (l.endsWith('\r')) l.chop(1);
        return QString::fromUtf8(l.mid(skip));
    };
    // A row of that file already listed is replaced.
    for (int i = 0; i < lvSchemes->topLevelItemCount(); ++i)
        if (lvSchemes->topLevelItem(i)->data(0, kRowRole).toString() == target) delete lvSchemes->takeTopLevelItem(i--);
    auto* row = new QTreeWidgetItem(lvSchemes);
    row->setText(0, header(0, 12));
    row->setText(1, header(1, 10));
    row->setText(2, target);
    row->setData(0, kRowRole, target);
    row->setCheckState(0, Qt::Checked);
    lvSchemes->setCurrentItem(row);
}

void TfrmGenOptions::changeFilter() {
    QTreeWidgetItem* row = lvSchemes->currentItem();
    if (!row) return;
    const std::optional<QString> text = InputBox(tr("Filter Editor"), tr("Filter for ") + row->text(0), row->text(1));
    if (!text) return;
    if (text->contains(QLatin1Char('\n')) || text->contains(QLatin1Char('\r'))) {
        refuse(TGenOptionsPage::SyntaxHighlighting, lvSchemes, tr("A filter is one line of file masks."));
        return;
    }
    // The scheme file's second line becomes the new filter at once, whatever
    // button later ends the dialog; the line end of the file is kept.
    const QString path = row->data(0, kRowRole).toString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(tr("The scheme file \"%1\" cannot be read.").arg(path));
        return;
    }
    QByteArray bytes = file.readAll();
    file.close();
    const QByteArray eol = bytes.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    const QByteArray filterLine = "//Filter: " + text->toUtf8();
    const qsizetype first = bytes.indexOf('\n');
    if (first < 0) {
        bytes += eol + filterLine + eol;
    } else {
        qsizetype second = bytes.indexOf('\n', first + 1);
        qsizetype secondEnd = second < 0 ? bytes.size() : second;
        if (secondEnd > first + 1 && bytes[secondEnd - 1] == '\r') --secondEnd;
        bytes.replace(first + 1, secondEnd - (first + 1), filterLine);
    }
    QFile out(path + QStringLiteral(".part"));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        out.remove();
        ShowMessage(tr("The scheme file \"%1\" cannot be written.").arg(path));
        return;
    }
    out.close();
    QFile::remove(path);
    if (!out.rename(path)) {
        out.remove();
        ShowMessage(tr("The scheme file \"%1\" cannot be written.").arg(path));
        return;
    }
    row->setText(1, *text);
}

// ---------------------------------------------------------------------------
// Code Templates

void TfrmGenOptions::templateChosen() {
    QTreeWidgetItem* row = lvTemplates->currentItem();
    if (row && !row->isSelected()) row = nullptr;
    edtTemplateName->setText(row ? row->text(0) : QString());
    edtTemplateDescription->setText(row ? row->text(1) : QString());
    memTemplateCode->setPlainText(row ? row->data(0, kRowRole).toString() : QString());
    updateTemplateButtons();
}

void TfrmGenOptions::updateTemplateButtons() {
    const bool canAdd = !edtTemplateName->text().isEmpty() && !memTemplateCode->toPlainText().isEmpty();
    QTreeWidgetItem* row = lvTemplates->currentItem();
    if (row && !row->isSelected()) row = nullptr;
    btnAddTemplate->setEnabled(canAdd);
    btnReplaceTemplate->setEnabled(canAdd && row &&
                                   (row->text(0) != edtTemplateName->text() ||
                                    row->text(1) != edtTemplateDescription->text() ||
                                    row->data(0, kRowRole).toString() != memTemplateCode->toPlainText()));
    btnRemoveTemplate->setEnabled(row != nullptr);
}

void TfrmGenOptions::addTemplate() {
    auto* row = new QTreeWidgetItem(lvTemplates);
    const QString name = edtTemplateName->text(), desc = edtTemplateDescription->text();
    const QString code = memTemplateCode->toPlainText();
    row->setText(0, name);
    row->setText(1, desc);
    row->setText(2, QString(code).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    row->setData(0, kRowRole, code);
    lvTemplates->setCurrentItem(row);
}

void TfrmGenOptions::replaceTemplate() {
    QTreeWidgetItem* row = lvTemplates->currentItem();
    if (!row) return;
    const QString code = memTemplateCode->toPlainText();
    row->setText(0, edtTemplateName->text());
    row->setText(1, edtTemplateDescription->text());
    row->setText(2, QString(code).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    row->setData(0, kRowRole, code);
    updateTemplateButtons();
}

void TfrmGenOptions::removeTemplate() {
    if (QTreeWidgetItem* row = lvTemplates->currentItem()) delete row;
    templateChosen();
}

// ---------------------------------------------------------------------------
// Spelling: the engine's configuration, applied on OK

void TfrmGenOptions::fillSpelling() {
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
    for (int bit = 0; bit < kSpellOptionCount && box < kOptionBoxes; ++bit) {
        const auto option = static_cast<TSpellOption>(bit);
        if (!available.Contains(option)) continue;
        QCheckBox* check = chkSpellOptions[static_cast<std::size_t>(box)];
        check->setText(bit <= static_cast<int>(TSpellOption::soDUalCaps)
                           ? c.UIString(static_cast<TSpellLanguageString>(bit))
                           : QString::fromStdString(*userCaptions[bit - static_cast<int>(TSpellOption::soUser1)]));
        check->setChecked(options.Contains(option));
        check->show();
        spellBoxOption_[static_cast<std::size_t>(box)] = bit;
        ++box;
    }
    for (; box < kOptionBoxes; ++box) chkSpellOptions[static_cast<std::size_t>(box)]->hide();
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
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        const auto dictionary = speller_->OpenMainDictionary(name);
        item->setText(0, dictionary ? QString::fromStdString(dictionary->TitleUtf8()) : QStringLiteral("???"));
        item->setText(1, TConfigurationDialogCtrl::FileNameText(name));
        const QString key = QString::fromStdString(name);
        item->setData(0, kNameRole, key);
        bool on = std::any_of(used.begin(), used.end(), [&](const std::string& u) { return equalsNoCase(u, name); });
        if (checked.contains(key)) on = true;
        if (unchecked.contains(key)) on = false;
        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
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
        if (TCustomDictionarySet::SameName(name, active) || TCustomDictionarySet::SameName(name, activeExpanded))
            current = cboCustomDictionary->count() - 1;
    }
    // A choice made on this page before the dictionaries dialog stays.
    if (!selected.isEmpty() && cboCustomDictionary->findData(selected) >= 0)
        current = cboCustomDictionary->findData(selected);
    cboCustomDictionary->setCurrentIndex(current);
}

void TfrmGenOptions::toggleMainRow(QTreeWidgetItem* item) {
    if (!item || !speller_ || item->isDisabled()) return;
    if (item->data(0, kBrowseRole).toBool()) {
        speller_->BrowseForDictionaryFolder(this);
        fillMainDictionaries();
        return;
    }
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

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
    RegIniFile(settings_.Store(), "Software\\Morvane\\Scrivona")
        .writeString("Options", "QuoteCharacters", edtQuoteCharacters->text().toStdString());
    TSpellOptions options = speller_->Config().Options();
    for (int box = 0; box < kOptionBoxes; ++box) {
        const int bit = spellBoxOption_[static_cast<std::size_t>(box)];
        if (bit >= 0)
            options.Set(static_cast<TSpellOption>(bit), chkSpellOptions[static_cast<std::size_t>(box)]->isChecked());
    }
    speller_->Config().SetOptions(options);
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
    speller_->Config().Save();
}

QString TfrmGenOptions::QuoteCharacters() const { return edtQuoteCharacters->text(); }

// ---------------------------------------------------------------------------
// QuickOpen and AutoOpen

void TfrmGenOptions::projectChosen() {
    if (filling_) return;
    lstProjectFiles->clear();
    if (QListWidgetItem* item = lstProjects->currentItem()) {
        const int index = item->data(kRowRole).toInt();
        lstProjectFiles->addItems(projects_[static_cast<std::size_t>(index)].Paths);
    }
    updateFileButtons();
}

void TfrmGenOptions::syncProjectFiles() {
    QListWidgetItem* item = lstProjects->currentItem();
    if (!item) return;
    QStringList paths;
    for (int i = 0; i < lstProjectFiles->count(); ++i) paths << lstProjectFiles->item(i)->text();
    projects_[static_cast<std::size_t>(item->data(kRowRole).toInt())].Paths = paths;
}

void TfrmGenOptions::addProject() {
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
    item->setData(kRowRole, static_cast<int>(projects_.size()) - 1);
    lstProjects->sortItems();
    lstProjects->setCurrentItem(item);
    lstProjectFiles->setFocus();
}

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
    const QString start = list->count() ? startFolder(list->item(list->count() - 1)->text()) : QDir::homePath();
    const QStringList chosen = OpenFiles(tr("Add Files"), tr("All Files (*)"), start, true);
    if (chosen.isEmpty()) return;
    list->addItems(chosen);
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
    SelectPage(Page);
    if (Control) Control->setFocus();
    ShowMessage(Message);
}

bool TfrmGenOptions::validate() {
    bool number = false;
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

void TfrmGenOptions::accept() {
    if (!validate()) return;
    applySpelling();
    QDialog::accept();
}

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
        SaveCodeTemplates(TemplatesPath, Result().Templates);
    } catch (const ECodeTemplatesError& e) {
        problems << QString::fromStdString(e.what());
    }

    // Disabled schemes by file name, then the collection read again so that
    // added files and new filters take effect.
    std::string unused;
    for (int i = 0; i < lvSchemes->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = lvSchemes->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked)
            unused += QFileInfo(row->data(0, kRowRole).toString()).fileName().toStdString() + ";";
    }
    RegIniFile(settings_.Store(), settings_.Key()).writeString("Options", "UnusedSyntax", unused);
    const std::string folder = schemes_.Folder();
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
    settings_.WriteOptions(WithBit(settings_.ReadOptions(), eoPaintRightMargin, chkRightMargin->isChecked()));
    settings_.WriteOptions(WithBit(settings_.ReadOptions(), eoPaintGutter, chkGutter->isChecked()));
    settings_.WriteMargin(seRightMargin->value());
    settings_.WriteGutterWidth(seGutterWidth->value());
    settings_.WritePageType(cboPageType->currentIndex());

    schemes_.Styles() = styles_;
    if (!folder.empty() && !schemes_.SaveStyles())
        problems
            << tr("The colors cannot be saved to \"%1\".").arg(QString::fromStdString(joinPath(folder, "styles.ini")));

    if (language_ && cboLanguage->currentIndex() >= 0) {
        const int id = cboLanguage->currentData().toInt();
        if (id != languageShown_) language_->SetLanguage(id);
    }
    return problems;
}

TGenOptionsState TfrmGenOptions::Result() const {
    TGenOptionsState s = state_;
    s.StatusBarVisible = chkStatusBar->isChecked();
    s.MultiLineTabs = chkMultiLineTabs->isChecked();
    for (int i = 0; i < 4; ++i)
        if (rbTabPosition[static_cast<std::size_t>(i)]->isChecked()) s.TabPosition = i;
    s.RecentFilesLimit = seReopenLimit->value() - 1;
    s.RecentFilesWidth = chkLimitReopenWidth->isChecked() ? seReopenWidth->value() : -1;
    for (int i = 0; i < kAdvancedBoxes; ++i)
        if (advancedBoxes()[static_cast<std::size_t>(i)].kind == BoxKind::Session)
            s.KeepTrailingBlanks = chkAdvanced[static_cast<std::size_t>(i)]->isChecked();
    s.QuickOpenProjects.clear();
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
        s.Templates.push_back({row->text(0).toStdString(), row->text(1).toStdString(),
                               SplitCodeLines(row->data(0, kRowRole).toString().toStdString())});
    }
    return s;
}

// ---------------------------------------------------------------------------

bool RunGeneralOptions(TEdPersistent& Settings, THighlightingSchemes& Schemes, TOrthexSpell3Base* Speller,
                       TAppLanguage* Language, TGenOptionsState& State, TGenOptionsPage StartPage, QWidget* Parent) {
    TfrmGenOptions dialog(Settings, Schemes, Speller, Language, Parent);
    dialog.Fill(State);
    dialog.SelectPage(StartPage);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList problems = dialog.ApplySettings();
    State = dialog.Result();
    if (!problems.isEmpty()) dialog.ShowMessage(problems.join(QStringLiteral("\n\n")));
    return true;
}

}  // namespace scrivona
