/*
 * Creates each editor together with a live spelling companion parented to it, and hands
 * CheckSpelling modes straight to that companion.
 */
#include "spelling/ui/OrthexRichEdit.h"

namespace scrivona {

TOrthexRichEdit::TOrthexRichEdit(QWidget* parent) : QTextEdit(parent), live_(new TOrthexLiveRichEdit(this)) {
    setObjectName(QStringLiteral("TOrthexRichEdit"));
}

void TOrthexRichEdit::CheckSpelling(int Mode) { live_->CheckSpelling(Mode); }

}  // namespace scrivona
