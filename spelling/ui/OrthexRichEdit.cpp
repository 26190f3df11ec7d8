#include "spelling/ui/OrthexRichEdit.h"

namespace scrivona {

TOrthexRichEdit::TOrthexRichEdit(QWidget* parent) : QTextEdit(parent), live_(new TOrthexLiveRichEdit(this)) {
    setObjectName(QStringLiteral("TOrthexRichEdit"));
}

}  // namespace scrivona
