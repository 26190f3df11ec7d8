// Pictures for toolbars and menus from the desktop's icon theme, by their
// freedesktop names ("document-open", "edit-copy"), so that the programs
// look like the rest of the user's desktop. A name the user's theme lacks is
// looked up in Adwaita, which nearly every Linux desktop installs; a name
// found in neither gives a null icon, and a tool button then shows its text.
#pragma once

#include <QIcon>

namespace scrivona::gui {

QIcon themeIcon(const char* name);

}  // namespace scrivona::gui
