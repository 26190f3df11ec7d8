// The Insert Character dialog: a map of the characters 32 to 255 of the
// Windows-1252 code page, whose chosen characters collect in an edit that
// the editor then inserts.
#pragma once

#include <QDialog>
#include <QFont>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace scrivona {

class TCharacterMapDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 7;
    static constexpr int kColumns = 32;
    static constexpr int kFirstCode = 32;

    // `editorFont`: the map, the edit and the font panel use it when it is
    // one of the system's fonts.
    explicit TCharacterMapDialog(const QFont& editorFont, QWidget* parent = nullptr);

    // The characters collected (the edit's text, which the user may change).
    QString SelectedCharacters() const;
    // The code (32..255) of a cell, and the character it stands for.
    static int CodeAt(int row, int column) { return kFirstCode + row * kColumns + column; }
    static QString CharacterOf(int code);

    // What clicking the cell of `code` does: the caption and the two panels.
    void ShowCode(int code);
    // "&Select": appends the current cell's character to the edit.
    void SelectCurrent();

    QTableWidget* grdCharacters;
    QLineEdit* edtSelected;
    QLabel* pnlFont;
    QLabel* pnlKeystroke;
    QLabel* pnlCode;
    QPushButton* btnSelect;
    QPushButton* btnInsert;
    QPushButton* btnCancel;
};

}  // namespace scrivona
