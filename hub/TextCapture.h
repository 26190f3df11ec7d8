// Text captured from other applications for the "Selected" and "All"
// hotkeys. By default the capture sends the copy keystroke to the active
// window, takes the text when the clipboard changes, runs the action on it
// and pastes the result back; in "WMCopyMode" it reads the PRIMARY selection
// instead. Whatever happens, the user's clipboard text is put back when the
// capture ends.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

namespace scrivona {

class TfrmVerbloom;
class THubSettings;

// The requests of a text capture (CaptureRequest).
enum TCaptureRequest {
    crNone = 0,
    crSpellCheckSelected = 1,
    crSpellCheckAll = 2,
    crThesaurusSelected = 3,
    crDefinitionsSelected = 4,
};

class TTextCapture : public QObject {
    // Its messages are the main window's, translated as one.
    Q_DECLARE_TR_FUNCTIONS(scrivona::TfrmVerbloom)

public:
    TTextCapture(TfrmVerbloom& form, THubSettings& settings) : form_(form), settings_(settings) {}

    // Runs one capture to its end; nothing when the request's engine window
    // is missing or the hub is busy.
    void Capture(int request);
    // The clipboard changed: the copy a capture by keystrokes waits for.
    void ClipboardChanged();
    // Ends the program once the running capture (if any) is over and the
    // clipboard's text has a keeper.
    void QuitWhenDone();

private:
    void captureByKeystrokes(int request);
    void captureBySelection(int request);
    // The action of a request on the clipboard's text; answers whether the
    // result is to be pasted back.
    bool runAction(int request);
    // The "could not retrieve any text" message; the spelling requests then
    // restart the hub.
    void captureFailed(int request);
    bool hasEngine(int request) const;
    void releaseHeldKeys();
    void restoreClipboard(const QString& saved);
    void quit();

    TfrmVerbloom& form_;
    THubSettings& settings_;
    bool capturing_ = false;
    bool quitPending_ = false;
};

}  // namespace scrivona
