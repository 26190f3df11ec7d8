// RTF and the document model to and from a QTextDocument: what Lexaro's
// editor shows is a QTextDocument; what it reads and writes is RTF.
#pragma once

#include <QByteArray>
#include <QString>

#include "wordproc/rtf/RtfDocument.h"

class QTextDocument;
class QTextFormat;
class QTextTableCellFormat;

namespace scrivona {

// The page a document is laid out on, kept on the QTextDocument (dynamic
// properties) so that it survives from loading to saving and printing.
rtf::TPageSetup pageSetupOf(const QTextDocument& doc);
void setPageSetup(QTextDocument& doc, const rtf::TPageSetup& page);

// Paragraph borders, which Qt does not draw, are kept in the block format
// (the editor and printing draw them); a table cell's borders are kept the
// same way beside the cell format's own, which Qt draws.
rtf::TBorders bordersOf(const QTextFormat& format);
void setBorders(QTextFormat& format, const rtf::TBorders& borders);
// A cell's borders, kept and drawn.
void setCellBorders(QTextTableCellFormat& format, const rtf::TBorders& borders);

// Replaces the document's content by the model's. Undo is left empty.
void modelToTextDocument(const rtf::TDocument& model, QTextDocument& doc);
rtf::TDocument textDocumentToModel(const QTextDocument& doc);

// RTF bytes into the document; false (document unchanged) when they are not RTF.
bool loadRtf(QTextDocument& doc, const QByteArray& bytes, QString* error = nullptr);
QByteArray saveRtf(const QTextDocument& doc);

// Document units are pixels of a 96 dpi screen.
inline double twipsToPixels(int twips) { return twips / 15.0; }
inline int pixelsToTwips(double pixels) { return static_cast<int>(pixels * 15.0 + (pixels >= 0 ? 0.5 : -0.5)); }

}  // namespace scrivona
