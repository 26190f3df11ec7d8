// Page Setup: the paper, orientation and page margins that printing, "Print
// to File" (PDF) and the print preview all use, and the dialog that edits
// them. The margins are kept in screen pixels, as the editor settings store
// them; the dialog shows them in thousandths of an inch or hundredths of a
// millimetre, as the user's locale measures.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QRadioButton>

#include <functional>

class QPrinter;

namespace scrivona {

struct TEditorPageSetup {
    // Custom: none chosen, the default paper (DefaultPaper).
    QPageSize::PageSizeId Paper = QPageSize::Custom;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    // Screen pixels at PixelsPerInch.
    int MarginLeft = 96, MarginRight = 96, MarginTop = 96, MarginBottom = 96;
    int PixelsPerInch = 96;

    // The paper chosen, or the default one.
    QPageSize::PageSizeId EffectivePaper() const { return Paper == QPageSize::Custom ? DefaultPaper() : Paper; }
    // The layout a printer takes: margins in points.
    QPageLayout Layout() const;
    bool operator==(const TEditorPageSetup&) const = default;

    // The paper of a stored key (QPageSize's key, "A4", "Letter", ...); an
    // empty or unknown key: Custom, none chosen.
    static QPageSize::PageSizeId PaperFromKey(const QString& key);
    // The key to store; empty for none chosen.
    static QString KeyOf(QPageSize::PageSizeId paper);
    // The default printer's paper, else the locale's (Letter where it
    // measures in inches, else A4). Asked once: it loads the print system.
    static QPageSize::PageSizeId DefaultPaper(const QLocale& locale = QLocale());
};

// The page setup all documents share; the main window fills it from the
// settings whenever they are applied.
TEditorPageSetup& SharedPageSetup();

// Gives `printer` the page setup's paper, orientation and margins.
void ApplyPageSetup(QPrinter* printer, const TEditorPageSetup& setup);

// "Page Setup": paper size, orientation and the four margins. OK writes the
// values back into the page setup it was given; Cancel changes nothing.
class TPageSetupDialog : public QDialog {
    Q_OBJECT
public:
    TPageSetupDialog(TEditorPageSetup& setup, QWidget* parent = nullptr, const QLocale& locale = QLocale());
    void accept() override;

    // True when the dialog measures in hundredths of a millimetre.
    bool Metric() const { return metric_; }
    // A margin in the dialog's unit (thousandths of an inch or hundredths of
    // a millimetre) from screen pixels, and back; both round.
    int ToDialogUnits(int pixels) const;
    int ToPixels(int dialogUnits) const;

    // Shown when the margins leave no room on the page.
    std::function<void(QWidget*, const QString&)> ReportError;

private:
    QDoubleSpinBox* MarginBox(const char* name);
    int BoxUnits(const QDoubleSpinBox* box) const;

    TEditorPageSetup& setup_;
    bool metric_;
    QComboBox* paper_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QDoubleSpinBox* left_;
    QDoubleSpinBox* right_;
    QDoubleSpinBox* top_;
    QDoubleSpinBox* bottom_;
};

// Shows "Page Setup" on `setup`; true when it ended with OK.
bool RunPageSetupDialog(QWidget* parent, TEditorPageSetup& setup);

}  // namespace scrivona
