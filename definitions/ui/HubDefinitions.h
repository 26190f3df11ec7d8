// The hub's definitions action: runs the definitions component of the
// managed definitions service (one per data module, created on first use
// and configured from the module) and hands back the picked word.
#pragma once

#include <QString>

#include <optional>

namespace scrivona {

class TDataManagedDefinitions;
class TSennic;

// The component `Sennic1` of the data module, created on first use with the
// module's caption, place and database file. Without a module (no managed
// service), a component that lives for this call only is used.
TSennic* SennicOf(TDataManagedDefinitions* module);

// Shows the definitions window for `lookupWord` (empty: the window opens
// without a word) over `databaseFile`; answers the picked word when the user
// chose one, nothing when the window was cancelled. The window's place goes
// back into the module, which keeps it in the settings.
std::optional<QString> SennicDefinitionsExecute(TDataManagedDefinitions* module, const QString& lookupWord,
                                                const QString& databaseFile);

}  // namespace scrivona
