// Lexaro's Options dialog: the look of the document tabs and the status
// bar, the recent-file list, the measurement units, the defaults of new
// documents (font, tab stop, paper, margins, orientation), the user-interface
// language, the file types that open Lexaro, the filters of the Open and
// Save As dialogs and the spelling engine's quote characters.
//
// The main window owns every value: it fills the dialog (Fill), shows it and,
// after "O&K", takes the values back (Values) and applies them. Two things
// act at once, whatever button ends the dialog: a language chosen in the
// list, and file associations added or removed.
#pragma once

#include "wordproc/options/PaperSizes.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace scrivona {

class SettingsStore;
class TAppLanguage;
class TLengthEdit;
class TMILAssociate;

// The values the dialog edits, lengths in twips.
struct TLexaroOptionsValues {
    QString Filter;
    bool StatusBarVisible = true;
    bool MultiLineTabs = true;
    int TabPosition = 0;  // 0 top, 1 bottom, 2 left, 3 right
    QString QuoteCharacters;
    TPageSetup Page;
    int DefaultTabStop = 720;
    QString FontName = QStringLiteral("Arial");
    int FontSize = 10;  // points
    bool English = true;
    int MRULimit = 9;       // the list holds one more
    int MaxMRUWidth = 200;  // -1: names in full
    friend bool operator==(const TLexaroOptionsValues&, const TLexaroOptionsValues&) = default;
};

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    // `measurementUnit` is the application-wide unit (1 inches, 2
    // centimetres). The language object, the association component and the
    // store (for the quote characters) may be null: their parts then do
    // nothing.
    TfrmOptions(int measurementUnit, TAppLanguage* language, TMILAssociate* associate, SettingsStore* store,
                QWidget* parent = nullptr);
    ~TfrmOptions() override;

    void Fill(const TLexaroOptionsValues& values);
    // The values shown now (the filter as "O&K" leaves it).
    TLexaroOptionsValues Values() const;

    // The filter string: given by Fill, rebuilt from the list by "O&K".
    QString FilterString;
    // 1 inches, 2 centimetres: what the length edits show.
    int MeasurementUnit = 1;

    // The input boxes the buttons ask through (tests answer them): caption,
    // prompt and the text offered; nothing when cancelled.
    std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& text)> InputBox;

    // The font size edit's value in twips (points x 20).
    int FontSizeTwips() const;
    // Fills the file-association list (done when its page opens).
    void RefreshAssociations();

    // ---- Controls (objectName as the member)
    QTabWidget* pgcOptions = nullptr;
    QWidget* tsGeneral = nullptr;
    QWidget* tsFileAssociations = nullptr;
    QWidget* tsFilters = nullptr;
    QWidget* tsSpelling = nullptr;
    QWidget* tsPageSettings = nullptr;
    // General
    QCheckBox* chkMultiLine = nullptr;
    QCheckBox* chkStatusBar = nullptr;
    QComboBox* cmbTabPos = nullptr;
    QSpinBox* udMRULimit = nullptr;
    QCheckBox* cbMaxWidth = nullptr;
    QSpinBox* udMaxWidth = nullptr;
    QComboBox* LanguageComboBox = nullptr;
    QGroupBox* rgMeasurementOptions = nullptr;
    QRadioButton* rbEnglish = nullptr;
    QRadioButton* rbMetric = nullptr;
    QComboBox* wpcbFontName = nullptr;
    QSpinBox* wpveFontSize = nullptr;
    TLengthEdit* wpveDefaultTabStop = nullptr;
    // File Associations
    QListWidget* lbxAssociations = nullptr;
    QPushButton* btnReg = nullptr;
    QPushButton* btnUnReg = nullptr;
    // Filters
    QListWidget* lbxFileTypes = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRem = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    // Spelling
    QLineEdit* edtQuoteChar = nullptr;
    // Page Settings
    QComboBox* cbxPaperSize = nullptr;
    TLengthEdit* wpvePSWidth = nullptr;
    TLengthEdit* wpvePSHeight = nullptr;
    TLengthEdit* wpveMarginLeft = nullptr;
    TLengthEdit* wpveMarginRight = nullptr;
    TLengthEdit* wpveMarginTop = nullptr;
    TLengthEdit* wpveMarginBottom = nullptr;
    QGroupBox* rgOrientation = nullptr;
    QRadioButton* rbPortrait = nullptr;
    QRadioButton* rbLandscape = nullptr;
    // Buttons
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Translated(std::function<void()> apply);
    void FitSize();
    QLabel* BuddyLabel(const char* source, QWidget* buddy, QWidget* parent);
    QWidget* CreateGeneralPage();
    QWidget* CreateAssociationsPage();
    QWidget* CreateFiltersPage();
    QWidget* CreateSpellingPage();
    QWidget* CreatePageSettingsPage();
    void SetHelpContexts();
    QList<TLengthEdit*> LengthEdits() const;

    void UpdateFilterButtons();
    void AddFilter();
    void EditFilter();
    void RemoveFilter();
    void MoveFilter(int step);
    void ChoosePaperSize(int index);
    void MatchPaperSize();
    void UpdatePaperEdits();
    void SetMetric(bool metric);
    void AssociateExtension();
    void UnassociateExtension();

    TAppLanguage* language_;
    TMILAssociate* associate_;
    SettingsStore* store_;
    QString fontName_;       // kept when the list does not offer it
    bool updating_ = false;  // the dialog itself writes the paper size
    bool shown_ = false;
    std::vector<std::function<void()>> texts_;  // re-run when the language changes
};

}  // namespace scrivona
