// Paragraph borders: Qt lays out no borders around paragraphs, so the editor
// and printing draw the ones the block formats keep. Consecutive paragraphs
// with the same borders share one box, as in RTF.
#pragma once

#include "wordproc/rtf/RtfDocument.h"

class QPainter;
class QRectF;
class QTextCursor;
class QTextDocument;

namespace scrivona {

// Draws the borders of the paragraphs that meet `clip`, in the document's
// coordinates (the painter is set up for them).
void PaintParagraphBorders(QPainter& painter, const QTextDocument& doc, const QRectF& clip);

// The borders of the paragraph at the cursor.
rtf::TBorders ParagraphBordersAt(const QTextCursor& cursor);
// Gives every paragraph of the cursor's selection (or its paragraph) the
// borders, as one undo step.
void SetParagraphBorders(QTextCursor cursor, const rtf::TBorders& borders);
// The borders of the table cell at the cursor (none outside a table).
rtf::TBorders CellBordersAt(const QTextCursor& cursor);
// Gives every cell of the cursor's table the borders, as one undo step.
// False outside a table.
bool SetTableBorders(QTextCursor cursor, const rtf::TBorders& borders);

}  // namespace scrivona
