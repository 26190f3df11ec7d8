// Penwick's General Options dialog: a tree of pages on the left, the chosen
// page in a frame on the right, "OK", "Cancel" and "&Help" below.
//
// The dialog stands alone: it is given the editor settings, the scheme
// collection, the spelling engine (optional) and the language object
// (optional), and is filled from the main window's state (TGenOptionsState).
// On OK it checks every value first and refuses, naming the value and
// showing its page, what the editor cannot use; then the Spelling page is
// applied to the engine. ApplySettings() then writes the settings, the code
// templates file, the schemes and the style table, and Result() gives the
// main window its new state. RunGeneralOptions() does all of this in one call.
#pragma once

#include <QDialog>
#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/options/CodeTemplates.h"
#include "editor/options/EdPersistent.h"
#include "editor/syntax/HighlightingSchemes.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace scrivona {

class TAppLanguage;
class TConfigurationDialogCtrl;
class TOrthexSpell3Base;

enum class TGenOptionsPage {
    General,
    EditorBehavior,
    EditorDisplay,
    SyntaxHighlighting,
    CodeTemplates,
    Spelling,
    QuickOpen,
    AutoOpen,
};
constexpr int kGenOptionsPageCount = 8;

struct TQuickOpenProject {
    QString Name;
    QStringList Paths;
    bool operator==(const TQuickOpenProject&) const = default;
};

// What the dialog shows of the main window, and what OK gives back.
struct TGenOptionsState {
    bool StatusBarVisible = true;
    bool MultiLineTabs = true;
    int TabPosition = 0;              // 0 top, 1 bottom, 2 left, 3 right
    int RecentFilesLimit = 9;         // one less than the entries the list may hold
    int RecentFilesWidth = 200;       // -1 shows full paths
    bool KeepTrailingBlanks = false;  // the session value of its box
    std::vector<TQuickOpenProject> QuickOpenProjects;
    QStringList AutoOpenFiles;
    bool StartWithAutoOpen = false;
    TCodeTemplates Templates;
};

// Quick Open projects in the settings store: the list "Quick Open" of
// project names under the Penwick key, and below it one list of paths per
// project (values "1", "2", ... in order).
std::vector<TQuickOpenProject> ReadQuickOpenProjects(SettingsStore& Store);
void WriteQuickOpenProjects(SettingsStore& Store, const std::vector<TQuickOpenProject>& Projects);

