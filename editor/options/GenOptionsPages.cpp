// The General Options dialog's pages: their controls, layouts and texts.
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

using namespace genoptions;

// The page's controls are created and stored in members, and their texts are set; their values are
// not set here.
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
    // The four radio buttons share the group box as parent, which makes them mutually exclusive.
    // rbTabPosition holds them in the order top, bottom, left, right, the same order the texts
    // below follow.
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
    // The Reopen limit runs from 1 to 100 items.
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
    // The pixel width runs from 25 to 1000. toggled fires only on a change of state, so the spin
    // box's enabled state follows the box from its first change on.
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
    // The combo's stretch of 1, matched by the trailing stretch of 1, gives it about half of the
    // spare width.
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

// One check box is built for each entry of advancedBoxes(), with the name and caption taken from
// the table.
QWidget* TfrmGenOptions::buildBehavior() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgEditorBehavior"));
    auto* group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("grpAdvancedOptions"));
    TEXT(group->setTitle(tr("Advanced Editor Options")));
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    // The boxes fill two columns top to bottom, with rows = ceil(kAdvancedBoxes / 2). For 9 boxes,
    // rows is 5, so box 6 lands at row 1 of column 1.
    const int rows = (kAdvancedBoxes + 1) / 2;
    for (int i = 0; i < kAdvancedBoxes; ++i) {
        const Advanced& a = advancedBoxes()[static_cast<std::size_t>(i)];
        QCheckBox* box = checkBox(group, a.name);
        grid->addWidget(box, i % rows, i / rows);
        chkAdvanced[static_cast<std::size_t>(i)] = box;
        // The caption is translated at run time by looking up the table's text.
        const char* caption = a.caption;
        TEXT(box->setText(tr(caption)));
    }

    cboKeyMapping = new QComboBox(page);
    cboKeyMapping->setObjectName(QStringLiteral("cboKeyMapping"));
    // Five empty items are added first so that each text can be set by index. Position 0 to 4 is
    // what distinguishes the mappings.
    cboKeyMapping->addItems({{}, {}, {}, {}, {}});
    TEXT(cboKeyMapping->setItemText(0, tr("Default")));
    TEXT(cboKeyMapping->setItemText(1, tr("Classic")));
    TEXT(cboKeyMapping->setItemText(2, tr("BRIEF")));
    TEXT(cboKeyMapping->setItemText(3, tr("Epsilon")));
    TEXT(cboKeyMapping->setItemText(4, tr("Visual Studio")));
    cboBlockIndent = new QComboBox(page);
    cboBlockIndent->setObjectName(QStringLiteral("cboBlockIndent"));
    // The combo is editable, so the user can type a value not in the preset list of 1, 2, 4, 6 and
    // 8.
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
    // showFontSample fills this label.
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
    // The right margin runs from 10 to 500 and the gutter width from 16 to 500. Each spin box is
    // enabled through toggled by its check box.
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
    // The third item, "Print Layout View", stays listed but cannot be picked. This works only when
    // the combo's model is a QStandardItemModel, which QComboBox uses by default.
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
    // activated fires only on a user's choice, not on setCurrentIndex. Setting the index from code
    // therefore leaves styles_ and any edits to it untouched.
    connect(cboColorMapping, &QComboBox::activated, this, &TfrmGenOptions::mappingChosen);
    lstElements = new QListWidget(colours);
    lstElements->setObjectName(QStringLiteral("lstElements"));
    // currentRowChanged also fires with -1 when the list is cleared, which disables the element
    // controls.
    connect(lstElements, &QListWidget::currentRowChanged, this, [this] { elementChosen(); });
    btnForeground = button(colours, "btnForeground");
    btnBackground = button(colours, "btnBackground");
    TEXT(btnForeground->setText(tr("Text color...")));
    TEXT(btnBackground->setText(tr("Background...")));
    // Both buttons share chooseElementColor; the flag selects the background or the text colour.
    connect(btnForeground, &QPushButton::clicked, this, [this] { chooseElementColor(false); });
    connect(btnBackground, &QPushButton::clicked, this, [this] { chooseElementColor(true); });
    chkBold = checkBox(colours, "chkBold");
    chkItalic = checkBox(colours, "chkItalic");
    chkUnderline = checkBox(colours, "chkUnderline");
    TEXT(chkBold->setText(tr("&Bold")));
    TEXT(chkItalic->setText(tr("&Italic")));
    TEXT(chkUnderline->setText(tr("&Underline")));
    // Each style box writes back through elementStyleChanged, which ignores toggles while
    // elementChosen is filling the boxes.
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
    // The colours group takes the page's spare height, so the element list grows with the dialog.
    v->addWidget(colours, 1);
    return page;
}

