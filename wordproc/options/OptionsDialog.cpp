/*
 * A tabbed options dialog with General, File Associations, Filters, Spelling and Page Settings
 * pages. Callers load it with Fill and read it back with Values. Lengths live in TLengthEdit
 * widgets as twips, and the English/Metric choice switches all of them at once. Visible texts go
 * through Translated, so a language change replays them and refits the fixed size. The filter and
 * paper lists are built in showEvent, and Fill re-runs that step when the dialog is already shown.
 * The associations tab delegates to TMILAssociate and reloads each time it is opened.
 */
#include "wordproc/options/OptionsDialog.h"

#include "platform/core/SettingsStore.h"
#include "shared/AppFiles.h"
#include "shared/AppLanguage.h"
#include "shared/ErrorReport.h"
#include "shared/HelpTopics.h"
#include "shared/Suite.h"
#include "wordproc/options/FileFilters.h"
#include "wordproc/options/LengthEdit.h"
#include "wordproc/options/MimeAssociations.h"
#include "wordproc/options/PaperSizes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace scrivona {

namespace {

// Range of the default font size spinner in points; Values converts through twips at 20 per point.
constexpr int kMinFontPoints = 1;
constexpr int kMaxFontPoints = 250;

// The hourglass while the desktop's file types are read or changed.
struct TWaitCursor {
    // The override cursor is restored in the destructor, so it also comes back when the guarded
    // call throws.
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

template <class T>
T* Named(T* widget, const char* name) {
    // Returns the same pointer so creation, naming and assignment fit in one statement.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

// Sets a text now and again whenever the user-interface language changes.
#define TEXT(statement) Translated([=, this] { statement; })

// Applies a text once now and keeps the closure; changeEvent replays every stored closure, in
// creation order, on a language change.
void TfrmOptions::Translated(std::function<void()> apply) {
    apply();
    texts_.push_back(std::move(apply));
}

QLabel* TfrmOptions::BuddyLabel(const char* source, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(parent);
    if (buddy) label->setBuddy(buddy);
    // The closure calls tr(source) again later, so source must outlive the dialog; callers pass
    // QT_TR_NOOP literals.
    TEXT(label->setText(tr(source)));
    return label;
}

void TfrmOptions::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Longer translations can need more room, hence the refit after replaying the texts.
        for (const auto& apply : texts_) apply();
        FitSize();
    }
    QDialog::changeEvent(event);
}

void TfrmOptions::FitSize() {
    // 492 x 423 pixels, larger only where a language's texts need more room.
    if (layout()) layout()->activate();
    // Each dimension grows on its own: a minimum hint of 520 x 400 gives 520 x 423. The size is
    // fixed, so the user cannot resize.
    setFixedSize(QSize(492, 423).expandedTo(minimumSizeHint()));
}

// Any unit other than 2 is treated as 1 (English); for example 0 becomes 1.
TfrmOptions::TfrmOptions(int measurementUnit, TAppLanguage* language, TMILAssociate* associate, SettingsStore* store,
                         QWidget* parent)
    : QDialog(parent),
      MeasurementUnit(measurementUnit == 2 ? 2 : 1),
      language_(language),
      associate_(associate),
      store_(store) {
    setObjectName(QStringLiteral("TfrmOptions"));
    TEXT(setWindowTitle(tr("Options")));
    // Returns nothing when the user cancels; every caller stops on that, while an empty answer
    // still counts as given.
    InputBox = [this](const QString& caption, const QString& prompt, const QString& text) -> std::optional<QString> {
        bool ok = false;
        const QString answer = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, text, &ok);
        if (!ok) return std::nullopt;
        return answer;
    };

