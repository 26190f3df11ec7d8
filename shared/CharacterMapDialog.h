// The Insert Character dialog of the editors: the characters 32 to 255 of the
// Windows-1252 code page in a grid of 7 rows by 32 columns. The user collects
// characters in "Selected characters:"; the caller inserts them at the caret.
#pragma once

#include <QDialog>
#include <QFont>

#include "shared/HelpTopics.h"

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

    // `editorFont`: the map, the edit and the font panel use its family when
    // the system has that font. `helpTopic`: the page F1 opens.
    TCharacterMapDialog(const QFont& editorFont, const THelpTopic& helpTopic, QWidget* parent = nullptr);

    // The characters collected (the edit's text, which the user may change).
    QString SelectedCharacters() const;
    // The code (32..255) of a cell.
    static int CodeAt(int row, int column) { return kFirstCode + row * kColumns + column; }
    // The character of `code`, or an empty string for DEL, the bytes the code
    // page leaves undefined and codes outside 32..255: their cells stay empty
    // and cannot be chosen.
    static QString CharacterOf(int code);

    // Makes the cell of `code` the current one, as a click does: the caption
    // and the two panels show its code. Codes without a character are ignored.
    void ShowCode(int code);
    // "&Select": appends the current cell's character to the edit.
    void SelectCurrent();
    // The topic F1 opens.
    const THelpTopic& HelpTopic() const { return helpTopic_; }

    QTableWidget* grdCharacters;
    QLineEdit* edtSelected;
    QLabel* pnlFont;
    QLabel* pnlKeystroke;
    QLabel* pnlCode;
    QPushButton* btnSelect;
    QPushButton* btnInsert;
    QPushButton* btnCancel;

private:
    THelpTopic helpTopic_;
};

}  // namespace scrivona
