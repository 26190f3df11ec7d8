#include "hub/TextCapture.h"

#include "hub/ClipboardActions.h"
#include "hub/HubMessage.h"
#include "hub/HubSettings.h"
#include "hub/VerbloomWindow.h"
#include "platform/gui/EventPump.h"
#include "platform/gui/SyntheticKeys.h"
#include "platform/gui/VirtualKeys.h"
#include "platform/gui/X11Desktop.h"
#include "shared/AppFiles.h"
#include "shared/Suite.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>

namespace scrivona {

namespace {

// How long the application has to answer the copy keystroke, and to fetch
// the pasted text before the user's clipboard text is put back.
constexpr int kCopyTimeoutMs = 2000;
constexpr int kPasteWaitMs = 500;
// Between selecting all and pasting over it.
constexpr int kSelectAllWaitMs = 100;
// At most this long for the user to let go of the hotkey's modifiers.
constexpr int kModifierReleaseMs = 1000;
// For the application to have the keyboard again after the hotkey's press.
constexpr int kGrabSettleMs = 100;

QClipboard* clipboard() { return QGuiApplication::clipboard(); }

// A capture by keystrokes got no text, by request.
const char* const kBusyMessages[] = {
    nullptr,
    QT_TRANSLATE_NOOP(
        "scrivona::TfrmVerbloom",
        "Spell Check Selected could not retrieve any text from the working application.\n\nThis usually "
        "means that the desktop is busy. Click OK and Spelling will reinitialize. Then please try again.\n\n "
        "Or perhaps you do not have any text selected, or the working application does not support the "
        "standard hotkeys for Copy (Ctrl+C) and Paste (Ctrl+V). Please verify that you have "
        "selected the desired text in your application. If you are sure the text is selected, the "
        "application may not support standard hotkeys for Copy and Paste.\n\nIf this is the "
        "case, you will need to manually copy the text to the clipboard and perform a Spell Check "
        "Clipboard."),
    QT_TRANSLATE_NOOP(
        "scrivona::TfrmVerbloom",
        "Spell Check All could not retrieve any text from the working application.\n\nThis usually "
        "means that the desktop is busy. Click OK and Spelling will reinitialize. Then please try again.\n\n "
        "Or perhaps you do not have any text selected, or the working application does not support the "
        "standard hotkeys for Copy (Ctrl+C), Paste (Ctrl+V), and Select All (Ctrl+A). Please "
        "verify that there is text in the focused control in your application. If you are sure there "
        "is text, the application may not support standard hotkeys for Copy, Paste, and "
        "Select All.\n\nIf this is the case, you will need to manually copy the text to the clipboard "
        "and perform a Spell Check Clipboard. You may also try selecting the text and performing a "
        "Spell Check Selected."),
    QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom",
                      "Thesaurus Selected could not retrieve any text from the working application.\n\nThis usually "
                      "means that the desktop is busy, hit OK and try again.\n\n Or perhaps you do not have any text "
                      "selected, or the working application does not support the standard hotkeys for Copy "
                      "(Ctrl+C) and Paste (Ctrl+V). Please verify that you have selected the desired text in your "
                      "application. If you are sure the text is selected, the application may not support standard "
                      "hotkeys for Copy and Paste.\n\nIf this is the case, you will need to manually copy "
                      "the text to the clipboard and perform a Thesaurus Clipboard."),
    QT_TRANSLATE_NOOP(
        "scrivona::TfrmVerbloom",
        "Definitions Selected could not retrieve any text from the working application.\n\nThis "
        "usually means that the desktop is busy, hit OK and try again.\n\n Or perhaps you do not have any "
        "text selected, or the working application does not support the standard hotkeys for "
        "Copy (Ctrl+C) and Paste (Ctrl+V). Please verify that you have selected the desired text in "
        "your application. If you are sure the text is selected, the application may not support "
        "standard hotkeys for Copy and Paste.\n\nIf this is the case, you will need to "
        "manually copy the text to the clipboard and perform a Definitions Clipboard."),
};

// A capture of the selection got no text, by request.
const char* const kNoTextMessages[] = {
    nullptr,
    QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom",
                      "Spell Check Selected could not retrieve any text from the working application.\n\nEither you "
                      "do not have any text selected, or the working application does not support Spell Check "
                      "Selected.\n\nPlease verify that you have selected the desired text in your application. If "
                      "you are sure the text is selected, the application may not support Spell Check Selected.\n\n"
                      "If this is the case, enabling Compatibility Mode may help, but only if the application "
                      "supports standard hotkeys for copying and pasting (Ctrl+C and Ctrl+V).\n\nDo you want "
                      "to enable Compatibility Mode?"),
    QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom",
                      "Spell Check All could not retrieve any text from the working application.\n\nEither there is "
                      "no text in the focused control, or the working application does not support Spell Check "
                      "All.\n\nPlease verify that there is text in the focused control of your application. If you "
                      "are sure there is text, the application may not support Spell Check All.\n\nIf this is the "
                      "case, enabling Compatibility Mode may help, but only if the application supports standard "
                      "hotkeys for copying and pasting (Ctrl+C and Ctrl+V).\n\nDo you want to enable "
                      "Compatibility Mode?"),
    QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom",
                      "Thesaurus Selected could not retrieve any text from the working application.\n\nEither you do "
                      "not have any text selected, or the working application does not support Thesaurus "
                      "Selected.\n\nPlease verify that you have selected the desired text in your application. If "
                      "you are sure the text is selected, the application may not support Thesaurus Selected.\n\nIf "
                      "this is the case, enabling Compatibility Mode may help, but only if the application supports "
                      "standard hotkeys for copying and pasting (Ctrl+C and Ctrl+V).\n\nDo you want to "
                      "enable Compatibility Mode?"),
    QT_TRANSLATE_NOOP("scrivona::TfrmVerbloom",
                      "Definitions Selected could not retrieve any text from the working application.\n\nEither you "
                      "do not have any text selected, or the working application does not support Definitions "
                      "Selected.\n\nPlease verify that you have selected the desired text in your application. If "
                      "you are sure the text is selected, the application may not support Definitions Selected.\n\n"
                      "If this is the case, enabling Compatibility Mode may help, but only if the application "
                      "supports standard hotkeys for copying and pasting (Ctrl+C and Ctrl+V).\n\nDo you want "
                      "to enable Compatibility Mode?"),
};

}  // namespace

