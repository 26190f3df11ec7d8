// What a click on the tray icon does: the codes stored as "OnSingleClick"
// and "OnDblCLick", offered by the options window's two mouse-action lists.
#pragma once

namespace scrivona {

enum TmoTypes {
    moNoAction = 0,
    moSpellCheckClipBoard = 1,
    moThesaurusClipBoard = 2,
    moDefinitionsClipBoard = 3,
    moOpenEditor = 4,
    moOpenInstantSpell = 5,
    moSpellCheckConfiguration = 6,
    moOpenPreferences = 7,
    moShowSmartBar = 8,
    moShowPopupMenu = 9,
};

}  // namespace scrivona