QWidget* TfrmGenOptions::buildSyntax() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgSyntaxHighlighting"));
    lvSchemes = new QTreeWidget(page);
    lvSchemes->setObjectName(QStringLiteral("lvSchemes"));
    // The columns are name, filter and path. addScheme also stores the path under kRowRole on
    // column 0, which is what changeFilter reads.
    lvSchemes->setColumnCount(3);
    lvSchemes->setRootIsDecorated(false);
    TEXT(lvSchemes->setHeaderLabels({tr("Name"), tr("Filter"), tr("Path")}));
    btnAddScheme = button(page, "btnAddScheme");
    btnChangeFilter = button(page, "btnChangeFilter");
    // Change Filter stays disabled until a row is current. The currentItemChanged connection keeps
    // it in step, including the null item when the list is emptied.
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
    // Selection changes, not current-item changes, drive templateChosen, because an unselected
    // current item counts as no row.
    connect(lvTemplates, &QTreeWidget::itemSelectionChanged, this, &TfrmGenOptions::templateChosen);

    edtTemplateName = new QLineEdit(page);
    edtTemplateName->setObjectName(QStringLiteral("edtTemplateName"));
    edtTemplateDescription = new QLineEdit(page);
    edtTemplateDescription->setObjectName(QStringLiteral("edtTemplateDescription"));
    memTemplateCode = new QPlainTextEdit(page);
    memTemplateCode->setObjectName(QStringLiteral("memTemplateCode"));
    // Templates are shown unwrapped in a fixed-pitch font. With setTabChangesFocus(false), Tab
    // inserts a tab into the code instead of moving focus.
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
    // This call needs all three buttons created first. With empty fields and no row, it leaves all
    // three disabled.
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
    // kOptionBoxes boxes are created with empty captions and named chkSpellOption1 onward,
    // counting from 1. They are laid out five per column, so box 7 (index 7) sits at row 2 of
    // column 1.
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
    // The event filter routes this list's events to the dialog's eventFilter. A click on a row
    // goes to toggleMainRow.
    lvMainDictionaries->installEventFilter(this);
    connect(lvMainDictionaries, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { toggleMainRow(item); });
    lblCustomDictionary = new QLabel(dictionaries);
    lblCustomDictionary->setObjectName(QStringLiteral("lblCustomDictionary"));
    cboCustomDictionary = new QComboBox(dictionaries);
    cboCustomDictionary->setObjectName(QStringLiteral("cboCustomDictionary"));
    lblCustomDictionary->setBuddy(cboCustomDictionary);
    btnDictionaries = button(dictionaries, "btnDictionaries");
    // Without speller_, the button does nothing. After the dictionaries dialog returns, the custom
    // dictionary combo is refilled to reflect any change made there.
    connect(btnDictionaries, &QPushButton::clicked, this, [this] {
        if (!speller_) return;
        speller_->OpenDictionariesDialog(this);
        fillCustomDictionaries();
    });
    edtQuoteCharacters = new QLineEdit(page);
    edtQuoteCharacters->setObjectName(QStringLiteral("edtQuoteCharacters"));
    // The quote-characters field is created but hidden, so it holds a value without being shown on
    // the page.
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
    // Choosing a project runs projectChosen.
    connect(lstProjects, &QListWidget::currentRowChanged, this, [this] { projectChosen(); });
    lstProjectFiles = new QListWidget(page);
    lstProjectFiles->setObjectName(QStringLiteral("lstProjectFiles"));
    // The file list allows extended multi-selection. Its selection changes drive
    // updateFileButtons, the same handler the AutoOpen list uses.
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
    // The file buttons pass this page's list to addFiles, removeFiles and editFile, helpers the
    // AutoOpen page shares with its own list.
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
    // The file column gets twice the spare width of the project column.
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
    // The AutoOpen list also allows multi-selection and drives updateFileButtons.
    connect(lstAutoOpenFiles, &QListWidget::itemSelectionChanged, this, &TfrmGenOptions::updateFileButtons);
    btnAddAutoOpen = button(page, "btnAddAutoOpen");
    btnRemoveAutoOpen = button(page, "btnRemoveAutoOpen");
    btnEditAutoOpen = button(page, "btnEditAutoOpen");
    TEXT(btnAddAutoOpen->setText(tr("&Add...")));
    TEXT(btnRemoveAutoOpen->setText(tr("Re&move")));
    TEXT(btnEditAutoOpen->setText(tr("&Edit...")));
    // The same file helpers as on the Quick Open page, here given lstAutoOpenFiles.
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
    // This runs after every button on the page exists, so the buttons start in a state that
    // matches an empty selection.
    updateFileButtons();
    return page;
}

}  // namespace scrivona