bool TTextCapture::hasEngine(int request) const {
    switch (request) {
        case crSpellCheckSelected:
        case crSpellCheckAll: return static_cast<bool>(form_.Engines().SpellViewerCheckClipboard);
        case crThesaurusSelected: return static_cast<bool>(form_.Engines().ThesaurusLookupWord);
        case crDefinitionsSelected: return static_cast<bool>(form_.Engines().DefinitionsExecute);
        default: return false;
    }
}

void TTextCapture::Capture(int request) {
    if (!hasEngine(request)) return;  // its window is not part of this build
    const bool spelling = request == crSpellCheckSelected || request == crSpellCheckAll;
    if (spelling) EnsureMainDictionaryFiles(kVerbloomKey);
    if (form_.IsBusy()) return;
    if (request == crThesaurusSelected) CheckAppDirFile(kThesaurusFile);
    if (request == crDefinitionsSelected) CheckAppDirFile(kDefinitionsFile);

    const QString saved = clipboard()->text();
    clipboard()->clear();
    form_.SetWorking();
    capturing_ = true;
    // Whatever happens, the user's clipboard text comes back, and the hub
    // is idle again only when the whole capture is over.
    auto end = qScopeGuard([this, saved] {
        restoreClipboard(saved);
        capturing_ = false;
        form_.AwaitingClipboard = false;
        form_.CaptureRequest = crNone;
        form_.SetIdle();
        if (quitPending_) quit();
    });
    if (!form_.WMCopyMode)
        captureByKeystrokes(request);
    else
        captureBySelection(request);
}

void TTextCapture::releaseHeldKeys() {
    // The hotkey's own keys may still be down: end the keyboard grab its
    // press started, let go of the modifiers, and give the user a moment to
    // release them, so that they do not mix with the keys sent next.
    gui::EndKeyboardGrab();
    for (unsigned vk : {gui::VK_CONTROL, gui::VK_SHIFT, gui::VK_MENU, gui::VK_LWIN, gui::VK_RWIN}) gui::SendKeyUp(vk);
    gui::pumpEventsUntil([] { return !gui::ModifierKeysDown(); }, kModifierReleaseMs);
    // The press of the hotkey took the keyboard from the application for a
    // moment (a grab), and toolkits such as GTK drop keys that arrive in the
    // same batch as the focus coming back: let it take the focus first.
    gui::pumpEvents(kGrabSettleMs);
}

void TTextCapture::captureByKeystrokes(int request) {
    releaseHeldKeys();
    form_.CaptureWindow = gui::activeWindowId();
    form_.CaptureRequest = request;
    if (request == crSpellCheckAll) gui::SendKeyCombination('A', gui::MOD_CONTROL);
    form_.AwaitingClipboard = true;
    gui::SendKeyCombination('C', gui::MOD_CONTROL);

    // The clipboard-change handler takes the copy and runs the whole action
    // (dialogs included) inside this wait.
    const bool taken = gui::pumpEventsUntil(
        [this] { return !form_.AwaitingClipboard && form_.CaptureRequest == crNone; }, kCopyTimeoutMs);
    if (!taken && form_.AwaitingClipboard) {
        form_.AwaitingClipboard = false;
        form_.CaptureRequest = crNone;
        captureFailed(request);
        return;
    }
    // Time for the application to fetch the pasted text before the user's
    // text goes back into the clipboard.
    gui::pumpEvents(kPasteWaitMs);
}

