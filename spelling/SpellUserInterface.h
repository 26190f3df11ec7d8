// What the spell-check driver needs from a window system. The engine has no
// windows of its own: the Qt layer implements these two interfaces and hands
// them to the engine (SetWindowSystem, CreateSpellDialog or the
// OnCreateSpellDialog event). Without them the engine is purely silent: a
// synchronous check returns when it stops at a word its host did not decide
// from inside OnPromptWord, and the host continues it later with an action.
#pragma once

#include <functional>
#include <string>

namespace scrivona {

class TOrthexSpell3Base;

class TSpellWindowSystem {
public:
    virtual ~TSpellWindowSystem() = default;
    // Processes window events until Done answers true. A synchronous check
    // waits here while the dialog or the host shows a word; the user's
    // actions arrive as calls of the engine's action operations from inside.
    virtual void ProcessEventsUntil(const std::function<bool()>& Done) = 0;
    // Switches the wait cursor on or back to the previous cursor.
    virtual void SetWaitCursor(bool On) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool AskYesNo(const std::string& Caption, const std::string& Text) = 0;
    // An information box.
    virtual void ShowInformation(const std::string& Caption, const std::string& Text) = 0;
};

// The spelling dialog as the engine drives it. A dialog links itself to the
// engine when Connect is called (the engine's ConnectDialog) and from then on
// talks to the engine only through its public operations: actions, queries,
// GetSuggestions, GetUIString, the dialog properties. It calls the engine's
// DialogShown, DialogActivated and DialogDeactivated from its own show,
// activation and deactivation events.
class TSpellDialogForm {
public:
    virtual ~TSpellDialogForm() = default;
    // The engine links itself (Engine set) or unlinks (null). The dialog takes
    // its captions, help context and button states here.
    virtual void Connect(TOrthexSpell3Base* Engine) = 0;
    // Places the dialog by the engine's DialogInitialPos, at its first showing
    // in a check (for ipUserDefined it fires the engine's OnPositionDialog).
    virtual void PositionDialog() = 0;
    // Moves the dialog off the marked word by DialogSelectionAvoid, at every
    // prompt.
    virtual void AvoidWord() = 0;
    // Shows the dialog without blocking.
    virtual void ShowModeless() = 0;
    // Shows the dialog modally and returns when it is closed (CloseDialog).
    virtual void ShowModal() = 0;
    // Hides a modeless dialog or ends a modal one.
    virtual void CloseDialog() = 0;
    // Presents a word that needs the user (Repeated: the text is "word word").
    virtual void PromptWord(const std::string& Word, bool Repeated) = 0;
    // The dialog's place on the screen, kept in the configuration.
    virtual int Left() const = 0;
    virtual int Top() const = 0;
};

}  // namespace scrivona