    pgcOptions = Named(new QTabWidget(this), "pgcOptions");
    tsGeneral = CreateGeneralPage();
    tsFileAssociations = CreateAssociationsPage();
    tsFilters = CreateFiltersPage();
    tsSpelling = CreateSpellingPage();
    tsPageSettings = CreatePageSettingsPage();
    for (QWidget* tab : {tsGeneral, tsFileAssociations, tsFilters, tsSpelling, tsPageSettings})
        pgcOptions->addTab(tab, QString());
    // Tab indexes follow the addTab order above; reordering the pages means renumbering these.
    TEXT(pgcOptions->setTabText(0, tr("General")));
    TEXT(pgcOptions->setTabText(1, tr("File Associations")));
    TEXT(pgcOptions->setTabText(2, tr("Filters")));
    TEXT(pgcOptions->setTabText(3, tr("Spelling")));
    TEXT(pgcOptions->setTabText(4, tr("Page Settings")));
    pgcOptions->setCurrentWidget(tsGeneral);
    // The association list is read from the desktop only when its tab is opened, not when the
    // dialog is built.
    connect(pgcOptions, &QTabWidget::currentChanged, this, Guarded([this] {
                if (pgcOptions->currentWidget() == tsFileAssociations) RefreshAssociations();
            }));

