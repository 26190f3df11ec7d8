// `lexaro --convert-to`: converts documents without opening a window, with the
// reader and writer the window uses.
#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace scrivona {

// The target formats: "rtf", "txt", "odt", "html", "pdf".
QStringList convertFormats();

// Converts each file to `format` into `outDir` (the current folder when
// empty), named after the file with the format's extension. Reports each
// conversion on `out` and each failure on `err`, and goes on with the next
// file. Returns 0 when every file was converted, else 1. A file that holds
// zero bytes and is not RTF is refused as not a document this program reads.
int convertDocuments(const QStringList& files, const QString& format, const QString& outDir, QTextStream& out,
                     QTextStream& err);

}  // namespace scrivona
