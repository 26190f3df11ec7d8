// TLiveOrthexSpellBase: the spelling engine for a host editor that has live-
// spelling hooks of its own. It keeps live spelling and live correction
// switched on or off in step with its properties and with the engine's
// configuration (soLiveSpelling, soLiveCorrect), installing and removing the
// host's hooks through five operations a descendant supplies, and shows the
// spelling popup for the host's selection.
//
// A descendant implements CheckLiveSelection, HookLiveSpelling,
// UnhookLiveSpelling, HookLiveCorrect and UnhookLiveCorrect, and sets the
// editor with SetLiveControl. Hooks are installed only while an editor is
// set and the feature is wanted; the unhook operations leave the editor
// alone while Detaching() is true (the editor is being destroyed).
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

#include "spelling/ui/OrthexSpell3.h"

namespace scrivona {

class TLiveOrthexSpellBase : public TOrthexSpell3 {
    Q_OBJECT
public:
    explicit TLiveOrthexSpellBase(QObject* parent = nullptr);
    ~TLiveOrthexSpellBase() override;

    QWidget* LiveControl() const { return liveControl_; }
    bool LiveSpelling() const { return liveSpelling_; }
    bool LiveCorrect() const { return liveCorrect_; }
    bool LiveSpellingOptions() const { return liveSpellingOptions_; }
    bool SpellingHooked() const { return spellingHooked_; }
    bool CorrectHooked() const { return correctHooked_; }
    bool PopupOpen() const { return popupOpen_; }
    bool Detaching() const { return detaching_; }

    TSpellPopupOptions LiveMenuOptions{TSpellPopupOption::spDialog,    TSpellPopupOption::spAutoCorrect,
                                       TSpellPopupOption::spChangeAll, TSpellPopupOption::spAdd,
                                       TSpellPopupOption::spIgnoreAll, TSpellPopupOption::spIgnore,
                                       TSpellPopupOption::spReplace};

    // ---- Operations in their fixed order
    // Checks the live editor's selection (a check of mode 0).
    virtual void CheckLiveSelection() = 0;
    virtual void HookLiveSpelling() = 0;
    // Removes the word-check hooks and clears the marks.
    virtual void UnhookLiveSpelling() = 0;
    // Installs the host's end-of-word hook.
    virtual void HookLiveCorrect() = 0;
    virtual void UnhookLiveCorrect() = 0;
    virtual void SetLiveControl(QWidget* Control);
    virtual void SetLiveSpelling(bool Value);
    virtual void SetLiveCorrect(bool Value);
    virtual void SetLiveSpellingOptions(bool Value);
    virtual void UpdateLiveSpelling(bool On);
    virtual void UpdateLiveCorrect(bool On);
    virtual bool IsLiveWordCorrect(const std::string& Word);
    // Shows the spelling popup for Word under the live editor's selection.
    // Parser is bound to the live editor by the caller. "Spelling ..." runs
    // CheckLiveSelection without an end message, the dialog under the
    // selection. The host applies the other results to its text.
    virtual TSpellPopupOption ShowLivePopup(TControlParser& Parser, std::string& Word);

    void ApplyConfiguration(bool Reload) override;

private:
    bool ConfigContains(TSpellOption Option);
    void LiveControlDestroyed();

    QPointer<QWidget> liveControl_;
    QMetaObject::Connection controlDestroyed_;
    bool liveSpelling_ = true;
    bool liveCorrect_ = true;
    bool liveSpellingOptions_ = true;
    bool spellingHooked_ = false;
    bool correctHooked_ = false;
    bool firstAttach_ = true;
    bool popupOpen_ = false;
    bool detaching_ = false;
    std::optional<std::uint32_t> appliedOptions_;  // the options of the last ApplyConfiguration
};

}  // namespace scrivona