    btnOK = Named(new QPushButton(this), "btnOK");
    TEXT(btnOK->setText(tr("O&K")));
    btnCancel = Named(new QPushButton(this), "btnCancel");
    TEXT(btnCancel->setText(tr("Cancel")));
    btnHelp = Named(new QPushButton(this), "btnHelp");
    TEXT(btnHelp->setText(tr("&Help")));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, Guarded([this] { accept(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, Guarded([] { ShowHelp(help::LexaroOptions); }));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgcOptions, 1);
    layout->addLayout(buttons);

    (MeasurementUnit == 2 ? rbMetric : rbEnglish)->setChecked(true);
    // Checking the radio button only fires toggled if it changes state, so the units are applied
    // here explicitly as well.
    SetMetric(MeasurementUnit == 2);
    SetHelpContexts();
    // Without scroll buttons, the tab bar's width feeds into minimumSizeHint and therefore into
    // FitSize.
    pgcOptions->setUsesScrollButtons(false);  // every page's tab stays in view
    FitSize();
    // The dialog is centred on the parent's screen, or on the primary screen when there is no
    // parent.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmOptions::~TfrmOptions() = default;

// ---- Pages

QWidget* TfrmOptions::CreateGeneralPage() {
    auto* page = Named(new QWidget, "tsGeneral");

    chkMultiLine = Named(new QCheckBox(page), "chkMultiLine");
    TEXT(chkMultiLine->setText(tr("Show EditTabs in &MultiLine Tabs")));
    chkStatusBar = Named(new QCheckBox(page), "chkStatusBar");
    TEXT(chkStatusBar->setText(tr("Status&bar Visible")));
    cmbTabPos = Named(new QComboBox(page), "cmbTabPos");
    cmbTabPos->addItems({QString(), QString(), QString(), QString()});
    TEXT(cmbTabPos->setItemText(0, tr("Top")));
    TEXT(cmbTabPos->setItemText(1, tr("Bottom")));
    TEXT(cmbTabPos->setItemText(2, tr("Left")));
    TEXT(cmbTabPos->setItemText(3, tr("Right")));
    udMRULimit = Named(new QSpinBox(page), "udMRULimit");
    udMRULimit->setRange(1, 100);
    // Values stores one less than shown: 9 here corresponds to an MRULimit of 8.
    udMRULimit->setValue(9);
    cbMaxWidth = Named(new QCheckBox(page), "cbMaxWidth");
    TEXT(cbMaxWidth->setText(tr("Limit MRU items to")));
    udMaxWidth = Named(new QSpinBox(page), "udMaxWidth");
    udMaxWidth->setRange(40, 1600);
    udMaxWidth->setValue(250);
    // The width spinner is usable only while its limit is switched on.
    connect(cbMaxWidth, &QCheckBox::toggled, udMaxWidth, &QWidget::setEnabled);

    auto* view = new QGridLayout;
    view->addWidget(chkMultiLine, 0, 0, 1, 3);
    view->addWidget(chkStatusBar, 1, 0, 1, 3);
    view->addWidget(BuddyLabel(QT_TR_NOOP("Show tabs on:"), cmbTabPos, page), 2, 0);
    view->addWidget(cmbTabPos, 2, 1);
    view->addWidget(BuddyLabel(QT_TR_NOOP("Limit MRU to"), udMRULimit, page), 3, 0);
    view->addWidget(udMRULimit, 3, 1);
    view->addWidget(BuddyLabel(QT_TR_NOOP("items"), nullptr, page), 3, 2);
    view->addWidget(cbMaxWidth, 4, 0);
    view->addWidget(udMaxWidth, 4, 1);
    view->addWidget(BuddyLabel(QT_TR_NOOP("pixels"), nullptr, page), 4, 2);
    view->setColumnStretch(3, 1);

    auto* languageBox = new QGroupBox(page);
    TEXT(languageBox->setTitle(tr("Default Language")));
    LanguageComboBox = Named(new QComboBox(languageBox), "LanguageComboBox");
    (new QVBoxLayout(languageBox))->addWidget(LanguageComboBox);
    if (language_) {
        // A language chosen here applies at once, as in the rest of the suite.
        language_->FillLanguageList(LanguageComboBox);
        // A stored code missing from the list falls back to the dispatcher's active language,
        // counted from 1, which is why 1 is subtracted; otherwise -1 leaves nothing selected.
        int row = LanguageComboBox->findData(language_->StoredLanguageCode());
        if (row < 0 && language_->Dispatcher()) row = language_->Dispatcher()->ActiveLanguage() - 1;
        LanguageComboBox->setCurrentIndex(row);
        // activated fires only on the user's choice, so filling the list or setting the index
        // above does not change the language.
        connect(LanguageComboBox, &QComboBox::activated, this, Guarded([this] {
                    if (LanguageComboBox->currentIndex() >= 0)
                        language_->SetLanguage(LanguageComboBox->currentData().toInt());
                }));
    } else {
        // Without a language object the box stays empty and disabled.
        LanguageComboBox->setEnabled(false);
    }

    rgMeasurementOptions = Named(new QGroupBox(page), "rgMeasurementOptions");
    TEXT(rgMeasurementOptions->setTitle(tr("Default Measurements")));
    rbEnglish = Named(new QRadioButton(rgMeasurementOptions), "rbEnglish");
    TEXT(rbEnglish->setText(tr("&English")));
    rbMetric = Named(new QRadioButton(rgMeasurementOptions), "rbMetric");
    TEXT(rbMetric->setText(tr("&Metric")));
    auto* units = new QVBoxLayout(rgMeasurementOptions);
    units->addWidget(rbEnglish);
    units->addWidget(rbMetric);
    // Switching units changes only how lengths are shown; the twips held by each edit stay exactly
    // as they were.
    connect(rbMetric, &QRadioButton::toggled, this, [this](bool metric) { SetMetric(metric); });

    auto* fontBox = new QGroupBox(page);
    TEXT(fontBox->setTitle(tr("Default font")));
    wpcbFontName = Named(new QComboBox(fontBox), "wpcbFontName");
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    wpcbFontName->addItems(families);
    wpcbFontName->setMinimumContentsLength(14);
    wpcbFontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    wpveFontSize = Named(new QSpinBox(fontBox), "wpveFontSize");
    wpveFontSize->setRange(kMinFontPoints, kMaxFontPoints);
    TEXT(wpveFontSize->setSuffix(tr(" pt")));
    auto* font = new QFormLayout(fontBox);
    font->addRow(BuddyLabel(QT_TR_NOOP("Name"), wpcbFontName, fontBox), wpcbFontName);
    font->addRow(BuddyLabel(QT_TR_NOOP("Size"), wpveFontSize, fontBox), wpveFontSize);

    auto* tabBox = new QGroupBox(page);
    TEXT(tabBox->setTitle(tr("Default Tabstop")));
    wpveDefaultTabStop = Named(new TLengthEdit(tabBox), "wpveDefaultTabStop");
    // 22 inches at 1440 twips per inch, i.e. 31680 twips.
    wpveDefaultTabStop->SetMaximumTwips(22 * 1440);
    (new QVBoxLayout(tabBox))->addWidget(wpveDefaultTabStop);

    auto* grid = new QGridLayout(page);
    grid->addLayout(view, 0, 0, 1, 2);
    grid->addWidget(languageBox, 1, 0);
    grid->addWidget(rgMeasurementOptions, 1, 1);
    grid->addWidget(fontBox, 2, 0);
    grid->addWidget(tabBox, 2, 1, Qt::AlignTop);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* TfrmOptions::CreateAssociationsPage() {
    auto* page = Named(new QWidget, "tsFileAssociations");
    lbxAssociations = Named(new QListWidget(page), "lbxAssociations");
    // With sorting on, the row order is alphabetical regardless of the order Extensions returns.
    lbxAssociations->setSortingEnabled(true);
    btnReg = Named(new QPushButton(page), "btnReg");
    TEXT(btnReg->setText(tr("&Associate")));
    btnUnReg = Named(new QPushButton(page), "btnUnReg");
    TEXT(btnUnReg->setText(tr("&Unassociate")));
    // Unassociate needs a clicked item and stays disabled until then; a refresh disables it again.
    btnUnReg->setEnabled(false);
    btnReg->setEnabled(associate_ != nullptr);
    connect(lbxAssociations, &QListWidget::itemClicked, this, [this] { btnUnReg->setEnabled(associate_ != nullptr); });
    connect(btnReg, &QPushButton::clicked, this, Guarded([this] { AssociateExtension(); }));
    connect(btnUnReg, &QPushButton::clicked, this, Guarded([this] { UnassociateExtension(); }));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnReg);
    buttons->addWidget(btnUnReg);
    buttons->addStretch(1);
    auto* list = new QVBoxLayout;
    list->addWidget(BuddyLabel(QT_TR_NOOP("Associations:"), lbxAssociations, page));
    list->addWidget(lbxAssociations, 1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(list, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* TfrmOptions::CreateFiltersPage() {
    auto* page = Named(new QWidget, "tsFilters");
    lbxFileTypes = Named(new QListWidget(page), "lbxFileTypes");
    // Long lines scroll sideways instead of wrapping.
    lbxFileTypes->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbxFileTypes->setWordWrap(false);
    btnAdd = Named(new QPushButton(page), "btnAdd");
    TEXT(btnAdd->setText(tr("&Add...")));
    btnRem = Named(new QPushButton(page), "btnRem");
    TEXT(btnRem->setText(tr("&Remove")));
    btnEdit = Named(new QPushButton(page), "btnEdit");
    TEXT(btnEdit->setText(tr("&Edit...")));
    btnUp = Named(new QPushButton(page), "btnUp");
    TEXT(btnUp->setText(tr("&Up")));
    btnDown = Named(new QPushButton(page), "btnDown");
    TEXT(btnDown->setText(tr("&Down")));
    // Both a row change and a selection change can alter which buttons apply, so both recompute.
    connect(lbxFileTypes, &QListWidget::currentRowChanged, this, [this] { UpdateFilterButtons(); });
    connect(lbxFileTypes, &QListWidget::itemSelectionChanged, this, [this] { UpdateFilterButtons(); });
    connect(btnAdd, &QPushButton::clicked, this, Guarded([this] { AddFilter(); }));
    connect(btnRem, &QPushButton::clicked, this, Guarded([this] { RemoveFilter(); }));
    connect(btnEdit, &QPushButton::clicked, this, Guarded([this] { EditFilter(); }));
    connect(btnUp, &QPushButton::clicked, this, Guarded([this] { MoveFilter(-1); }));
    connect(btnDown, &QPushButton::clicked, this, Guarded([this] { MoveFilter(1); }));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {btnAdd, btnRem, btnEdit, btnUp, btnDown}) buttons->addWidget(button);
    buttons->addStretch(1);
    auto* list = new QVBoxLayout;
    list->addWidget(BuddyLabel(QT_TR_NOOP("File Type Extensions:"), lbxFileTypes, page));
    list->addWidget(lbxFileTypes, 1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(list, 1);
    layout->addLayout(buttons);
    UpdateFilterButtons();
    return page;
}

QWidget* TfrmOptions::CreateSpellingPage() {
    auto* page = Named(new QWidget, "tsSpelling");
    auto* box = new QGroupBox(page);
    TEXT(box->setTitle(tr("Character Options")));
    edtQuoteChar = Named(new QLineEdit(box), "edtQuoteChar");
    edtQuoteChar->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* form = new QFormLayout(box);
    // A monospaced font makes single quote characters easy to tell apart.
    form->addRow(BuddyLabel(QT_TR_NOOP("&Quoted Characters..."), edtQuoteChar, box), edtQuoteChar);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch(1);
    return page;
}

QWidget* TfrmOptions::CreatePageSettingsPage() {
    auto* page = Named(new QWidget, "tsPageSettings");
    auto* paperBox = new QGroupBox(page);
    TEXT(paperBox->setTitle(tr("Paper Size")));
    cbxPaperSize = Named(new QComboBox(paperBox), "cbxPaperSize");
    wpvePSWidth = Named(new TLengthEdit(paperBox), "wpvePSWidth");
    wpvePSHeight = Named(new TLengthEdit(paperBox), "wpvePSHeight");
    auto* paper = new QFormLayout(paperBox);
    paper->addRow(cbxPaperSize);
    paper->addRow(BuddyLabel(QT_TR_NOOP("Width"), wpvePSWidth, paperBox), wpvePSWidth);
    paper->addRow(BuddyLabel(QT_TR_NOOP("Height"), wpvePSHeight, paperBox), wpvePSHeight);
    // activated fires only on a user choice, so programmatic index changes from MatchPaperSize do
    // not feed back into ChoosePaperSize.
    connect(cbxPaperSize, &QComboBox::activated, this, [this](int index) { ChoosePaperSize(index); });
    // Editing either dimension re-matches the named size, so typing A4's measurements selects A4.
    connect(wpvePSWidth, &TLengthEdit::TwipsChanged, this, [this] { MatchPaperSize(); });
    connect(wpvePSHeight, &TLengthEdit::TwipsChanged, this, [this] { MatchPaperSize(); });

    auto* marginBox = new QGroupBox(page);
    TEXT(marginBox->setTitle(tr("Margins")));
    wpveMarginLeft = Named(new TLengthEdit(marginBox), "wpveMarginLeft");
    wpveMarginRight = Named(new TLengthEdit(marginBox), "wpveMarginRight");
    wpveMarginTop = Named(new TLengthEdit(marginBox), "wpveMarginTop");
    wpveMarginBottom = Named(new TLengthEdit(marginBox), "wpveMarginBottom");
    auto* margins = new QFormLayout(marginBox);
    margins->addRow(BuddyLabel(QT_TR_NOOP("Left"), wpveMarginLeft, marginBox), wpveMarginLeft);
    margins->addRow(BuddyLabel(QT_TR_NOOP("Right"), wpveMarginRight, marginBox), wpveMarginRight);
    margins->addRow(BuddyLabel(QT_TR_NOOP("Top"), wpveMarginTop, marginBox), wpveMarginTop);
    margins->addRow(BuddyLabel(QT_TR_NOOP("Bottom"), wpveMarginBottom, marginBox), wpveMarginBottom);

    rgOrientation = Named(new QGroupBox(page), "rgOrientation");
    TEXT(rgOrientation->setTitle(tr("Orientation")));
    rbPortrait = Named(new QRadioButton(rgOrientation), "rbPortrait");
    TEXT(rbPortrait->setText(tr("P&ortrait")));
    rbLandscape = Named(new QRadioButton(rgOrientation), "rbLandscape");
    TEXT(rbLandscape->setText(tr("L&andscape")));
    // Portrait is only the starting state; Fill sets the stored orientation.
    rbPortrait->setChecked(true);
    auto* orientation = new QVBoxLayout(rgOrientation);
    orientation->addWidget(rbPortrait);
    orientation->addWidget(rbLandscape);

    auto* grid = new QGridLayout(page);
    grid->addWidget(paperBox, 0, 0);
    grid->addWidget(marginBox, 0, 1, 2, 1);
    grid->addWidget(rgOrientation, 1, 0);
    grid->setRowStretch(2, 1);
    return page;
}

void TfrmOptions::SetHelpContexts() {
    SetHelpTopic(this, help::LexaroOptions);
    SetHelpTopic(btnOK, help::LexaroOptions);
    SetHelpTopic(btnCancel, help::LexaroOptionsCancel);
    SetHelpTopic(btnHelp, help::LexaroOptionsHelp);
    SetHelpTopic(pgcOptions, help::LexaroOptionsPages);
    SetHelpTopic(tsGeneral, help::LexaroOptionsGeneral);
    SetHelpTopic(chkMultiLine, help::LexaroOptionsMultiLine);
    SetHelpTopic(chkStatusBar, help::LexaroOptionsStatusBar);
    SetHelpTopic(tsFileAssociations, help::LexaroOptionsAssociations);
    SetHelpTopic(btnReg, help::LexaroOptionsAssociate);
    SetHelpTopic(btnUnReg, help::LexaroOptionsUnassociate);
    SetHelpTopic(tsFilters, help::LexaroOptionsFilters);
    SetHelpTopic(btnAdd, help::LexaroOptionsAddFilter);
    SetHelpTopic(btnRem, help::LexaroOptionsRemoveFilter);
    SetHelpTopic(btnEdit, help::LexaroOptionsEditFilter);
    SetHelpTopic(lbxFileTypes, help::LexaroOptionsFilterList);
    SetHelpTopic(btnUp, help::LexaroOptionsFilterUp);
    SetHelpTopic(btnDown, help::LexaroOptionsFilterDown);
    SetHelpTopic(tsSpelling, help::LexaroOptionsSpelling);
    SetHelpTopic(edtQuoteChar, help::LexaroOptionsQuoteCharacters);
}

void TfrmOptions::keyPressEvent(QKeyEvent* event) {
    // Only a plain F1 is handled; with modifiers the key goes to the base class.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        // The focused control's topic, else that of the nearest control around it.
        if (const auto topic = HelpTopicOf(QApplication::focusWidget(), this)) {
            try {
                // An exception from the help viewer is reported here instead of escaping from the
                // key handler.
                ShowHelp(*topic);
            } catch (...) {
                ReportCurrentException();
            }
        }
        // F1 is consumed even when no control has a topic.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- Values

void TfrmOptions::Fill(const TLexaroOptionsValues& values) {
    FilterString = values.Filter;
    chkStatusBar->setChecked(values.StatusBarVisible);
    chkMultiLine->setChecked(values.MultiLineTabs);
    edtQuoteChar->setText(values.QuoteCharacters);
    // updating_ stops the width and height signals from matching the paper size halfway through,
    // when the new width would be paired with the old height.
    updating_ = true;
    wpvePSWidth->SetTwips(values.Page.PageWidth);
    wpvePSHeight->SetTwips(values.Page.PageHeight);
    updating_ = false;
    wpveMarginTop->SetTwips(values.Page.TopMargin);
    wpveMarginBottom->SetTwips(values.Page.BottomMargin);
    wpveMarginLeft->SetTwips(values.Page.LeftMargin);
    wpveMarginRight->SetTwips(values.Page.RightMargin);
    wpveDefaultTabStop->SetTwips(values.DefaultTabStop);
    fontName_ = values.FontName;
    // findText ignores case; an unknown name gives index -1, which leaves the placeholder showing.
    wpcbFontName->setCurrentIndex(wpcbFontName->findText(values.FontName, Qt::MatchFixedString));
    // A font this system lacks is named, greyed, and kept unless another is chosen.
    wpcbFontName->setPlaceholderText(values.FontName);
    wpveFontSize->setValue(values.FontSize);
    (values.Page.Landscape ? rbLandscape : rbPortrait)->setChecked(true);
    (values.English ? rbEnglish : rbMetric)->setChecked(true);
    SetMetric(!values.English);
    cmbTabPos->setCurrentIndex(std::clamp(values.TabPosition, 0, 3));
    // The spinner shows one more than the stored limit: a stored 8 displays as 9.
    udMRULimit->setValue(values.MRULimit + 1);
    // A width of -1 means no limit: the box is cleared and the spinner keeps its previous value.
    cbMaxWidth->setChecked(values.MaxMRUWidth != -1);
    udMaxWidth->setEnabled(cbMaxWidth->isChecked());
    if (values.MaxMRUWidth != -1) udMaxWidth->setValue(values.MaxMRUWidth);
    // A null event rebuilds the filter and paper lists without passing through the base class or
    // the first-show check.
    if (shown_) showEvent(nullptr);
}

TLexaroOptionsValues TfrmOptions::Values() const {
    TLexaroOptionsValues v;
    v.Filter = FilterString;
    v.StatusBarVisible = chkStatusBar->isChecked();
    v.MultiLineTabs = chkMultiLine->isChecked();
    v.TabPosition = cmbTabPos->currentIndex();
    v.QuoteCharacters = edtQuoteChar->text();
    v.Page.PageWidth = wpvePSWidth->Twips();
    v.Page.PageHeight = wpvePSHeight->Twips();
    v.Page.TopMargin = wpveMarginTop->Twips();
    v.Page.BottomMargin = wpveMarginBottom->Twips();
    v.Page.LeftMargin = wpveMarginLeft->Twips();
    v.Page.RightMargin = wpveMarginRight->Twips();
    v.Page.Landscape = rbLandscape->isChecked();
    v.DefaultTabStop = wpveDefaultTabStop->Twips();
    // A font the list does not offer (not installed here) stays as it was
    // instead of becoming an empty name.
    v.FontName = wpcbFontName->currentIndex() >= 0 ? wpcbFontName->currentText() : fontName_;
    // The spinner holds whole points, so 12 pt becomes 240 twips and back to 12.
    v.FontSize = FontSizeTwips() / 20;
    v.English = rbEnglish->isChecked();
    v.MRULimit = udMRULimit->value() - 1;
    v.MaxMRUWidth = cbMaxWidth->isChecked() ? udMaxWidth->value() : -1;
    return v;
}

int TfrmOptions::FontSizeTwips() const { return wpveFontSize->value() * 20; }

QList<TLengthEdit*> TfrmOptions::LengthEdits() const {
    return {wpvePSWidth,   wpvePSHeight,     wpveMarginLeft,    wpveMarginRight,
            wpveMarginTop, wpveMarginBottom, wpveDefaultTabStop};
}

void TfrmOptions::showEvent(QShowEvent* event) {
    if (event) QDialog::showEvent(event);
    // A real show after the first does nothing more, so filters edited in the list are not
    // reloaded from FilterString.
    if (shown_ && event) return;
    shown_ = true;
    // The filter list, its buttons, the paper list in the chosen unit.
    lbxFileTypes->clear();
    // The list is rebuilt from FilterString each time this runs, discarding unsaved list edits.
    lbxFileTypes->addItems(SplitFilterLines(FilterString));
    lbxFileTypes->setCurrentRow(-1);
    UpdateFilterButtons();
    if (cbxPaperSize->count() == 0)
        for (const TPaperSize& size : PaperSizes()) cbxPaperSize->addItem(size.Name);
    // Reapplying the unit here also matches the paper size, now that the paper list has items.
    SetMetric(MeasurementUnit == 2);
    MatchPaperSize();
}

void TfrmOptions::accept() {
    QStringList lines;
    for (int i = 0; i < lbxFileTypes->count(); ++i) lines.append(lbxFileTypes->item(i)->text());
    // The list is built when the dialog shows; unshown, the filter stays.
    if (shown_) FilterString = JoinFilterLines(lines);
    // A failed write throws before QDialog::accept, so the dialog stays open with nothing
    // accepted.
    if (store_ && !store_->writeString(RegRoot::CurrentUser, kSuiteOptionsKey, "QuoteCharacters",
                                       edtQuoteChar->text().toStdString()))
        throw std::runtime_error("The quote characters could not be stored.");
    QDialog::accept();
}

// ---- Filters

void TfrmOptions::UpdateFilterButtons() {
    const int row = lbxFileTypes->currentRow();
    // A current row is not enough; its item must also be selected, which RemoveFilter's reset to
    // -1 undoes.
    const bool selected = row >= 0 && lbxFileTypes->currentItem() && lbxFileTypes->currentItem()->isSelected();
    btnRem->setEnabled(selected);
    btnEdit->setEnabled(selected);
    btnUp->setEnabled(selected && row > 0);
    // With three rows, row 2 disables Down and row 0 disables Up.
    btnDown->setEnabled(selected && row < lbxFileTypes->count() - 1);
}

void TfrmOptions::AddFilter() {
    const auto pattern = InputBox(tr("Filter Extension Input"), tr("Enter Extension (example: *.txt)"), QString());
    // Cancelling either prompt adds nothing; empty answers are still added.
    if (!pattern) return;
    const auto description =
        InputBox(tr("Filter Description Input"), tr("Enter Description (example: Plain Text)"), QString());
    if (!description) return;
    lbxFileTypes->addItem(FilterLine(*description, *pattern));
    // The new line becomes current, so Edit, Remove and Up apply to it straight away.
    lbxFileTypes->setCurrentRow(lbxFileTypes->count() - 1);
    UpdateFilterButtons();
}

void TfrmOptions::EditFilter() {
    QListWidgetItem* item = lbxFileTypes->currentItem();
    if (!item || !item->isSelected()) return;
    const TFilterLineParts parts = ParseFilterLine(item->text());
    const auto pattern = InputBox(tr("Filter Extension Input"), tr("Enter Extension (example: *.txt)"), parts.Pattern);
    if (!pattern) return;
    const auto description =
        InputBox(tr("Filter Description Input"), tr("Enter Description (example: Plain Text)"), parts.Description);
    if (!description) return;
    // The line is rebuilt from both answers; cancelling either one leaves it unchanged.
    item->setText(FilterLine(*description, *pattern));
    UpdateFilterButtons();
}

void TfrmOptions::RemoveFilter() {
    QListWidgetItem* item = lbxFileTypes->currentItem();
    if (!item || !item->isSelected()) return;
    // Deleting the item takes it out of the list.
    delete item;
    lbxFileTypes->setCurrentRow(-1);
    UpdateFilterButtons();
}

void TfrmOptions::MoveFilter(int step) {
    const int row = lbxFileTypes->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= lbxFileTypes->count()) return;
    // Taking the item out and reinserting it moves it: row 1 with step -1 lands at row 0 and stays
    // current.
    QListWidgetItem* item = lbxFileTypes->takeItem(row);
    lbxFileTypes->insertItem(target, item);
    lbxFileTypes->setCurrentRow(target);
    UpdateFilterButtons();
}

// ---- Paper and units

void TfrmOptions::ChoosePaperSize(int index) {
    // Index 0 is "Custom" and anything past the table is ignored; both only refresh the edits'
    // enabled state.
    if (index > 0 && index < kPaperSizeCount) {
        updating_ = true;
        wpvePSWidth->SetTwips(PaperSizes()[index].Width);
        wpvePSHeight->SetTwips(PaperSizes()[index].Height);
        updating_ = false;
    }
    UpdatePaperEdits();
}

void TfrmOptions::MatchPaperSize() {
    // Skipped while ChoosePaperSize or Fill is writing both dimensions, so the combo keeps the
    // chosen size.
    if (updating_) return;
    cbxPaperSize->setCurrentIndex(scrivona::MatchPaperSize(wpvePSWidth->Twips(), wpvePSHeight->Twips()));
    UpdatePaperEdits();
}

void TfrmOptions::UpdatePaperEdits() {
    // The size can be typed only for "Custom".
    const bool custom = cbxPaperSize->currentIndex() <= 0;
    wpvePSWidth->setEnabled(custom);
    wpvePSHeight->setEnabled(custom);
}

void TfrmOptions::SetMetric(bool metric) {
    // Kept in step with the radio buttons, so showEvent reapplies the last chosen unit.
    MeasurementUnit = metric ? 2 : 1;
    // Null edits are skipped, and the paper match runs only once showEvent has filled the list.
    for (TLengthEdit* edit : LengthEdits())
        if (edit) edit->SetMetric(metric);
    if (cbxPaperSize && cbxPaperSize->count() > 0) MatchPaperSize();
}

// ---- File associations

void TfrmOptions::RefreshAssociations() {
    if (!associate_) return;
    QStringList extensions;
    {
        // The block ends the wait cursor before the list is refilled, and the cursor is restored
        // even if Extensions throws.
        TWaitCursor wait;
        extensions = associate_->Extensions();
    }
    lbxAssociations->clear();
    lbxAssociations->addItems(extensions);
    btnUnReg->setEnabled(false);
}

void TfrmOptions::AssociateExtension() {
    if (!associate_) return;
    const auto text = InputBox(tr("File Type Input"), tr("Enter extension (example: .txt)"), QString());
    // Cancelling or entering only spaces does nothing; any other text is normalized, and Associate
    // rejects it if it still fails its pattern.
    if (!text || text->trimmed().isEmpty()) return;
    {
        TWaitCursor wait;
        associate_->Associate(NormalizeExtension(*text));
    }
    // Rereads the desktop state, so the list shows every extension that the newly owned types
    // cover.
    RefreshAssociations();
}

void TfrmOptions::UnassociateExtension() {
    QListWidgetItem* item = lbxAssociations->currentItem();
    if (!associate_ || !item) return;
    {
        TWaitCursor wait;
        // The item's text came from Extensions, so it already has the ".ext" form that Unassociate
        // expects.
        associate_->Unassociate(item->text());
    }
    RefreshAssociations();
}

}  // namespace scrivona
