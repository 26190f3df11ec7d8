// The character map of Insert Character: the characters 32 to 255 of the
// Windows-1252 code page in a grid of 7 rows by 32 columns; the user collects
// characters in "Selected characters:" and inserts them at the caret.
#pragma once

#include <QDialog>
#include <QFont>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace scrivona {

class TfrmCharacterMap : public QDialog {
    Q_OBJECT
public:
    // `font`: the editor's font at the caret; the map and the edit use it
    // when it is one of the system's fonts.
    explicit TfrmCharacterMap(const QFont& font, QWidget* parent = nullptr);

    // The character of a cell's code (32-255), or a null QChar where the code
    // page has none (the cell stays empty and cannot be chosen).
    static QChar CharacterOfCode(int code);
    // The code of the cell at row, column.
    static int CodeAt(int row, int column) { return 32 + row * 32 + column; }

    // Selects the cell of `code` as a click does (caption and panels).
    void ChooseCode(int code);
    // Appends the chosen cell's character to the edit ("&Select").
    void SelectChosen();
    // What "&Insert" gives: the edit's text.
    QString SelectedText() const;

    QTableWidget* grdCharacters;
    QLineEdit* edtSelected;
    QLabel* pnlFont;
    QLabel* pnlKeystroke;
    QLabel* pnlCode;
    QPushButton* btnSelect;
    QPushButton* btnInsert;
    QPushButton* btnCancel;

private:
    int chosen_ = -1;
};

}  // namespace scrivona
