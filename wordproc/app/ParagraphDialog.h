// The paragraph dialog: alignment, indents, spacing and line spacing of the
// selected paragraphs, lengths in the ruler's unit; and the tab-stop dialog.
#pragma once

#include <QDialog>
#include <QTextBlockFormat>

class QComboBox;
class QDoubleSpinBox;
class QListWidget;

namespace scrivona {

class TParagraphDialog : public QDialog {
    Q_OBJECT
public:
    // `metric`: lengths in centimetres, else inches.
    TParagraphDialog(const QTextBlockFormat& format, bool metric, QWidget* parent = nullptr);
    // The format with the dialog's values (lengths in Qt text units).
    QTextBlockFormat Format() const;

    QComboBox* cmbAlignment;
    QDoubleSpinBox* edtLeft;
    QDoubleSpinBox* edtRight;
    QDoubleSpinBox* edtFirst;
    QDoubleSpinBox* edtBefore;
    QDoubleSpinBox* edtAfter;
    QComboBox* cmbLineSpacing;

private:
    QTextBlockFormat format_;
    double unitTwips_;
};

class TTabStopsDialog : public QDialog {
    Q_OBJECT
public:
    TTabStopsDialog(const QList<QTextOption::Tab>& tabs, bool metric, QWidget* parent = nullptr);
    QList<QTextOption::Tab> Tabs() const { return tabs_; }

    QListWidget* lstTabs;
    QDoubleSpinBox* edtPosition;
    QComboBox* cmbKind;

private:
    void Refill();
    QList<QTextOption::Tab> tabs_;
    double unitTwips_;
};

}  // namespace scrivona