void TTextCapture::captureFailed(int request) {
    ShowHubMessage(QMessageBox::Information, tr(kBusyMessages[request]));
    if (request == crSpellCheckSelected || request == crSpellCheckAll) form_.RestartHub();
}

void TTextCapture::ClipboardChanged() {
    // Only a copy the capture waits for; a change to "no owner" is the
    // clearing at the capture's start, not the application's copy.
    if (!form_.AwaitingClipboard || !gui::clipboardHasOwner()) return;
    form_.AwaitingClipboard = false;
    const int request = form_.CaptureRequest;
    auto done = qScopeGuard([this] { form_.CaptureRequest = crNone; });

    // The application copied something other than text: as if nothing came.
    if (clipboard()->text().isEmpty())
        captureFailed(request);
    else
        runAction(request);

    // Give the application back its window and paste over its selection:
    // the corrected text, the chosen word, or the captured text itself.
    gui::activateWindow(form_.CaptureWindow);
    if (clipboard()->text().isEmpty()) return;
    if (request == crSpellCheckAll) {
        gui::SendKeyCombination('A', gui::MOD_CONTROL);
        gui::pumpEvents(kSelectAllWaitMs);
    }
    gui::SendKeyCombination('V', gui::MOD_CONTROL);
}

bool TTextCapture::runAction(int request) {
    switch (request) {
        case crSpellCheckSelected:
        case crSpellCheckAll: form_.SpellClipboard(nullptr); return true;
        case crThesaurusSelected: form_.ThesClipboard(nullptr); return true;
        case crDefinitionsSelected: return form_.DefinitionsClipboard(nullptr);
        default: return false;
    }
}

void TTextCapture::captureBySelection(int request) {
    // The highlighted text of the active window is the PRIMARY selection,
    // when that window's program owns it.
    const unsigned long window = gui::activeWindowId();
    if (!window) return;
    releaseHeldKeys();
    if (request == crSpellCheckAll) {
        bool selected = false;
        auto c = connect(clipboard(), &QClipboard::selectionChanged, this, [&selected] { selected = true; });
        gui::SendKeyCombination('A', gui::MOD_CONTROL);
        gui::pumpEventsUntil([&selected] { return selected; }, kPasteWaitMs);
        disconnect(c);
    }
    // Text left highlighted in another program stays its own: the capture
    // takes the selection only when the active window's program holds it.
    const QString text = gui::primarySelectionBelongsTo(window) ? clipboard()->text(QClipboard::Selection) : QString();
    if (!text.isEmpty()) {
        clipboard()->setText(text);
        const bool paste = runAction(request);
        gui::activateWindow(window);
        if (paste && !clipboard()->text().isEmpty()) {
            if (request == crSpellCheckAll) {
                gui::SendKeyCombination('A', gui::MOD_CONTROL);
                gui::pumpEvents(kSelectAllWaitMs);
            }
            gui::SendKeyCombination('V', gui::MOD_CONTROL);
            gui::pumpEvents(kPasteWaitMs);
        }
    } else {
        if (ShowHubMessage(QMessageBox::Information, tr(kNoTextMessages[request]),
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            settings_.EnableCompatibilityMode();
    }
    gui::activateWindow(window);
}

void TTextCapture::restoreClipboard(const QString& saved) {
    if (saved.isEmpty())
        clipboard()->clear();
    else
        clipboard()->setText(saved);
}

void TTextCapture::QuitWhenDone() {
    // A capture still has to put the user's clipboard text back; it ends
    // the program when it is done.
    if (capturing_)
        quitPending_ = true;
    else
        quit();
}

void TTextCapture::quit() {
    quitPending_ = false;
    // The clipboard's text lives in the program that owns it. Without a
    // clipboard manager to take it over, this program stays (hidden, with
    // no hotkeys) until another program owns the clipboard.
    if (clipboard()->ownsClipboard() && !clipboard()->text().isEmpty() && gui::x11Display() &&
        !gui::clipboardManagerRunning()) {
        connect(clipboard(), &QClipboard::dataChanged, this, [] {
            if (!clipboard()->ownsClipboard()) QCoreApplication::quit();
        });
        return;
    }
    QCoreApplication::quit();
}

}  // namespace scrivona
