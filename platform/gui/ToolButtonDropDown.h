// The drop-down part of a split tool button (QToolButton::MenuButtonPopup)
// enabled apart from the button itself, which Qt has no switch for: while
// disabled, the arrow is painted greyed and a click on it opens nothing,
// and the button part goes on working. Works on the buttons a QToolBar
// makes for its actions, so the bar's actions stay as they are.
#pragma once

class QToolButton;

namespace scrivona::gui {

void setDropDownEnabled(QToolButton* button, bool enabled);
// True unless setDropDownEnabled turned the drop-down part off.
bool isDropDownEnabled(const QToolButton* button);

}  // namespace scrivona::gui
