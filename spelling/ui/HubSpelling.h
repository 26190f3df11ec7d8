// The spelling component of a program's managed spelling service, and the
// hub's two spelling dialogs on it (tray items "Spelling Options" and "Edit
// Custom Dictionary").
#pragma once

class QWidget;

namespace scrivona {

class TDataManagedSpelling;
class TOrthexSpell3;

// The component "OrthexSpell" kept in `module`: created there on first use
// with the suite's spelling settings, its dialog language following the
// suite's user-interface language. Null without a module.
TOrthexSpell3* SpellingComponentOf(TDataManagedSpelling* module);

// The options dialog of the module's component (a component of its own when
// there is no module), after which the configuration is written.
void OpenSpellingOptions(TDataManagedSpelling* module, QWidget* owner);
// The dictionaries dialog of the module's component.
void OpenEditCustomDictionary(TDataManagedSpelling* module, QWidget* owner);

}  // namespace scrivona
