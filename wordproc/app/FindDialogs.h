// Lexaro's Find and Replace dialogs (modeless). They hold the texts and
// options; the window searches when they ask.
#pragma once

#include <QDialog>
#include <QTextDocument>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace scrivona {

class TFindDialog : public QDialog {
    Q_OBJECT
public:
    // `replace`: the Replace dialog (with its replacement text and buttons).
    TFindDialog(bool replace, QWidget* parent = nullptr);

    QString FindText() const;
    void SetFindText(const QString& text);
    QString ReplaceText() const;
    QTextDocument::FindFlags Flags() const;

    QLineEdit* edtFind;
    QLineEdit* edtReplace = nullptr;
    QCheckBox* chkMatchCase;
    QCheckBox* chkWholeWord;
    QCheckBox* chkBackward;
    QPushButton* btnFindNext;
    QPushButton* btnReplace = nullptr;
    QPushButton* btnReplaceAll = nullptr;

signals:
    void FindNext();
    void Replace();
    void ReplaceAll();
};

}  // namespace scrivona
