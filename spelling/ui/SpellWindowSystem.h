// The Qt window system of the spelling engine: a synchronous check waits in a
// nested event loop, the wait cursor is Qt's override cursor, and the
// questions and messages are message boxes.
#pragma once

#include <QPointer>
#include <QWidget>

#include "spelling/SpellUserInterface.h"

namespace scrivona {

class TQtSpellWindowSystem : public TSpellWindowSystem {
public:
    // The message boxes' parent (null: application-modal boxes of their own).
    QPointer<QWidget> Parent;

    void ProcessEventsUntil(const std::function<bool()>& Done) override;
    void SetWaitCursor(bool On) override;
    bool AskYesNo(const std::string& Caption, const std::string& Text) override;
    void ShowInformation(const std::string& Caption, const std::string& Text) override;

    ~TQtSpellWindowSystem() override;

private:
    int overrides_ = 0;  // override cursors this object has set
};

}  // namespace scrivona