class TfrmGenOptions : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 5000;
    static constexpr int kOptionBoxes = 10;
    static constexpr int kAdvancedBoxes = 22;

    TfrmGenOptions(TEdPersistent& Settings, THighlightingSchemes& Schemes, TOrthexSpell3Base* Speller = nullptr,
                   TAppLanguage* Language = nullptr, QWidget* parent = nullptr);
    ~TfrmGenOptions() override;

    // Fills every page from the settings, the schemes, the engine and
    // `State`. Paths of Quick Open projects whose files no longer exist are
    // removed from State itself, whatever button ends the dialog.
    void Fill(TGenOptionsState& State);
    // Shows a page (one that is not offered shows the first page).
    void SelectPage(TGenOptionsPage Page);
    TGenOptionsPage CurrentPage() const;
    bool PageEnabled(TGenOptionsPage Page) const;

    // After OK: writes the editor settings, "UnusedSyntax" and reloads the
    // schemes, the style table ("styles.ini"), the code templates file
    // (TemplatesPath) and the language. Answers the problems met (files that
    // could not be written), empty when all went well.
    QStringList ApplySettings();
    // After OK: the main window's new state.
    TGenOptionsState Result() const;
    // The quote characters the spelling engine takes on OK.
    QString QuoteCharacters() const;

    // Where ApplySettings writes the code templates.
    std::string TemplatesPath = CodeTemplatesFileForWriting();

    // The dialogs the pages open; tests replace them.
    std::function<QStringList(const QString& Title, const QString& Filter, const QString& Start, bool Multiple)>
        OpenFiles;
    std::function<std::optional<QString>(const QString& Caption, const QString& Prompt, const QString& Text)> InputBox;
    std::function<std::optional<QFont>(const QFont& Current)> ChooseFont;
    std::function<std::optional<QColor>(const QColor& Current, const QString& Title)> ChooseColor;
    // Shows a refusal or a failure; the default is a warning box.
    std::function<void(const QString& Message)> ShowMessage;

    // ---- Controls (objectName as the member)
    QTreeWidget* tvPages = nullptr;
    QGroupBox* grpPage = nullptr;
    QStackedWidget* pages = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

    // General
    QCheckBox* chkStatusBar = nullptr;
    QCheckBox* chkMultiLineTabs = nullptr;
    std::array<QRadioButton*, 4> rbTabPosition{};  // rbTabTop, rbTabBottom, rbTabLeft, rbTabRight
    QComboBox* cboLanguage = nullptr;
    QSpinBox* seReopenLimit = nullptr;
    QCheckBox* chkLimitReopenWidth = nullptr;
    QSpinBox* seReopenWidth = nullptr;

    // Editor Behavior
    std::array<QCheckBox*, kAdvancedBoxes> chkAdvanced{};  // in the order of AdvancedBoxNames()
    QComboBox* cboKeyMapping = nullptr;
    QComboBox* cboBlockIndent = nullptr;
    QLineEdit* edtTabStops = nullptr;
    QLineEdit* edtBlockQuoteChars = nullptr;

    // Editor Display
    QLabel* lblFontSample = nullptr;
    QPushButton* btnChangeFont = nullptr;
    QCheckBox* chkRightMargin = nullptr;
    QSpinBox* seRightMargin = nullptr;
    QCheckBox* chkGutter = nullptr;
    QSpinBox* seGutterWidth = nullptr;
    QComboBox* cboPageType = nullptr;
    QComboBox* cboColorMapping = nullptr;
    QListWidget* lstElements = nullptr;
    QPushButton* btnForeground = nullptr;
    QPushButton* btnBackground = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkUnderline = nullptr;

    // Syntax Highlighting
    QTreeWidget* lvSchemes = nullptr;
    QPushButton* btnAddScheme = nullptr;
    QPushButton* btnChangeFilter = nullptr;

    // Code Templates
    QTreeWidget* lvTemplates = nullptr;
    QLineEdit* edtTemplateName = nullptr;
    QLineEdit* edtTemplateDescription = nullptr;
    QPlainTextEdit* memTemplateCode = nullptr;
    QPushButton* btnAddTemplate = nullptr;
    QPushButton* btnReplaceTemplate = nullptr;
    QPushButton* btnRemoveTemplate = nullptr;

    // Spelling
    TConfigurationDialogCtrl* ConfigurationDialogCtrl1 = nullptr;
    QGroupBox* grpSpellOptions = nullptr;
    std::array<QCheckBox*, kOptionBoxes> chkSpellOptions{};  // chkSpellOption1 ... chkSpellOption10
    QTreeWidget* lvMainDictionaries = nullptr;
    QLabel* lblCustomDictionary = nullptr;
    QComboBox* cboCustomDictionary = nullptr;
    QPushButton* btnDictionaries = nullptr;
    QLineEdit* edtQuoteCharacters = nullptr;  // hidden

    // QuickOpen
    QListWidget* lstProjects = nullptr;
    QListWidget* lstProjectFiles = nullptr;
    QPushButton* btnAddProject = nullptr;
    QPushButton* btnRemoveProject = nullptr;
    QPushButton* btnAddProjectFile = nullptr;
    QPushButton* btnRemoveProjectFile = nullptr;
    QPushButton* btnEditProjectFile = nullptr;

    // AutoOpen
    QCheckBox* chkStartWithAutoOpen = nullptr;
    QListWidget* lstAutoOpenFiles = nullptr;
    QPushButton* btnAddAutoOpen = nullptr;
    QPushButton* btnRemoveAutoOpen = nullptr;
    QPushButton* btnEditAutoOpen = nullptr;

    // The option bit of the engine each visible spelling box stands for (-1 hidden).
    int SpellOptionOfBox(int Box) const { return spellBoxOption_[static_cast<std::size_t>(Box)]; }
    // The dialog's working copy of the style table.
    const std::vector<TStyleRecord>& StyleTable() const { return styles_; }
    // The font the sample shows (what OK stores).
    const QFont& SampleFont() const { return font_; }

    void accept() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Advanced;
    static const std::array<Advanced, kAdvancedBoxes>& advancedBoxes();

    QWidget* buildGeneral();
    QWidget* buildBehavior();
    QWidget* buildDisplay();
    QWidget* buildSyntax();
    QWidget* buildTemplates();
    QWidget* buildSpelling();
    QWidget* buildQuickOpen();
    QWidget* buildAutoOpen();
    void retranslate();
    void buildTree();
    void pageChosen(QTreeWidgetItem* item);

    // Checks every value; shows the first problem and answers false.
    bool validate();
    void refuse(TGenOptionsPage Page, QWidget* Control, const QString& Message);
    void applySpelling();

    void showFontSample();
    void changeFont();
    void mappingChosen(int index);
    void elementChosen();
    void elementStyleChanged();
    void chooseElementColor(bool background);
    void showColorButton(QPushButton* button, std::int32_t color);

    void fillSchemes();
    void addScheme();
    void changeFilter();

    void templateChosen();
    void updateTemplateButtons();
    void addTemplate();
    void replaceTemplate();
    void removeTemplate();

    void fillSpelling();
    void fillMainDictionaries();
    void fillCustomDictionaries();
    void toggleMainRow(QTreeWidgetItem* item);

    void projectChosen();
    void addProject();
    void removeProject();
    void addFiles(QListWidget* list);
    void removeFiles(QListWidget* list);
    void editFile(QListWidget* list);
    void syncProjectFiles();
    void updateFileButtons();

    TEdPersistent& settings_;
    THighlightingSchemes& schemes_;
    TOrthexSpell3Base* speller_;
    TAppLanguage* language_;
    TGenOptionsState state_;
    std::vector<TStyleRecord> styles_;
    QFont font_;
    std::int32_t sourceOptionsRead_ = 0;
    std::int32_t optionsRead_ = 0;
    int languageShown_ = -1;
    std::vector<TQuickOpenProject> projects_;
    std::array<int, kOptionBoxes> spellBoxOption_{};
    std::array<QTreeWidgetItem*, kGenOptionsPageCount> nodes_{};
    std::array<QWidget*, kGenOptionsPageCount> pageWidgets_{};
    bool filling_ = false;
    std::vector<std::function<void()>> retranslators_;
};

// The main window's operation behind "O&ptions" and "&QuickOpen": creates
// the dialog, fills it from `State` (which loses vanished Quick Open paths
// even on Cancel), runs it modally on `StartPage`, and on OK applies the
// settings and updates `State`. Answers whether OK was pressed; failures to
// write files are shown to the user.
bool RunGeneralOptions(TEdPersistent& Settings, THighlightingSchemes& Schemes, TOrthexSpell3Base* Speller,
                       TAppLanguage* Language, TGenOptionsState& State, TGenOptionsPage StartPage,
                       QWidget* Parent = nullptr);

}  // namespace scrivona
