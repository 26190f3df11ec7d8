// TOrthexRichEdit: a QTextEdit with live spelling built in (the Spell
// Viewer's text pane). Its properties are those of its companion, which it
// creates with itself; CheckSpelling runs a check of the engine over it.
#pragma once

#include <QTextEdit>

#include "spelling/ui/LiveSpellingCompanion.h"

namespace scrivona {

class TOrthexRichEdit : public QTextEdit {
    Q_OBJECT
public:
    static constexpr const char* kVersion = "3.3.1 Pro";

    explicit TOrthexRichEdit(QWidget* parent = nullptr);

    TOrthexLiveRichEdit& Live() const { return *live_; }

    bool LiveSpelling() const { return live_->LiveSpelling(); }
    void SetLiveSpelling(bool Value) { live_->SetLiveSpelling(Value); }
    bool LiveCorrect() const { return live_->LiveCorrect(); }
    void SetLiveCorrect(bool Value) { live_->SetLiveCorrect(Value); }
    TOrthexSpell3Base* OrthexSpell() const { return live_->Engine(); }
    void SetOrthexSpell(TOrthexSpell3Base* Engine) { live_->SetEngine(Engine); }
    QColor LiveSpellingColor() const { return live_->LiveSpellingColor(); }
    void SetLiveSpellingColor(const QColor& Value) { live_->SetLiveSpellingColor(Value); }
    bool LiveSpellingOptions() const { return live_->LiveSpellingOptions(); }
    void SetLiveSpellingOptions(bool Value) { live_->SetLiveSpellingOptions(Value); }
    TSpellPopupOptions LiveMenuOptions() const { return live_->LiveMenuOptions; }
    void SetLiveMenuOptions(TSpellPopupOptions Value) { live_->LiveMenuOptions = Value; }
    bool LiveSpellingReadOnly() const { return live_->LiveSpellingReadOnly(); }
    void SetLiveSpellingReadOnly(bool Value) { live_->SetLiveSpellingReadOnly(Value); }
    bool SuppressContextMenu() const { return live_->SuppressContextMenu; }
    void SetSuppressContextMenu(bool Value) { live_->SuppressContextMenu = Value; }
    std::string Version() const { return kVersion; }

    // Checks the text with the engine (see TOrthexLiveRichEdit::CheckSpelling).
    void CheckSpelling(int Mode);

private:
    TOrthexLiveRichEdit* live_;
};

}  // namespace scrivona
