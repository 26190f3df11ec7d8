// Lexaro in window mode: one window per user unless "MultipleInstance" is
// set. A later start hands its file names (made absolute) to the running
// window over a per-user local socket and ends; otherwise the window opens
// with the files given, or with a new document.
#pragma once

#include <QStringList>

// The program's entry for window mode: creates the application and the main
// window and runs the event loop. `argv` holds the program and the files to open.
int runLexaroWindow(int argc, char** argv);

namespace scrivona {

// The files of a command line made absolute against `folder`, so that the
// running window finds them whatever its own working folder is. Options
// (words starting with "-") are left out, except after "--".
QStringList AbsoluteFileArguments(const QStringList& arguments, const QString& folder);

}  // namespace scrivona
