// The suite's error report. Failures are exceptions with a fixed message,
// thrown where they are found and left to reach the event loop; there the
// reporter brings the program to the front and shows one message box that
// starts "This function is not available due to the following problem:".
#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace scrivona {

// A file the program needs is missing from the program folder; the message
// is the bare file name.
class EFileNotFoundAppDir : public std::runtime_error {
public:
    explicit EFileNotFoundAppDir(const std::string& fileName) : std::runtime_error(fileName) {}
};

// The desktop could not open a web address.
class EBrowserError : public std::runtime_error {
public:
    EBrowserError() : std::runtime_error("") {}
};

// Penwick or Lexaro could not be started.
class EEditorError : public std::runtime_error {
public:
    EEditorError() : std::runtime_error("") {}
};

// The full text of the error box for `error`: `programName` is the program's
// display name ("Scrivona", "Penwick (Scrivona)"), `appDir` the program folder.
QString ErrorMessage(const std::exception& error, const QString& programName, const QString& appDir);
// The text for an exception that is not a std::exception.
QString UnknownErrorMessage();

// Shows the error box for the exception being handled (call it inside a
// catch block): the program's display name is the title, the box is
// application-modal with the error icon, and the program comes to the front
// first. Never throws; without a QApplication it writes to standard error.
void ReportCurrentException() noexcept;

// Wraps a slot so that an exception it throws is reported instead of
// unwinding through Qt's signal machinery:
//     connect(action, &QAction::triggered, this, Guarded([this] { pmtEditorClick(); }));
template <class F>
auto Guarded(F f) {
    return [f = std::move(f)]() mutable {
        try {
            f();
        } catch (...) {
            ReportCurrentException();
        }
    };
}

}  // namespace scrivona
