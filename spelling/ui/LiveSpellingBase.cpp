/*
 * Keeps a host editor's live-spelling and live-correction hooks in step with three inputs: the
 * live editor, the component's own switches, and the configuration options while
 * LiveSpellingOptions is set. Every setter funnels into UpdateLiveSpelling or UpdateLiveCorrect.
 * These install a hook only when an editor is set and the feature is wanted, and remove it
 * whenever asked to turn off. spellingHooked_ and correctHooked_ record what is installed, so
 * repeated requests do nothing. ShowLivePopup blocks reentry and turns the popup's dialog choice
 * into a selection check.
 */
#include "spelling/ui/LiveSpellingBase.h"

#include <QScopeGuard>

namespace scrivona {

TLiveOrthexSpellBase::TLiveOrthexSpellBase(QObject* parent) : TOrthexSpell3(parent) {
    ConfigAvailableOptions = {TSpellOption::soLiveSpelling, TSpellOption::soLiveCorrect, TSpellOption::soUpcase,
                              TSpellOption::soNumbers,      TSpellOption::soPrimaryOnly, TSpellOption::soRepeated,
                              TSpellOption::soDUalCaps};
}

// The destroyed connection captures this, so it is cut before the object goes away.
TLiveOrthexSpellBase::~TLiveOrthexSpellBase() { disconnect(controlDestroyed_); }

bool TLiveOrthexSpellBase::ConfigContains(TSpellOption Option) { return Config().Options().Contains(Option); }

void TLiveOrthexSpellBase::SetLiveControl(QWidget* Control) {
    if (Control == liveControl_) return;
    // The first editor gets both features when wanted; a later one carries
    // the current state over.
    const bool spelling = spellingHooked_ || firstAttach_;
    const bool correct = correctHooked_ || firstAttach_;
    firstAttach_ = false;
    // Both hooks come off the old editor before liveControl_ changes, so the Unhook operations
    // still see the editor they were installed on.
    UpdateLiveSpelling(false);
    UpdateLiveCorrect(false);
    disconnect(controlDestroyed_);
    liveControl_ = Control;
    // QPointer would null liveControl_ by itself, but the connection lets the hooks be switched
    // off first.
    if (Control) controlDestroyed_ = connect(Control, &QObject::destroyed, this, [this] { LiveControlDestroyed(); });
    UpdateLiveSpelling(spelling);
    UpdateLiveCorrect(correct);
}

void TLiveOrthexSpellBase::LiveControlDestroyed() {
    // detaching_ tells the descendant's Unhook operations that the editor is being destroyed and
    // must not be touched.
    detaching_ = true;
    UpdateLiveSpelling(false);
    UpdateLiveCorrect(false);
    liveControl_ = nullptr;
    detaching_ = false;
}

void TLiveOrthexSpellBase::SetLiveSpelling(bool Value) {
    if (Value == liveSpelling_) return;
    liveSpelling_ = Value;
    UpdateLiveSpelling(Value);
}

void TLiveOrthexSpellBase::SetLiveCorrect(bool Value) {
    if (Value == liveCorrect_) return;
    liveCorrect_ = Value;
    UpdateLiveCorrect(Value);
}

void TLiveOrthexSpellBase::SetLiveSpellingOptions(bool Value) {
    if (Value == liveSpellingOptions_) return;
    liveSpellingOptions_ = Value;
    if (Value) {
        // In options-driven mode, each feature follows what the configuration holds.
        UpdateLiveSpelling(ConfigContains(TSpellOption::soLiveSpelling));
        UpdateLiveCorrect(ConfigContains(TSpellOption::soLiveCorrect));
    } else {
        UpdateLiveSpelling(liveSpelling_);
        UpdateLiveCorrect(liveCorrect_);
    }
}

void TLiveOrthexSpellBase::UpdateLiveSpelling(bool On) {
    const bool wanted = liveSpellingOptions_ ? ConfigContains(TSpellOption::soLiveSpelling) : liveSpelling_;
    // Comparing with the hooked state makes the call idempotent: On twice installs once, and Off
    // on an unhooked feature does nothing. On while the feature is unwanted or there is no editor
    // also does nothing.
    if (On == spellingHooked_) return;
    if (On) {
        if (liveControl_ && wanted) {
            spellingHooked_ = true;
            HookLiveSpelling();
        }
        return;
    }
    spellingHooked_ = false;
    // The flag is cleared even without an editor, so a later attach starts unhooked.
    if (liveControl_) UnhookLiveSpelling();
}

void TLiveOrthexSpellBase::UpdateLiveCorrect(bool On) {
    const bool wanted = liveSpellingOptions_ ? ConfigContains(TSpellOption::soLiveCorrect) : liveCorrect_;
    if (On == correctHooked_) return;
    if (On) {
        if (liveControl_ && wanted) {
            correctHooked_ = true;
            HookLiveCorrect();
        }
        return;
    }
    correctHooked_ = false;
    if (liveControl_) UnhookLiveCorrect();
}

void TLiveOrthexSpellBase::ApplyConfiguration(bool Reload) {
    const std::uint32_t options = Config().Options().Bits();
    // The first call always counts as a change, because appliedOptions_ starts empty; a plain
    // reapply with the same option bits leaves the hooks alone.
    const bool changed = Reload || appliedOptions_ != options;
    appliedOptions_ = options;
    TOrthexSpell3::ApplyConfiguration(Reload);
    if (changed && liveSpellingOptions_) {
        UpdateLiveSpelling(ConfigContains(TSpellOption::soLiveSpelling));
        UpdateLiveCorrect(ConfigContains(TSpellOption::soLiveCorrect));
    }
}

bool TLiveOrthexSpellBase::IsLiveWordCorrect(const std::string& Word) {
    return IsCorrectlySpelled(Word) && !(UseExcludeWords && IsWordExcluded(Word));
}

TSpellPopupOption TLiveOrthexSpellBase::ShowLivePopup(TControlParser& Parser, std::string& Word) {
    // A second popup while one is open is answered with cancel; the scope guard clears the flag on
    // every return path.
    if (popupOpen_) return TSpellPopupOption::spCancel;
    popupOpen_ = true;
    const auto close = qScopeGuard([this] { popupOpen_ = false; });
    TParserCoord x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Parser.ReadSelection(x1, y1, x2, y2);
    // The caret moves to the selection start before the word's screen rectangle is read.
    Parser.PlaceCursor(x1, y1, TControlParser::PlaceMove);
    TParserRect r;
    Parser.MarkedWordScreenRect(r);
    // The popup opens at the word's bottom-left corner.
    const TSpellPopupOption result = ShowSpellingPopup(liveControl_, LiveMenuOptions, QPoint(r.Left, r.Bottom), Word);
    if (result == TSpellPopupOption::spDialog) {
        const TSpellEndMessage endMessage = EndMessage;
        const TSpellDialogInitialPos initialPos = DialogInitialPos;
        // The check runs with no end message and the dialog under the selection; the guard
        // restores the caller's settings afterwards, including when an exception leaves the block.
        EndMessage = TSpellEndMessage::emNever;
        DialogInitialPos = TSpellDialogInitialPos::ipUnderSelection;
        const auto restore = qScopeGuard([&] {
            EndMessage = endMessage;
            DialogInitialPos = initialPos;
        });
        CheckLiveSelection();
    }
    return result;
}

}  // namespace scrivona
