// Insert Character and Borders: the two commands that open the character map
// and Lexaro's borders dialog.
#include "wordproc/app/BordersDialog.h"
#include "wordproc/app/EditorClass.h"
#include "wordproc/app/LexaroWindow.h"
#include "wordproc/app/ParagraphBorders.h"

#include <QTextCursor>

#include "shared/CharacterMapDialog.h"
#include "shared/HelpTopics.h"

namespace scrivona {

void TfrmLexaro::InsertCharacter() {
    TEditorClass* editor = RequireEditor();
    TCharacterMapDialog dialog(editor->currentFont(), help::LexaroInsertCharacter, this);
    if (dialog.exec() != QDialog::Accepted || dialog.SelectedCharacters().isEmpty()) {
        editor->setFocus();
        return;
    }
    // The text goes where the selection starts, which it does not replace.
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(cursor.selectionStart());
    cursor.insertText(dialog.SelectedCharacters());
    editor->setTextCursor(cursor);
    editor->NotifyChanged();
    editor->setFocus();
}

void TfrmLexaro::EditBorders() {
    TEditorClass* editor = RequireEditor();
    const QTextCursor cursor = editor->textCursor();
    const bool inTable = cursor.currentTable() != nullptr;
    TfrmBorders dialog(ParagraphBordersAt(cursor), CellBordersAt(cursor), inTable, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (dialog.ApplyToTable())
        SetTableBorders(cursor, dialog.Borders());
    else
        SetParagraphBorders(cursor, dialog.Borders());
    editor->NotifyChanged();
    editor->viewport()->update();
}

}  // namespace scrivona
