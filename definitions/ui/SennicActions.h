// What the definitions window does when the user presses Replace or
// double-clicks a word of its list.
#pragma once

#include <QObject>

namespace scrivona::sennic {
Q_NAMESPACE

enum TCopyButtonPressAction {
    cbpCloseAndReturn,  // close the window, Execute answers true
    cbpCopyClipboard,   // put the selected word on the clipboard, stay open
    cbpNoAction,        // only fire OnCopyClick
};
Q_ENUM_NS(TCopyButtonPressAction)

enum TListDoubleClickAction {
    ldcLookupWord,  // look the word up in the window
    ldcReturnWord,  // close the window with the word, Execute answers true
};
Q_ENUM_NS(TListDoubleClickAction)

}  // namespace scrivona::sennic

namespace scrivona {
using sennic::cbpCloseAndReturn;
using sennic::cbpCopyClipboard;
using sennic::cbpNoAction;
using sennic::ldcLookupWord;
using sennic::ldcReturnWord;
using sennic::TCopyButtonPressAction;
using sennic::TListDoubleClickAction;
}  // namespace scrivona
