// The Borders dialog: which sides of the paragraph (or of every cell of the
// table at the caret) get a line, and the line's style, width, colour and
// distance from the text.
#pragma once

#include "wordproc/rtf/RtfDocument.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QRadioButton;

namespace scrivona {

class TfrmBorders : public QDialog {
    Q_OBJECT
public:
    // `paragraph` and `table`: the borders at the caret; `inTable`: the
    // caret is in a table, so the table can be chosen.
    TfrmBorders(const rtf::TBorders& paragraph, const rtf::TBorders& table, bool inTable, QWidget* parent = nullptr);

    // The borders as the dialog shows them.
    rtf::TBorders Borders() const;
    // True when they go to the table's cells rather than the paragraphs.
    bool ApplyToTable() const;

    QRadioButton* rbParagraph;
    QRadioButton* rbTable;
    QCheckBox* chkTop;
    QCheckBox* chkBottom;
    QCheckBox* chkLeft;
    QCheckBox* chkRight;
    QPushButton* btnNone;
    QPushButton* btnBox;
    QComboBox* cmbStyle;
    QDoubleSpinBox* edtWidth;    // points
    QDoubleSpinBox* edtSpacing;  // points
    QPushButton* btnColor;
    QWidget* pnlPreview = nullptr;

private:
    void Show(const rtf::TBorders& borders);
    void UpdatePreview();

    rtf::TBorders paragraph_, table_;
    std::int32_t color_ = rtf::kAutoColor;
};

}  // namespace scrivona
